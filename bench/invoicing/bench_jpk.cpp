// Measures "Zapisz JPK" for a whole year: the year with the most payments
// read from a copy of a database (the file given is left as it is), its
// JPK_VAT(3) file written and saved. Each run is timed from the reading of
// the rows to the saved file; the reading, the writing of the file in memory
// and its saving are also given apart. Beside the time on the clock, the
// processor time of the run is given: on a shared machine it varies less.
//
//   bench_jpk --db FILE [--runs N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "core/Database.h"
#include "invoicing/JpkVatWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("runs"), QStringLiteral("How many times the year is exported (3)."),
                      QStringLiteral("N"), QStringLiteral("3")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        const int year = db->scalar(QStringLiteral("select top 1 year(Data) from wplaty group by year(Data) "
                                                   "order by count(*) desc"))
                             .toInt();
        const QDate from(year, 1, 1);
        const QDate to(year, 12, 31);
        const JpkVatSettings taxpayer{QStringLiteral("5250000000"), QStringLiteral("Akademia Demonstracyjna"),
                                      QString(), QStringLiteral("Orvenda")};
        const QString path = folder.filePath(QStringLiteral("jpk.xml"));

        std::vector<double> total;
        std::vector<double> processor;
        std::vector<double> reading;
        std::vector<double> writing;
        std::vector<double> saving;
        qsizetype rows = 0;
        qsizetype bytes = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            const std::clock_t started = std::clock();
            const JpkVatWriter writer(taxpayer, from, to);
            const QList<JpkVatRow> sales = JpkVatRows(*db).read(from, to);
            const qint64 read = clock.elapsed();
            const QByteArray document = writer.document(sales, QDateTime::currentDateTimeUtc());
            const qint64 written = clock.elapsed();
            JpkVatWriter::save(path, document);
            const qint64 all = clock.elapsed();
            total.push_back(double(all));
            processor.push_back(double(std::clock() - started) * 1000.0 / CLOCKS_PER_SEC);
            reading.push_back(double(read));
            writing.push_back(double(written - read));
            saving.push_back(double(all - written));
            rows = sales.size();
            bytes = document.size();
        }
        std::printf("jpk.year %d\n", year);
        std::printf("jpk.rows %lld\n", static_cast<long long>(rows));
        std::printf("jpk.file_bytes %lld\n", static_cast<long long>(bytes));
        BenchFigures::reportTimes("jpk.year_ms", total);
        BenchFigures::reportTimes("jpk.year_cpu_ms", processor);
        BenchFigures::reportTimes("jpk.read_ms", reading);
        BenchFigures::reportTimes("jpk.write_ms", writing);
        BenchFigures::reportTimes("jpk.save_ms", saving);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
