/*
 * Recomputes stored balances and interest from the command line, either for the one student named
 * by --student or for the students the batch balance console runs over. run picks the path.
 * recomputeOne checks that the student exists, runs BalanceEngine itself and times it, while
 * recomputeActive hands the work to BatchBalanceConsole and writes a line from its committed
 * callback. Both paths write their lines through writeFigures, so every line has the same keys,
 * and both turn failures into BatchFailure, which ends the program with code 1.
 */
#include "batch/BalanceCommand.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BatchBalanceConsole.h"
#include "accounts/BatchBalanceRun.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "core/Database.h"

#include <QElapsedTimer>

namespace BalanceCommand {

namespace {

// Shared by both paths, so one-student and whole-run lines carry the same keys in the same order.
void writeFigures(JsonLinesWriter &out, int studentId, Money saldo, Money odsetki)
{
    JsonLinesWriter::Line line;
    line.add("id", studentId).add("saldo", saldo).add("odsetki", odsetki);
    out.write(line);
}

void recomputeOne(BatchSession &session, int studentId)
{
    Database &database = session.database();
    // The existence check comes before the engine is built, so an unknown ID gives a refusal
    // naming that ID.
    if (database.scalar(QStringLiteral("select count(*) from studenci where ID = :id"),
                        {{QStringLiteral("id"), studentId}})
            .toInt()
        == 0)
        throw BatchFailure(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId));

    QElapsedTimer clock;
    clock.start();
    BalanceEngine engine(database);
    engine.setUserName(session.userName());
    BalanceEngine::Result result;
    // Any std::exception from the recompute is wrapped with the student's ID; left alone,
    // BatchProgram would report it only as an interrupted command.
    try {
        result = engine.recompute(studentId);
    } catch (const std::exception &failure) {
        throw BatchFailure(QStringLiteral("Nie udało się przeliczyć salda studenta %1: %2")
                               .arg(studentId)
                               .arg(QString::fromStdString(failure.what())));
    }
    // A recompute can return without saving; then no line is written and the computed figures are
    // not reported.
    if (!result.saved)
        throw BatchFailure(
            QStringLiteral("Nie udało się zapisać salda studenta %1; opis błędu jest w tabeli errorLog.").arg(studentId));
    writeFigures(session.out(), studentId, result.saldo, result.odsetki);

    // Built by hand with one processed student, so the closing message has the same form as the
    // whole run's summary.
    BatchBalanceRun::Summary summary;
    summary.processed = 1;
    summary.elapsedMs = clock.elapsed();
    session.message(summary.text());
}

void recomputeActive(BatchSession &session)
{
    BatchBalanceConsole console(session.database(), session.messageStream());
    console.setUserName(session.userName());
    JsonLinesWriter &out = session.out();
    // The callback holds the writer by reference; the writer belongs to the session, which
    // outlives console.run.
    console.setCommitted([&out](int studentId, const BalanceReplay::Figures &figures) {
        writeFigures(out, studentId, figures.saldo, figures.odsetki);
    });
    const BatchBalanceRun::Summary summary = console.run();
    // Failures do not stop the run: lines already written for committed students stay on the
    // output, and only the exit code and this message report the rest.
    if (summary.failures > 0)
        throw BatchFailure(QStringLiteral("Nie przeliczono salda %1 z %2 studentów; opis błędów jest w tabeli errorLog.")
                               .arg(summary.failures)
                               .arg(summary.processed));
}

} // namespace

void run(BatchSession &session, const BatchArguments &arguments)
{
    if (arguments.isSet(QStringLiteral("student")))
        recomputeOne(session, arguments.number(QStringLiteral("student")));
    else
        recomputeActive(session);
}

} // namespace BalanceCommand
