/*
 * Runs the startup sequence with given command lines and checks that the unattended modes end by
 * themselves. -OnlySave ends before touching anything, and /SALDO recomputes balances and mails
 * pending invoices without a login or any dialog. Each test works in its own temporary home, seeds
 * a SQLite database and the settings store there, runs Startup, and reads the results back from
 * the same files. NoDialogWatch runs alongside to catch any modal window.
 */
#include "app/Startup.h"
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/SqlQuery.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "support/SmtpStandIn.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Startup, OnlySaveEndsBeforeAnyLoginOrDatabaseAccess)
{
    // The switch is matched whatever its case, and another switch before it does not stop it.
    for (const QStringList &arguments : {QStringList{"orvenda", "-OnlySave"}, QStringList{"orvenda", "/noupdate", "-onlysave"}}) {
        TempHome home;
        EXPECT_EQ(Startup(CommandLine(arguments), Startup::Options()).run(), 0);
        // An empty home shows that no settings or database file was even created.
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
        // Polls every 50 ms. Closing the dialog lets a run that opened one carry on instead of
        // hanging the test.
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
        // Student 2 has status 3, the case the checks call a graduate. Student 3 has no charges or
        // payments.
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
    // Zero delay keeps the batch from waiting between steps.
    options.batchDelayMs = 0;
    EXPECT_EQ(Startup(CommandLine({"orvenda", "/SALDO"}), options).run(), 0);
    EXPECT_FALSE(watch.sawDialog());

    auto database = Database::openSqlite(home.filePath("vTarrowPO.db"));
    SqlQuery students = database->prepare("select ID, Saldo, DataSalda from studenci order by ID");
    students.execute();
    ASSERT_TRUE(students.next());
    // 500 charged less 200 paid gives -300 for student 1.
    EXPECT_EQ(students.money(1), Money::fromWhole(-300));
    EXPECT_TRUE(students.dateTime(2).isValid());
    ASSERT_TRUE(students.next());
    EXPECT_TRUE(students.isNull(1)) << "a graduate is left alone";
    EXPECT_TRUE(students.isNull(2));
    ASSERT_TRUE(students.next());
    // A student with nothing booked gets a zero balance but still gets a balance date.
    EXPECT_EQ(students.money(1), Money());
    EXPECT_TRUE(students.dateTime(2).isValid());
}

// With a mail service set up, the run mails each active student's pending
// invoices as it goes, and only those.
TEST(Startup, SaldoMailsThePendingInvoicesOfActiveStudents)
{
    TempHome home;
    SmtpStandIn server(QStringLiteral("faktury@uczelnia.example.pl"), QStringLiteral("Tajne-haslo1"));
    {
        const std::unique_ptr<QSettings> store = SettingsStore::open();
        store->setValue(QStringLiteral("Poczta/Host"), QStringLiteral("localhost"));
        store->setValue(QStringLiteral("Poczta/Port"), QString::number(server.port()));
        store->setValue(QStringLiteral("Poczta/Account"), QStringLiteral("faktury@uczelnia.example.pl"));
        store->setValue(QStringLiteral("Poczta/Password"), SettingsText::encode(QStringLiteral("Tajne-haslo1")));
        store->setValue(QStringLiteral("Poczta/CaFile"), server.certificateFile());
        SettingsStore::commit(*store);
        auto database = Database::openSqlite(home.filePath("vTarrowPO.db"));
        EmbeddedSchema::ensureMain(*database);
        database->execute("insert into studenci (ID, Nazwisko, Imie, NumerAlbumu, status, [E-mail]) values "
                          "(1, 'Aktywna', 'Ewa', '101', 0, 'ewa@student.example.pl'), "
                          "(2, 'Absolwent', 'Jan', '102', 3, 'jan@student.example.pl')");
        for (int student : {1, 2}) {
            // IDW and the invoice's IDWplaty both take the student's id, so payment 1 belongs to
            // the active student and payment 2 to the status 3 student. Both need an invoice and
            // neither has been sent.
            database->execute("insert into wplaty (IDW, IDStudenta, Kwota, ZaCo, Data, DataZaplaty, lcid, Sposob, "
                              "NeedInv, InvSend) values (:s, :s, 500, 'Czesne za 10', :d, :d, 1045, 'Przelew', 1, 0)",
                              {{"s", student}, {"d", QDate(2026, 10, 5)}});
            database->execute("insert into faktury (IDWplaty, Numer, data) values (:s, :s, :d)",
                              {{"s", student}, {"d", QDate(2026, 10, 5)}});
        }
    }
    Startup::Options options;
    options.batchDelayMs = 0;
    EXPECT_EQ(Startup(CommandLine({"orvenda", "-Saldo"}), options).run(), 0);

    const QList<SmtpStandIn::Message> received = server.received();
    // Only the active student's invoice is mailed, and only that payment is marked as sent.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().recipients, QList<QByteArray>{"ewa@student.example.pl"});
    auto database = Database::openSqlite(home.filePath("vTarrowPO.db"));
    EXPECT_EQ(database->scalar("select InvSend from wplaty where IDW = 1").toInt(), 1);
    EXPECT_EQ(database->scalar("select InvSend from wplaty where IDW = 2").toInt(), 0) << "a graduate is left alone";
}

TEST(Startup, SaldoThatCannotOpenItsDatabaseEndsWithAFailureCode)
{
    TempHome home;
    // Points the database name at a path under /proc, which cannot be opened.
    TDBTarrow().SetDatabaseName(QStringLiteral("/proc/orvenda-brak/baza"));
    NoDialogWatch watch;
    Startup::Options options;
    options.batchDelayMs = 0;
    // Any non-zero code counts as failure, and the watch confirms no window was shown.
    EXPECT_NE(Startup(CommandLine({"orvenda", "-saldo"}), options).run(), 0);
    EXPECT_FALSE(watch.sawDialog()) << "a nightly job reports on the error stream, not in a window";
}

} // namespace
