// orvenda-demo-data --students N --seed S --out FILE [--today YYYY-MM-DD]
// Creates an embedded demo database; holiday files go to the program folder
// ($ORVENDA_HOME, or the database file's folder when that is not set).

#include "DemoConsistencyCheck.h"
#include "DemoDataGenerator.h"

#include "core/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

// Exit status is 2 for a bad option, 1 when generation throws or the consistency check reports
// problems, and 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates an Orvenda demo database."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("students"), QStringLiteral("Number of students."), QStringLiteral("N"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("S"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Database file to create."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("today"), QStringLiteral("The day the data is made for (YYYY-MM-DD)."), QStringLiteral("DATE")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Run the consistency check afterwards.")});
    parser.process(app);

    DemoDataGenerator::Options options;
    bool ok = false;
    options.students = parser.value(QStringLiteral("students")).toInt(&ok);
    if (!ok || options.students < 1) {
        std::fprintf(stderr, "--students must be a positive number\n");
        return 2;
    }
    options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "--seed must be a number\n");
        return 2;
    }
    // Without --today, options.today keeps the default from DemoDataGenerator::Options.
    if (parser.isSet(QStringLiteral("today"))) {
        options.today = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
        if (!options.today.isValid()) {
            std::fprintf(stderr, "--today must be a date YYYY-MM-DD\n");
            return 2;
        }
    }
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        std::fprintf(stderr, "--out FILE is required\n");
        return 2;
    }
    // This runs before generate so it covers the files written during generation. absolutePath
    // resolves a relative --out against the current directory.
    if (!qEnvironmentVariableIsSet("ORVENDA_HOME"))
        qputenv("ORVENDA_HOME", QFileInfo(out).absolutePath().toLocal8Bit());

    try {
        QElapsedTimer timer;
        timer.start();
        // Progress goes to stderr, and each update starts with a carriage return so it overwrites
        // the same line. The newline afterwards ends that line, and stdout receives only the
        // summary and the check output.
        const auto summary = DemoDataGenerator(options).generate(out, [](int done, int total) {
            std::fprintf(stderr, "\r%d / %d students", done, total);
        });
        std::fprintf(stderr, "\n");
        std::printf("%d students, %lld charges, %lld payments in %.1f s\n", summary.students,
                    static_cast<long long>(summary.charges), static_cast<long long>(summary.payments),
                    timer.elapsed() / 1000.0);
        if (parser.isSet(QStringLiteral("check"))) {
            // The check opens the finished file anew, after generation has returned.
            auto database = Database::openSqlite(out);
            const QStringList problems = DemoConsistencyCheck::problems(*database);
            for (const QString &problem : problems)
                std::printf("%s\n", qPrintable(problem));
            if (!problems.isEmpty())
                return 1;
            std::printf("consistent\n");
        }
    } catch (const std::exception &failure) {
        // The leading newline ends a progress line that may still be open.
        std::fprintf(stderr, "\n%s\n", failure.what());
        return 1;
    }
    return 0;
}
