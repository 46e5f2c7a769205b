/*
 * Tests Twyciag, the window that reads a bank CSV statement, matches its transfers to students'
 * charges, and posts them as payments. It also tests Tprzypisanie, where one transfer's assignment
 * is changed. The fixture writes a two-transfer file into `home` and loads it. change() selects a
 * row, scripts the assignment window through the scripted user and presses "Zmień". Tests then
 * post, with `user.answer` deciding the confirmation, and count rows in wplaty, obciazenia and
 * poczekalnia.
 */
#include "charging/ChargingFixture.h"
#include "charging/ui/ScriptedUser.h"

#include "accounts/ui/ChargeChooser.h"
#include "banking/ui/Tprzypisanie.h"
#include "banking/ui/Twyciag.h"
#include "catalogue/TObiekty.h"
#include "ui/MarkupListWidget.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Kowalski's virtual account names him; the second transfer names nobody.
class StatementWindowsTest : public ChargingFixture
{
protected:
    // The initializers run in declaration order: `charges` is zero before the first charge(), and
    // `user` exists before `window` takes its interaction.
    StatementWindowsTest()
        : kowalski(student("Jan", "Kowalski", "12345"))
        , nowak(student("Anna", "Nowak", "777"))
        , october(charge(kowalski, "500.00", "Czesne za 10"))
        , november(charge(kowalski, "500.00", "Czesne za 11"))
        , annaOctober(charge(nowak, "300.00", "Czesne za 10"))
        , catalogue(*db, QStringLiteral("Test"))
        , window({*db, catalogue, QStringLiteral("Test"), [] { return QDate(2025, 10, 20); }, user.interaction()})
    {
        const QString path = home.filePath(QStringLiteral("wyciag.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The first transfer, 500.00, names a virtual account, JAN KOWALSKI and "Czesne za 10";
        // the second, 300.00, names "KTOŚ INNY" with an ordinary account and "Wpłata".
        file.write(QStringLiteral("Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta\r\n"
                                  "2025-10-15,2025-10-15,\"Przelew przychodzący|Rachunek wirtualny: 27 1020 1026 "
                                  "0000 0000 0001 2345 JAN KOWALSKI|Czesne za 10\",\"Przelew na rachunek\",500.00,PLN\r\n"
                                  "2025-10-15,2025-10-15,\"Przelew przychodzący|12345678901234567890123456 KTOŚ "
                                  "INNY|Wpłata\",\"Przelew na rachunek\",300.00,PLN\r\n")
                       .toUtf8());
        // Closing flushes the file before load() reads it.
        file.close();
        window.load(path);
    }

    int student(const char *firstName, const char *surname, const char *album)
    {
        return int(insert(QStringLiteral("studenci"), {{"Imie", QString::fromUtf8(firstName)},
                                                       {"Nazwisko", QString::fromUtf8(surname)},
                                                       {"NumerAlbumu", QString::fromUtf8(album)},
                                                       {"status", 0}}));
    }

    int charge(int studentId, const char *amount, const char *title)
    {
        // ++charges gives each charge a due date one day later than the one before: october falls
        // due 11 October, november on the 12th, annaOctober on the 13th, and later charges follow.
        return int(insert(QStringLiteral("obciazenia"), {{"IDStudenta", studentId},
                                                         {"Kwota", QVariant::fromValue(*Money::parse(QString::fromLatin1(amount)))},
                                                         {"ZaCo", QString::fromUtf8(title)},
                                                         {"DataWymagalnosci", QDate(2025, 10, 10).addDays(++charges)},
                                                         {"lcid", 1045},
                                                         {"Zaplacone", 0}}));
    }

    QString line(int row) { return window.list()->item(row)->text(); }

    // "Zmień" on the row, the assignment window answered by `fill`.
    void change(int row, const std::function<void(Tprzypisanie &)> &fill)
    {
        // The list's ids count from 1, so row 0 has id 1.
        window.list()->selectId(row + 1);
        user.fill = filling<Tprzypisanie>([fill](Tprzypisanie &assignment) {
            fill(assignment);
            // "OK" decides, or the window stays cancelled.
            if (assignment.okButton()->isEnabled())
                assignment.okButton()->click();
        });
        window.changeButton()->click();
    }

    // The table name goes straight into the SQL text; the tests pass only literal names.
    int count(const char *table) { return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }

    ScriptedUser user;
    int charges = 0;
    int kowalski;
    int nowak;
    int october;
    int november;
    int annaOctober;
    TObiekty catalogue;
    Twyciag window;
};

TEST_F(StatementWindowsTest, TheReadStatementShowsWhatWasRecognised)
{
    ASSERT_EQ(window.list()->count(), 2);
    // The first transfer is matched to Kowalski's October charge, the one whose title it carries;
    // the second matches nobody.
    EXPECT_TRUE(line(0).startsWith(QStringLiteral("[OK/OK] Rachunek wirtualny"))) << line(0).toStdString();
    EXPECT_TRUE(line(1).startsWith(QStringLiteral("[SPRAWDŹ/BRAK WPŁATY]"))) << line(1).toStdString();
    EXPECT_EQ(window.records().at(0).chargeIds, QList<int>{october});
    EXPECT_TRUE(window.postButton()->isEnabled());
}

TEST_F(StatementWindowsTest, AnUnassignedTransferStopsThePostingUntilItIsAssigned)
{
    // While a transfer is unassigned, posting only warns and writes no payment.
    window.postButton()->click();
    ASSERT_EQ(user.warnings.size(), 1);
    EXPECT_EQ(count("wplaty"), 0);

    change(1, [this](Tprzypisanie &assignment) {
        assignment.loadStudent(nowak);
        assignment.charges()->choose({annaOctober});
    });
    EXPECT_TRUE(line(1).startsWith(QStringLiteral("[OK/OK] Anna Nowak"))) << line(1).toStdString();

    user.answer = true;
    // With the confirmation answered yes, both transfers become payments, both charges are marked
    // paid and the list empties.
    window.postButton()->click();
    EXPECT_EQ(count("wplaty"), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone = 1")).toInt(), 2);
    EXPECT_EQ(window.list()->count(), 0);
    EXPECT_FALSE(window.postButton()->isEnabled());
}

TEST_F(StatementWindowsTest, AssignmentNeedsTheTransfersSumAndNoChargeOfAnotherTransfer)
{
    change(1, [this](Tprzypisanie &assignment) {
        assignment.loadStudent(kowalski);
        assignment.charges()->choose({november});
        // A 500 charge against a 300 transfer keeps OK disabled, so change() leaves the window
        // cancelled.
        EXPECT_FALSE(assignment.okButton()->isEnabled()) << "500 chosen for a transfer of 300";
    });
    EXPECT_TRUE(line(1).startsWith(QStringLiteral("[SPRAWDŹ/"))) << "a cancelled window changes nothing";

    const int entry = charge(kowalski, "300.00", "Wpisowe");
    const int fee = charge(kowalski, "200.00", "Opłata");
    change(1, [this, entry](Tprzypisanie &assignment) {
        assignment.loadStudent(kowalski);
        assignment.charges()->choose({entry});
    });
    ASSERT_EQ(window.records().at(1).chargeIds, QList<int>{entry});

    // The first transfer takes the entry fee the second has chosen.
    change(0, [entry, fee](Tprzypisanie &assignment) { assignment.charges()->choose({entry, fee}); });
    EXPECT_EQ(user.warnings, QStringList{QStringLiteral("Obciążenie już przypisano na tym wyciągu. Operacja anulowana")});
    EXPECT_EQ(window.records().at(0).chargeIds, QList<int>{october});
}

TEST_F(StatementWindowsTest, AParkedTransferGoesToTheWaitingRoomWithANumber)
{
    window.list()->selectId(2);
    // Parking the second transfer sends it to the waiting room instead of assigning it.
    user.fill = filling<Tprzypisanie>([](Tprzypisanie &assignment) { assignment.waitingRoomButton()->click(); });
    window.changeButton()->click();
    EXPECT_TRUE(line(1).contains(QStringLiteral("POCZEKALNIA"))) << line(1).toStdString();

    user.answer = true;
    window.postButton()->click();
    EXPECT_EQ(count("wplaty"), 1);
    ASSERT_EQ(count("poczekalnia"), 1);
    // Only the first transfer becomes a payment; the parked one gets a waiting-room number one
    // more than the Numer in faktury.
    EXPECT_EQ(scalar(QStringLiteral("select numer from poczekalnia")).toInt(),
              scalar(QStringLiteral("select Numer from faktury")).toInt() + 1);
}

TEST_F(StatementWindowsTest, ClosingBeforePostingAsks)
{
    user.answer = false;
    // Closing an unposted statement asks first; answering no keeps the window open with result 0.
    window.reject();
    EXPECT_EQ(user.questions, QStringList{QStringLiteral("Wyciąg nie został wprowadzony do bazy.\nCzy na pewno chcesz "
                                                         "zamknąć to okno, bez zapisywania zmian?")});
    EXPECT_EQ(window.result(), 0);
}

} // namespace
