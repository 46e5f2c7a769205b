/*
 * Checks ChargeEdits on the obciazenia charge table: splitting a charge, changing its amount,
 * removing one or all unpaid charges, copying one into another account, and turning stored
 * interest into a charge. Edits record history rows in historiaorvenda under the user name
 * ChargeEdits was built with, and several tests compare the stored Saldo with a fresh
 * BalanceEngine recompute. The fixture inserts charges directly, so they carry no history, and
 * reads them back as pipe-joined strings for whole-row comparison. The last test makes each edit
 * fail midway and expects nothing of it to remain.
 */
#include "AccountFixture.h"

#include "accounts/BalanceEngine.h"
#include "accounts/ChargeEdits.h"
#include "core/SqlQuery.h"

#include <functional>

namespace {

// Edits take today as an argument: a written charge gets Dodano 1 when its due date is on or
// before it and 0 when after it.
const QDate today(2026, 3, 10);
const QDate past(2025, 11, 15);
const QDate future(2099, 11, 15);

class ChargeEditsTest : public AccountFixture
{
protected:
    // Two students per test: edits target student, while other shows that foreign charges and
    // history stay untouched.
    ChargeEditsTest()
        : student(addStudent())
        , other(addStudent())
        , edits(*m_db, QStringLiteral("Anna Nowak"))
    {
    }

    // Inserts an unpaid charge with Dodano 0 and lcid 1045 straight into the table, bypassing
    // ChargeEdits, and returns its id.
    int charge(int studentId, const char *kwota, const QDate &due, const QString &zaco = QStringLiteral("Czesne"))
    {
        return int(m_db->insertReturningId(
            QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, Dodano, lcid) "
                           "values (:s, :zaco, :kwota, :due, 0, 0, 1045)"),
            {{QStringLiteral("s"), studentId},
             {QStringLiteral("zaco"), zaco},
             {QStringLiteral("kwota"), QVariant::fromValue(amount(kwota))},
             {QStringLiteral("due"), due}}));
    }

    void set(int chargeId, const QString &assignments)
    {
        // The assignments are written by the tests themselves.
        m_db->execute(QStringLiteral("update obciazenia set %1 where IDObciazenia = :o").arg(assignments),
                      {{QStringLiteral("o"), chargeId}});
    }

    // The student's charges as "title|amount|lcid|due|dodano|zaplacone|tranche|demand|invoice title".
    QStringList charges(int studentId)
    {
        // Ordering by id puts a charge's new parts after it; null integer columns read as 0 and a
        // null invoice title as an empty field, as the expected strings spell out.
        SqlQuery query = m_db->prepare(QStringLiteral(
            "select ZaCo, Kwota, lcid, DataWymagalnosci, Dodano, Zaplacone, idtranszy, idwez, TytulFaktura "
            "from obciazenia where IDStudenta = :s order by IDObciazenia"));
        query.bind(QStringLiteral("s"), studentId).execute();
        QStringList rows;
        while (query.next()) {
            rows << QStringList{query.text(0),
                                query.money(1).toPlainString(),
                                query.text(2),
                                query.date(3).toString(Qt::ISODate),
                                QString::number(query.toInt(4)),
                                QString::number(query.toInt(5)),
                                QString::number(query.toInt(6)),
                                QString::number(query.toInt(7)),
                                query.text(8)}
                        .join(u'|');
        }
        return rows;
    }

    QStringList changes(int studentId)
    {
        // Each history entry as what/who, in insertion order.
        SqlQuery query = m_db->prepare(QStringLiteral("select co, kto from historiaorvenda where ids = :s order by id"));
        query.bind(QStringLiteral("s"), studentId).execute();
        QStringList rows;
        while (query.next())
            rows << query.text(0) + u'/' + query.text(1);
        return rows;
    }

    // Recompute with only the database given, compared with the stored Saldo to show an edit left
    // the balance current.
    Money recomputedSaldo(int studentId) { return BalanceEngine(*m_db).recompute(studentId).saldo; }

    int student;
    int other;
    ChargeEdits edits;
};

// Splitting 1000 with 600 first leaves 600 on the original row and puts the 400 rest on a new row
// with the same title, lcid, due date, tranche, demand and invoice title; only the rest's Dodano
// follows its due date, the first part keeping the 0 set below.
TEST_F(ChargeEditsTest, SplitKeepsTheFirstPartAndGivesTheRestANewChargeLikeIt)
{
    struct Case
    {
        QDate due;
        const char *rest;
    };
    const QList<Case> cases = {
        {future, "Czesne za 11/2026|400.00|1031|2099-11-15|0|0|7|3|Opłata"},
        {past, "Czesne za 11/2026|400.00|1031|2025-11-15|1|0|7|3|Opłata"},
    };
    for (const Case &splitCase : cases) {
        SCOPED_TRACE(splitCase.due.toString(Qt::ISODate).toStdString());
        // Each case starts from an empty charge table, so both rows come from the split alone.
        m_db->execute(QStringLiteral("delete from obciazenia"));
        const int whole = charge(student, "1000", splitCase.due, QStringLiteral("Czesne za 11/2026"));
        set(whole, QStringLiteral("lcid = 1031, idtranszy = 7, idwez = 3, TytulFaktura = 'Opłata', Dodano = 0"));

        const std::optional<int> rest = edits.split(whole, student, amount("600"), today);

        ASSERT_TRUE(rest.has_value());
        EXPECT_EQ(charges(student),
                  (QStringList{QStringLiteral("Czesne za 11/2026|600.00|1031|%1|0|0|7|3|Opłata")
                                   .arg(splitCase.due.toString(Qt::ISODate)),
                               QString::fromUtf8(splitCase.rest)}));
    }
}

// The first part must be above zero and below the whole (1000 leaves a zero rest, 1000.01 a
// negative one); a paid or foreign charge is refused too, and no refusal writes anything.
TEST_F(ChargeEditsTest, SplitIsRefusedUnlessBothPartsAreAboveZeroAndTheChargeIsAnUnpaidOneOfTheStudent)
{
    const int whole = charge(student, "1000", past);
    const int paid = charge(student, "1000", past);
    set(paid, QStringLiteral("Zaplacone = 1"));
    const int foreign = charge(other, "1000", past);
    const QStringList before = charges(student);
    for (const char *first : {"0", "1000", "1000.01", "-100"})
        EXPECT_FALSE(edits.split(whole, student, amount(first), today).has_value()) << first;
    EXPECT_FALSE(edits.split(paid, student, amount("600"), today).has_value());
    EXPECT_FALSE(edits.split(foreign, student, amount("600"), today).has_value());
    EXPECT_EQ(charges(student), before);
    EXPECT_EQ(charges(other), QStringList{QStringLiteral("Czesne|1000.00|1045|2025-11-15|0|0|0|0|")});
}

// The past-due 750 lowers the balance and the not-yet-due 250 does not, so the stored Saldo is
// -750.
TEST_F(ChargeEditsTest, NewAmountFallsDueByTheDueDateAndChangesTheBalance)
{
    const int due = charge(student, "1000", past);
    const int notYet = charge(student, "500", future);
    edits.setAmount(due, student, amount("750"), today);
    edits.setAmount(notYet, student, amount("250"), today);
    EXPECT_EQ(charges(student), (QStringList{QStringLiteral("Czesne|750.00|1045|2025-11-15|1|0|0|0|"),
                                             QStringLiteral("Czesne|250.00|1045|2099-11-15|0|0|0|0|")}));
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), recomputedSaldo(student));
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), amount("-750"));
}

// remove returns false for a foreign charge and writes nothing for it; the history entry names the
// title and the amount in comma form with the trailing zero dropped, 1234.50 as 1234,5.
TEST_F(ChargeEditsTest, RemovalIsRecordedWithTitleAndAmountAndLeavesOtherStudentsAlone)
{
    const int mine = charge(student, "1234.50", past, QStringLiteral("Czesne za 11/2025"));
    const int foreign = charge(other, "300", past);

    EXPECT_FALSE(edits.remove(foreign, student));
    EXPECT_TRUE(edits.remove(mine, student));

    EXPECT_TRUE(charges(student).isEmpty());
    EXPECT_EQ(changes(student), QStringList{QStringLiteral("Usunięto obciążenie Czesne za 11/2025 1234,5/Anna Nowak")});
    EXPECT_EQ(charges(other).size(), 1);
    EXPECT_TRUE(changes(other).isEmpty());
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), Money()) << "the balance is recomputed";
}

// Due and not-yet-due unpaid charges both go and the paid one stays; each removal writes an entry
// without title or amount.
TEST_F(ChargeEditsTest, RemovingAllTakesEveryUnpaidChargeOfTheStudentWithOneEntryEach)
{
    charge(student, "100", past);
    charge(student, "200", future);
    const int paid = charge(student, "300", past);
    set(paid, QStringLiteral("Zaplacone = 1"));
    charge(other, "400", past);

    EXPECT_EQ(edits.removeAllUnpaid(student), 2);

    EXPECT_EQ(charges(student), QStringList{QStringLiteral("Czesne|300.00|1045|2025-11-15|0|1|0|0|")});
    EXPECT_EQ(changes(student), QStringList(2, QStringLiteral("Usunięto obciążenie/Anna Nowak")));
    EXPECT_EQ(charges(other).size(), 1);
}

TEST_F(ChargeEditsTest, CopiedChargeIsPastedIntoAnotherAccount)
{
    const int copied = charge(student, "450", future, QStringLiteral("Legitymacja"));
    set(copied, QStringLiteral("lcid = 1031, idtranszy = 7, idwez = 3"));
    // This helper-made charge is also the first row of other's expected list, with no history
    // entry.
    EXPECT_FALSE(edits.remember(charge(other, "1", past), student).has_value()) << "another student's charge";

    const std::optional<ChargeEdits::Remembered> remembered = edits.remember(copied, student);
    ASSERT_TRUE(remembered.has_value());
    // The pasted copy keeps title, lcid, amount, due date and tranche but not the demand; its
    // Dodano follows its own due date against today.
    edits.paste(other, *remembered, today);
    // A hand-built Remembered pastes like a copied one; its past due date gives Dodano 1.
    edits.paste(other, {QStringLiteral("Wpisowe"), 1045, amount("100"), 0, past}, today);

    EXPECT_EQ(charges(other), (QStringList{QStringLiteral("Czesne|1.00|1045|2025-11-15|0|0|0|0|"),
                                           QStringLiteral("Legitymacja|450.00|1031|2099-11-15|0|0|7|0|"),
                                           QStringLiteral("Wpisowe|100.00|1045|2025-11-15|1|0|0|0|")}));
    EXPECT_EQ(changes(other), QStringList(2, QStringLiteral("Dodano obciążenie/Anna Nowak")));
    EXPECT_EQ(charges(student).size(), 1) << "the copied charge stays";
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), other), recomputedSaldo(other));
}

TEST_F(ChargeEditsTest, AccruedInterestBecomesAnOdsetkiChargeOutsideTheBalance)
{
    charge(student, "1000", past);
    const Money saldo = recomputedSaldo(student);
    m_db->execute(QStringLiteral("update studenci set odsetki = 45.5 where ID = :s"), {{QStringLiteral("s"), student}});

    // The stored 45.50 becomes an Odsetki charge due on the date part of the given time and
    // already marked due; the stored interest is cleared and the recomputed balance is unchanged,
    // so this charge stays outside the balance.
    EXPECT_NE(edits.interestCharge(student, QDateTime(today, QTime(14, 30))), 0);

    EXPECT_EQ(charges(student).last(), QStringLiteral("Odsetki|45.50|1045|2026-03-10|1|0|0|0|"));
    EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), student), Money());
    EXPECT_EQ(recomputedSaldo(student), saldo);

    m_db->execute(QStringLiteral("update studenci set odsetki = 0 where ID = :s"), {{QStringLiteral("s"), other}});
    // With zero stored interest the call returns 0 and adds no charge.
    EXPECT_EQ(edits.interestCharge(other, QDateTime(today, QTime(14, 30))), 0);
    EXPECT_TRUE(charges(other).isEmpty()) << "no interest, no charge";
}

TEST_F(ChargeEditsTest, AFailingStatementLeavesNothingHalfWritten)
{
    struct Case
    {
        const char *name;
        const char *trigger;
        std::function<void(ChargeEdits &, int chargeId)> edit;
    };
    // Each trigger aborts a statement the edit needs: for remove all only the deletion of the 200
    // charge, so any deletion before it must be undone; for paste the history insert, so the new
    // charge must go too; for interest the student update, so the new Odsetki charge must go too.
    const QList<Case> cases = {
        {"split", "before insert on obciazenia",
         [this](ChargeEdits &e, int id) { e.split(id, student, amount("600"), today); }},
        {"remove", "before delete on obciazenia", [this](ChargeEdits &e, int id) { e.remove(id, student); }},
        {"remove all", "before delete on obciazenia when old.Kwota = 200",
         [this](ChargeEdits &e, int) { e.removeAllUnpaid(student); }},
        {"paste", "before insert on historiaorvenda",
         [this](ChargeEdits &e, int) { e.paste(student, {QStringLiteral("Wpisowe"), 1045, amount("100"), 0, past}, today); }},
        {"interest", "before update on studenci",
         [this](ChargeEdits &e, int) { e.interestCharge(student, QDateTime(today, QTime(9, 0))); }},
    };
    for (const Case &failing : cases) {
        SCOPED_TRACE(failing.name);
        m_db->execute(QStringLiteral("delete from obciazenia"));
        const int first = charge(student, "1000", past);
        charge(student, "200", past);
        m_db->execute(QStringLiteral("update studenci set odsetki = 45 where ID = :s"), {{QStringLiteral("s"), student}});
        const QStringList before = charges(student);
        // The trigger has one fixed name and is dropped after each case, so the next case can
        // create it again.
        m_db->executeNative(QStringLiteral("create trigger failing %1 begin select raise(abort, 'disk full'); end")
                                .arg(QString::fromLatin1(failing.trigger)));

        EXPECT_ANY_THROW(failing.edit(edits, first));

        m_db->executeNative(QStringLiteral("drop trigger failing"));
        // Charges, history and stored interest must all match the state before the edit.
        EXPECT_EQ(charges(student), before);
        EXPECT_TRUE(changes(student).isEmpty());
        EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), student), amount("45"));
    }
}

} // namespace
