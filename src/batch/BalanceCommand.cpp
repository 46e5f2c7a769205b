#include "batch/BalanceCommand.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BatchBalanceConsole.h"
#include "accounts/BatchBalanceRun.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QElapsedTimer>

namespace BalanceCommand {

namespace {

void writeStored(Database &database, JsonLinesWriter &out, int studentId)
{
    SqlQuery stored = database.prepare(QStringLiteral("select Saldo, odsetki from studenci where ID = :id"));
    stored.bind(QStringLiteral("id"), studentId).execute();
    if (!stored.next())
        throw BatchFailure(QStringLiteral("Student %1 zniknął z bazy w trakcie przeliczania.").arg(studentId));
    JsonLinesWriter::Line line;
    line.add("id", studentId).add("saldo", stored.money(0)).add("odsetki", stored.money(1));
    stored.finish();
    out.write(line);
}

void recomputeOne(BatchSession &session, int studentId)
{
    Database &database = session.database();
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
    try {
        result = engine.recompute(studentId);
    } catch (const std::exception &failure) {
        throw BatchFailure(QStringLiteral("Nie udało się przeliczyć salda studenta %1: %2")
                               .arg(studentId)
                               .arg(QString::fromStdString(failure.what())));
    }
    if (!result.saved)
        throw BatchFailure(
            QStringLiteral("Nie udało się zapisać salda studenta %1; opis błędu jest w tabeli errorLog.").arg(studentId));
    writeStored(database, session.out(), studentId);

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
    console.setAfterRecompute(
        [&out](Database &database, int studentId) { writeStored(database, out, studentId); });
    const BatchBalanceRun::Summary summary = console.run();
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
