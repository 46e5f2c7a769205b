// orvenda-demo-statement --db FILE --out CSV [--transfers N] [--seed S] [--date YYYY-MM-DD]
// Writes a bank statement file for a demo database.

#include "StatementFileGenerator.h"

#include "core/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Exit status is 2 for a bad or missing option, 1 when reading the database, generating or writing
// fails, and 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a bank statement CSV for an Orvenda demo database."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("db"), QStringLiteral("Demo database file."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Statement file to write."), QStringLiteral("CSV")});
    parser.addOption({QStringLiteral("transfers"), QStringLiteral("Number of transfers."), QStringLiteral("N"), QStringLiteral("200")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("S"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("date"), QStringLiteral("Booking date (YYYY-MM-DD)."), QStringLiteral("DATE")});
    parser.process(app);

    StatementFileGenerator::Options options;
    bool ok = false;
    options.transfers = parser.value(QStringLiteral("transfers")).toInt(&ok);
    if (!ok || options.transfers < 1) {
        std::fprintf(stderr, "--transfers must be a positive number\n");
        return 2;
    }
    // ok is not checked here. --transfers has already passed, so ok now reflects only the seed
    // parse, which the combined usage check below tests.
    options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    // Without --date the booking day stays today's date. A --date that does not parse gives an
    // invalid date and ends with the usage message.
    if (parser.isSet(QStringLiteral("date")))
        options.bookedOn = QDate::fromString(parser.value(QStringLiteral("date")), Qt::ISODate);
    if (!ok || !options.bookedOn.isValid() || parser.value(QStringLiteral("db")).isEmpty()
        || parser.value(QStringLiteral("out")).isEmpty()) {
        std::fprintf(stderr, "usage: orvenda-demo-statement --db FILE --out CSV [--transfers N] [--seed S] [--date YYYY-MM-DD]\n");
        return 2;
    }
    try {
        // The output file is opened only after generation succeeds, so a database failure leaves
        // an existing CSV untouched; Truncate then replaces its whole contents.
        auto database = Database::openSqlite(parser.value(QStringLiteral("db")));
        const QString text = StatementFileGenerator(options).generate(*database);
        QFile file(parser.value(QStringLiteral("out")));
        // The text is written as UTF-8.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
