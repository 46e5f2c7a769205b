// bench_database --db FILE
// Opening a database and reading the student register, and a full scan of
// charges and payments through our database layer compared with the sqlite3
// command-line tool on the same file. Prints one "name value" line per figure.

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The best of a few runs, in milliseconds: the figure least disturbed by the
// rest of the machine.
double bestMilliseconds(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Reads every column of every row, as a window or report would.
qint64 readAll(Database &database, const QString &sql)
{
    SqlQuery query = database.prepare(sql);
    query.execute();
    const int columns = query.columnCount();
    qint64 cells = 0;
    while (query.next())
        for (int column = 0; column < columns; ++column)
            cells += query.value(column).isNull() ? 0 : 1;
    return cells;
}

void print(const char *name, double value, const char *unit)
{
    std::printf("%-40s %12.2f %s\n", name, value, unit);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("FILE")});
    parser.process(app);
    const QString file = parser.value(QStringLiteral("db"));
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: bench_database --db FILE\n");
        return 2;
    }

    std::unique_ptr<Database> database;
    const double openMs = bestMilliseconds(1, [&] { database = Database::openSqlite(file); });
    print("database.open_ms", openMs, "ms");
    const double registerAllMs = bestMilliseconds(3, [&] {
        readAll(*database, QStringLiteral("select * from studenci with (nolock)"));
    });
    print("database.read_register_all_columns_ms", registerAllMs, "ms");
    const double registerListMs = bestMilliseconds(3, [&] {
        readAll(*database, QStringLiteral("select ID, Nazwisko, Imie, NumerAlbumu, status, [Plan], Specjalnosc "
                                          "from studenci with (nolock) order by Nazwisko, Imie"));
    });
    print("database.read_register_list_columns_ms", registerListMs, "ms");

    const QString scan = QStringLiteral("select * from obciazenia; select * from wplaty;");
    const double layerMs = bestMilliseconds(3, [&] {
        readAll(*database, QStringLiteral("select * from obciazenia"));
        readAll(*database, QStringLiteral("select * from wplaty"));
    });
    print("database.scan_charges_payments_layer_ms", layerMs, "ms");

    const double cliMs = bestMilliseconds(3, [&] {
        QProcess sqlite;
        sqlite.setStandardOutputFile(QProcess::nullDevice());
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-readonly"), file, scan});
        sqlite.waitForFinished(-1);
    });
    print("database.scan_charges_payments_sqlite3_ms", cliMs, "ms");
    print("database.scan_layer_to_sqlite3_ratio", layerMs / cliMs, "x");
    return 0;
}
