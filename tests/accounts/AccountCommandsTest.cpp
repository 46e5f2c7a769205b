/*
 * Tests the student-account commands against a fresh database from AccountFixture that holds one
 * student. Results are read straight back from the studenci columns, from the student's rows in
 * the historia event table, and from the total of historiaorvenda rows. Every test that checks
 * historiaorvenda expects it to stay empty. The commands are built with a fixed user name, which
 * then shows up in stored values and history texts.
 */
#include "AccountFixture.h"

#include "accounts/AccountCommands.h"
#include "accounts/PaymentSchemeChange.h"
#include "banking/AccountNumber.h"

namespace {

class AccountCommandsTest : public AccountFixture
{
protected:
    // The name is pasted into the SQL text, so it must be a real column of studenci.
    QVariant column(const QString &name)
    {
        // The column names come from the tests themselves.
        return m_db->scalar(QStringLiteral("select %1 from studenci where ID = :i").arg(name), {{QStringLiteral("i"), id}});
    }
    // Entries of the student's event history with the text.
    qint64 eventEntries(const QString &text)
    {
        return m_db->scalar(QStringLiteral("select count(*) from historia where idstudenta = :i and zdarzenie = :c"),
                            {{QStringLiteral("i"), id}, {QStringLiteral("c"), text}})
            .toLongLong();
    }
    // Counts every row of historiaorvenda, not only this student's rows.
    qint64 changeEntries() { return count(QStringLiteral("select count(*) from historiaorvenda")); }

    // A new student is added for each test's fixture.
    int id = addStudent();
    AccountCommands commands{*m_db, QStringLiteral("Anna Kowalska")};
};

TEST(AccountAddCommands, SettledAccountOffersNoAddCommands)
{
    // Add commands are enabled only for an unsettled account the user may modify. The settled
    // label shows exactly when the account is settled, whatever the permission.
    const struct
    {
        bool settled, mayModify, enabled, labelVisible;
    } cases[] = {{false, true, true, false}, {false, false, false, false}, {true, true, false, true}, {true, false, false, true}};
    for (const auto &c : cases) {
        const auto state = AccountCommands::addCommands(c.settled, c.mayModify);
        EXPECT_EQ(state.enabled, c.enabled) << c.settled << c.mayModify;
        EXPECT_EQ(state.settledLabelVisible, c.labelVisible) << c.settled << c.mayModify;
    }
    EXPECT_EQ(AccountCommands::blockedReason(AccountCommands::addCommands(true, true)), QStringLiteral("Konto rozliczone"));
}

TEST_F(AccountCommandsTest, InvoiceButtonAndAutoInvoiceLinkToggleFromNull)
{
    // The columns start null. The first toggle writes 1 and returns true; the next writes 0 and
    // returns false.
    EXPECT_TRUE(commands.toggleInvoice(id));
    EXPECT_EQ(column("ChceFakture").toInt(), 1);
    EXPECT_FALSE(commands.toggleInvoice(id));
    EXPECT_EQ(column("ChceFakture").toInt(), 0);

    EXPECT_TRUE(commands.toggleAutoInvoice(id));
    EXPECT_FALSE(commands.toggleAutoInvoice(id));
    EXPECT_EQ(column("StudentNeedInv").toInt(), 0);
}

TEST_F(AccountCommandsTest, SettleAndUnlock)
{
    EXPECT_TRUE(column("rozliczone").isNull());
    commands.setSettled(id, true);
    EXPECT_EQ(column("rozliczone").toInt(), 1);
    commands.setSettled(id, false);
    EXPECT_EQ(column("rozliczone").toInt(), 0);
}

TEST_F(AccountCommandsTest, FinancialArchiveForAMonthAndBackInTheEventHistory)
{
    // One month after 31 January 2026 falls on 28 February, the last day of that month.
    const QDateTime now(QDate(2026, 1, 31), QTime(12, 0));
    commands.toggleFinancialArchive(id, now);
    EXPECT_EQ(column("zaleglosci").toInt(), 1);
    EXPECT_EQ(column("DoKiedyZaleglosci").toDateTime().date(), QDate(2026, 2, 28));
    EXPECT_EQ(eventEntries(QStringLiteral("Student przeniesiony do archiwum finansowego")), 1);

    // Toggling again restores the student and writes its own history entry.
    commands.toggleFinancialArchive(id, now);
    EXPECT_EQ(column("zaleglosci").toInt(), 0);
    EXPECT_EQ(eventEntries(QStringLiteral("Student przywrócony z archiwum finansowego")), 1);
    EXPECT_EQ(changeEntries(), 0);
}

TEST_F(AccountCommandsTest, FinancialArchiveMovesEvenWhenTheEventHistoryCannotBeWritten)
{
    // With the history table gone, the archive flag still flips both ways.
    m_db->executeNative(QStringLiteral("drop table historia"));
    const QDateTime now(QDate(2026, 1, 31), QTime(12, 0));
    commands.toggleFinancialArchive(id, now);
    EXPECT_EQ(column("zaleglosci").toInt(), 1);
    commands.toggleFinancialArchive(id, now);
    EXPECT_EQ(column("zaleglosci").toInt(), 0);
}

TEST_F(AccountCommandsTest, DefaultsAreGivenOnlyWhereMissing)
{
    // A null account type and a null flag count as missing. The account type becomes 1, both
    // invoice flags become 0, and true reports that something was written.
    EXPECT_TRUE(commands.repairDefaults(id, QVariant(), QVariant(), true));
    EXPECT_EQ(column("rodzajKonta").toInt(), 1);
    EXPECT_EQ(column("StudentNeedInv").toInt(), 0);
    EXPECT_EQ(column("ChceFakture").toInt(), 0);

    m_db->execute(QStringLiteral("update studenci set rodzajKonta = 2, ChceFakture = 1 where ID = :i"), {{QStringLiteral("i"), id}});
    // Nothing is missing here, so false is returned and the values set just above stay.
    EXPECT_FALSE(commands.repairDefaults(id, 2, false, true));
    EXPECT_EQ(column("rodzajKonta").toInt(), 2);
    EXPECT_EQ(column("ChceFakture").toInt(), 1);
    // An account type of 0 also counts as missing and is replaced by 1.
    EXPECT_TRUE(commands.repairDefaults(id, 0, false, true));
    EXPECT_EQ(column("rodzajKonta").toInt(), 1);
}

TEST_F(AccountCommandsTest, EveryMonthWithAPaymentGetsOneStudentMonth)
{
    // There are two January payments and one dated 1 March but paid 27 February. Months come from
    // the payment date, which gives January and February, each once.
    addPayment(id, QDate(2026, 1, 3), QDate(2026, 1, 3), "100");
    addPayment(id, QDate(2026, 1, 20), QDate(2026, 1, 20), "100");
    addPayment(id, QDate(2026, 3, 1), QDate(2026, 2, 27), "100");
    EXPECT_EQ(commands.addPaymentMonths(id), 2);
    // Months already added are not added again.
    EXPECT_EQ(commands.addPaymentMonths(id), 0);
    EXPECT_EQ(count("select count(*) from MiesiaceStudenci where miesiac = 2 and rok = 2026 and zamkniety = 0"), 1);
}

TEST_F(AccountCommandsTest, AnsweringNoRestoresThePaymentSchemeInTheDatabase)
{
    m_db->execute(QStringLiteral("update studenci set RodzajPlatnosci = 1 where ID = :i"), {{QStringLiteral("i"), id}});
    PaymentSchemeChange change(*m_db, QStringLiteral("Anna Kowalska"));
    // The scheme before the change, 1, is kept for a rejection.
    change.remember(1);
    // The list has already written the chosen scheme.
    m_db->execute(QStringLiteral("update studenci set RodzajPlatnosci = 2 where ID = :i"), {{QStringLiteral("i"), id}});
    change.reject(id);
    EXPECT_EQ(column("RodzajPlatnosci").toInt(), 1);
    EXPECT_EQ(eventEntries(QStringLiteral("Zmiana schematu - przeliczanie obciążeń")), 0);

    // Confirming writes the new scheme 0 and one history entry.
    change.confirm(id, 0);
    EXPECT_EQ(column("RodzajPlatnosci").toInt(), 0);
    EXPECT_EQ(eventEntries(QStringLiteral("Zmiana schematu - przeliczanie obciążeń")), 1);
    EXPECT_EQ(changeEntries(), 0);
}

TEST_F(AccountCommandsTest, PayoutAccountIsStoredInBlocksWhetherCorrectOrNot)
{
    // A valid 26-digit number, a 25-digit one and an empty text are all stored in the grouped form
    // AccountNumber::grouped gives them; the empty text stays empty.
    for (const char *typed : {"61109010140000071219812874", "6110901014000007121981287", ""}) {
        commands.setPayoutAccount(id, QString::fromLatin1(typed));
        EXPECT_EQ(column("KontoBankowe").toString(), AccountNumber::grouped(QString::fromLatin1(typed))) << typed;
    }
    EXPECT_EQ(column("KontoBankowe").toString(), QString());
    commands.setPayoutAccount(id, QStringLiteral("6110901014000007121981287"));
    EXPECT_EQ(column("KontoBankowe").toString(), QStringLiteral("61 1090 1014 0000 0712 1981 287"));
}

TEST_F(AccountCommandsTest, AdditionalServicesPersonAndItsHistory)
{
    // Switching on with no one recorded needs no question. The commands' user name is stored and
    // no history is written.
    EXPECT_TRUE(commands.additionalServicesQuestion(true, QString()).isEmpty());
    commands.setAdditionalServices(id, true, QString());
    EXPECT_EQ(column("ktoDodatkoweUwagi").toString(), QStringLiteral("Anna Kowalska"));
    EXPECT_EQ(count("select count(*) from historia"), 0);

    // Switching off asks a question ending in " ?", clears the name and writes one history entry
    // with a fixed text naming the user.
    EXPECT_TRUE(commands.additionalServicesQuestion(false, QStringLiteral("Anna Kowalska")).endsWith(QStringLiteral(" ?")));
    commands.setAdditionalServices(id, false, QStringLiteral("Anna Kowalska"));
    EXPECT_EQ(column("ktoDodatkoweUwagi").toString(), QString());
    EXPECT_EQ(eventEntries(QStringLiteral("Zmiana (Anna Kowalska) dodatkowe informację o studencie "
                                          "\"WYKAZANE WSZYSTKIE DODATKOWE USŁUGI\"")),
              1);
    EXPECT_EQ(changeEntries(), 0);
}

} // namespace
