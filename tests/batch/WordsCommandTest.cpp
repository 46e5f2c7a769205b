// The words commands inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

namespace {

class WordsCommandTest : public BatchDatabaseFixture
{
protected:
    // Only the batch user is set, since the words command reads no data.
    WordsCommandTest() { setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny")); }
};

TEST_F(WordsCommandTest, WritesTheAmountInWords)
{
    // Each case gives the arguments after "words" and the one JSON line expected.
    const struct
    {
        QStringList arguments;
        const char *line;
    } cases[] = {
        {{QStringLiteral("pl"), QStringLiteral("1234,56")},
         R"({"amount":"1234.56","words":"jeden tysiąc dwieście trzydzieści cztery złote 56/100"})"},
        {{QStringLiteral("en"), QStringLiteral("12.5"), QStringLiteral("--currency"), QStringLiteral("EUR")},
         R"({"amount":"12.50","currency":"EUR","words":"twelve EUR 50/100"})"},
    };
    for (const auto &c : cases) {
        // Failures are labelled with the arguments of the case.
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        const CommandRun run = runCommand(QStringList{QStringLiteral("words")} + c.arguments);
        EXPECT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
        EXPECT_EQ(run.out.trimmed(), QString::fromUtf8(c.line));
    }
}

TEST_F(WordsCommandTest, AnAmountThatIsNoNumberIsWrongUsage)
{
    // A non-number gives WrongUsage, not Failed, and nothing is printed on out.
    const CommandRun run = runCommand({QStringLiteral("words"), QStringLiteral("pl"), QStringLiteral("abc")});
    EXPECT_EQ(run.code, BatchProgram::WrongUsage);
    EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
    EXPECT_TRUE(run.messages.contains(QStringLiteral("Kwota „abc” nie jest liczbą."))) << qPrintable(run.messages);
}

} // namespace
