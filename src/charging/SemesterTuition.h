#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

class Database;

// The per-semester tuition of a specialisation (`CzesneSpecjalnosc`), the
// table "Wysokość czesnego" of the tuition page.
class SemesterTuition
{
public:
    // Also the row of a student's own table (StudentTuition).
    struct Row
    {
        int idsc = 0;
        int idspec = 0;
        QString semestr;
        Money czesneM;
        Money czesneS;
        Money czesneR;
    };

    // "I" to "VI", the choices of "Semestr".
    static const QStringList semesters;

    // The semester and amounts of a row bound as :semestr, :m, :s and :r.
    static QVariantHash amountParameters(const Row &row);

    explicit SemesterTuition(Database &database);

    // The specialisation's rows in the order they were added.
    QList<Row> rows(int idspec);
    // Appends the row (its idsc is ignored); its id.
    int add(const Row &row);
    // Stores semester and amounts of the row `row.idsc`.
    void change(const Row &row);
    void remove(int idsc);

private:
    Database &m_database;
};
