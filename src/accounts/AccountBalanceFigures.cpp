/*
 * Reads a student's balance inputs with two or three queries. The first is the lcid of the
 * earliest charge, ordered by due date and then charge id. Only when no charge exists is the lcid
 * of the earliest payment read, ordered by date and zaco. The last is the sum of the payment
 * amounts.
 */
#include "accounts/AccountBalanceFigures.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// The lcid of the first row a statement returns; nothing without rows.
std::optional<QVariant> firstLcid(Database &database, const QString &sql, int studentId)
{
    SqlQuery query = database.prepare(sql);
    query.bind(QStringLiteral("s"), studentId).execute();
    if (!query.next())
        return std::nullopt;
    return query.value(0);
}

} // namespace

AccountBalanceFigures AccountBalanceFigures::read(Database &database, int studentId)
{
    AccountBalanceFigures figures;
    figures.firstChargeLcid = firstLcid(
        database,
        QStringLiteral("select top 1 lcid from obciazenia where IDStudenta = :s order by DataWymagalnosci, IDObciazenia"),
        studentId);
    // The payment query runs only when the optional is empty: a charge row whose lcid is null
    // still counts as present.
    if (!figures.firstChargeLcid)
        figures.firstPaymentLcid = firstLcid(
            database, QStringLiteral("select top 1 lcid from wplaty where IDStudenta = :s order by data, zaco"), studentId);
    figures.paidSum = database.scalar(QStringLiteral("select sum(Kwota) from wplaty where IDStudenta = :s"),
                                      {{QStringLiteral("s"), studentId}});
    return figures;
}
