#pragma once

#include <QString>

class Database;

// A change of the student's payment scheme (`RodzajPlatnosci`: 0
// "Miesięczne", 1 "Semestralne", 2 "Roczne") on the account page. The list
// saves the chosen index at once, so the scheme in force before is
// remembered when the user enters the list and written back when the user
// does not confirm the change.
class PaymentSchemeChange
{
public:
    static const QString question;
    static const QString caption;
    static const QString checkChargesText;
    static const QString checkChargesCaption;

    PaymentSchemeChange(Database &database, const QString &userName);

    // The scheme before the change.
    void remember(int scheme) { m_previous = scheme; }
    int previous() const { return m_previous; }
    // Saves the chosen scheme and records "Zmiana schematu - przeliczanie obciążeń"
    // in the event history.
    void confirm(int studentId, int scheme);
    // Writes the remembered scheme back.
    void reject(int studentId);

private:
    void save(int studentId, int scheme);

    Database &m_database;
    QString m_userName;
    int m_previous = 0;
};
