// Times "Sprawdź" of the diagnostics page for the year with the most invoices
// (the median of five runs). The database is only read.
//
//   bench_numbering --db FILE

#include "../BenchDatabase.h"

#include "core/Database.h"
#include "invoicing/DocumentKind.h"
#include "invoicing/NumberingDiagnostics.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Nothing is copied: the benchmark opens the given file itself and only reads from it, unlike the
// benchmarks that work on a copy.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file."));
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    if (file.isEmpty())
        return 2;
    try {
        auto db = Database::openSqlite(file);
        // The year is the one with the most invoice-kind rows joined to their payments, grouped by
        // the year of the payment date (datazaplaty), not by the invoice's own date.
        const int year = db->scalar(QStringLiteral("select top 1 year(datazaplaty) from faktury inner join wplaty "
                                                   "on wplaty.idw=faktury.idwplaty where ")
                                    + DocumentKinds::condition(DocumentKind::Invoice)
                                    + QStringLiteral(" group by year(datazaplaty) order by count(*) desc"))
                             .toInt();
        NumberingDiagnostics diagnostics(*db);
        std::vector<double> times;
        // The report is declared outside the loop so that the last run's result is still there to
        // print after timing.
        NumberingDiagnostics::Report report;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock;
            clock.start();
            report = diagnostics.check(year, DocumentKind::Invoice);
            // nsecsElapsed gives fractional milliseconds, e.g. 1 234 567 ns becomes 1.234567 ms,
            // printed as 1.2.
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("numbering.check_year %d\n", year);
        std::printf("numbering.check_year_largest %d\n", report.largest);
        // After sorting, index size()/2 is the median: with five runs it is times[2], the third
        // fastest.
        std::printf("numbering.check_year_ms %.1f\n", times.at(times.size() / 2));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
