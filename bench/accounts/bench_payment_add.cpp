// Measures adding a payment as the account page does it once the number
// dialog is confirmed, on a copy of a database (the file given is left as it
// is): the payment with its document and charge links, the balance
// recomputed, the payments, arrears and charges lists rebuilt and the new
// payment's document line read. Each of N students with at least two unpaid
// charges pays its two earliest ones, numbered as the dialog proposes.
//
//   bench_payment_add --db FILE [--payments N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "accounts/AccountLists.h"
#include "accounts/PaymentEntry.h"
#include "core/Database.h"
#include "core/HolidayCalendar.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/PaymentDocuments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The student's two unpaid charges due first.
QList<int> twoEarliestUnpaid(Database &db, int studentId)
{
    SqlQuery query = db.prepare(QStringLiteral("select top 2 IDObciazenia from obciazenia where IDStudenta = :s "
                                               "and isnull(Zaplacone, 0) = 0 order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<int> ids;
    while (query.next())
        ids << query.toInt(0);
    return ids;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("payments"), QStringLiteral("Payments to add and time (default 30)."),
                      QStringLiteral("N"), QStringLiteral("30")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    const int payments = std::max(1, parser.value(QStringLiteral("payments")).toInt());

    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        std::vector<int> students;
        SqlQuery query = db->prepare(QStringLiteral(
            "select top (:n) o.IDStudenta from obciazenia o inner join studenci s on s.ID = o.IDStudenta "
            "where isnull(o.Zaplacone, 0) = 0 and isnull(s.rozliczone, 0) = 0 "
            "group by o.IDStudenta having count(*) >= 2 order by o.IDStudenta"));
        query.bind(QStringLiteral("n"), payments).execute();
        while (query.next())
            students.push_back(query.toInt(0));
        query.finish();

        const QString user = QStringLiteral("bench");
        const QDate today = QDate::currentDate();
        PaymentEntry entry(*db, user);
        DocumentNumbering numbering(*db, user);
        AccountLists lists(*db);
        PaymentDocuments documents(*db);
        const auto workingDay = [](const QDate &day) { return HolidayCalendar::instance().nextWorkingDay(day); };
        std::vector<double> times;
        for (int student : students) {
            PaymentEntry::NewPayment payment;
            payment.studentId = student;
            payment.chargeIds = twoEarliestUnpaid(*db, student);
            payment.date = today;
            payment.number = numbering.proposal(DocumentKind::Invoice, today.addDays(1));

            QElapsedTimer clock;
            clock.start();
            const int paymentId = entry.add(payment);
            lists.payments(student);
            lists.arrears(student, today, workingDay);
            lists.charges(student);
            documents.documentLine(paymentId);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("payments.added %zu\n", times.size());
        if (!times.empty())
            BenchFigures::reportTimes("payments.add_ms", times);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
