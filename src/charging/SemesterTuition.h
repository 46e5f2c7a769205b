#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The per-semester tuition of a specialisation (`CzesneSpecjalnosc`), the
// table "Wysokość czesnego" of the tuition page.
class SemesterTuition
{
public:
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
