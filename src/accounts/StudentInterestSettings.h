#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// A student's interest settings and tuition override, as the dialog
// "Zaawansowane" edits them.
class StudentInterestSettings
{
public:
    struct Values
    {
        bool od = true; // "Nalicz odsetki"; a null counts as yes
        Money ileu;     // "Odsetki do umorzenia:"
        int jakieodsetki = 0;
        bool zmiana = false;
        std::optional<Money> jakiesaldo; // no override when empty
        QString powodzmiany;
        QString ktozmienil;
    };

    // The items of "Rodzaj odsetek:", stored as their index in `jakieodsetki`.
    static QStringList interestKinds();
    // The label of an interest kind; empty for a value out of range.
    static QString interestKindText(int jakieodsetki);

    explicit StudentInterestSettings(Database &database);

    // Throws DatabaseError; a student that does not exist gives the defaults.
    Values load(int studentId);
    void save(int studentId, const Values &values);

    // A change of the tuition to pay names the user who made it.
    static void setJakieSaldo(Values &values, std::optional<Money> jakiesaldo, const QString &userName);

private:
    Database &m_database;
};
