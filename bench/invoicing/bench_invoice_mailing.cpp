// Measures the unattended run of -Saldo with mailing, on a copy of a database
// (the file given is left as it is): every active student recomputed, and N
// pending invoices of active students mailed over one connection to a local
// stand-in submission server (STARTTLS, login), as the program's own run
// does it. The stand-in needs python3-aiosmtpd and openssl.
//
//   bench_invoice_mailing --db FILE [--invoices N]

#include "../BenchDatabase.h"

#include "accounts/BatchBalanceConsole.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "core/SqlQuery.h"
#include "invoicing/MailSettings.h"
#include "invoicing/SmtpSender.h"
#include "invoicing/render/InvoiceMailing.h"
#include "support/SmtpStandIn.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString account = QStringLiteral("kwestura@uczelnia.example");
const QString password = QStringLiteral("bench-haslo");

// N invoices of active students become the only pending ones; their students get an address.
int markPending(Database &db, int invoices)
{
    // Every payment is first marked as needing no invoice and already sent, so only the ones
    // chosen below are pending.
    db.execute(QStringLiteral("update wplaty set NeedInv = 0, InvSend = 1"));
    QList<int> payments;
    // Up to n of the latest payments by IDW with an invoice whose status is null or empty, of
    // active students.
    SqlQuery query = db.prepare(QStringLiteral(
        "select top (:n) w.IDW from wplaty w inner join faktury f on f.IDWplaty = w.IDW "
        "inner join studenci s on s.ID = w.IDStudenta where s.status = 0 and isnull(f.status, '') = '' "
        "order by w.IDW desc"));
    query.bind(QStringLiteral("n"), invoices).execute();
    while (query.next())
        payments.append(query.toInt(0));
    // The read statement is finished before the same table is updated below.
    query.finish();
    for (const int idw : payments) {
        db.execute(QStringLiteral("update wplaty set NeedInv = 1, InvSend = 0 where IDW = :w"),
                   {{QStringLiteral("w"), idw}});
        db.execute(QStringLiteral("update studenci set [E-mail] = 'student' + cast(ID as varchar(10)) + "
                                  "'@poczta.example' where ID = (select IDStudenta from wplaty where IDW = :w)"),
                   {{QStringLiteral("w"), idw}});
    }
    // The count found, which is fewer than asked for when too few invoices qualify.
    return int(payments.size());
}

void configure(const SmtpStandIn &server)
{
    const auto store = SettingsStore::open();
    store->setValue(QStringLiteral("Poczta/Host"), QStringLiteral("localhost"));
    store->setValue(QStringLiteral("Poczta/Port"), QString::number(server.port()));
    store->setValue(QStringLiteral("Poczta/Account"), account);
    // The password is stored encoded by SettingsText, as the mail settings hold it.
    store->setValue(QStringLiteral("Poczta/Password"), SettingsText::encode(password));
    store->setValue(QStringLiteral("Poczta/CaFile"), server.certificateFile());
    store->setValue(QStringLiteral("Poczta/DisplayName"), QStringLiteral("Akademia Demonstracyjna"));
    store->setValue(QStringLiteral("Poczta/ReplyToInvoices"), QStringLiteral("ksiegowosc@uczelnia.example"));
    store->setValue(QStringLiteral("Poczta/Signature"), QStringLiteral("Kwestura\nAkademia Demonstracyjna"));
    store->setValue(QStringLiteral("Sprzedawca/Nazwa"), QStringLiteral("Akademia Demonstracyjna"));
    store->setValue(QStringLiteral("Sprzedawca/MiejsceWystawienia"), QStringLiteral("Veltrana"));
    // The values are committed before MailSettings::read is called in main.
    SettingsStore::commit(*store);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already set in the environment is kept; otherwise offscreen lets the GUI
    // application start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("invoices"), QStringLiteral("Pending invoices to mail (default 1000)."),
                      QStringLiteral("N"), QStringLiteral("1000")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    const int wanted = std::max(1, parser.value(QStringLiteral("invoices")).toInt());

    // The folder holds both the database copy and, through ORVENDA_HOME, the settings of this run.
    QTemporaryDir folder;
    // The mail and seller settings of this run only.
    qputenv("ORVENDA_HOME", folder.path().toLocal8Bit());
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        const int pending = markPending(*db, wanted);
        // The server is started before configure, which needs its port and certificate file.
        SmtpStandIn server(account, password);
        configure(server);

        // The sender is built after configure, so it reads the settings just committed.
        SmtpSender sender(MailSettings::read());
        InvoiceMailing mailing(*db, QStringLiteral("bench"), sender);
        int sent = 0;
        BatchBalanceConsole console(*db);
        // After each student is recomputed, that student's pending invoices are mailed and each
        // outcome marked sent is counted.
        console.setAfterRecompute([&](Database &, int studentId) {
            for (const InvoiceMailing::Outcome &outcome : mailing.sendPending(studentId, QDateTime::currentDateTime()))
                sent += outcome.sent ? 1 : 0;
        });
        QElapsedTimer timer;
        timer.start();
        // The figure covers the recompute of every active student together with all the mailing.
        console.run();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const qsizetype received = server.received().size();
        // Both the sender's count and the server's received count must equal the number marked
        // pending; otherwise no figure is printed and the exit code is 1.
        if (sent != pending || received != pending) {
            std::fprintf(stderr, "%d pending, %d sent, %lld received\n", pending, sent,
                         static_cast<long long>(received));
            return 1;
        }
        // The figure's name holds the count, e.g. unattended_run_mailing_1000_invoices_s for 1000
        // invoices.
        std::printf("unattended_run_mailing_%d_invoices_s %.2f\n", pending, seconds);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
