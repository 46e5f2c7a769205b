/*
 * Runs one batch invocation in two stages with their own error handling. First the arguments are
 * parsed, the command is found in the table and its options checked; any fault here is a usage
 * error with code 2. Then the command runs inside a session, where usage errors still give code 2
 * while refusals, database errors and any other std::exception print their message and give code
 * 1. Results go to m_out, messages to m_messages, each flushed as written.
 */
#include "batch/BatchProgram.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCommandTable.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "batch/JsonLinesWriter.h"
#include "core/DatabaseError.h"

#include <optional>

BatchProgram::BatchProgram(std::FILE *out, std::FILE *messages)
    : m_out(out)
    , m_messages(messages)
{
}

int BatchProgram::run(const QStringList &arguments)
{
    const BatchCommand *command = nullptr;
    // Optional, so the arguments can be parsed inside the first try and still be used in the
    // second stage.
    std::optional<BatchArguments> parsed;
    try {
        parsed.emplace(arguments);
        // Help is answered before the lookup, so it works even when the command's name is unknown.
        if (parsed->helpRequested()) {
            print(m_out, BatchCommandTable::usageText());
            return Success;
        }
        command = BatchCommandTable::find(parsed->command());
        // The one-word name is tried first; only on a miss is the next word joined and the lookup
        // repeated.
        if (!command && parsed->takeSubcommand())
            command = BatchCommandTable::find(parsed->command());
        if (!command)
            throw BatchUsageError(QStringLiteral("Nieznane polecenie „%1”.").arg(parsed->command()));
        parsed->acceptOptions(command->options, command->operand);
    } catch (const BatchUsageError &wrong) {
        print(m_messages, wrong.message() + QLatin1Char('\n') + BatchCommandTable::usageText());
        return WrongUsage;
    }

    try {
        // The writer and session are made only after parsing succeeded, so a usage fault never
        // opens the database.
        JsonLinesWriter writer(m_out);
        BatchSession session(parsed->databaseFile(), writer, m_messages);
        command->run(session, *parsed);
        return Success;
    } catch (const BatchUsageError &wrong) {
        // A combination of options the command itself checks.
        print(m_messages, wrong.message() + QLatin1Char('\n') + BatchCommandTable::usageText());
        return WrongUsage;
    } catch (const BatchFailure &refused) {
        // This and the two handlers below fall through to Failed.
        print(m_messages, refused.message() + QLatin1Char('\n'));
    } catch (const DatabaseError &failure) {
        print(m_messages, QStringLiteral("Błąd bazy danych: %1\n").arg(failure.serverText()));
    } catch (const std::exception &failure) {
        print(m_messages, QStringLiteral("Polecenie przerwane: %1\n").arg(QString::fromStdString(failure.what())));
    }
    return Failed;
}

void BatchProgram::print(std::FILE *stream, const QString &text)
{
    // Converted to UTF-8 and flushed at once, so the text is written out before the exit code is
    // returned.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
