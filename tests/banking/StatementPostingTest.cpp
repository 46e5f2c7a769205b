/*
 * Tests StatementPosting, which turns a statement's records into payments, documents and parked
 * transfers inside the database fixture. The fixture builds two students with unpaid charges and
 * three records: two assigned to students and one parked in the waiting room. Documents are
 * numbered from firstNumber in record order, and parked rows take the numbers after them. Interest
 * is paid by a note with its own numbering. Refusals and failures met during the writes must leave
 * every table as it was and the statement unposted, which the tests check by comparing written()
 * before and after.
 */
#include "charging/ChargingFixture.h"

#include "banking/StatementError.h"
#include "banking/StatementPosting.h"
#include "core/SqlQuery.h"

#include <functional>
#include <ostream>

namespace {

const QDate statementDate(2025, 11, 20);
// Invoice numbering starts at 31 here. The first record gets 31, the second 32, and the parked
// record 33.
const int firstNumber = 31;

// Two students with unpaid charges and a statement's records for them: two
// ready to post and one parked.
class StatementPostingTest : public ChargingFixture
{
public:
    using ChargingFixture::db;
    using ChargingFixture::insert;

    StatementPostingTest()
    {
        anna = student("Anna", "Nowak");
        jan = student("Jan", "Kowalski");
        tuition = charge(anna, "500", "Czesne za 11/2025");
        fee = charge(anna, "100", "Wpisowe ( I rok )");
        janTuition = charge(jan, "700", "Czesne za 11/2025");
        // Record 1 pays Anna's 500 + 100 = 600 at once, record 2 pays Jan's 700, and record 3
        // (250) is parked.
        records = {ready(1, anna, "600", {tuition, fee}), ready(2, jan, "700", {janTuition}), parked(3, "250")};
    }

    int student(const char *first, const char *last)
    {
        return int(insert(QStringLiteral("studenci"),
                          {{QStringLiteral("Imie"), QString::fromUtf8(first)},
                           {QStringLiteral("Nazwisko"), QString::fromUtf8(last)}}));
    }
    int charge(int studentId, const char *amount, const char *title)
    {
        return int(insert(QStringLiteral("obciazenia"),
                          {{QStringLiteral("IDStudenta"), studentId},
                           {QStringLiteral("Kwota"), QVariant::fromValue(*Money::parse(QString::fromLatin1(amount)))},
                           {QStringLiteral("ZaCo"), QString::fromUtf8(title)},
                           {QStringLiteral("DataWymagalnosci"), QDate(2025, 11, 10)},
                           {QStringLiteral("Zaplacone"), false}}));
    }
    // An unassigned record, with no student and no charges. Its amount is copied from the
    // transfer, so the two stay equal.
    static StatementRecord transfer(int line, const char *amount)
    {
        StatementRecord record;
        record.transfer.line = line;
        record.transfer.date = statementDate;
        record.transfer.counterparty = QStringLiteral("PL61109010140000071219812874 Płatnik %1").arg(line);
        record.transfer.title = QStringLiteral("Czesne %1").arg(line);
        record.transfer.amount = *Money::parse(QString::fromLatin1(amount));
        record.amount = record.transfer.amount;
        return record;
    }
    static StatementRecord ready(int line, int studentId, const char *amount, const QList<int> &charges)
    {
        StatementRecord record = transfer(line, amount);
        record.studentId = studentId;
        record.studentName = QStringLiteral("Student %1").arg(studentId);
        record.chargeIds = charges;
        record.chargeTitles = QStringLiteral("…");
        return record;
    }
    static StatementRecord parked(int line, const char *amount)
    {
        StatementRecord record = transfer(line, amount);
        // The waitingRoom id marks the record for parking instead of payment.
        record.studentId = StatementRecord::waitingRoom;
        return record;
    }

    StatementPosting::Result post() { return posting.post(statementDate, records, firstNumber); }
    qint64 count(const char *table) { return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong(); }
    // Returns the payment id (IDW) that settled the charge, or 0 while the charge is still unpaid.
    int settledBy(int chargeId)
    {
        return scalar(QStringLiteral("select case when Zaplacone=1 then IDW else 0 end from obciazenia "
                                     "where IDObciazenia= :c"),
                      {{QStringLiteral("c"), chargeId}})
            .toInt();
    }
    // Number, status, amount and title of the payment's document and payment.
    QVariantList documentOf(int paymentId)
    {
        SqlQuery query = db->prepare(QStringLiteral(
            "select f.Numer, isnull(f.status,''), w.Kwota, w.ZaCo, w.Sposob, w.DataZaplaty, w.IDStudenta "
            "from wplaty w inner join faktury f on f.IDWplaty = w.IDW where w.IDW= :w"));
        query.bind(QStringLiteral("w"), paymentId).execute();
        // With no payment and document joined on this id, the result is an empty list.
        if (!query.next())
            return {};
        QVariantList row{query.toInt(0), query.text(1), query.money(2).toPlainString(), query.text(3), query.text(4),
                         query.date(5), query.toInt(6)};
        query.finish();
        return row;
    }
    // What a posting writes: payments, documents, waiting-room rows, settled
    // charges and the statement's register row marked posted.
    QList<qint64> written()
    {
        QList<qint64> counts;
        for (const char *table : {"wplaty", "faktury", "poczekalnia"})
            counts.append(count(table));
        counts.append(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone=1")).toLongLong());
        // Register rows still numbered "0" are unposted, so this counts only the posted ones.
        counts.append(scalar(QStringLiteral("select count(*) from Wyciagi where numer <> '0'")).toLongLong());
        return counts;
    }

    StatementPosting posting{*db, QStringLiteral("kasjer")};
    int anna = 0, jan = 0, tuition = 0, fee = 0, janTuition = 0;
    QList<StatementRecord> records;
};

// The register row starts with numer "0", as reading left it. Posting must renumber this row
// instead of adding a new one.
TEST_F(StatementPostingTest, PostsPaymentsNumberedInRecordOrderAndParksTheRest)
{
    // The register row as reading the statement leaves it.
    const qint64 read = insert(QStringLiteral("Wyciagi"), {{QStringLiteral("data"), statementDate},
                                                           {QStringLiteral("byl"), true},
                                                           {QStringLiteral("numer"), QStringLiteral("0")}});
    EXPECT_FALSE(posting.postedBefore(statementDate));
    const StatementPosting::Result result = post();

    ASSERT_EQ(result.payments.size(), 2);
    const StatementPosting::PostedPayment &first = result.payments.at(0);
    EXPECT_EQ(documentOf(first.id), (QVariantList{firstNumber, QString(), QStringLiteral("600.00"),
                                                  QStringLiteral("Czesne za 11/2025; Wpisowe (I rok)"),
                                                  QStringLiteral("Przelew"), statementDate, anna}));
    EXPECT_EQ(documentOf(result.payments.at(1).id),
              (QVariantList{firstNumber + 1, QString(), QStringLiteral("700.00"), QStringLiteral("Czesne za 11/2025"),
                            QStringLiteral("Przelew"), statementDate, jan}));
    EXPECT_EQ(settledBy(tuition), first.id);
    EXPECT_EQ(settledBy(fee), first.id);
    EXPECT_EQ(settledBy(janTuition), result.payments.at(1).id);

    ASSERT_EQ(result.parked.size(), 1);
    // The parked record takes the next number after the two invoices: 31 + 2 = 33.
    EXPECT_EQ(result.parked.first().number, firstNumber + 2);
    EXPECT_EQ(scalar(QStringLiteral("select numer from poczekalnia where id= :i"),
                     {{QStringLiteral("i"), result.parked.first().id}})
                  .toInt(),
              firstNumber + 2);
    EXPECT_EQ(scalar(QStringLiteral("select txt1 from poczekalnia")).toString(), records.at(2).transfer.counterparty);

    EXPECT_TRUE(result.balanceFailures.isEmpty());
    // Posting sets DataSalda for both paid students.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from studenci where DataSalda is not null")).toInt(), 2);
    EXPECT_TRUE(posting.postedBefore(statementDate));
    // The register row's numer becomes the first invoice number, "31", and the count below proves
    // no second row was added.
    EXPECT_EQ(scalar(QStringLiteral("select numer from Wyciagi where idwyciagu= :i"), {{QStringLiteral("i"), read}}),
              QString::number(firstNumber));
    EXPECT_EQ(count("Wyciagi"), 1);
}

TEST_F(StatementPostingTest, InterestIsPaidByANoteAndLeftOutOfTheInvoiceTitle)
{
    // Jan's record now pays 12.50 of interest plus 700 of tuition, 712.50 in all.
    const int interest = charge(jan, "12.50", "Odsetki");
    records = {ready(1, jan, "712.50", {interest, janTuition})};
    const StatementPosting::Result result = post();

    ASSERT_EQ(result.payments.size(), 2);
    // The interest gets a separate payment with a status "N" document numbered 1. It comes first
    // in the result and uses no invoice number.
    EXPECT_EQ(documentOf(result.payments.at(0).id),
              (QVariantList{1, QStringLiteral("N"), QStringLiteral("12.50"), QStringLiteral("Odsetki"),
                            QStringLiteral("Przelew"), statementDate, jan}));
    // The tuition invoice still gets 31, so the interest note did not use up an invoice number.
    EXPECT_EQ(documentOf(result.payments.at(1).id),
              (QVariantList{firstNumber, QString(), QStringLiteral("700.00"), QStringLiteral("Czesne za 11/2025"),
                            QStringLiteral("Przelew"), statementDate, jan}));
    EXPECT_EQ(settledBy(interest), result.payments.at(0).id);
    EXPECT_EQ(settledBy(janTuition), result.payments.at(1).id);
}

TEST_F(StatementPostingTest, RecordsThatCannotBePostedRefuseBeforeAnythingIsWritten)
{
    struct Case
    {
        const char *name;
        std::function<void(QList<StatementRecord> &)> change;
        QString refusal;
    };
    // Three ways to break the records. Record 2 also picks fee, which record 1 already pays. A
    // transfer is added with no student and without being parked. Record 1's charges are cleared.
    // Amounts in the refusals are formatted as "99,90 zł".
    const QList<Case> cases = {
        {"charge chosen twice", [&](QList<StatementRecord> &r) { r[1].chargeIds = {janTuition, fee}; },
         QStringLiteral("Błąd wpłat dla studenta Student %1").arg(jan)},
        {"unassigned transfer", [](QList<StatementRecord> &r) { r.append(transfer(7, "99.90")); },
         QStringLiteral("wiersz 7: 99,90 zł, PL61109010140000071219812874 Płatnik 7")},
        {"student without charges", [](QList<StatementRecord> &r) { r[0].chargeIds.clear(); },
         QStringLiteral("wiersz 1: 600,00 zł")},
    };
    // An empty refusal means the unchanged records can be posted.
    EXPECT_EQ(StatementPosting::refusal(records), QString());
    // Each case starts again from this copy, so the changes do not add up.
    const QList<StatementRecord> statement = records;
    const QList<qint64> before = written();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        records = statement;
        c.change(records);
        const QString refusal = StatementPosting::refusal(records);
        EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
        // post() must throw for the same records that refusal() reports, and the counts show
        // nothing was written.
        EXPECT_THROW(post(), StatementError);
        EXPECT_EQ(written(), before);
    }
}

// A failure found before the writes or met in the middle of them.
struct FailureCase
{
    const char *name;
    std::function<void(StatementPostingTest &)> arrange;
    QString message;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

class StatementPostingFailureTest : public StatementPostingTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(StatementPostingFailureTest, LeavesTheStatementUnposted)
{
    // The arrange step runs before the snapshot, so rows it inserts itself are part of the before
    // counts.
    GetParam().arrange(*this);
    const QList<qint64> before = written();
    try {
        post();
        ADD_FAILURE() << "posted";
    } catch (const StatementError &error) {
        EXPECT_TRUE(error.text().contains(GetParam().message)) << error.text().toStdString();
    }
    EXPECT_EQ(written(), before);
    // A failed posting must also leave the statement's date as not yet posted.
    EXPECT_FALSE(posting.postedBefore(statementDate));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatementPostingFailureTest,
    ::testing::Values(
        FailureCase{"SecondNumberTaken",
                    [](StatementPostingTest &t) {
                        // A document for another payment already has number 32, which the second
                        // record needs. Number 31 is free, so the first record's writes must not
                        // survive.
                        const qint64 payment = t.insert(QStringLiteral("wplaty"),
                                                        {{QStringLiteral("IDStudenta"), t.jan},
                                                         {QStringLiteral("DataZaplaty"), QDate(2025, 3, 1)}});
                        t.insert(QStringLiteral("faktury"),
                                 {{QStringLiteral("IDWplaty"), payment}, {QStringLiteral("Numer"), firstNumber + 1}});
                    },
                    QStringLiteral("Numer faktury %1 jest już zajęty").arg(firstNumber + 1)},
        FailureCase{"ParkedNumberReservedAlready",
                    [](StatementPostingTest &t) {
                        // The number 33 that the parked record needs is already held by an older
                        // waiting-room row.
                        t.insert(QStringLiteral("poczekalnia"),
                                 {{QStringLiteral("numer"), firstNumber + 2}, {QStringLiteral("data"), QDate(2025, 1, 5)}});
                    },
                    QStringLiteral("Numer faktury %1 jest już zajęty").arg(firstNumber + 2)},
        FailureCase{"ClosedMonth",
                    [](StatementPostingTest &t) {
                        // Only October 2025 is closed, and record 2's transfer date is the only
                        // date in October, so the check reads each transfer's date.
                        t.records[1].transfer.date = QDate(2025, 10, 31);
                        t.insert(QStringLiteral("miesiace"), {{QStringLiteral("rok"), 2025},
                                                              {QStringLiteral("miesiac"), 10},
                                                              {QStringLiteral("zamkniety"), true}});
                    },
                    QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!")},
        FailureCase{"ChargePaidMeanwhile",
                    [](StatementPostingTest &t) {
                        // Jan's tuition is marked paid after the records were built, as if another
                        // session had paid it.
                        t.db->execute(QStringLiteral("update obciazenia set Zaplacone=1 where IDObciazenia= :c"),
                                      {{QStringLiteral("c"), t.janTuition}});
                    },
                    QStringLiteral("jest już opłacone")},
        FailureCase{"DatabaseFailureAtTheLastRow",
                    [](StatementPostingTest &t) {
                        // This SQLite trigger aborts the insert of the parked row. Both payments
                        // are written before that row, so all of them must be rolled back.
                        t.db->executeNative(QStringLiteral("create trigger refuse_row before insert on poczekalnia "
                                                           "begin select raise(abort, 'disk full'); end"));
                    },
                    QStringLiteral("disk full")}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_F(StatementPostingTest, OtherMovementIsFiledWithTheStatementDate)
{
    const StatementRecord record = transfer(4, "1234.50");
    // A movement filed as "other" goes to WyplatyZKonta, not to payments.
    posting.fileAsOther(statementDate, record.transfer);
    SqlQuery query = db->prepare(
        QStringLiteral("select datawyciagu, kwota, tytul1, tytul2, tytul3, przypisane, ma from WyplatyZKonta"));
    query.execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.date(0), statementDate);
    EXPECT_EQ(query.money(1), record.transfer.amount);
    EXPECT_EQ(query.text(2), record.transfer.counterparty);
    EXPECT_EQ(query.text(3), record.transfer.title);
    // tytul3 stays empty, przypisane is false and ma is true for such a movement.
    EXPECT_EQ(query.text(4), QString());
    EXPECT_FALSE(query.toBool(5));
    EXPECT_TRUE(query.toBool(6));
}

} // namespace
