/*
 * Tests the data module TdaneDB against a SQLite database that each test fills before constructing
 * it. It also tests the pure text helpers of AccountDisplay. Constructing TdaneDB with a fixed
 * today runs start-up repairs on the money tables. The tests then read the rows back through the
 * fixture's own connection and from errorLog. Further tests cover the payer text, the student
 * register's cursor and its currentChanged signal, and how balances, months, flags and totals are
 * turned into text.
 */
#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/SqlQuery.h"
#include "core/StudentRegister.h"
#include "datamodule/TdaneDB.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Passed to TdaneDB so that repairs comparing dates with today behave the same on every run. The
// charge due tomorrow is treated differently from the one due today.
const QDate today(2026, 12, 14);

// A database in the program folder under the default name, filled by the test
// before the data module opens it.
class DataModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture connection stays open next to the data module, so tests can seed rows before
        // construction and inspect the results after it.
        fixture = Database::openSqlite(home.filePath("vTarrowPO.db"));
        // Creates the main tables so that the inserts in each test can name them.
        EmbeddedSchema::ensureMain(*fixture);
    }

    void sql(const QString &statement, const QVariantHash &parameters = {})
    {
        fixture->execute(statement, parameters);
    }
    QVariant value(const QString &statement) { return fixture->scalar(statement); }

    TempHome home;
    std::unique_ptr<Database> fixture;
};

TEST_F(DataModule, StartRepairsOldRowsAndLogsEveryDeletedMoneyRow)
{
    // Charge 1 is due today and should end with dodano 1 and lcid 1045. Charge 2 is due tomorrow
    // and keeps dodano 0, but its null lcid and zaplacone are filled. Charge 3 has no amount and
    // is deleted and logged.
    sql("insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo, DataWymagalnosci, Dodano, lcid) values "
        "(1, 1, 100, 'dziś', :d, 0, -1), (2, 1, 100, 'jutro', :t, 0, null), (3, 1, null, 'bez kwoty', :d, 0, 1045)",
        {{"d", today}, {"t", today.addDays(1)}});
    // Payment 1 has no date and is deleted, with its amount 250 written to the log. Payment 2 has
    // null lcid, NeedInv and InvSend, which become 1045, 0 and 0.
    sql("insert into wplaty (IDW, IDStudenta, Kwota, ZaCo, Data, lcid, NeedInv, InvSend) values "
        "(1, 1, 250, 'bez daty', null, 1045, 0, 0), (2, 1, 100, 'dobra', :d, null, null, null)",
        {{"d", today}});
    sql("insert into faktury (IDWplaty, Numer, ktowys) values (2, 1, null)");
    sql("insert into raty (czesne, kod) values (100, null)");

    // Constructing the data module runs the repairs; the object itself is not used further.
    TdaneDB data({}, today);

    EXPECT_EQ(value("select dodano from obciazenia where IDObciazenia = 1").toInt(), 1);
    EXPECT_EQ(value("select dodano from obciazenia where IDObciazenia = 2").toInt(), 0);
    EXPECT_EQ(value("select lcid from obciazenia where IDObciazenia = 1").toInt(), 1045);
    EXPECT_EQ(value("select lcid from obciazenia where IDObciazenia = 2").toInt(), 1045);
    EXPECT_EQ(value("select zaplacone from obciazenia where IDObciazenia = 2").toInt(), 0);
    EXPECT_EQ(value("select count(*) from obciazenia where IDObciazenia = 3").toInt(), 0);
    EXPECT_EQ(value("select count(*) from wplaty").toInt(), 1);
    EXPECT_EQ(value("select lcid from wplaty").toInt(), 1045);
    EXPECT_EQ(value("select NeedInv + InvSend from wplaty").toInt(), 0);
    // A null issuer on an invoice becomes Kwestura, and a null kod in raty becomes an empty
    // string.
    EXPECT_EQ(value("select ktowys from faktury").toString(), "Kwestura");
    EXPECT_EQ(value("select kod from raty").toString(), "");

    QStringList messages;
    // errorLog can hold several messages. They are joined so that one contains() covers them all,
    // and the joined text is printed on failure.
    SqlQuery errors = fixture->prepare("select eMessage from errorLog");
    errors.execute();
    while (errors.next())
        messages << errors.text(0);
    const QString logged = messages.join(" | ");
    EXPECT_TRUE(logged.contains("Usunięto wpłatę bez daty") && logged.contains("Kwota=250")) << qPrintable(logged);
    EXPECT_TRUE(logged.contains("Usunięto obciążenie bez kwoty") && logged.contains("bez kwoty")) << qPrintable(logged);
}

TEST_F(DataModule, ARepairThatFailsIsLoggedKeptForTheUserAndTheOthersStillRun)
{
    sql("insert into raty (czesne, kod) values (100, null)");
    sql("insert into wplaty (IDW, IDStudenta, Kwota, Data, NeedInv) values (1, 1, 100, :d, null)", {{"d", today}});
    // The trigger aborts every update of raty, so that repair fails with the trigger's message.
    // The wplaty repair must still set NeedInv to 0.
    fixture->executeNative("create trigger refuse before update on raty begin select raise(abort, 'raty zablokowane'); end");

    TdaneDB data({}, today);

    // startupRepairFailures keeps one message per failed repair for the user. The same failure is
    // also written once to errorLog.
    ASSERT_EQ(data.startupRepairFailures().size(), 1);
    EXPECT_TRUE(data.startupRepairFailures().first().contains("raty zablokowane"));
    EXPECT_EQ(value("select count(*) from errorLog where eMessage like '%raty zablokowane%'").toInt(), 1);
    EXPECT_EQ(value("select NeedInv from wplaty").toInt(), 0);
}

TEST_F(DataModule, PayerTextNamesThePayerOrTheStudent)
{
    sql("insert into platnicy (idplatnika, nazwa, adres, kod, miasto, nip) values "
        "(5, 'Budimex S.A.', 'ul. Siedmiogrodzka 9', '01-204', 'Warszawa', '5260001234')");
    // Student 1 has idplatnika 0 and gets their own name and registered address. Student 2 points
    // at payer 5, whose name and address are used, followed by the NIP in brackets.
    sql("insert into studenci (ID, Imie, Nazwisko, AdresZameldowania, KodZameldowania, MiastoZameldowania, idplatnika) "
        "values (1, 'Łucja', 'Żak', 'ul. Długa 1', '00-001', 'Łódź', 0), (2, 'Jan', 'Nowak', 'x', 'y', 'z', 5)");
    TdaneDB data({}, today);
    EXPECT_EQ(data.PayerText(1), "Łucja Żak, ul. Długa 1, 00-001 Łódź");
    EXPECT_EQ(data.PayerText(2), "Budimex S.A., ul. Siedmiogrodzka 9, 01-204 Warszawa (5260001234)");
}

TEST_F(DataModule, RegisterReadsTheCurrentStudentsRowWhenItBecomesCurrent)
{
    // Rows are inserted out of ID order, yet the register starts on ID 1 and last() reaches ID 3,
    // so it is ordered by ID.
    sql("insert into studenci (ID, Nazwisko, [E-mail]) values (3, 'Trzeci', 'c@x.pl'), (1, 'Pierwszy', 'a@x.pl'), "
        "(2, 'Drugi', 'b@x.pl')");
    TdaneDB data({}, today);
    StudentRegister &students = data.studenci();
    ASSERT_EQ(students.count(), 3);
    EXPECT_EQ(students.currentId(), 1);
    // value() matches column names regardless of case: nazwisko, Nazwisko and E-MAIL all resolve.
    EXPECT_EQ(students.value("nazwisko").toString(), "Pierwszy");

    // The spy counts from here. last() and locate(2) each change the current row, while next() at
    // the end and locate(99) leave it in place, giving 2.
    QSignalSpy changes(&students, &StudentRegister::currentChanged);
    EXPECT_TRUE(students.last());
    EXPECT_EQ(students.value("E-MAIL").toString(), "c@x.pl");
    EXPECT_FALSE(students.next());
    EXPECT_TRUE(students.locate(2));
    EXPECT_EQ(students.value("Nazwisko").toString(), "Drugi");
    EXPECT_FALSE(students.locate(99));
    EXPECT_EQ(students.currentId(), 2);
    EXPECT_EQ(changes.count(), 2);

    sql("update studenci set Nazwisko = 'Zmieniony' where ID = 2");
    // The register does not see the direct update until refreshCurrent rereads the current row.
    students.refreshCurrent();
    EXPECT_EQ(students.value("Nazwisko").toString(), "Zmieniony");
}

TEST(AccountDisplay, BalanceIsShownInTheCurrencyOfTheAccount)
{
    // A negative balance is formatted in the account's currency, chosen from the charge first,
    // then the payment, then the student value.
    const QVariant saldo(-1234.5);
    const QString zloty = QString::fromUtf8("-1\u00a0234,50\u00a0zł");
    struct Case { std::optional<QVariant> charge; std::optional<QVariant> payment; QVariant student; QString shown; };
    const Case cases[] = {
        {QVariant(1033), QVariant(1045), QVariant(1045), "-$1,234.50"},     // the current charge decides
        {std::nullopt, QVariant(1033), QVariant(1045), "-$1,234.50"},      // else the current payment
        {std::nullopt, std::nullopt, QVariant(1033), "-$1,234.50"},        // else the student's own
        {std::nullopt, std::nullopt, QVariant(-1), zloty},
        {std::nullopt, std::nullopt, QVariant(), zloty},
        {QVariant(QString()), std::nullopt, QVariant(1033), zloty},        // an empty value means złoty
    };
    // In these cases 1033 gives the dollar format with comma grouping. Values -1, null and an
    // empty string fall back to złoty with non-breaking spaces.
    for (const Case &c : cases)
        EXPECT_EQ(AccountDisplay::studentSaldo(saldo, false, c.charge, c.payment, c.student), c.shown);
    // A null balance produces an empty text whatever the currency.
    EXPECT_EQ(AccountDisplay::studentSaldo(QVariant(), false, std::nullopt, std::nullopt, QVariant(1045)), "");
    EXPECT_FALSE(AccountDisplay::balanceColour(QVariant()).has_value());
    // balanceColour returns an RGB value, or nothing for null. Zero is green, and even the
    // smallest negative turns blue.
    EXPECT_EQ(AccountDisplay::balanceColour(0.0), 0x8B00u) << "zero is dark green";
    EXPECT_EQ(AccountDisplay::balanceColour(-0.0001), 0x0000FFu);
    // Passing true produces an empty text even for a real balance.
    EXPECT_EQ(AccountDisplay::studentSaldo(saldo, true, std::nullopt, std::nullopt, QVariant(1045)), "");
}

TEST(AccountDisplay, FlagsMonthsAndKindsHaveTheirTexts)
{
    // ledgerMonth names months 1 to 12, while 13 and null give an empty text.
    EXPECT_EQ(AccountDisplay::ledgerMonth(1), QString::fromUtf8("Styczeń"));
    EXPECT_EQ(AccountDisplay::ledgerMonth(12), QString::fromUtf8("Grudzień"));
    EXPECT_EQ(AccountDisplay::ledgerMonth(13), "");
    EXPECT_EQ(AccountDisplay::ledgerMonth(QVariant()), "");
    EXPECT_EQ(AccountDisplay::yesNo(1), "Tak");
    EXPECT_EQ(AccountDisplay::yesNo(QVariant()), "Nie");
    EXPECT_EQ(AccountDisplay::studentMonthClosed(true), "TAK");
    EXPECT_EQ(AccountDisplay::studentMonthClosed(false), "NIE");
    // portalDocumentKind maps 4 to ZAPOMOGA and has no text for 5. totalPaid treats a null total
    // as 0,00 zł.
    EXPECT_EQ(AccountDisplay::portalDocumentKind(4), "ZAPOMOGA");
    EXPECT_EQ(AccountDisplay::portalDocumentKind(5), "");
    EXPECT_EQ(AccountDisplay::totalPaid(QVariant(), 1045), QString::fromUtf8("0,00\u00a0zł"));
    // ledgerMonthState returns nothing when its first flag is false. Otherwise the closed mark is
    // visible, and the close command is enabled only when the second flag is false.
    EXPECT_FALSE(AccountDisplay::ledgerMonthState(false, true).has_value());
    EXPECT_TRUE(AccountDisplay::ledgerMonthState(true, true)->closedMarkVisible);
    EXPECT_FALSE(AccountDisplay::ledgerMonthState(true, true)->closeCommandEnabled);
    EXPECT_TRUE(AccountDisplay::ledgerMonthState(true, false)->closeCommandEnabled);
}

} // namespace
