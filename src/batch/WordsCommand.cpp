/*
 * Spells an amount given on the command line in words and writes it as one output line. The Polish
 * and English commands run the same parsing and option checks and differ only in the spelling
 * function handed to the shared writer.
 */
#include "batch/WordsCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "core/Money.h"
#include "invoicing/AmountInWords.h"

#include <optional>

namespace {

const QString currencyOption = QStringLiteral("currency");

void write(BatchSession &session, const BatchArguments &arguments,
           QString (*inWords)(const QString &currency, Money amount))
{
    const std::optional<Money> amount = Money::parse(arguments.operand());
    if (!amount)
        throw BatchUsageError(QStringLiteral("Kwota „%1” nie jest liczbą.").arg(arguments.operand()));
    const QString currency = arguments.text(currencyOption).trimmed();
    // A `--currency` given with only blanks is wrong usage. An empty currency leaves the
    // `currency` field out of the line and is still passed, empty, to the spelling function.
    if (arguments.isSet(currencyOption) && currency.isEmpty())
        throw BatchUsageError(QStringLiteral("Opcja --%1 wymaga kodu waluty.").arg(currencyOption));

    JsonLinesWriter::Line line;
    line.add("amount", *amount);
    if (!currency.isEmpty())
        line.add("currency", currency);
    line.add("words", inWords(currency, *amount));
    session.out().write(line);
}

} // namespace

namespace WordsCommand {

void polish(BatchSession &session, const BatchArguments &arguments)
{
    write(session, arguments, liczbanaslownie);
}

void english(BatchSession &session, const BatchArguments &arguments)
{
    write(session, arguments, AmountInWordsEN);
}

} // namespace WordsCommand
