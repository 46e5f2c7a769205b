/*
 * Tests the markup rows that list a student's payments, arrears and unpaid charges, and the
 * reading of one payment's details. Each MarkupRow carries runs of text, colour and boldness, with
 * the title in the first run and the amount in the second. Arrears take a WorkingDay callback,
 * here backed by a HolidayCalendar, so a due date on a non-working day is judged by the working
 * day after it.
 */
#include "AccountFixture.h"

#include "accounts/AccountLists.h"
#include "accounts/PaymentDetails.h"
#include "core/HolidayCalendar.h"

namespace {

class AccountListsTest : public AccountFixture
{
protected:
    // Sets the Sposob column of one payment row, which decides the colour of that payment's title.
    void setPaymentForm(int idw, const QString &form)
    {
        m_db->execute(QStringLiteral("update wplaty set Sposob = :f where IDW = :i"),
                      {{QStringLiteral("f"), form}, {QStringLiteral("i"), idw}});
    }
    // Collects the text of each row's first run, which is the title. Each row must have at least
    // one run, because first() is called without a check.
    static QStringList titles(const QList<MarkupRow> &rows)
    {
        QStringList result;
        for (const MarkupRow &row : rows)
            result << row.runs.first().text;
        return result;
    }

    // Default member initialisers run in declaration order after the fixture's constructor. The
    // database therefore exists for addStudent, and calendar exists before workingDay captures
    // this.
    int id = addStudent();
    AccountLists lists{*m_db};
    HolidayCalendar calendar;
    AccountLists::WorkingDay workingDay = [this](const QDate &day) { return calendar.nextWorkingDay(day); };
};

TEST(AccountListColours, PaymentRowBackgroundFollowsTheTitle)
{
    const struct
    {
        const char *title;
        std::uint32_t background;
    } cases[] = {
        {"Czesne za 1/2026", 0x00D2F4EE},  {"Czesne za 3 2026", 0x00D2F4EE}, {"Czesne za 10/2025", 0x00D2F4EE},
        {"Czesne za 12/2025", 0x00D2F4EE}, {"Czesne za 4/2026", 0x00BBE2EA}, {"Czesne za 9/2026", 0x00BBE2EA},
        {"Czesne za semestr", 0x00BBE2EA}, {"Wpisowe", 0x00D6F3E3},         {"Czesne 1/2026", 0x00D6F3E3},
        {"Odsetki; Czesne za 2/2026", 0x00D2F4EE},
    };
    // "Czesne za" titles for months 1 to 3 and 10 to 12 share one background, while months 4 to 9
    // and "semestr" share a second. Titles without that phrase get a third, and the phrase may
    // follow other text, as in the "Odsetki;" case.
    for (const auto &c : cases)
        EXPECT_EQ(AccountLists::paymentBackground(QString::fromUtf8(c.title)), c.background) << c.title;
}

TEST_F(AccountListsTest, PaymentsInBookingOrderWithBoldTitleColouredByFormAndAmountInBlue)
{
    const int tuition = addPayment(id, QDate(2026, 2, 1), QDate(2026, 2, 1), "1234.5", QStringLiteral("Czesne za 2/2026"));
    const int compensation = addPayment(id, QDate(2026, 1, 1), QDate(2026, 1, 1), "50", QStringLiteral("Wpisowe"));
    setPaymentForm(tuition, QStringLiteral("Przelew"));
    setPaymentForm(compensation, QStringLiteral("Kompensata"));

    // Rows are ordered by booking date, so the January entry comes first even though it was added
    // second.
    const QList<MarkupRow> rows = lists.payments(id);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, compensation);
    EXPECT_EQ(rows[0].runs[0], (MarkupRun{QStringLiteral("Wpisowe"), AccountLists::black, true}));
    EXPECT_EQ(rows[0].background, 0x00D6F3E3u);
    EXPECT_EQ(rows[1].id, tuition);
    EXPECT_EQ(rows[1].runs[0], (MarkupRun{QStringLiteral("Czesne za 2/2026"), AccountLists::green, true}));
    EXPECT_EQ(rows[1].runs[1].colour, AccountLists::blue);
    EXPECT_FALSE(rows[1].runs[1].bold);
    // The amount 1234.5 is shown with a non-breaking space as the thousands separator and a comma
    // as the decimal point, giving 1 234,50 zł. The run may carry padding, hence trimmed().
    EXPECT_EQ(rows[1].runs[1].text.trimmed(), QStringLiteral("1\u00A0234,50\u00A0zł"));
}

TEST_F(AccountListsTest, ChargeDueOnSundayIsInArrearsFromMonday)
{
    ASSERT_EQ(QDate(2026, 7, 5).dayOfWeek(), Qt::Sunday);
    addCharge(id, QDate(2026, 7, 5), "500", QStringLiteral("Czesne za 7/2026"));

    // On the due Sunday itself the charge is not yet in arrears; from Monday 6 July it is.
    EXPECT_TRUE(lists.arrears(id, QDate(2026, 7, 5), workingDay).isEmpty());
    EXPECT_EQ(titles(lists.arrears(id, QDate(2026, 7, 6), workingDay)), QStringList{QStringLiteral("Czesne za 7/2026")});
}

TEST_F(AccountListsTest, ArrearsAreDueUnpaidChargesAndChargesAreAllUnpaidOnes)
{
    addCharge(id, QDate(2026, 3, 2), "100", QStringLiteral("Marzec"));
    addCharge(id, QDate(2026, 1, 15), "100", QStringLiteral("Styczeń"));
    addCharge(id, QDate(2026, 9, 15), "100", QStringLiteral("Wrzesień"));
    addCharge(id, QDate(2026, 2, 16), "100", QStringLiteral("Luty opłacony"));
    // Marks the February charge paid and links it to payment id 7, so it drops out of both lists.
    m_db->execute(QStringLiteral("update obciazenia set Zaplacone = 1, IDW = 7 where ZaCo = 'Luty opłacony'"));
    addCharge(addStudent(), QDate(2026, 1, 1), "100", QStringLiteral("Cudze"));

    const QDate today(2026, 3, 10);
    // As of 10 March, only the January and March charges are due and unpaid, listed by due date.
    // September is not yet due, February is paid, and "Cudze" belongs to another student.
    EXPECT_EQ(titles(lists.arrears(id, today, workingDay)), (QStringList{QStringLiteral("Styczeń"), QStringLiteral("Marzec")}));
    EXPECT_EQ(titles(lists.charges(id)),
              (QStringList{QStringLiteral("Styczeń"), QStringLiteral("Marzec"), QStringLiteral("Wrzesień")}));
    const QList<MarkupRow> rows = lists.charges(id);
    EXPECT_EQ(rows[0].runs[0].colour, AccountLists::black);
    EXPECT_TRUE(rows[0].runs[0].bold);
    EXPECT_EQ(rows[0].runs[1].colour, AccountLists::blue);
}

} // namespace

namespace {

class PaymentDetailsTest : public AccountFixture
{
};

TEST_F(PaymentDetailsTest, ReadsPayerRecipientTrancheAndDocumentOfOnePayment)
{
    const int student = addStudent();
    const int idw = addPayment(student, QDate(2026, 2, 1), QDate(2026, 2, 3), "300.00", QStringLiteral("Czesne za 2/2026"));
    const qint64 payer = m_db->insertReturningId(QStringLiteral("insert into platnicy (nazwa) values ('Firma Alfa')"));
    const qint64 recipient = m_db->insertReturningId(QStringLiteral("insert into platnicy (nazwa) values ('Firma Beta')"));
    const qint64 tranche = m_db->insertReturningId(QStringLiteral("insert into transze (nazwa) values ('Transza I')"));
    // tytulOdbiorca 2 adds the "(Nabywca)" suffix to the recipient, and zterminem with termin 14
    // produces the payment-term text.
    m_db->execute(QStringLiteral("update wplaty set idplatnika = :p, idodbiorcy = :o, tytulOdbiorca = 2, idtranszy = :t, "
                                 "zterminem = 1, termin = 14, Sposob = 'Przelew' where IDW = :w"),
                  {{QStringLiteral("p"), payer}, {QStringLiteral("o"), recipient}, {QStringLiteral("t"), tranche},
                   {QStringLiteral("w"), idw}});
    m_db->execute(QStringLiteral("update studenci set NumerAlbumu = '30007' where ID = :s"), {{QStringLiteral("s"), student}});
    m_db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, data) values (:w, 12, :d)"),
                  {{QStringLiteral("w"), idw}, {QStringLiteral("d"), QDate(2026, 2, 3)}});

    const PaymentDetails details = PaymentDetails::read(*m_db, idw);

    EXPECT_EQ(details.idw, idw);
    EXPECT_EQ(details.payer, QStringLiteral("Firma Alfa"));
    EXPECT_EQ(details.recipient, QStringLiteral("Firma Beta (Nabywca)"));
    EXPECT_EQ(details.tranche, QStringLiteral("Transza I"));
    EXPECT_EQ(details.form, QStringLiteral("Przelew"));
    EXPECT_EQ(details.documentCaption, QStringLiteral("Faktura numer:"));
    // The document number joins invoice number 12, album number 30007, the letter P and the year
    // 2026.
    EXPECT_EQ(details.documentNumber, QStringLiteral("12/30007/P/2026"));
    EXPECT_EQ(details.term, QStringLiteral("Termin płatności: 14 dni."));
    // An id with no payment gives details with idw 0 instead of throwing.
    EXPECT_EQ(PaymentDetails::read(*m_db, idw + 100).idw, 0);
}

} // namespace
