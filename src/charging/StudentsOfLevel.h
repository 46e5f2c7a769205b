#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Database;

// The students under the tuition page and the charges of one of them
// ("Podgląd"). The list follows the most specific level chosen in the
// page's selectors and shows only students of status 0, by surname.
class StudentsOfLevel
{
public:
    // The identifiers chosen; 0 where "Wybierz" is chosen.
    struct Level
    {
        int planId = 0;
        int modeId = 0;
        int fieldId = 0;
        int specialisationId = 0;
    };

    struct Student
    {
        int id = 0;
        QString imie;
        QString nazwisko;
        Money saldo;
        Money sumaObciazen;
    };

    struct Charge
    {
        int id = 0;
        QString zaCo;
        Money kwota;
        QDate dataWymagalnosci;
        bool zaplacone = false;
        QVariant lcid;
    };

    explicit StudentsOfLevel(Database &database);

    // Nobody while no plan is chosen.
    QList<Student> students(const Level &level);
    // Brings the stored charge totals (SumaObciazen) of the plan's students up to date.
    void refreshChargeTotals(int planId);
    // Every charge of the student, by due date.
    QList<Charge> charges(int studentId);

private:
    Database &m_database;
};
