// Measures the unattended balance run over every student of a copy of an
// existing database against one raw scan, by the sqlite3 program, of the
// charges and payments the run reads, and against the same program writing
// the results' columns; counts the statements the run executes,
// beside those of recomputing the same students one by one; and times single
// recomputes of one account as the account page does them.
//
//   bench_balance --db FILE [--runs N] [--single N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BalanceRows.h"
#include "accounts/BatchBalanceRun.h"
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "core/SqlValue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// The statements a connection executes, by their first word.
struct StatementCount
{
    qint64 reads = 0;
    qint64 writes = 0;
    qint64 commits = 0;

    static int onStatement(unsigned, void *context, void *statement, void *)
    {
        auto *count = static_cast<StatementCount *>(context);
        const QByteArray text = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))).trimmed().toLower();
        if (text.startsWith("select"))
            ++count->reads;
        else if (text.startsWith("update") || text.startsWith("insert") || text.startsWith("delete"))
            ++count->writes;
        else if (text.startsWith("commit"))
            ++count->commits;
        return 0;
    }

    static sqlite3 *connectionOf(Database &database)
    {
        return *static_cast<sqlite3 *const *>(database.connection().driver()->handle().constData());
    }
    void watch(Database &database)
    {
        sqlite3_trace_v2(connectionOf(database), SQLITE_TRACE_STMT, &StatementCount::onStatement, this);
    }
    static void stopWatching(Database &database) { sqlite3_trace_v2(connectionOf(database), 0, nullptr, nullptr); }
};

double sqliteSeconds(const QStringList &arguments)
{
    QProcess sqlite;
    sqlite.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    sqlite.start(QStringLiteral("sqlite3"), arguments);
    if (!sqlite.waitForFinished(-1) || sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0)
        throw std::runtime_error("sqlite3 failed: " + sqlite.readAllStandardError().toStdString());
    return clock.nsecsElapsed() / 1e9;
}

// The charges and payments of all active students, as the run reads them
// block by block, in one go through the sqlite3 program: the time of the scan.
double rawScanSeconds(Database &database, const QString &file)
{
    QString statements;
    for (const BalanceRows::Kind *kind : {&BalanceRows::charges, &BalanceRows::payments}) {
        statements += database.dialectText(QStringLiteral("select s.ID, %1 from studenci s join %2 on %3 = s.ID "
                                                          "where s.status = 0 and %4 order by s.ID, %5")
                                               .arg(kind->columns, kind->table, kind->student, kind->condition,
                                                    kind->order))
            + u';';
    }
    return sqliteSeconds({QStringLiteral("-readonly"), file, statements});
}

// The three columns the run writes, written to every active student in one
// transaction by the sqlite3 program with the connection settings of the
// program: the least any run writing its results can cost.
double rawWriteSeconds(const QString &file, const QDateTime &now)
{
    const QString statements =
        QStringLiteral("pragma synchronous=normal; pragma mmap_size=268435456; begin; "
                       "update studenci set Saldo = Saldo, odsetki = odsetki, DataSalda = '%1' where status = 0; "
                       "commit;")
            .arg(SqlValue::canonicalText(now));
    return sqliteSeconds({file, statements});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file."));
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Batch runs and raw scans to time (default 3)."),
                      QStringLiteral("N"), QStringLiteral("3")});
    parser.addOption({QStringLiteral("single"), QStringLiteral("Single recomputes to time (default 200)."),
                      QStringLiteral("N"), QStringLiteral("200")});
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    if (file.isEmpty())
        return 2;
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const int singles = std::max(1, parser.value(QStringLiteral("single")).toInt());

    QTemporaryDir folder;
    try {
        auto database = BenchDatabase::openCopy(file, folder);
        const QString copy = database->connection().databaseName();

        std::vector<double> batchTimes;
        std::vector<double> scanTimes;
        std::vector<double> writeTimes;
        StatementCount count;
        BatchBalanceRun::Summary summary;
        for (int run = 0; run < runs; ++run) {
            scanTimes.push_back(rawScanSeconds(*database, copy));
            count = StatementCount();
            count.watch(*database);
            QElapsedTimer clock;
            clock.start();
            BatchBalanceRun batch(*database);
            summary = batch.run();
            batchTimes.push_back(clock.nsecsElapsed() / 1e9);
            StatementCount::stopWatching(*database);
        }
        std::fprintf(stderr, "%s\n", summary.text().toUtf8().constData());
        {
            // On a copy of its own, so that its write-ahead log slows no other measure.
            const QString writeCopy = folder.filePath(QStringLiteral("raw-write.db"));
            if (!QFile::copy(file, writeCopy))
                throw std::runtime_error("cannot copy the database");
            for (int run = 0; run < runs; ++run)
                writeTimes.push_back(rawWriteSeconds(writeCopy, QDateTime::currentDateTime()));
        }
        const double batchSeconds = BenchFigures::percentile(batchTimes, 0.5);
        const double scanSeconds = BenchFigures::percentile(scanTimes, 0.5);
        std::printf("balance.batch_students %d\n", summary.processed);
        std::printf("balance.batch_seconds %.3f\n", batchSeconds);
        std::printf("balance.batch_students_per_second %.0f\n", summary.processed / batchSeconds);
        std::printf("balance.raw_scan_seconds %.3f\n", scanSeconds);
        std::printf("balance.batch_to_raw_scan %.2f\n", batchSeconds / scanSeconds);
        // The run cannot be quicker than reading its rows and writing its results.
        const double writeSeconds = BenchFigures::percentile(writeTimes, 0.5);
        std::printf("balance.raw_write_seconds %.3f\n", writeSeconds);
        std::printf("balance.batch_to_raw_scan_and_write %.2f\n", batchSeconds / (scanSeconds + writeSeconds));
        std::printf("balance.batch_statements %lld (reads %lld + commits %lld)\n", count.reads + count.commits,
                    count.reads, count.commits);
        std::printf("balance.batch_updates %lld\n", count.writes);

        // The same students recomputed one by one, as the account page recomputes
        // an account: the statements grow with the students.
        {
            std::vector<int> active;
            SqlQuery list = database->prepare(QStringLiteral("select ID from studenci where status = 0 order by ID"));
            list.execute();
            while (list.next())
                active.push_back(list.toInt(0));
            StatementCount oneByOne;
            oneByOne.watch(*database);
            QElapsedTimer clock;
            clock.start();
            BalanceEngine engine(*database);
            for (const int studentId : active) {
                try {
                    engine.recompute(studentId);
                } catch (const std::exception &) {
                    // counted as the batch run counts it
                }
            }
            const double seconds = clock.nsecsElapsed() / 1e9;
            StatementCount::stopWatching(*database);
            std::printf("balance.one_by_one_seconds %.3f\n", seconds);
            std::printf("balance.one_by_one_statements %lld (reads %lld + writes %lld)\n",
                        oneByOne.reads + oneByOne.writes, oneByOne.reads, oneByOne.writes);
        }

        // One account recomputed as the account page does: a new engine each time,
        // so the rate table is read and the statements prepared every time.
        const int studentId = database
                                  ->scalar(QStringLiteral("select top 1 s.ID from studenci s where s.status = 0 "
                                                          "order by (select count(*) from obciazenia o "
                                                          "where o.IDStudenta = s.ID) desc"))
                                  .toInt();
        std::vector<double> times;
        times.reserve(singles);
        for (int i = 0; i < singles; ++i) {
            QElapsedTimer clock;
            clock.start();
            BalanceEngine single(*database);
            single.recompute(studentId);
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("balance.single_recompute_ms %.3f\n", BenchFigures::percentile(times, 0.5));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
