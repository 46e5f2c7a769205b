/*
 * Tests WaitingRoom, which holds transfers parked under a reserved document number until someone
 * assigns them to a student. The fixture parks an 800 transfer under number 41 and gives one
 * student two charges, 500 and 300, that add up to it. Assigning creates the payment and its
 * document under the reserved number, settles the charges, removes the row and sets the student's
 * DataSalda. A refused assignment throws PaymentRefused and changes nothing. Rows can be listed
 * for all dates or for one date, and removed one at a time.
 */
#include "charging/ChargingFixture.h"

#include "accounts/PaymentEntry.h"
#include "banking/WaitingRoom.h"
#include "core/SqlQuery.h"

#include <functional>

namespace {

const QDate statementDate(2025, 11, 20);

// A parked transfer of 800 under the reserved number 41, and a student
// whose two charges sum to it.
class WaitingRoomTest : public ChargingFixture
{
protected:
    WaitingRoomTest()
    {
        student = int(insert(QStringLiteral("studenci"), {{QStringLiteral("Imie"), QStringLiteral("Anna")},
                                                          {QStringLiteral("lcid"), 1031}}));
        tuition = charge(student, "500", "Czesne za 11/2025");
        fee = charge(student, "300", "Wpisowe ( I rok )");
        row = park("800", statementDate, 41);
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
    // Parks a transfer and returns the new row's id. txt1 and txt2 hold the counterparty and the
    // title, both built from the number.
    int park(const char *amount, const QDate &date, int number)
    {
        return int(insert(QStringLiteral("poczekalnia"),
                          {{QStringLiteral("kwota"), QVariant::fromValue(*Money::parse(QString::fromLatin1(amount)))},
                           {QStringLiteral("data"), date},
                           {QStringLiteral("txt1"), QStringLiteral("Płatnik %1").arg(number)},
                           {QStringLiteral("txt2"), QStringLiteral("Tytuł %1").arg(number)},
                           {QStringLiteral("numer"), number}}));
    }
    qint64 count(const char *table) { return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong(); }

    WaitingRoom room{*db, QStringLiteral("kasjer")};
    int student = 0, tuition = 0, fee = 0, row = 0;
};

TEST_F(WaitingRoomTest, AssignmentIssuesThePaymentUnderTheReservedNumber)
{
    // Returns the new payment's id.
    const int payment = room.assign(row, student, {tuition, fee});

    SqlQuery query = db->prepare(
        QStringLiteral("select f.Numer, isnull(f.status,''), w.Kwota, w.ZaCo, w.Sposob, w.DataZaplaty, w.lcid, w.IDStudenta "
                       "from wplaty w inner join faktury f on f.IDWplaty = w.IDW where w.IDW= :w"));
    query.bind(QStringLiteral("w"), payment).execute();
    ASSERT_TRUE(query.next());
    // The document takes the reserved number 41 instead of a new one, with an empty status.
    EXPECT_EQ(query.toInt(0), 41);
    EXPECT_EQ(query.text(1), QString());
    EXPECT_EQ(query.money(2), Money::fromWhole(800));
    EXPECT_EQ(query.text(3), QStringLiteral("Czesne za 11/2025; Wpisowe (I rok)"));
    EXPECT_EQ(query.text(4), QStringLiteral("Przelew"));
    // The payment date is the parked row's date, and lcid 1031 is copied from the student.
    EXPECT_EQ(query.date(5), statementDate);
    EXPECT_EQ(query.toInt(6), 1031);
    EXPECT_EQ(query.toInt(7), student);
    query.finish();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone=1 and IDW= :w"),
                     {{QStringLiteral("w"), payment}})
                  .toInt(),
              2);
    // The parked row is gone once it is assigned.
    EXPECT_EQ(count("poczekalnia"), 0);
    EXPECT_FALSE(scalar(QStringLiteral("select DataSalda from studenci")).isNull());
}

TEST_F(WaitingRoomTest, RefusedAssignmentsLeaveTheRowWaiting)
{
    const int other = int(insert(QStringLiteral("studenci"), {{QStringLiteral("Imie"), QStringLiteral("Jan")}}));
    const int othersCharge = charge(other, "300", "Czesne");
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QList<int> charges;
        QString refusal;
    };
    // The first three cases differ only in the charges chosen: 500 is not 800, an empty list is
    // refused, and a charge of another student is refused. The refusals are compared by prefix,
    // since the sum message goes on after the quoted part.
    const QList<Case> cases = {
        {"sum differs", [] {}, {tuition}, QStringLiteral("Suma wybranych obciążeń (500,00 zł) musi być równa wpłacie")},
        {"no charges", [] {}, {}, QStringLiteral("Brak obciążeń do opłacenia")},
        {"charge of another student", [] {}, {tuition, othersCharge},
         QStringLiteral("Obciążenie nr %1 nie należy do tego studenta.").arg(othersCharge)},
        {"number given to an invoice meanwhile",
         [&] {
             // Gives another student's document the reserved number 41.
             const qint64 payment = insert(QStringLiteral("wplaty"), {{QStringLiteral("IDStudenta"), other},
                                                                      {QStringLiteral("DataZaplaty"), statementDate}});
             insert(QStringLiteral("faktury"), {{QStringLiteral("IDWplaty"), payment}, {QStringLiteral("Numer"), 41}});
         },
         {tuition, fee}, QStringLiteral("Numer 41 zarezerwowany dla tej wpłaty ma już inna faktura.")},
        {"settled account", [&] { db->execute(QStringLiteral("update studenci set rozliczone=1")); }, {tuition, fee},
         QStringLiteral("Konto rozliczone")},
        {"closed month",
         [&] {
             insert(QStringLiteral("miesiace"), {{QStringLiteral("rok"), 2025},
                                                 {QStringLiteral("miesiac"), 11},
                                                 {QStringLiteral("zamkniety"), true}});
         },
         {tuition, fee}, QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!")},
    };
    // Each case adds to the previous ones; the refusal checked first stays first.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        try {
            room.assign(row, student, c.charges);
            ADD_FAILURE() << "assigned";
        } catch (const PaymentRefused &refused) {
            EXPECT_EQ(refused.message().left(c.refusal.size()), c.refusal);
        }
        // After every refusal the row is still parked, no charge is paid, and the student has no
        // payment.
        EXPECT_EQ(count("poczekalnia"), 1);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone=1")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from wplaty where IDStudenta= :s"), {{QStringLiteral("s"), student}})
                      .toInt(),
                  0);
    }
}

TEST_F(WaitingRoomTest, RowsAreListedByDateAndNumberAndRemovedOneByOne)
{
    const int earlier = park("120", QDate(2025, 11, 3), 12);
    const int sameDay = park("99.99", statementDate, 40);
    auto ids = [](const QList<WaitingRoom::Row> &rows) {
        QList<int> found;
        for (const WaitingRoom::Row &r : rows)
            found.append(r.id);
        return found;
    };
    // Listed by date, then by number: 3 Nov (12), then 20 Nov with 40 before 41. The fixture's row
    // was inserted first but comes last.
    EXPECT_EQ(ids(room.rows()), (QList<int>{earlier, sameDay, row}));
    const QList<WaitingRoom::Row> ofDay = room.rowsOf(statementDate);
    EXPECT_EQ(ids(ofDay), (QList<int>{sameDay, row}));
    EXPECT_EQ(ofDay.first().amount, *Money::parse(u"99.99"));
    EXPECT_EQ(ofDay.first().counterparty, QStringLiteral("Płatnik 40"));
    EXPECT_EQ(ofDay.first().title, QStringLiteral("Tytuł 40"));
    // The day is zero-padded, and the month is written as a Polish word.
    EXPECT_EQ(WaitingRoom::reportTitle(QDate(2025, 3, 5)), QStringLiteral("Raport poczekania 05 marca 2025"));

    // Removing one row leaves the other two in place.
    room.remove(sameDay);
    EXPECT_EQ(ids(room.rows()), (QList<int>{earlier, row}));
}

} // namespace
