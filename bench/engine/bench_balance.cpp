// Measures the unattended balance run over every student of an existing
// database and single recomputes of one account. The database is changed:
// every active student's balance is written back.
//
//   bench_balance --db FILE [--single N]

#include "../BenchDatabase.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BatchBalanceRun.h"
#include "core/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file."));
    parser.addOption({QStringLiteral("single"), QStringLiteral("Single recomputes to time (default 200)."),
                      QStringLiteral("N"), QStringLiteral("200")});
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    if (file.isEmpty())
        return 2;
    const int singles = std::max(1, parser.value(QStringLiteral("single")).toInt());

    try {
        auto database = Database::openSqlite(file);

        BalanceEngine engine(*database);
        BatchBalanceRun batch(*database, engine);
        const BatchBalanceRun::Summary summary = batch.run();
        std::fprintf(stderr, "%s\n", summary.text().toUtf8().constData());
        const double seconds = std::max<qint64>(summary.elapsedMs, 1) / 1000.0;
        std::printf("balance.batch_students_per_second %.0f\n", summary.processed / seconds);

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
        std::sort(times.begin(), times.end());
        std::printf("balance.single_recompute_ms %.3f\n", times.at(times.size() / 2));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
