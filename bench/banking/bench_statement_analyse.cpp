// Times the analysis of a bank statement ("Wczytaj"): the students named by
// the transfers and the charges they pay, with the writes the analysis makes
// (register row, untitled charges, splits). The statement comes from the demo
// statement generator; the database is a copy of the one given.
//
//   bench_statement_analyse --db FILE [--transfers N]

#include "../BenchDatabase.h"

#include "StatementFileGenerator.h"

#include "banking/StatementAnalysis.h"
#include "banking/StatementFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied, never changed)."));
    parser.addOption({QStringLiteral("transfers"), QStringLiteral("Transfers in the statement."), QStringLiteral("N"),
                      QStringLiteral("5000")});
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    const int transfers = parser.value(QStringLiteral("transfers")).toInt();
    if (file.isEmpty() || transfers < 1)
        return 2;
    try {
        QTemporaryDir folder;
        auto db = BenchDatabase::openCopy(file, folder);
        StatementFileGenerator::Options options;
        options.transfers = transfers;
        const StatementFile statement = StatementFile::fromText(StatementFileGenerator(options).generate(*db));

        QElapsedTimer clock;
        clock.start();
        const StatementAnalysis::Result result =
            StatementAnalysis(*db, QStringLiteral("bench")).analyse(statement, true);
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;

        int assigned = 0;
        for (const StatementRecord &record : result.records)
            assigned += record.readyToPost() ? 1 : 0;
        std::printf("statement_analyse_transfers %lld\n", static_cast<long long>(result.records.size()));
        std::printf("statement_analyse_assigned %d\n", assigned);
        std::printf("statement_analyse_%d_ms %.1f\n", transfers, elapsed);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
