// Measures the list "Wystawione faktury" on a copy of a database (the file
// given is left as it is, since listing stores the documents' cached texts):
// the accounting documents and pro-forma invoices of the year with the most
// documents, first while the texts are filled, then once they are.
//
//   bench_issued_documents --db FILE

#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "invoicing/IssuedDocuments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

// Milliseconds to list both tabs of the year; the number of accounting documents.
qint64 listYear(IssuedDocuments &documents, int year, qsizetype &listed)
{
    QElapsedTimer clock;
    clock.start();
    const auto accounting = documents.accountingDocuments(QDate(year, 1, 1), QDate(year, 12, 31), false);
    documents.proFormaInvoices(QDate(year, 1, 1), QDate(year, 12, 31), false);
    listed = accounting.rows.size();
    return clock.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("db"), QStringLiteral("The database file (copied first)."), QStringLiteral("FILE")});
    parser.process(app);
    const QString source = parser.value(QStringLiteral("db"));
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        std::fprintf(stderr, "--db must name an existing database file\n");
        return 2;
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("invoices.db"));
    if (!QFile::copy(source, file)) {
        std::fprintf(stderr, "cannot copy the database\n");
        return 1;
    }
    try {
        auto db = Database::openSqlite(file);
        EmbeddedSchema::ensureMain(*db);
        const int year = db->scalar(QStringLiteral("select top 1 year(data) from faktury group by year(data) "
                                                   "order by count(*) desc"))
                             .toInt();
        IssuedDocuments documents(*db);
        qsizetype listed = 0;
        const qint64 first = listYear(documents, year, listed);
        const qint64 filled = listYear(documents, year, listed);
        std::printf("invoices.list_year %d\n", year);
        std::printf("invoices.list_year_documents %lld\n", static_cast<long long>(listed));
        std::printf("invoices.list_year_first_ms %lld\n", static_cast<long long>(first));
        std::printf("invoices.list_year_ms %lld\n", static_cast<long long>(filled));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
