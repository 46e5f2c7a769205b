/*
 * Parses the batch command line in two passes. The constructor reads the global options before the
 * command and the command's name; once the caller has found the command, acceptOptions checks the
 * remaining words against that command's options and operand. takeSubcommand may join one more
 * word into the name between the two passes. Values are kept as text in m_values and read back
 * through text, number and date, and every fault throws BatchUsageError.
 */
#include "batch/BatchArguments.h"

#include "batch/BatchErrors.h"

#include <algorithm>
#include <optional>

namespace {

const QString optionPrefix = QStringLiteral("--");

struct Word
{
    QString name;                 // of an option, without "--"
    std::optional<QString> value; // given after "="
};

// A word is an option only when it starts with "--" and has more after it; a bare "--" or a plain
// word gives nullopt. For example "--db=a.sqlite" gives name "db" and value "a.sqlite", while
// "--x=" gives name "x" with an empty value.
std::optional<Word> optionWord(const QString &word)
{
    if (!word.startsWith(optionPrefix) || word.size() == optionPrefix.size())
        return std::nullopt;
    const QString body = word.mid(optionPrefix.size());
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    if (equals < 0)
        return Word{body, std::nullopt};
    return Word{body.left(equals), body.mid(equals + 1)};
}

// The value of an option: after "=" or the next word.
QString takeValue(const Word &option, const QStringList &words, qsizetype &index)
{
    // An inline value is used even when empty; only without "=" is the next word consumed, and the
    // caller's index is advanced so its loop skips that word. With ["--db", "x.db", "balance"] and
    // index 0 this returns "x.db" and leaves index at 1.
    if (option.value)
        return *option.value;
    if (index + 1 >= words.size())
        throw BatchUsageError(QStringLiteral("Opcja --%1 wymaga wartości.").arg(option.name));
    return words.at(++index);
}

void checkValue(const BatchArguments::Option &option, const QString &value)
{
    // Flag and Text values pass unchecked; a PositiveNumber value that is not an integer, is zero
    // or negative, or does not fit an int is refused.
    if (option.kind != BatchArguments::Option::Kind::PositiveNumber)
        return;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number <= 0)
        throw BatchUsageError(
            QStringLiteral("Opcja --%1 wymaga liczby całkowitej większej od zera, podano „%2”.").arg(option.name, value));
}

} // namespace

BatchArguments::BatchArguments(const QStringList &arguments)
{
    // Looked for in the whole list, so "balance --help" also asks for help; the loop below still
    // runs and can throw first.
    m_helpRequested = arguments.contains(QStringLiteral("--help"));
    qsizetype index = 0;
    // Stops at the first word that is not an option; index then points at the command's name.
    for (; index < arguments.size(); ++index) {
        const std::optional<Word> option = optionWord(arguments.at(index));
        if (!option)
            break;
        if (option->name == QStringLiteral("help"))
            continue;
        if (option->name != QStringLiteral("db"))
            throw BatchUsageError(QStringLiteral("Nieznana opcja przed poleceniem: --%1.").arg(option->name));
        // A non-empty value means --db was already read, since an empty one is refused below.
        if (!m_databaseFile.isEmpty())
            throw BatchUsageError(QStringLiteral("Opcja --db podana więcej niż raz."));
        m_databaseFile = takeValue(*option, arguments, index);
        if (m_databaseFile.isEmpty())
            throw BatchUsageError(QStringLiteral("Opcja --db wymaga nazwy pliku."));
    }
    // Only options and --help: the constructor returns with no command, and BatchProgram prints
    // the usage before it looks one up.
    if (index >= arguments.size()) {
        if (m_helpRequested)
            return;
        throw BatchUsageError(QStringLiteral("Nie podano polecenia."));
    }
    m_command = arguments.at(index);
    // Kept unparsed until the command's accepted options are known.
    m_commandWords = arguments.mid(index + 1);
}

QDate BatchArguments::date(const QString &name) const
{
    if (!isSet(name))
        return {};
    // Only the ISO form YYYY-MM-DD is read; any other text, or a day that does not exist, throws.
    const QDate day = QDate::fromString(text(name), Qt::ISODate);
    if (!day.isValid())
        throw BatchUsageError(QStringLiteral("Opcja --%1 wymaga daty RRRR-MM-DD, podano „%2”.").arg(name, text(name)));
    return day;
}

bool BatchArguments::takeSubcommand()
{
    // An option as the second word is not joined, so "balance --student 3" keeps "balance" as the
    // name.
    if (m_commandWords.isEmpty() || optionWord(m_commandWords.first()))
        return false;
    m_command += QLatin1Char(' ') + m_commandWords.takeFirst();
    return true;
}

void BatchArguments::acceptOptions(const QList<Option> &accepted, const QString &operandName)
{
    // Cleared so each call starts from nothing.
    m_values.clear();
    m_operand.clear();
    bool operandGiven = false;
    for (qsizetype index = 0; index < m_commandWords.size(); ++index) {
        const QString &word = m_commandWords.at(index);
        const std::optional<Word> given = optionWord(word);
        // The first plain word becomes the operand wherever it stands among the options; a second
        // plain word, or any plain word when the command takes no operand, is refused below.
        if (!given && !operandName.isEmpty() && !operandGiven) {
            m_operand = word;
            operandGiven = true;
            continue;
        }
        if (!given)
            throw BatchUsageError(QStringLiteral("Nieoczekiwany argument „%1” polecenia %2.").arg(word, m_command));
        // --help was already noted by the constructor, so it is skipped here for every command.
        if (given->name == QStringLiteral("help"))
            continue;
        const auto known = std::find_if(accepted.cbegin(), accepted.cend(),
                                        [&given](const Option &option) { return option.name == given->name; });
        if (known == accepted.cend())
            throw BatchUsageError(QStringLiteral("Polecenie %1 nie zna opcji --%2.").arg(m_command, given->name));
        // Keys are the table's option names, so a repeat is caught whether written with "=" or
        // with a following word.
        if (m_values.contains(known->name))
            throw BatchUsageError(QStringLiteral("Opcja --%1 podana więcej niż raz.").arg(known->name));
        if (known->kind == Option::Kind::Flag) {
            if (given->value)
                throw BatchUsageError(QStringLiteral("Opcja --%1 nie przyjmuje wartości.").arg(known->name));
            // A flag is stored with empty text; isSet, not text, tells that it was given.
            m_values.insert(known->name, QString());
            continue;
        }
        // Without "=" the next word is taken as the value even when it begins with "--".
        const QString value = takeValue(*given, m_commandWords, index);
        checkValue(*known, value);
        m_values.insert(known->name, value);
    }
    // Checked after the loop, so the operand may come after the options.
    if (!operandName.isEmpty() && !operandGiven)
        throw BatchUsageError(QStringLiteral("Polecenie %1 wymaga argumentu %2.").arg(m_command, operandName));
}
