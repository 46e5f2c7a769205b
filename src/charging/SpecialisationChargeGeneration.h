#pragma once

#include "charging/TuitionSchemes.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BalanceEngine;
class Database;

// Serial generation for a whole specialisation from the tuition page: every
// active student (status 0) who has no charge at all yet is charged by the
// schemes the page shows, the non-standard scheme of the student's payment
// kind or, when it has no rows, the standard one. Students with any charge
// are passed over. Each student's charges are written in one transaction and
// then the student's balance and interest are recomputed.
class SpecialisationChargeGeneration
{
public:
    // What the tuition page shows while "Nalicz" is pressed.
    struct Page
    {
        SpecialisationSchemes schemes;
        // With a contract date, standard rows viewed on the "Standardowe"
        // family fall due by their titles and the sub-page viewed.
        SchemeFamily familyViewed = SchemeFamily::NonStandard;
        SchemeKind kindViewed = SchemeKind::Monthly;
        // "Nalicz tylko wybraną ratę": that row alone, due on its own date,
        // without a currency.
        std::optional<SchemeRow> onlyRow;
    };

    struct Result
    {
        int studentsCharged = 0;
        int chargesAdded = 0;
        // One per active student without a scheme of the student's kind.
        QStringList messages;
    };

    // Called after each student, charged or not.
    using Progress = std::function<void(int done, int total)>;

    // "Brak schematu czesnego do naliczenia dla studenta <imie> <nazwisko>"
    static QString noSchemeMessage(const QString &imie, const QString &nazwisko);

    SpecialisationChargeGeneration(Database &database, BalanceEngine &balance);

    // Throws DatabaseError; students finished before the error keep their charges.
    Result run(int idspecjalnosci, const Page &page, const Progress &progress = {});

private:
    struct Student
    {
        int id = 0;
        QString imie;
        QString nazwisko;
        std::optional<SchemeKind> kind;
        QDateTime contract;
    };

    QList<Student> activeStudents(int idspecjalnosci);
    QSet<int> studentsWithCharges(int idspecjalnosci);
    // The number of charges written.
    int charge(const Student &student, const Scheme &scheme, const Page &page);

    Database &m_database;
    BalanceEngine &m_balance;
};
