// Measures the print command's automatic mode as mailing runs it, on a copy
// of a database (the file given is left as it is): for N payments with an
// invoice, the document read, laid out and written as a PDF file. The first
// document is written once before timing, as the program's first mail warms
// the fonts once for the whole run.
//
//   bench_invoice_pdf --db FILE [--documents N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "core/SqlQuery.h"
#include "invoicing/render/InvoicePdf.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("documents"), QStringLiteral("Documents to write and time (default 50)."),
                      QStringLiteral("N"), QStringLiteral("50")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    const int documents = std::max(1, parser.value(QStringLiteral("documents")).toInt());

    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        std::vector<int> payments;
        SqlQuery query = db->prepare(QStringLiteral(
            "select top (:n) w.IDW from wplaty w inner join faktury f on f.IDWplaty = w.IDW "
            "where isnull(f.status, '') = '' order by w.IDW desc"));
        query.bind(QStringLiteral("n"), documents + 1).execute();
        while (query.next())
            payments.push_back(query.toInt(0));
        query.finish();
        if (payments.size() < 2) {
            std::fprintf(stderr, "the database has too few invoices\n");
            return 1;
        }

        SellerSettings seller;
        seller.name = QStringLiteral("Akademia Demonstracyjna");
        seller.placeOfIssue = QStringLiteral("Veltrana");
        seller.registration = QStringLiteral("Uczelnia wpisana do ewidencji pod numerem 0.");
        InvoicePrinting printing(*db, seller, QStringLiteral("bench"));
        const QString path = folder.filePath(QStringLiteral("faktura.pdf"));
        InvoicePdf::write(printing, payments.front(), InvoicePrinting::Document::Invoice, path,
                          QDateTime::currentDateTime());
        std::vector<double> times;
        for (size_t i = 1; i < payments.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            InvoicePdf::write(printing, payments[i], InvoicePrinting::Document::Invoice, path,
                              QDateTime::currentDateTime());
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        BenchFigures::reportTimes("invoice_pdf_ms", times);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
