#include "app/Startup.h"
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/SqlQuery.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Startup, OnlySaveEndsBeforeAnyLoginOrDatabaseAccess)
{
    for (const QStringList &arguments : {QStringList{"orvenda", "-OnlySave"}, QStringList{"orvenda", "/noupdate", "-onlysave"}}) {
        TempHome home;
        EXPECT_EQ(Startup(CommandLine(arguments), Startup::Options()).run(), 0);
        EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            << "nothing was read or written: " << QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).join(' ').toStdString();
    }
}

// Fails the test and closes any modal window: the unattended run must never ask anything.
class NoDialogWatch
{
public:
    NoDialogWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_sawDialog = true;
                modal->close();
            }
        });
        m_timer.start(50);
    }
    bool sawDialog() const { return m_sawDialog; }

private:
    QTimer m_timer;
    bool m_sawDialog = false;
};

TEST(Startup, SaldoRecomputesEveryActiveStudentWithoutLoginAndEnds)
{
    TempHome home;
    {
        auto database = Database::openSqlite(home.filePath("vTarrowPO.db"));
        EmbeddedSchema::ensureMain(*database);
        database->execute("insert into studenci (ID, Nazwisko, status) values (1, 'Aktywny', 0), (2, 'Absolwent', 3), "
                          "(3, 'Bez wpłat', 0)");
        database->execute("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Dodano, Zaplacone, lcid) "
                          "values (1, 500, 'Czesne za 10', :d, 1, 0, 1045), (2, 300, 'Czesne za 10', :d, 1, 0, 1045)",
                          {{"d", QDate(2026, 10, 10)}});
        database->execute("insert into wplaty (IDStudenta, Kwota, ZaCo, Data, DataZaplaty, lcid) "
                          "values (1, 200, 'Czesne za 10', :d, :d, 1045)",
                          {{"d", QDate(2026, 10, 5)}});
    }
    NoDialogWatch watch;
    Startup::Options options;
    options.batchDelayMs = 0;
    EXPECT_EQ(Startup(CommandLine({"orvenda", "/SALDO"}), options).run(), 0);
    EXPECT_FALSE(watch.sawDialog());

    auto database = Database::openSqlite(home.filePath("vTarrowPO.db"));
    SqlQuery students = database->prepare("select ID, Saldo, DataSalda from studenci order by ID");
    students.execute();
    ASSERT_TRUE(students.next());
    EXPECT_EQ(students.money(1), Money::fromWhole(-300));
    EXPECT_TRUE(students.dateTime(2).isValid());
    ASSERT_TRUE(students.next());
    EXPECT_TRUE(students.isNull(1)) << "a graduate is left alone";
    EXPECT_TRUE(students.isNull(2));
    ASSERT_TRUE(students.next());
    EXPECT_EQ(students.money(1), Money());
    EXPECT_TRUE(students.dateTime(2).isValid());
}

TEST(Startup, SaldoThatCannotOpenItsDatabaseEndsWithAFailureCode)
{
    TempHome home;
    TDBTarrow().SetDatabaseName(QStringLiteral("/proc/orvenda-brak/baza"));
    NoDialogWatch watch;
    Startup::Options options;
    options.batchDelayMs = 0;
    EXPECT_NE(Startup(CommandLine({"orvenda", "-saldo"}), options).run(), 0);
    EXPECT_FALSE(watch.sawDialog()) << "a nightly job reports on the error stream, not in a window";
}

} // namespace
