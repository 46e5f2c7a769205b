/*
 * Tests StatementAnalysis, which reads a bank statement CSV, matches each incoming transfer to a
 * student and to that student's unpaid charges, splits a charge when the money runs out partway
 * through it, and records the statement in the Wyciagi register. Helpers write statement lines in
 * the bank's export format, students into studenci and charges into obciazenia, and run the
 * analysis on the fixed header followed by the given lines. One test drives StatementStudents
 * directly to pin down the order of student look-ups. Results are checked on the returned records
 * and by querying the tables afterwards.
 */
#include "charging/ChargingFixture.h"

#include "banking/StatementAnalysis.h"
#include "banking/StatementError.h"
#include "banking/StatementFile.h"
#include "banking/StatementStudents.h"
#include "core/SqlQuery.h"

namespace {

// The booking date of every transfer unless one is given, and the statement date the analysis is
// expected to report.
const QDate booked(2025, 10, 15);

// A transfer line of the bank's export.
QString transfer(const QString &counterparty, const QString &title, const char *amount, const QDate &date = booked)
{
    // Both date columns receive the same date through %1; the description packs the counterparty
    // and the title between pipes, and the amount is inserted as written.
    return QStringLiteral("%1,%1,\"Przelew przychodzący|%2|%3\",\"Przelew na rachunek\",%4,PLN\r\n")
        .arg(date.toString(Qt::ISODate), counterparty, title, QString::fromLatin1(amount));
}

// The counterparty of a payer known only by name.
QString payer(const QString &name)
{
    // A 26-digit account number and a space before the name, so the student can only be found by
    // name.
    return QStringLiteral("12345678901234567890123456 ") + name;
}

Money money(const char *amount)
{
    // The parse result is dereferenced without a check, so only amounts that parse may be passed.
    return *Money::parse(QString::fromLatin1(amount));
}

class StatementAnalysisTest : public ChargingFixture
{
protected:
    // The extra columns let a test set kadd, id_zew, status and the like; status falls back to 0
    // when not given.
    int student(const QString &firstName, const QString &surname, const QString &album = {},
                QVariantHash more = {})
    {
        more.insert(QStringLiteral("Imie"), firstName);
        more.insert(QStringLiteral("Nazwisko"), surname);
        more.insert(QStringLiteral("NumerAlbumu"), album);
        more.insert(QStringLiteral("status"), more.value(QStringLiteral("status"), 0));
        return int(insert(QStringLiteral("studenci"), more));
    }

    // Each charge falls due one day after the previous one (October 11, 12 and so on), so charges
    // come due in the order they are added; Zaplacone defaults to 0 and lcid 1045 is what
    // split-off charges are expected to copy.
    int charge(int studentId, const char *amount, const QString &title = QStringLiteral("Czesne za 10"),
               QVariantHash more = {})
    {
        more.insert(QStringLiteral("IDStudenta"), studentId);
        more.insert(QStringLiteral("Kwota"), QVariant::fromValue(money(amount)));
        more.insert(QStringLiteral("ZaCo"), title);
        more.insert(QStringLiteral("DataWymagalnosci"), QDate(2025, 10, 10).addDays(++m_charges));
        more.insert(QStringLiteral("lcid"), 1045);
        more.insert(QStringLiteral("Zaplacone"), more.value(QStringLiteral("Zaplacone"), 0));
        return int(insert(QStringLiteral("obciazenia"), more));
    }

    // A new StatementAnalysis is made per call, and the header is prepended so lines holds only
    // transfers; newFormat and progress are passed through unchanged.
    StatementAnalysis::Result analyse(const QString &lines, bool newFormat = true,
                                      const StatementAnalysis::Progress &progress = {})
    {
        return StatementAnalysis(*db, QStringLiteral("Test")).analyse(StatementFile::fromText(m_header + lines),
                                                                       newFormat, progress);
    }

    Money amountOf(int chargeId)
    {
        return SqlValue::toMoney(scalar(QStringLiteral("select Kwota from obciazenia where IDObciazenia=:id"),
                                        {{QStringLiteral("id"), chargeId}}));
    }

    const QString m_header = QStringLiteral("Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta\r\n");
    int m_charges = 0;
};

TEST_F(StatementAnalysisTest, FindsThePayerByNameInEitherOrderWhenOnlyOneStudentHasIt)
{
    const int jan = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("100"));
    const int anna = student(QStringLiteral("Anna"), QStringLiteral("Żółkiewska"), QStringLiteral("101"));
    // Two students share the name Piotr Nowak, so the transfer from that name matches nobody.
    student(QStringLiteral("Piotr"), QStringLiteral("Nowak"));
    student(QStringLiteral("Piotr"), QStringLiteral("Nowak"));

    // Names match regardless of case, Polish letters included, and in surname-first order as well.
    const StatementAnalysis::Result result = analyse(transfer(payer("JAN KOWALSKI"), "Czesne", "10.00")
                                                     + transfer(payer("ŻÓŁKIEWSKA ANNA"), "Czesne", "10.00")
                                                     + transfer(payer("PIOTR NOWAK"), "Czesne", "10.00"));
    ASSERT_EQ(result.records.size(), 3);
    EXPECT_EQ(result.records[0].studentId, jan);
    EXPECT_EQ(result.records[0].studentName, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(result.records[0].album, QStringLiteral("100"));
    EXPECT_EQ(result.records[1].studentId, anna);
    // A match by name also sets keyRecognised.
    EXPECT_TRUE(result.records[1].keyRecognised);
    EXPECT_EQ(result.records[2].studentId, 0);
    // An unmatched record shows the notAssigned text instead of a name.
    EXPECT_EQ(result.records[2].studentName, StatementRecord::notAssigned());
    EXPECT_FALSE(result.records[2].keyRecognised);
}

TEST_F(StatementAnalysisTest, TheLookUpsRunInTheirOrder)
{
    const int inactive = student(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("12345"), {{"status", 3}});
    const int active = student(QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("12345"));
    const int keyDigit3 = student(QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("12345"),
                                  {{"kadd", 3}, {"status", 2}});
    const int outside = student(QStringLiteral("D"), QStringLiteral("D"), QString(), {{"id_zew", 777}});
    const int contract = student(QStringLiteral("E"), QStringLiteral("E"), QString(),
                                 {{"zew_system", 1}, {"NumerUmowy", "98765"}});
    // The inactive student has the lower id, so the expected pick of the active one shows that
    // status, not insertion order, decides.
    ASSERT_LT(inactive, active);

    struct Case { QString key; int keyDigit; int expected; };
    const Case cases[] = {
        {QStringLiteral("012345"), 0, active},     // key digit and album, an active student first
        {QStringLiteral("12345"), 3, keyDigit3},   // then of any status
        {QString::number(active), 0, active},      // the student's id
        {QStringLiteral("777"), 0, outside},       // the outside id
        {QStringLiteral("98765"), 0, contract},    // the contract number of an outside system's student
        {QStringLiteral("0"), 0, 0},               // nothing recognised: nobody, though every student has no outside id
        {QStringLiteral("54321"), 0, 0},
    };
    StatementStudents students(*db);
    for (const Case &c : cases) {
        StudentKey key;
        key.key = c.key;
        key.keyDigit = c.keyDigit;
        // The album is the key read as a number; a key that is not numeric gives 0.
        key.album = c.key.toInt();
        // value_or turns no match into a default Student, so every case compares on id.
        EXPECT_EQ(students.find(key).value_or(StatementStudents::Student{}).id, c.expected) << qPrintable(c.key);
    }
}

TEST_F(StatementAnalysisTest, AnUnrecognisedTransferFindsNoStudent)
{
    // The student's album is "0", yet a transfer with no recognisable key is expected to find
    // nobody.
    const int first = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("0"));
    charge(first, "10.00");
    const StatementAnalysis::Result result = analyse(transfer(QStringLiteral("Wpłata"), "Czesne", "10.00"));
    EXPECT_EQ(result.records[0].studentId, 0);
    EXPECT_FALSE(result.records[0].hasCharges());
    EXPECT_EQ(result.records[0].chargeTitles, StatementRecord::notAssigned());
}

TEST_F(StatementAnalysisTest, ChoosesTheChargesATransferPays)
{
    struct Case
    {
        const char *amount;
        QList<const char *> charges;  // due in this order
        QList<const char *> paid;     // the chosen charges' amounts afterwards
        const char *splitOff;         // the new charge's amount, if any
    };
    // Traced: 1500 takes 500 and 1000 and leaves 700; 1200 takes 1000 and 200 of the 700, which is
    // cut to 200 while a new 500 charge holds the rest; 700 against 500 and 700 takes only the
    // 700; 3000 takes both charges with money left over; 100.25 against 300 cuts it to 100.25 and
    // splits off 199.75.
    const Case cases[] = {
        {"1500.00", {"500.00", "1000.00", "700.00"}, {"500.00", "1000.00"}, nullptr},
        {"1200.00", {"1000.00", "700.00"}, {"1000.00", "200.00"}, "500.00"},
        {"700.00", {"500.00", "700.00"}, {"700.00"}, nullptr},
        {"3000.00", {"500.00", "1000.00"}, {"500.00", "1000.00"}, nullptr},
        {"100.25", {"300.00"}, {"100.25"}, "199.75"},
    };
    // Each case gets its own student and album, so charges from earlier cases cannot be chosen.
    int album = 1000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        const int owner = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QString::number(++album));
        for (const char *amount : c.charges)
            charge(owner, amount, QStringLiteral("Czesne %1").arg(QString::fromLatin1(amount)));
        const qint64 before = scalar(QStringLiteral("select count(*) from obciazenia")).toLongLong();

        const StatementAnalysis::Result result =
            analyse(transfer(QStringLiteral("Nr albumu %1").arg(album), "Czesne", c.amount));
        const StatementRecord &record = result.records.at(0);
        EXPECT_EQ(record.studentId, owner);
        EXPECT_EQ(record.amount, money(c.amount));
        QList<Money> paid;
        for (int id : record.chargeIds)
            paid.append(amountOf(id));
        QList<Money> expected;
        for (const char *amount : c.paid)
            expected.append(money(amount));
        EXPECT_EQ(paid, expected);

        const qint64 after = scalar(QStringLiteral("select count(*) from obciazenia")).toLongLong();
        EXPECT_EQ(after - before, c.splitOff ? 1 : 0);
        if (c.splitOff) {
            // The cut charge is the last chosen one; its title and due date are expected on the
            // new charge too.
            const QVariantHash cut{{QStringLiteral("i"), record.chargeIds.last()}};
            const QString title = scalar(QStringLiteral("select ZaCo from obciazenia where IDObciazenia=:i"), cut).toString();
            const QDate due = SqlValue::toDate(
                scalar(QStringLiteral("select DataWymagalnosci from obciazenia where IDObciazenia=:i"), cut));
            // The split-off charge is the row with the highest id.
            SqlQuery split = db->prepare(QStringLiteral(
                "select Kwota, ZaCo, DataWymagalnosci, lcid, Dodano, Zaplacone, IDStudenta from obciazenia "
                "where IDObciazenia=(select max(IDObciazenia) from obciazenia)"));
            split.execute();
            ASSERT_TRUE(split.next());
            EXPECT_EQ(split.money(0), money(c.splitOff));
            EXPECT_EQ(split.text(1), title);
            EXPECT_EQ(split.date(2), due);
            EXPECT_EQ(split.toInt(3), 1045);
            // The split-off charge has Dodano set and Zaplacone clear, and belongs to the same
            // student.
            EXPECT_TRUE(split.toBool(4));
            EXPECT_FALSE(split.toBool(5));
            EXPECT_EQ(split.toInt(6), owner);
            split.finish();
        }
    }
}

TEST_F(StatementAnalysisTest, ChoosesOnlyUnpaidChargesOutsideTranchesAndNotStarred)
{
    const int owner = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("4711"));
    // Skipped charges: one already paid, one whose title starts with "*" and one with idtranszy
    // set; only the fourth qualifies.
    charge(owner, "500.00", QStringLiteral("Czesne 1"), {{"Zaplacone", 1}});
    charge(owner, "500.00", QStringLiteral("*Czesne 2"));
    charge(owner, "500.00", QStringLiteral("Stypendium"), {{"idtranszy", 9}});
    const int open = charge(owner, "500.00", QStringLiteral("Czesne 4"));

    const StatementAnalysis::Result result = analyse(transfer(QStringLiteral("Nr albumu 4711"), "Czesne", "500.00"));
    EXPECT_EQ(result.records[0].chargeIds, QList<int>{open});
    EXPECT_EQ(result.records[0].chargeTitles, QStringLiteral("Czesne 4"));
}

TEST_F(StatementAnalysisTest, TransfersOfOneStudentNeverShareACharge)
{
    const int owner = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("4711"));
    const int october = charge(owner, "500.00", QStringLiteral("Czesne za 10"));
    const int november = charge(owner, "500.00", QStringLiteral("Czesne za 11"));
    const int december = charge(owner, "300.00", QStringLiteral("Czesne za 12"));

    const QString line = transfer(QStringLiteral("Nr albumu 4711"), "Czesne", "500.00");
    // The progress callback is expected once per transfer with the number done and the total.
    QList<std::pair<int, int>> progress;
    const StatementAnalysis::Result result =
        analyse(line + line + line, true, [&progress](int done, int total) { progress.append({done, total}); });
    ASSERT_EQ(result.records.size(), 3);
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Each transfer takes the earliest charge not taken by an earlier transfer of the same
    // analysis; the third 500 takes the whole 300 December charge.
    EXPECT_EQ(result.records[0].chargeIds, QList<int>{october});
    EXPECT_EQ(result.records[1].chargeIds, QList<int>{november});
    EXPECT_EQ(result.records[2].chargeIds, QList<int>{december});
    EXPECT_EQ(result.records[2].chargeTitles, QStringLiteral("Czesne za 12"));
}

TEST_F(StatementAnalysisTest, AnUntitledChargeIsTitledCzesne)
{
    const int owner = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("4711"));
    const int untitled = charge(owner, "400.00", QString());
    const int rest = charge(owner, "100.00", QStringLiteral("Legitymacja"));

    const StatementAnalysis::Result result = analyse(transfer(QStringLiteral("Nr albumu 4711"), "Czesne", "500.00"));
    // 400 + 100 covers both charges exactly, and their titles are joined with "; ".
    EXPECT_EQ(result.records[0].chargeIds, (QList<int>{untitled, rest}));
    EXPECT_EQ(result.records[0].chargeTitles, QStringLiteral("Czesne; Legitymacja"));
    // The empty title is also written back to the table as "Czesne".
    EXPECT_EQ(scalar(QStringLiteral("select ZaCo from obciazenia where IDObciazenia=:i"), {{"i", untitled}}),
              QStringLiteral("Czesne"));
}

TEST_F(StatementAnalysisTest, TheRegisterHasOneRowPerStatementDateWithItsTotal)
{
    const QString october = transfer(QStringLiteral("Wpłata"), "A", "10.50") + transfer(QStringLiteral("Wpłata"), "B", "4.25");
    analyse(october);
    // Analysing the same statement twice keeps a single register row for its date, and the second
    // result carries that row's id.
    const StatementAnalysis::Result again = analyse(october);
    const StatementAnalysis::Result november =
        analyse(transfer(QStringLiteral("Wpłata"), "C", "1.00", QDate(2025, 11, 3)));

    // The total is 10.50 + 4.25 = 14.75.
    EXPECT_EQ(again.total, money("14.75"));
    EXPECT_NE(again.registerId, november.registerId);
    SqlQuery rows = db->prepare(QStringLiteral(
        "select idwyciagu, data, wartosc, csv, spr, byl, [new], numer from Wyciagi order by data"));
    rows.execute();
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.toInt(0), again.registerId);
    EXPECT_EQ(rows.date(1), booked);
    EXPECT_EQ(rows.money(2), money("14.75"));
    // The csv column holds the whole file text, header included.
    EXPECT_EQ(rows.text(3), m_header + october);
    EXPECT_TRUE(rows.toBool(4) && rows.toBool(5) && rows.toBool(6));
    EXPECT_EQ(rows.text(7), QStringLiteral("0"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.toInt(0), november.registerId);
    EXPECT_EQ(rows.money(2), money("1.00"));
    // Exactly two rows: one per statement date.
    EXPECT_FALSE(rows.next());
}

TEST_F(StatementAnalysisTest, AStatementWithoutTransfersIsRefusedAndNothingIsWritten)
{
    try {
        // The only line is an outgoing transfer with a negative amount, so the statement has no
        // payments.
        analyse(QStringLiteral("2025-10-15,2025-10-15,\"Przelew|Dostawca|Opłata\",\"Przelew z rachunku\",-5.00,PLN\r\n"));
        ADD_FAILURE() << "analysed";
    } catch (const StatementError &error) {
        EXPECT_EQ(error.text(), QStringLiteral("Na wyciągu nie ma wpłat"));
    }
    // The refusal happens before anything reaches Wyciagi.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from Wyciagi")).toInt(), 0);
}

TEST_F(StatementAnalysisTest, ReturnsTheMessagesAndTheNextInvoiceNumber)
{
    const int owner = student(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("4711"));
    // An earlier payment of Jan Kowalski with zterminem set, invoiced under number 41, drives both
    // messages.
    const int payment = int(insert(QStringLiteral("wplaty"), {{"IDStudenta", owner}, {"zterminem", 1},
                                                              {"Data", QDate(2025, 10, 20)},
                                                              {"DataZaplaty", QDate(2025, 10, 20)}}));
    insert(QStringLiteral("faktury"), {{"IDWplaty", payment}, {"Numer", 41}, {"data", QDate(2025, 10, 20)}});
    // Anna has no earlier invoice, so her transfer adds no message.
    student(QStringLiteral("Anna"), QStringLiteral("Nowak"), QStringLiteral("4712"));

    const QString line = transfer(QStringLiteral("Nr albumu 4711"), "Czesne", "5.00");
    const StatementAnalysis::Result result =
        analyse(line + transfer(QStringLiteral("Nr albumu 4712"), "Czesne", "5.00") + line);
    // Jan is named once though two transfers are his, and the second message reports the date of
    // the oldest payment in the system, which is later than the statement's transfers.
    EXPECT_EQ(result.messages(),
              (QStringList{QStringLiteral("Na wyciagu jest wpłata studenta Jan Kowalski, który miał wcześniej "
                                          "wystawioną fakturę z terminem płatności."),
                           QStringLiteral("W pliku jest przynajmniej jedna wpłata, której data jest wcześniejsza od "
                                          "najstarszej wpłaty w systemie (2025-10-20)\nSpowoduje to problemy z "
                                          "numeracją faktur.")}));
    // The next invoice number follows the highest stored one: 41 + 1.
    EXPECT_EQ(result.nextInvoiceNumber, 42);
    EXPECT_EQ(result.statementDate, booked);
}

} // namespace
