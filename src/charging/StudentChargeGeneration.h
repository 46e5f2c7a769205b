#pragma once

#include "charging/TuitionSchemes.h"
#include "core/CurrencyFormat.h"
#include "core/Money.h"

#include <QDateTime>
#include <QList>
#include <QString>

class AccountHistory;
class BalanceEngine;
class Database;
class TObiekty;

// A charge serial generation would add to a student's account.
struct GeneratedCharge
{
    QString zaCo;
    Money kwota;
    QDateTime dataWymagalnosci;
    int lcid = defaultCurrencyLcid;
};

// What serial generation would do to one student's account.
struct StudentChargePlan
{
    int studentId = 0;
    // The package charges first, then the scheme's instalments in its order.
    QList<GeneratedCharge> charges;
    // The account's currency afterwards: that of the last instalment.
    int lcid = defaultCurrencyLcid;
};

// Serial generation for one student: the instalments of the student's tuition
// scheme, due by the student's contract date, with the extra services the
// student has ordered, marked as generated (`idwez` -7).
//
// The scheme follows the payment kind (`RodzajPlatnosci` 0–3): for 0–2 the
// specialisation's non-standard scheme of that kind, or when it has no rows
// the standard one under the student's effective promotion code, or without
// promotion; for 3 the standard six-instalment scheme.
//
// A window calls plan() (which refuses with ChargeGenerationError), asks
// unpaidChargesQuestion() when hasUnpaidCharges(), then write().
class StudentChargeGeneration
{
public:
    static const QString premiumTitle;     // "Pakiet Premium Executive Education"
    static const QString certificateTitle; // "Świadectwo studiów podyplomowych w języku angielskim "
    static const QString noSchemeMessage;   // "Brak schematu czesnego do naliczenia"
    static const QString noContractMessage; // "Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń"
    static const QString openedEvent;       // "Początek przeliczania obciążeń"
    // The change-history entry of whoever starts a generation: "[*] Nowe naliczanie obciążeń".
    static const QString historyEntry;
    static constexpr int generatedMark = -7;

    // "Na koncie studenta <imie> <nazwisko> są obciążenia. Czy chcesz je usunąć, zanim naliczysz nowe?"
    QString unpaidChargesQuestion(int studentId);

    StudentChargeGeneration(Database &database, const TObiekty &catalogue, AccountHistory &history,
                            BalanceEngine &balance);

    bool hasUnpaidCharges(int studentId);

    // Reads the student and the scheme; `now` is the moment the students of
    // the later-starting cities count from. Each scheme opened is recorded in
    // the event history. Throws ChargeGenerationError when the student has no
    // contract date or no scheme (or does not exist).
    StudentChargePlan plan(int studentId, const QDateTime &now);

    // In one transaction: removes the student's unpaid charges when asked
    // (paid ones stay), adds the planned charges, sets the account's currency
    // and recomputes its balance and interest. On any error nothing is kept
    // and the error is thrown. The ids of the new charges, in plan order.
    QList<qint64> write(const StudentChargePlan &plan, bool replaceUnpaid);

private:
    struct Student;
    struct Choice
    {
        Scheme scheme;
        SchemeFamily family = SchemeFamily::Standard;
    };

    Student readStudent(int studentId);
    Choice chooseScheme(const Student &student);
    Scheme openStandard(const Student &student, SchemeKind kind, const QString &code);

    Database &m_database;
    const TObiekty &m_catalogue;
    AccountHistory &m_history;
    BalanceEngine &m_balance;
    TuitionSchemes m_schemes;
};
