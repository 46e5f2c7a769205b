// Measures "Wprowdź do bazy" of a large statement on a copy of a database
// (the file given is left as it is): a statement of N transfers written by
// the demo statement generator is analysed as "Wczytaj" does, the transfers
// no student was found for are parked, and the statement is posted in one
// transaction with the balances of the students paid for recomputed. The
// figure is the posting alone, balances included.
//
//   ORVENDA_HOME=<the folder of the holiday files> bench_statement_post --db FILE [--transfers N]

#include "../BenchDatabase.h"

#include "StatementFileGenerator.h"
#include "banking/StatementAnalysis.h"
#include "banking/StatementFile.h"
#include "banking/StatementPosting.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("transfers"), QStringLiteral("Transfers of the statement (default 5000)."),
                      QStringLiteral("N"), QStringLiteral("5000")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    const int transfers = std::max(1, parser.value(QStringLiteral("transfers")).toInt());

    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        StatementFileGenerator::Options options;
        options.transfers = transfers;
        const StatementFile file = StatementFile::fromText(StatementFileGenerator(options).generate(*db));
        const QString user = QStringLiteral("bench");
        StatementAnalysis::Result analysis = StatementAnalysis(*db, user).analyse(file, true);
        int parked = 0;
        for (StatementRecord &record : analysis.records) {
            if (!record.readyToPost()) {
                record.studentId = StatementRecord::waitingRoom;
                ++parked;
            }
        }

        QElapsedTimer clock;
        clock.start();
        const StatementPosting::Result result = StatementPosting(*db, user).post(
            analysis.statementDate, analysis.records, analysis.nextInvoiceNumber);
        const qint64 elapsed = clock.elapsed();

        std::printf("statement_post.payments %lld\n", static_cast<long long>(result.payments.size()));
        std::printf("statement_post.parked %d\n", parked);
        std::printf("statement_post.balance_failures %lld\n", static_cast<long long>(result.balanceFailures.size()));
        std::printf("statement_post_%d_ms %lld\n", transfers, static_cast<long long>(elapsed));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
