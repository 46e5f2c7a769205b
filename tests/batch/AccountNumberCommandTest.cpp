// The account-number commands inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "core/SettingsStore.h"

#include <QSettings>

namespace {

// Runs account-number commands in process against a database whose settings name the batch user
// and hold the account prefix that generate uses.
class AccountNumberCommandTest : public BatchDatabaseFixture
{
protected:
    AccountNumberCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        const auto store = SettingsStore::open();
        // The generated number in GenerateStoresTheNumberOrSaysWhyNot carries this prefix after
        // its check digits, followed by the album number padded with zeros: 123456 becomes 0000
        // 0012 3456.
        store->setValue(QStringLiteral("KontaBankowe/Prefiks1"), QStringLiteral("109010147771"));
        SettingsStore::commit(*store);
    }

    // Inserts a student with the given album number and account kind, status 0, and returns the
    // id.
    int student(const QString &album, int kind)
    {
        return int(m_db->insertReturningId(
            QStringLiteral("insert into studenci (Nazwisko, NumerAlbumu, rodzajKonta, status) values ('Nowak', :a, :k, 0)"),
            {{QStringLiteral("a"), album}, {QStringLiteral("k"), kind}}));
    }
};

TEST_F(AccountNumberCommandTest, CheckTellsTheVerdictAndTheGroupedForm)
{
    // The two numbers differ only in the last digit. The first passes with Success and the second
    // gives Failed, and both are echoed grouped as two digits then fours, whether the input had
    // spaces or not.
    const struct
    {
        const char *number;
        int code;
        const char *line;
    } cases[] = {
        {"61109010140000071219812874", BatchProgram::Success,
         R"({"verdict":"poprawny","grouped":"61 1090 1014 0000 0712 1981 2874"})"},
        {"61 1090 1014 0000 0712 1981 2875", BatchProgram::Failed,
         R"({"verdict":"niepoprawny","grouped":"61 1090 1014 0000 0712 1981 2875"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const CommandRun run = runCommand({QStringLiteral("account-number"), QStringLiteral("check"),
                                           QString::fromLatin1(c.number)});
        EXPECT_EQ(run.code, c.code) << qPrintable(run.messages);
        EXPECT_EQ(run.out.trimmed(), QString::fromLatin1(c.line));
    }
    // A number too short to check still fails, with the verdict written to the messages stream.
    const CommandRun wrong = runCommand({QStringLiteral("account-number"), QStringLiteral("check"), QStringLiteral("1")});
    EXPECT_TRUE(wrong.messages.contains(QStringLiteral("Numer konta NIE JEST poprawny"))) << qPrintable(wrong.messages);
    // Without the number operand, the arguments are refused as wrong usage.
    EXPECT_EQ(runCommand({QStringLiteral("account-number"), QStringLiteral("check")}).code, BatchProgram::WrongUsage);
}

TEST_F(AccountNumberCommandTest, GenerateStoresTheNumberOrSaysWhyNot)
{
    const int withAlbum = student(QStringLiteral("123456"), 1);
    const CommandRun made = runCommand({QStringLiteral("account-number"), QStringLiteral("generate"),
                                        QStringLiteral("--student"), QString::number(withAlbum)});
    EXPECT_EQ(made.code, BatchProgram::Success) << qPrintable(made.messages);
    // The line prints the student's id with both the form carrying the country code and the plain
    // grouped form.
    EXPECT_EQ(made.out.trimmed(), QStringLiteral(R"({"student":%1,"konto":"PL21 1090 1014 7771 0000 0012 3456",)"
                                                 R"("number":"21 1090 1014 7771 0000 0012 3456"})")
                                      .arg(withAlbum));

    // The refusals are no album number, account kind 6, and an id with no student; each message
    // names the reason or the id.
    const struct
    {
        int student;
        const char *messagePart;
    } refused[] = {
        {student(QString(), 1), "numeru albumu"},
        {student(QStringLiteral("7"), 6), "Konto Uzbekistan USD"},
        {999, "999"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.student);
        const CommandRun run = runCommand({QStringLiteral("account-number"), QStringLiteral("generate"),
                                           QStringLiteral("--student"), QString::number(c.student)});
        EXPECT_EQ(run.code, BatchProgram::Failed);
        // A refused run prints nothing on standard output.
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        EXPECT_TRUE(run.messages.contains(QString::fromUtf8(c.messagePart))) << qPrintable(run.messages);
    }
}

} // namespace
