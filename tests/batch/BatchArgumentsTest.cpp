/*
 * Checks how BatchArguments turns command-line words into a database file, a command, typed
 * options and an optional operand. The constructor reads the words; acceptOptions then checks them
 * against the options a command declares and, when given a name, one operand. A table of valid
 * cases compares every accessor, and a table of wrong cases expects a BatchUsageError whose
 * message contains a fragment. Help is recognised by the constructor alone.
 */
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"

#include <gtest/gtest.h>

namespace {

using Kind = BatchArguments::Option::Kind;

// Options every case accepts: a number above zero, a flag without a value, and free text.
const QList<BatchArguments::Option> accepted = {
    {QStringLiteral("student"), Kind::PositiveNumber},
    {QStringLiteral("replace-unpaid"), Kind::Flag},
    {QStringLiteral("note"), Kind::Text},
};

struct ValidCase
{
    const char *name;
    QStringList arguments;
    QString databaseFile;
    QString command;
    int student;         // 0: not given
    bool replaceUnpaid;
    QString note;
};

class BatchArgumentsValid : public ::testing::TestWithParam<ValidCase>
{
};

TEST_P(BatchArgumentsValid, ReadsDatabaseCommandAndOptions)
{
    const ValidCase &c = GetParam();
    BatchArguments arguments(c.arguments);
    arguments.acceptOptions(accepted);
    EXPECT_FALSE(arguments.helpRequested());
    EXPECT_EQ(arguments.databaseFile(), c.databaseFile);
    EXPECT_EQ(arguments.command(), c.command);
    // An option that is not given reads as not set, as 0 when read as a number, and as an empty
    // string when read as text.
    EXPECT_EQ(arguments.isSet(QStringLiteral("student")), c.student != 0);
    EXPECT_EQ(arguments.number(QStringLiteral("student")), c.student);
    EXPECT_EQ(arguments.isSet(QStringLiteral("replace-unpaid")), c.replaceUnpaid);
    EXPECT_EQ(arguments.text(QStringLiteral("note")), c.note);
}

// Values may follow as the next word or after '=', and a value with a space stays whole. A text
// option takes the next word even when it starts with --, so in FlagAndText --student becomes the
// note and student stays unset.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchArgumentsValid,
    ::testing::Values(
        ValidCase{"CommandAlone", {"balance"}, {}, "balance", 0, false, {}},
        ValidCase{"DatabaseAsNextWord", {"--db", "/tmp/a b.db", "balance"}, "/tmp/a b.db", "balance", 0, false, {}},
        ValidCase{"DatabaseAfterEquals", {"--db=x.db", "balance"}, "x.db", "balance", 0, false, {}},
        ValidCase{"NumberAsNextWord", {"balance", "--student", "17"}, {}, "balance", 17, false, {}},
        ValidCase{"NumberAfterEquals", {"balance", "--student=17"}, {}, "balance", 17, false, {}},
        ValidCase{"FlagAndText", {"pay", "--replace-unpaid", "--note", "--student"}, {}, "pay", 0, true, "--student"},
        ValidCase{"PolishText", {"pay", "--note=Wpłata za październik"}, {}, "pay", 0, false,
                  QStringLiteral("Wpłata za październik")}),
    [](const ::testing::TestParamInfo<ValidCase> &info) { return std::string(info.param.name); });

struct WrongCase
{
    const char *name;
    QStringList arguments;
    const char *messagePart;
};

class BatchArgumentsWrong : public ::testing::TestWithParam<WrongCase>
{
};

TEST_P(BatchArgumentsWrong, IsRefusedWithAPolishMessage)
{
    const WrongCase &c = GetParam();
    // Construction and acceptOptions are both inside the try, since either may refuse; reaching
    // FAIL means neither did.
    try {
        BatchArguments arguments(c.arguments);
        arguments.acceptOptions(accepted);
        FAIL() << "accepted";
    } catch (const BatchUsageError &wrong) {
        EXPECT_TRUE(wrong.message().contains(QString::fromUtf8(c.messagePart))) << qPrintable(wrong.message());
    }
}

// An empty --db= is refused differently from a missing value. An unknown option before the command
// names itself, while one after it is reported against the command. A plain word is unexpected
// when no operand is declared, and zero and negative numbers are refused alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchArgumentsWrong,
    ::testing::Values(WrongCase{"Nothing", {}, "Nie podano polecenia"},
                      WrongCase{"OnlyDatabase", {"--db", "a.db"}, "Nie podano polecenia"},
                      WrongCase{"DatabaseWithoutFile", {"--db"}, "--db wymaga wartości"},
                      WrongCase{"DatabaseEmpty", {"--db=", "balance"}, "--db wymaga nazwy pliku"},
                      WrongCase{"DatabaseTwice", {"--db", "a", "--db", "b", "balance"}, "więcej niż raz"},
                      WrongCase{"UnknownGlobalOption", {"--verbose", "balance"}, "--verbose"},
                      WrongCase{"UnknownCommandOption", {"balance", "--all"}, "nie zna opcji --all"},
                      WrongCase{"StrayWord", {"balance", "17"}, "Nieoczekiwany argument „17”"},
                      WrongCase{"NumberMissing", {"balance", "--student"}, "--student wymaga wartości"},
                      WrongCase{"NumberNotANumber", {"balance", "--student", "abc"}, "podano „abc”"},
                      WrongCase{"NumberZero", {"balance", "--student=0"}, "większej od zera"},
                      WrongCase{"NumberNegative", {"balance", "--student", "-3"}, "większej od zera"},
                      WrongCase{"NumberTwice", {"balance", "--student=1", "--student=2"}, "więcej niż raz"},
                      WrongCase{"FlagWithValue", {"balance", "--replace-unpaid=yes"}, "nie przyjmuje wartości"}),
    [](const ::testing::TestParamInfo<WrongCase> &info) { return std::string(info.param.name); });

TEST(BatchArgumentsOperand, IsTheOneWordBesidesTheOptions)
{
    BatchArguments given({QStringLiteral("check"), QStringLiteral("61 1090"), QStringLiteral("--student=3")});
    // Declaring the operand name lets one plain word through, even with an option after it.
    given.acceptOptions(accepted, QStringLiteral("NUMER"));
    EXPECT_EQ(given.operand(), QStringLiteral("61 1090"));
    EXPECT_EQ(given.number(QStringLiteral("student")), 3);

    // A missing operand is reported by its declared name, and a second plain word is refused.
    const struct
    {
        QStringList arguments;
        const char *messagePart;
    } wrong[] = {
        {{QStringLiteral("check"), QStringLiteral("--student=3")}, "wymaga argumentu NUMER"},
        {{QStringLiteral("check"), QStringLiteral("1"), QStringLiteral("2")}, "Nieoczekiwany argument „2”"},
    };
    for (const auto &c : wrong) {
        // Constructed outside the try: these words pass construction, so the refusal must come
        // from acceptOptions.
        BatchArguments arguments(c.arguments);
        try {
            arguments.acceptOptions(accepted, QStringLiteral("NUMER"));
            ADD_FAILURE() << "accepted " << qPrintable(c.arguments.join(' '));
        } catch (const BatchUsageError &refused) {
            EXPECT_TRUE(refused.message().contains(QString::fromUtf8(c.messagePart))) << qPrintable(refused.message());
        }
    }
}

TEST(BatchArgumentsHelp, IsRecognisedWithOrWithoutACommand)
{
    // --help is accepted with no command, although the Nothing case shows that an empty command
    // line is refused.
    EXPECT_TRUE(BatchArguments({"--help"}).helpRequested());
    EXPECT_TRUE(BatchArguments({"balance", "--help"}).helpRequested());
}

} // namespace
