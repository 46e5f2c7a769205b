/*
 * Exercises PaymentEntry against the fixture database. It covers adding a payment that settles
 * chosen charges and writes its document and history row, and the selection summary. It also
 * covers refusals that must leave every table untouched, rollback when a write fails, removal,
 * editing a stored payment and relinking its charges. Each test starts from the constructor's two
 * students and the first student's two unpaid charges. Results are read back through the column
 * helpers rather than through PaymentEntry, so the assertions check what was actually stored.
 * refusal() catches PaymentRefused so that refusals are compared by their message text.
 */
#include "AccountFixture.h"

#include "accounts/PaymentEntry.h"
#include "core/DatabaseError.h"
#include "core/SqlValue.h"
#include "invoicing/DocumentNumberTaken.h"

#include <functional>

namespace {

// paidOn falls in November 2025, so closing month 11 of 2025 blocks anything dated with it, while
// the tests that close December rely on it lying outside that month.
const QDate paidOn(2025, 11, 20);
// Expected text of the PaymentRefused raised for a closed month; the add, remove and change tests
// all compare against it.
const QString closedMonth = QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!");

// A student with the October and November tuition unpaid, and another student.
class PaymentEntryTest : public AccountFixture
{
protected:
    // m_other gets no charge here; otherStudentsCharge gives it one only when a refusal case asks.
    // The two charges sum to 500 + 500.50 = 1000.50, the figure many tests expect back, and the
    // .50 shows whether amounts are added exactly.
    PaymentEntryTest()
    {
        m_student = addStudent();
        m_other = addStudent();
        m_october = addCharge(m_student, QDate(2025, 10, 10), "500", QStringLiteral("Czesne za 10/2025"));
        m_november = addCharge(m_student, QDate(2025, 11, 10), "500.50", QStringLiteral("Czesne za 11/2025"));
    }

    // Input for m_entry.add, paid by m_student on paidOn. No payment method is set. number
    // defaults to 1, so two adds without distinct numbers collide on the document number, which
    // the number-taken test relies on.
    PaymentEntry::NewPayment payment(const QList<int> &charges, int number = 1,
                                     DocumentKind kind = DocumentKind::Invoice) const
    {
        PaymentEntry::NewPayment newPayment;
        newPayment.studentId = m_student;
        newPayment.chargeIds = charges;
        newPayment.date = paidOn;
        newPayment.number = number;
        newPayment.kind = kind;
        return newPayment;
    }

    // A column of a row of one of our tables, picked by its key.
    QVariant column(const char *table, const char *key, int id, const char *name)
    {
        // Table, key and column names are spliced into the SQL text, so callers must pass literal
        // identifiers; only the id is bound.
        return m_db->scalar(QStringLiteral("select %1 from %2 where %3 = :id")
                                .arg(QLatin1String(name), QLatin1String(table), QLatin1String(key)),
                            {{QStringLiteral("id"), id}});
    }
    QVariant paymentColumn(int idw, const char *name) { return column("wplaty", "IDW", idw, name); }
    // Documents are looked up by the payment they belong to (IDWplaty), so this reads the document
    // of payment idw, not a document whose own id is idw.
    QVariant documentColumn(int idw, const char *name) { return column("faktury", "IDWplaty", idw, name); }
    QVariant chargeColumn(int id, const char *name) { return column("obciazenia", "IDObciazenia", id, name); }

    // The payment settling the charge, 0 when it is unpaid.
    int settledBy(int chargeId)
    {
        // Zaplacone is checked first and read through SqlValue::toBool, so a charge flagged unpaid
        // reads as 0 even if its IDW column still holds a value.
        return SqlValue::toBool(chargeColumn(chargeId, "Zaplacone")) ? chargeColumn(chargeId, "IDW").toInt() : 0;
    }
    qint64 events(const QString &text)
    {
        // Counts history rows with exactly this event text, which lets the tests tell adds,
        // removals and changes apart.
        return m_db->scalar(QStringLiteral("select count(*) from historia where zdarzenie = :z"),
                            {{QStringLiteral("z"), text}})
            .toLongLong();
    }
    void closeMonth(int year, int month)
    {
        // A miesiace row with zamkniety = 1 is how the tests close a month for the code under
        // test.
        m_db->execute(QStringLiteral("insert into miesiace (rok, miesiac, zamkniety) values (:r, :m, 1)"),
                      {{QStringLiteral("r"), year}, {QStringLiteral("m"), month}});
    }
    static QString refusal(const std::function<void()> &operation)
    {
        // Returns the refusal message, or an empty string when the operation completes; any other
        // exception, such as DatabaseError, is not caught and reaches the test.
        try {
            operation();
        } catch (const PaymentRefused &refused) {
            return refused.message();
        }
        return {};
    }

    // Built from the base fixture's m_db, which already exists when this member initialiser runs.
    PaymentEntry m_entry{*m_db, QStringLiteral("kasia")};
    int m_student = 0;
    int m_other = 0;
    int m_october = 0;
    int m_november = 0;
};

TEST_F(PaymentEntryTest, OnePaymentSettlesTheChosenChargesWithItsDocument)
{
    // Both charges are paid at once. The expected title joins the charge titles in the order given
    // with "; ", and the amount is their sum, 1000.50.
    const int idw = m_entry.add(payment({m_october, m_november}));

    const QString title = QStringLiteral("Czesne za 10/2025; Czesne za 11/2025");
    EXPECT_EQ(paymentColumn(idw, "ZaCo").toString(), title);
    EXPECT_EQ(SqlValue::toMoney(paymentColumn(idw, "Kwota")), amount("1000.50"));
    EXPECT_EQ(SqlValue::toDate(paymentColumn(idw, "Data")), paidOn);
    EXPECT_EQ(SqlValue::toDate(paymentColumn(idw, "DataZaplaty")), paidOn);
    // payment() sets no method, yet Przelew is expected, so this is what add stores when none is
    // given.
    EXPECT_EQ(paymentColumn(idw, "Sposob").toString(), QStringLiteral("Przelew"));
    EXPECT_EQ(settledBy(m_october), idw);
    EXPECT_EQ(settledBy(m_november), idw);
    EXPECT_EQ(documentColumn(idw, "Numer").toInt(), 1);
    EXPECT_EQ(documentColumn(idw, "Tytulem").toString(), title);
    // An invoice's document has a null status; the table-driven test below expects N for a note
    // and U for a credit.
    EXPECT_TRUE(documentColumn(idw, "status").isNull());
    EXPECT_EQ(events(QStringLiteral("Dodanie wpłaty")), 1);
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), m_student), Money()) << "the balance is recomputed";
}

TEST_F(PaymentEntryTest, TitleTrancheCurrencyAndDocumentKindFollowTheCharges)
{
    // One charge to create: its title, the lcid written onto it afterwards, and its tranche.
    struct Charge
    {
        const char *title;
        QVariant lcid;
        int tranche;
    };
    // Traced from the cases: the spaces inside the parentheses are expected to vanish from the
    // title. A charge with a null or a -1 lcid gives the payment 1045. Three charges with tranches
    // 4, 7 and 0 give tranche 7, and lcid 1031, which is the last charge's value. Only the invoice
    // case expects a new Dodanie wpłaty history row.
    const struct
    {
        QList<Charge> charges;
        DocumentKind kind;
        const char *title;
        int tranche;
        int lcid;
        QVariant status;
        qint64 historyEntries;
    } cases[] = {
        {{{"Opłata ( wpisowe )", QVariant(), 0}}, DocumentKind::Invoice, "Opłata (wpisowe)", 0, 1045, QVariant(), 1},
        {{{"Odsetki", -1, 0}}, DocumentKind::Note, "Odsetki", 0, 1045, "N", 0},
        {{{"Rata 1", 1033, 4}, {"Rata 2", 2057, 7}, {"Rata 3", 1031, 0}},
         DocumentKind::Credit, "Rata 1; Rata 2; Rata 3", 7, 1031, "U", 0},
    };
    for (const auto &c : cases) {
        // Each case gets a fresh student so its charges stay apart from the others'. The history
        // count is still taken as a difference because earlier cases add rows.
        const int student = addStudent();
        QList<int> ids;
        for (const Charge &charge : c.charges) {
            ids << addCharge(student, QDate(2025, 10, 1), "10", QString::fromUtf8(charge.title), charge.tranche);
            // addCharge takes no lcid, so it is written afterwards; the first case binds an empty
            // QVariant here.
            m_db->execute(QStringLiteral("update obciazenia set lcid = :l where IDObciazenia = :id"),
                          {{QStringLiteral("l"), charge.lcid}, {QStringLiteral("id"), ids.last()}});
        }
        PaymentEntry::NewPayment newPayment = payment(ids, 1, c.kind);
        // payment() fills in m_student, so the case's own student has to replace it.
        newPayment.studentId = student;
        const qint64 historyBefore = events(QStringLiteral("Dodanie wpłaty"));
        const int idw = m_entry.add(newPayment);

        EXPECT_EQ(paymentColumn(idw, "ZaCo").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(paymentColumn(idw, "idtranszy").toInt(), c.tranche) << c.title;
        EXPECT_EQ(paymentColumn(idw, "lcid").toInt(), c.lcid) << c.title;
        const QVariant status = documentColumn(idw, "status");
        // Null-ness is compared separately because an empty QVariant and an empty string both
        // convert to the same empty QString.
        EXPECT_EQ(status.isNull(), c.status.isNull()) << c.title;
        EXPECT_EQ(status.toString(), c.status.toString()) << c.title;
        EXPECT_EQ(events(QStringLiteral("Dodanie wpłaty")) - historyBefore, c.historyEntries) << c.title;
    }
}

// selection() summarises charges before any payment exists. The expected currency 1033 is the lcid
// given to November, the last id passed in.
TEST_F(PaymentEntryTest, SelectionSumsTheChargesInTheLastOnesCurrency)
{
    m_db->execute(QStringLiteral("update obciazenia set lcid = 1033 where IDObciazenia = :id"),
                  {{QStringLiteral("id"), m_november}});
    const PaymentEntry::Selection both = m_entry.selection({m_october, m_november});
    EXPECT_EQ(both.sum, amount("1000.50"));
    EXPECT_EQ(both.currency, 1033);
    // With no charges the sum is zero and the currency is 1045, the same value the add test
    // expects for a null or -1 lcid.
    const PaymentEntry::Selection none = m_entry.selection({});
    EXPECT_EQ(none.sum, Money());
    EXPECT_EQ(none.currency, 1045);
}

// Declared ahead because Refusal's prepare callback takes this fixture, which is itself
// parameterised by Refusal.
class PaymentRefusalTest;

struct Refusal
{
    // Becomes the instantiated test's name suffix, so it must be a valid identifier unique among
    // the cases.
    const char *name;
    // Prepares the account and returns the charges to pay.
    std::function<QList<int>(PaymentRefusalTest &test)> prepare;
    const char *message; // %1: the first charge's id
};

// Exposes protected fixture state to the prepare lambdas, which are defined outside the class.
class PaymentRefusalTest : public PaymentEntryTest, public ::testing::WithParamInterface<Refusal>
{
public:
    Database &db() { return *m_db; }
    int october() const { return m_october; }
    int november() const { return m_november; }
    // Gives m_other a charge of 100 and returns its id; because that id is not fixed, the matching
    // message uses %1.
    int otherStudentsCharge() { return addCharge(m_other, QDate(2025, 10, 10), "100"); }
};

TEST_P(PaymentRefusalTest, IsRefusedAndWritesNothing)
{
    // prepare runs after the fixture constructor, so it sees both students and the two charges.
    const QList<int> charges = GetParam().prepare(*this);
    // Taken after prepare because the paidCharge case itself marks a charge paid.
    const qint64 paidBefore = count(QStringLiteral("select count(*) from obciazenia where Zaplacone = 1"));

    const QString message = refusal([&] { m_entry.add(payment(charges)); });

    // value(0) gives 0 for the empty list, and the replace leaves messages without %1 unchanged.
    EXPECT_EQ(message, QString::fromUtf8(GetParam().message).replace(QStringLiteral("%1"), QString::number(charges.value(0))));
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from faktury")), 0);
    // historia must be empty, not merely unchanged, so neither the fixture nor any prepare step
    // may write history.
    EXPECT_EQ(count(QStringLiteral("select count(*) from historia")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where Zaplacone = 1")), paidBefore);
}

// The final lambda names each instantiation after Refusal::name.
INSTANTIATE_TEST_SUITE_P(
    Add, PaymentRefusalTest,
    ::testing::Values(
        Refusal{"closedMonth",
                [](PaymentRefusalTest &t) {
                    // Only November is closed and the charge is October's, so the refusal comes
                    // from the payment being dated paidOn.
                    t.db().execute(QStringLiteral("insert into miesiace (rok, miesiac, zamkniety) values (2025, 11, 1)"));
                    return QList<int>{t.october()};
                },
                "Nie możesz dodać wpłaty do zamkniętego miesiąca!"},
        Refusal{"settledAccount",
                [](PaymentRefusalTest &t) {
                    // Marks every student rozliczone, m_other included; only m_student matters
                    // here.
                    t.db().execute(QStringLiteral("update studenci set rozliczone = 1"));
                    return QList<int>{t.october()};
                },
                "Konto rozliczone"},
        Refusal{"noCharges", [](PaymentRefusalTest &) { return QList<int>{}; }, "Brak obciążeń do opłacenia"},
        Refusal{"anotherStudentsCharge", [](PaymentRefusalTest &t) { return QList<int>{t.otherStudentsCharge()}; },
                "Obciążenie nr %1 nie należy do tego studenta."},
        Refusal{"paidCharge",
                [](PaymentRefusalTest &t) {
                    // IDW 99 matches no payment row; the charge only has to read as paid. October
                    // is listed first, so the check must look beyond the first charge, and the
                    // message names the paid charge's title.
                    t.db().execute(QStringLiteral("update obciazenia set Zaplacone = 1, IDW = 99 where IDObciazenia = :id"),
                                   {{QStringLiteral("id"), t.november()}});
                    return QList<int>{t.october(), t.november()};
                },
                "Obciążenie „Czesne za 11/2025” jest już opłacone."}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

// A trigger aborts every insert into faktury, so add fails while writing the document. The
// assertions then require the payment row and both charge updates to be rolled back as well.
TEST_F(PaymentEntryTest, AFailedWriteLeavesNoPartialPayment)
{
    m_db->executeNative(QStringLiteral("create trigger no_documents before insert on faktury "
                                       "begin select raise(abort, 'x'); end"));
    EXPECT_THROW(m_entry.add(payment({m_october, m_november})), DatabaseError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 0);
    EXPECT_EQ(settledBy(m_october), 0);
    EXPECT_EQ(settledBy(m_november), 0);
}

// Both adds use document number 1, so the second collides. DocumentNumberTaken is expected rather
// than PaymentRefused; the first payment must survive and November must stay unpaid.
TEST_F(PaymentEntryTest, ANumberTakenMeanwhileLeavesTheChargesUnpaid)
{
    m_entry.add(payment({m_october}));
    EXPECT_THROW(m_entry.add(payment({m_november})), DocumentNumberTaken);
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 1);
    EXPECT_EQ(settledBy(m_november), 0);
}

TEST_F(PaymentEntryTest, RemovingReturnsTheChargesToUnpaidAndTheBalanceDropsByTheAmount)
{
    const int idw = m_entry.add(payment({m_october, m_november}));
    // Read after the add so that the difference isolates the removal, which should lower the
    // balance by the full 1000.50.
    const Money paidBalance = storedMoney(QStringLiteral("Saldo"), m_student);

    m_entry.remove(idw, m_student, false);

    EXPECT_EQ(settledBy(m_october), 0);
    EXPECT_EQ(settledBy(m_november), 0);
    // IDW itself is expected back at 0, which settledBy alone would not show once Zaplacone is
    // cleared.
    EXPECT_EQ(chargeColumn(m_october, "IDW").toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from faktury")), 0);
    EXPECT_EQ(events(QStringLiteral("Usunięcie wpłaty")), 1);
    EXPECT_EQ(paidBalance - storedMoney(QStringLiteral("Saldo"), m_student), amount("1000.50"));
}

TEST_F(PaymentEntryTest, RemovalIsRefusedInAClosedMonthUnlessSupervisorAndForAnotherStudent)
{
    // The payment is dated paidOn in November, and that month is closed only after the add.
    const int idw = m_entry.add(payment({m_october}));
    closeMonth(2025, 11);

    EXPECT_EQ(refusal([&] { m_entry.remove(idw, m_student, false); }), closedMonth);
    // m_other with the flag set still gets the ownership refusal, so ownership is checked whatever
    // the flag says.
    EXPECT_EQ(refusal([&] { m_entry.remove(idw, m_other, true); }), QStringLiteral("Wpłata nie należy do tego studenta."));
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 1);
    // The same flag that failed for m_other removes the payment for its own student despite the
    // closed month.
    m_entry.remove(idw, m_student, true);
    EXPECT_EQ(count(QStringLiteral("select count(*) from wplaty")), 0);
}

TEST_F(PaymentEntryTest, ChangeWritesThePaymentItsDocumentAndTheChargesTranche)
{
    // Added as a note so that current() can be seen reporting the kind through its optional
    // out-parameter.
    const int idw = m_entry.add(payment({m_october, m_november}, 1, DocumentKind::Note));
    // Seeded with Invoice so that the expectation proves current() overwrote it.
    DocumentKind kind = DocumentKind::Invoice;
    PaymentEntry::Change change = m_entry.current(idw, &kind);
    EXPECT_EQ(kind, DocumentKind::Note);
    EXPECT_EQ(change.amount, amount("1000.50"));
    EXPECT_EQ(change.number, 1);

    // Every editable field gets a value different from the stored one, so the round trip through
    // current() catches any field that change() drops.
    change.amount = amount("900");
    change.title = QStringLiteral("Czesne");
    change.paymentDate = QDate(2025, 12, 1);
    change.issueDate = QDate(2025, 12, 2);
    change.withTerm = true;
    change.termDays = 14;
    change.method = QStringLiteral("Gotówka");
    change.number = 2;
    change.documentDate = QDate(2025, 12, 3);
    change.bankAccount = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    change.basis = QStringLiteral("umowa");
    change.payoutDate = QDate(2025, 12, 4);
    change.form = QStringLiteral("gotówka");
    change.remarks = QStringLiteral("po terminie");
    m_entry.change(idw, m_student, change, false);

    const PaymentEntry::Change stored = m_entry.current(idw);
    EXPECT_EQ(stored.amount, change.amount);
    EXPECT_EQ(stored.title, change.title);
    EXPECT_EQ(stored.paymentDate, change.paymentDate);
    EXPECT_EQ(stored.issueDate, change.issueDate);
    EXPECT_TRUE(stored.withTerm);
    EXPECT_EQ(stored.termDays, 14);
    EXPECT_EQ(stored.method, change.method);
    EXPECT_EQ(stored.number, 2);
    EXPECT_EQ(stored.documentDate, change.documentDate);
    EXPECT_EQ(stored.bankAccount, change.bankAccount);
    EXPECT_EQ(stored.basis, change.basis);
    EXPECT_EQ(stored.payoutDate, change.payoutDate);
    EXPECT_EQ(stored.form, change.form);
    EXPECT_EQ(stored.remarks, change.remarks);
    EXPECT_EQ(SqlValue::toDate(paymentColumn(idw, "Data")), change.paymentDate);
    EXPECT_EQ(documentColumn(idw, "Tytulem").toString(), change.title);
    EXPECT_EQ(events(QStringLiteral("Modyfikacja faktury/noty")), 1);
    // The charges total 1000.50 and the payment is now 900, so 900 - 1000.50 = -100.50.
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), m_student), amount("-100.50")) << "the balance is recomputed";

    // Clearing withTerm is expected to store termin as 0, and the new tranche is expected on the
    // payment and on both linked charges.
    change.withTerm = false;
    change.trancheId = 5;
    m_entry.change(idw, m_student, change, false);
    EXPECT_EQ(paymentColumn(idw, "termin").toInt(), 0);
    EXPECT_EQ(paymentColumn(idw, "idtranszy").toInt(), 5);
    EXPECT_EQ(chargeColumn(m_october, "idtranszy").toInt(), 5);
    EXPECT_EQ(chargeColumn(m_november, "idtranszy").toInt(), 5);
}

TEST_F(PaymentEntryTest, ChangeIsRefusedForATakenNumberAndAClosedMonthUnlessSupervisor)
{
    const int idw = m_entry.add(payment({m_october}));
    // Numbered 2 so it does not collide with the first payment and gives the first a number to be
    // renumbered onto.
    m_entry.add(payment({m_november}, 2));
    PaymentEntry::Change change = m_entry.current(idw);
    // The amount is changed to 1 so that reading 500 after a refusal proves nothing was written.
    change.amount = amount("1");

    change.number = 2;
    EXPECT_EQ(refusal([&] { m_entry.change(idw, m_student, change, false); }),
              QStringLiteral("Dokument o tym numerze już istnieje"));
    change.number = 1;
    // December is closed while the payment is still dated in November, so it is the new date that
    // gets refused.
    closeMonth(2025, 12);
    change.paymentDate = QDate(2025, 12, 5);
    EXPECT_EQ(refusal([&] { m_entry.change(idw, m_student, change, false); }), closedMonth) << "new date";
    EXPECT_EQ(SqlValue::toMoney(paymentColumn(idw, "Kwota")), amount("500"));
    // With the flag set, moving into closed December succeeds, as the DataZaplaty check below
    // confirms.
    m_entry.change(idw, m_student, change, true);
    change.paymentDate = paidOn;
    // Moving back to November is refused as well, because the stored date now sits in the closed
    // month; the old date is checked as well as the new one.
    EXPECT_EQ(refusal([&] { m_entry.change(idw, m_student, change, false); }), closedMonth) << "old date";
    EXPECT_EQ(SqlValue::toDate(paymentColumn(idw, "DataZaplaty")), QDate(2025, 12, 5));
}

TEST_F(PaymentEntryTest, ChargesInThePaymentAreUnlinkedAndReplaced)
{
    const int idw = m_entry.add(payment({m_october}));
    const int card = addCharge(m_student, QDate(2025, 10, 1), "20", QStringLiteral("Legitymacja"));

    // Replaces October with November and a new card charge on the same payment.
    m_entry.relink(idw, m_student, m_october, {m_november, card});
    EXPECT_EQ(settledBy(m_october), 0);
    EXPECT_EQ(settledBy(m_november), idw);
    EXPECT_EQ(settledBy(card), idw);
    // After relink each charge title is followed by a space, trailing space included, unlike the
    // "; " join that add produces.
    const QString title = QStringLiteral("Czesne za 11/2025 Legitymacja ");
    EXPECT_EQ(paymentColumn(idw, "ZaCo").toString(), title);
    EXPECT_EQ(documentColumn(idw, "Tytulem").toString(), title);

    QList<PaymentEntry::SettledCharge> charges = m_entry.chargesOf(idw);
    ASSERT_EQ(charges.size(), 2);
    EXPECT_EQ(charges.at(0).id, m_november);
    EXPECT_EQ(charges.at(0).title, QStringLiteral("Czesne za 11/2025"));
    EXPECT_EQ(charges.at(0).amount, amount("500.50"));
    EXPECT_EQ(charges.at(0).due, QDate(2025, 11, 10));

    // Unlinks only the card, leaving November on the payment.
    m_entry.unlinkCharge(idw, card);
    EXPECT_EQ(settledBy(card), 0);
    // October is paid again by a second payment, numbered 2 so it does not collide with the first.
    const int other = m_entry.add(payment({m_october}, 2));
    m_entry.unlinkCharge(idw, m_october);
    // unlinkCharge on idw must leave October alone, because October now belongs to the other
    // payment.
    EXPECT_EQ(settledBy(m_october), other) << "a charge of another payment stays";
    EXPECT_EQ(m_entry.chargesOf(idw).size(), 1);
}

} // namespace
