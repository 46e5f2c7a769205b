/*
 * Tests the payment, charge and student parts of TObiekty over the catalogue database. PaymentTest
 * adds three students: student 1 has Kierunek 2, payer 7 and the invoice flag set, student 2 has
 * those columns NULL, and student 3 has payer 0. Its add() records a payment of 1234.56 dated
 * 2024-05-06 14:25 through Wplaty.Dodaj, and the column helpers read back the wplaty row and the
 * faktury row tied to it by idw. RemovalTest adds one such payment and three charges of student 1,
 * two of them tied to the payment. Tests that need a write to fail drop faktury with
 * executeNative, then check that nothing stayed behind and that errorLog got a row.
 */
#include "CatalogueFixture.h"

#include "invoicing/DocumentNumberTaken.h"

#include <stdexcept>

namespace {

class PaymentTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        // Base set-up opens the database and creates the schema that these student inserts need.
        CatalogueFixture::SetUp();
        for (const char *statement : {
                 "insert into studenci (ID, Nazwisko, NumerAlbumu, Kierunek, idplatnika, StudentNeedInv) "
                 "values (1, 'Nowak', 'A-1', 2, 7, 1)",
                 "insert into studenci (ID, Nazwisko, NumerAlbumu, Kierunek, idplatnika, StudentNeedInv) "
                 "values (2, 'Kowal', 'A-2', null, null, null)",
                 "insert into studenci (ID, Nazwisko, NumerAlbumu, idplatnika) values (3, 'Lis', 'A-3', 0)",
             })
            db->execute(QString::fromUtf8(statement));
    }

    // Every call uses method Przelew, currency 1045, 123456 cents and a 14-day term. With the
    // default number 17, two calls with the same status collide unless the caller varies the
    // number.
    int add(int student, const QString &title, const QString &status, bool zterminem = true, int number = 17)
    {
        return obiekty->Wplaty.Dodaj(student, number, QDateTime(QDate(2024, 5, 6), QTime(14, 25)),
                                     QStringLiteral("Przelew"), title, 1045, 0, Money::fromCents(123456), zterminem,
                                     14, status);
    }

    // The column name is pasted into the SQL text while idw is bound, so callers pass only fixed
    // column names.
    QVariant paymentColumn(int idw, const QString &column)
    {
        return scalar(QStringLiteral("select %1 from wplaty where idw= :id").arg(column), {{QStringLiteral("id"), idw}});
    }

    QVariant documentColumn(int idw, const QString &column)
    {
        return scalar(QStringLiteral("select %1 from faktury where idwplaty= :id").arg(column), {{QStringLiteral("id"), idw}});
    }

    int count(const QString &table) { return scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(); }
};

TEST_F(PaymentTest, AddingFillsThePaymentAndItsDocument)
{
    const int idw = add(1, QStringLiteral("Czesne"), QStringLiteral("N"));
    ASSERT_GT(idw, 0);
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("idstudenta")).toInt(), 1);
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("zaco")).toString(), QStringLiteral("Czesne"));
    // Dodaj was given 14:25, yet data and datazaplaty read back as the start of the day, so the
    // time of day is not kept.
    EXPECT_EQ(SqlValue::toDateTime(paymentColumn(idw, QStringLiteral("data"))), QDate(2024, 5, 6).startOfDay());
    EXPECT_EQ(SqlValue::toDateTime(paymentColumn(idw, QStringLiteral("datazaplaty"))), QDate(2024, 5, 6).startOfDay());
    EXPECT_EQ(SqlValue::toMoney(paymentColumn(idw, QStringLiteral("kwota"))), Money::fromCents(123456));
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("sposob")).toString(), QStringLiteral("Przelew"));
    // The payer and the invoice flag come from student 1's row, not from the arguments.
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("idplatnika")).toInt(), 7);
    EXPECT_TRUE(SqlValue::toBool(paymentColumn(idw, QStringLiteral("NeedInv"))));
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("InvSend")).toInt(), 0);
    // The 14 is stored because zterminem is true; students added with it false read back 0.
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("termin")).toInt(), 14);
    EXPECT_EQ(documentColumn(idw, QStringLiteral("status")).toString(), QStringLiteral("N"));
    EXPECT_EQ(documentColumn(idw, QStringLiteral("numer")).toInt(), 17);
    // ktowys holds the user that the fixture built TObiekty with.
    EXPECT_EQ(documentColumn(idw, QStringLiteral("ktowys")).toString(), QStringLiteral("kasia"));
    EXPECT_EQ(SqlValue::toDateTime(documentColumn(idw, QStringLiteral("data"))), QDate(2024, 5, 6).startOfDay());
    EXPECT_EQ(obiekty->Wplaty.GetKwota(idw), Money::fromCents(123456));
    // A missing payment reads as -1 rather than failing.
    EXPECT_EQ(obiekty->Wplaty.GetKwota(idw + 1), Money::fromWhole(-1));
}

TEST_F(PaymentTest, DocumentStatusIsKeptOnlyForKnownKinds)
{
    struct Case
    {
        const char *status;
        const char *stored; // nullptr: NULL
    };
    // Each case takes a new number, 18 to 22, so the cases never reuse a taken number.
    int number = 17;
    // N, U and K are stored as given, while an empty or unknown status is stored as NULL.
    for (const Case c : {Case{"N", "N"}, Case{"U", "U"}, Case{"K", "K"}, Case{"", nullptr}, Case{"X", nullptr}}) {
        const int idw = add(1, QStringLiteral("Czesne"), QString::fromUtf8(c.status), true, ++number);
        ASSERT_GT(idw, 0);
        const QVariant stored = documentColumn(idw, QStringLiteral("status"));
        if (c.stored)
            EXPECT_EQ(stored.toString(), QString::fromUtf8(c.stored)) << c.status;
        else
            EXPECT_TRUE(stored.isNull()) << c.status;
    }
}

TEST_F(PaymentTest, LongTitlesAreCutToTwoHundredFiftyCharacters)
{
    // 240 characters plus 16 makes 256. Both titles keep the first 250, so the last kept character
    // is the 9.
    const QString title = QString(240, u'ż') + QStringLiteral("0123456789ABCDEF");
    const int idw = add(1, title, QStringLiteral("N"));
    ASSERT_GT(idw, 0);
    EXPECT_EQ(paymentColumn(idw, QStringLiteral("zaco")).toString(), title.left(250));
    EXPECT_EQ(documentColumn(idw, QStringLiteral("tytulem")).toString(), title.left(250));
}

TEST_F(PaymentTest, StudentsWithoutAPayerOrInvoiceFlagGiveZero)
{
    for (int student : {2, 3}) {
        // zterminem is false here, and numbers 19 and 20 keep the two payments apart.
        const int idw = add(student, QStringLiteral("Czesne"), QString(), false, 17 + student);
        ASSERT_GT(idw, 0);
        EXPECT_EQ(paymentColumn(idw, QStringLiteral("idplatnika")).toInt(), 0) << student;
        // Student 2's NULL payer is written as 0, not NULL, and student 3's 0 stays 0.
        EXPECT_FALSE(paymentColumn(idw, QStringLiteral("idplatnika")).isNull()) << student;
        EXPECT_FALSE(SqlValue::toBool(paymentColumn(idw, QStringLiteral("NeedInv")))) << student;
        EXPECT_EQ(paymentColumn(idw, QStringLiteral("termin")).toInt(), 0) << student; // no term asked
    }
}

TEST_F(PaymentTest, ANumberTakenMeanwhileIsRefusedAndLeavesNoPayment)
{
    // Both calls use number 17 and an empty status, so the second call hits a taken number.
    ASSERT_GT(add(1, QStringLiteral("Czesne"), QString()), 0);
    EXPECT_THROW(add(2, QStringLiteral("Czesne"), QString()), DocumentNumberTaken);
    // The refused call leaves no wplaty row, so the count stays at the first payment's 1.
    EXPECT_EQ(count(QStringLiteral("wplaty")), 1);
    EXPECT_GT(add(2, QStringLiteral("Odsetki"), QStringLiteral("N")), 0) << "another kind has its own sequence";
}

TEST_F(PaymentTest, AFailedDocumentLeavesNoPaymentAndIsLogged)
{
    // With faktury gone, the document step of Dodaj fails, and the payment row must not outlive
    // it.
    db->executeNative(QStringLiteral("drop table faktury"));
    // This failure is reported by returning -1, not by an exception, and it is logged under
    // TWplaty.Dodaj with the fixture's user as eWho.
    EXPECT_EQ(add(1, QStringLiteral("Czesne"), QStringLiteral("N")), -1);
    EXPECT_EQ(count(QStringLiteral("wplaty")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select eClass from errorLog")).toString(), QStringLiteral("TWplaty.Dodaj"));
    EXPECT_EQ(scalar(QStringLiteral("select eWho from errorLog")).toString(), QStringLiteral("kasia"));
}

class RemovalTest : public PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // Payment of student 1 with number 17; each test in this fixture starts from it.
        idw = add(1, QStringLiteral("Czesne"), QStringLiteral("N"));
        // Charge 1 has a NULL lcid, charge 2 has lcid 1033 and charge 3 is given no lcid;
        // ChargeReads depends on these values.
        for (const char *statement : {
                 "insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo, lcid) values (1, 1, 500, 'Rata 1', null)",
                 "insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo, lcid) values (2, 1, 700, 'Rata 2', 1033)",
                 "insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo) values (3, 1, 100, 'Legitymacja')",
             })
            db->execute(QString::fromUtf8(statement));
        // The last argument is the student, and a charge is tied only when that student owns it.
        obiekty->Obciazenia.UstawObciazenie(1, idw, 1, 1);
        obiekty->Obciazenia.UstawObciazenie(2, idw, 1, 1);
        obiekty->Obciazenia.UstawObciazenie(3, idw, 1, 2); // another student's id: no effect
    }

    // Counts charges that are both tied to this payment and marked paid.
    int linked() { return scalar(QStringLiteral("select count(*) from obciazenia where idw= :w and zaplacone=1"), {{QStringLiteral("w"), idw}}).toInt(); }

    int idw = 0;
};

TEST_F(RemovalTest, ChargesAreTiedToTheirStudentsPaymentOnly)
{
    EXPECT_EQ(linked(), 2);
    // isnull makes the check pass whether charge 3's idw is 0 or NULL.
    EXPECT_EQ(scalar(QStringLiteral("select isnull(idw,0) from obciazenia where IDObciazenia=3")).toInt(), 0);
}

TEST_F(RemovalTest, OnlyTheStudentsUnpaidChargeIsSettled)
{
    db->execute(QStringLiteral("insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo, Zaplacone) "
                               "values (4, 1, 50, 'Wpisowe', 0)"));
    // Charge 1 is already tied and paid, and Oplac returns false for it.
    EXPECT_FALSE(obiekty->Obciazenia.Oplac(1, idw + 1, 1)) << "paid already";
    // Student 2 does not own charge 4, so Oplac refuses it, and the linked count is still 2
    // afterwards.
    EXPECT_FALSE(obiekty->Obciazenia.Oplac(4, idw, 2)) << "another student's";
    EXPECT_EQ(linked(), 2);
    EXPECT_TRUE(obiekty->Obciazenia.Oplac(4, idw, 1));
    EXPECT_EQ(linked(), 3);
}

TEST_F(RemovalTest, AnotherStudentsPaymentIsNotRemoved)
{
    // A student who does not own the payment gets NotFound, and the payment, its document and its
    // ties all stay.
    EXPECT_EQ(obiekty->Wplaty.Usun(idw, 2), TWplaty::Removal::NotFound);
    EXPECT_EQ(count(QStringLiteral("wplaty")), 1);
    EXPECT_EQ(count(QStringLiteral("faktury")), 1);
    EXPECT_EQ(linked(), 2);
}

TEST_F(RemovalTest, RemovingFreesTheChargesAndDeletesTheDocument)
{
    EXPECT_EQ(obiekty->Wplaty.Usun(idw, 1), TWplaty::Removal::Removed);
    EXPECT_EQ(count(QStringLiteral("wplaty")), 0);
    EXPECT_EQ(count(QStringLiteral("faktury")), 0);
    // The two tied charges come back with idw 0 and unpaid, and the document row is deleted with
    // the payment.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where idw=0 and zaplacone=0")).toInt(), 2);
}

TEST_F(RemovalTest, AFailedRemovalKeepsEverything)
{
    db->executeNative(QStringLiteral("drop table faktury"));
    // Failed keeps the payment and both ties, and the attempt is logged under TWplaty.Usun.
    EXPECT_EQ(obiekty->Wplaty.Usun(idw, 1), TWplaty::Removal::Failed);
    EXPECT_EQ(count(QStringLiteral("wplaty")), 1);
    EXPECT_EQ(linked(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select eClass from errorLog")).toString(), QStringLiteral("TWplaty.Usun"));
}

TEST_F(RemovalTest, ChargeReads)
{
    EXPECT_EQ(obiekty->Obciazenia.GetKwota(2), Money::fromWhole(700));
    // A missing charge reads as -1 for the amount and as the text "-1" for the title.
    EXPECT_EQ(obiekty->Obciazenia.GetKwota(9), Money::fromWhole(-1));
    EXPECT_EQ(obiekty->Obciazenia.GetZaCo(2), QStringLiteral("Rata 2"));
    EXPECT_EQ(obiekty->Obciazenia.GetZaCo(9), QStringLiteral("-1"));
    EXPECT_EQ(obiekty->Obciazenia.Getlcid(2), 1033);
    // A NULL lcid and a missing charge both read as 1045.
    EXPECT_EQ(obiekty->Obciazenia.Getlcid(1), 1045);
    EXPECT_EQ(obiekty->Obciazenia.Getlcid(9), 1045);
}

TEST_F(PaymentTest, StudentFieldsByName)
{
    TStudenci &studenci = obiekty->Studenci;
    // GetID looks a student up by album number and returns -1 when none matches.
    EXPECT_EQ(studenci.GetID(QStringLiteral("A-2")), 2);
    EXPECT_EQ(studenci.GetID(QStringLiteral("B-9")), -1);
    EXPECT_TRUE(studenci.Istnieje(QStringLiteral("A-1")));
    EXPECT_EQ(studenci.NaJakimKierunku(QStringLiteral("A-1")), 2);
    // The int overload with student 2, whose Kierunek is NULL, gives -1.
    EXPECT_EQ(studenci.NaJakimKierunku(2), -1);
    EXPECT_EQ(studenci.Pole(1, QStringLiteral("nazwisko")), QStringLiteral("Nowak"));
    // Through Pole a NULL column reads as an empty string, while PolePuleVariant keeps the NULL.
    EXPECT_EQ(studenci.Pole(2, QStringLiteral("idplatnika")), QString());
    EXPECT_TRUE(studenci.PolePuleVariant(2, QStringLiteral("idplatnika")).isNull());
    studenci.SetPole(2, QStringLiteral("Imie"), QStringLiteral("Ewa"));
    // Column names match without regard to case: the value is written as Imie and read as IMIE.
    EXPECT_EQ(studenci.Pole(2, QStringLiteral("IMIE")), QStringLiteral("Ewa"));
}

TEST_F(PaymentTest, StudentFieldNamesMustBeColumnsOfTheTable)
{
    TStudenci &studenci = obiekty->Studenci;
    // A name that is not a studenci column is refused with std::invalid_argument, and the zero
    // count of Imie='x' shows nothing was written. Pole refuses haslo the same way.
    const QString hostile = QStringLiteral("Imie]= 'x' where 1=1; --");
    EXPECT_THROW(studenci.SetPole(1, hostile, QStringLiteral("y")), std::invalid_argument);
    EXPECT_THROW(studenci.Pole(1, QStringLiteral("haslo")), std::invalid_argument);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from studenci where Imie='x'")).toInt(), 0);
}

} // namespace
