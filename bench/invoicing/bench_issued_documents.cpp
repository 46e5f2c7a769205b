// Measures the page "Wystawione faktury" on a copy of a database (the file
// given is left as it is, since listing stores the documents' cached texts):
// "Pokaż" for the year with the most documents until the page has painted,
// first while the texts are filled, then once they are.
//
//   bench_issued_documents --db FILE

#include "../BenchDatabase.h"

#include "core/Database.h"
#include "invoicing/ui/IssuedDocumentsPage.h"
#include "invoicing/ui/IssuedDocumentsTab.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

// Milliseconds from "Pokaż" until the page has painted.
qint64 showYear(IssuedDocumentsPage &page)
{
    QElapsedTimer clock;
    clock.start();
    page.showButton()->click();
    page.repaint();
    return clock.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;

    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        const int year = db->scalar(QStringLiteral("select top 1 year(data) from faktury group by year(data) "
                                                   "order by count(*) desc"))
                             .toInt();
        IssuedDocumentsPage page(*db);
        page.resize(1440, 900);
        page.show();
        page.fromDate()->setDate(QDate(year, 1, 1));
        page.toDate()->setDate(QDate(year, 12, 31));
        const qint64 first = showYear(page);
        const qint64 filled = showYear(page);
        std::printf("invoices.list_year %d\n", year);
        std::printf("invoices.list_year_documents %d\n", page.accountingTab()->grid()->model()->rowCount());
        std::printf("invoices.list_year_first_ms %lld\n", static_cast<long long>(first));
        std::printf("invoices.list_year_ms %lld\n", static_cast<long long>(filled));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
