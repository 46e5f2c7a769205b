/*
 * Collects readable descriptions of inconsistencies in the payment tables and only reads the
 * database. Five SQL checks each turn every returned row into one message through collect. A final
 * ordered scan then compares each payment's amount with the sum of the charges linked to it. The
 * checks run in a fixed order, so the messages come grouped by kind.
 */
#include "DemoConsistencyCheck.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace DemoConsistencyCheck {

namespace {

// Runs a query whose rows are each one problem, described by its columns.
void collect(Database &database, const QString &sql, const QString &description, QStringList &problems)
{
    // Each row's columns are joined with commas and put in place of the description's %1, so a row
    // with the columns 5 and 7 gives the description with "5, 7".
    SqlQuery query = database.prepare(sql);
    query.execute();
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.columnCount(); ++column)
            values << query.text(column);
        problems << description.arg(values.join(QStringLiteral(", ")));
    }
}

} // namespace

QStringList problems(Database &database)
{
    QStringList found;
    collect(database,
            QStringLiteral("select w.IDW from wplaty w where not exists "
                           "(select 1 from faktury f where f.IDWplaty = w.IDW)"),
            QStringLiteral("Wpłata bez dokumentu: %1"), found);
    collect(database,
            QStringLiteral("select f.IDFaktury from faktury f where not exists "
                           "(select 1 from wplaty w where w.IDW = f.IDWplaty)"),
            QStringLiteral("Dokument bez wpłaty: %1"), found);
    // Numbers may repeat across kinds and years. For statuses K and NK the year comes from the
    // document date, and for every other status (null folded to an empty string) it comes from the
    // payment date. Only duplicates within the same kind and year are reported, with their count.
    collect(database,
            QStringLiteral("select isnull(f.status, ''), case when f.status in ('K', 'NK') then year(f.data) "
                           "else year(w.DataZaplaty) end, f.Numer, count(*) "
                           "from faktury f inner join wplaty w on w.IDW = f.IDWplaty "
                           "group by isnull(f.status, ''), case when f.status in ('K', 'NK') then year(f.data) "
                           "else year(w.DataZaplaty) end, f.Numer having count(*) > 1"),
            QStringLiteral("Powtórzony numer dokumentu (rodzaj, rok, numer, ile): %1"), found);
    // The left join keeps charges whose payment row is absent, which show a null IDW. It also
    // catches charges settled by a payment of a different student.
    collect(database,
            QStringLiteral("select o.IDObciazenia from obciazenia o left join wplaty w on w.IDW = o.IDW "
                           "where o.Zaplacone = 1 and (w.IDW is null or w.IDStudenta <> o.IDStudenta)"),
            QStringLiteral("Zapłacone obciążenie bez wpłaty tego studenta: %1"), found);
    // The reverse case: a charge not marked paid (null counts as unpaid) that still carries a
    // non-zero payment link.
    collect(database,
            QStringLiteral("select IDObciazenia from obciazenia where isnull(Zaplacone, 0) = 0 and isnull(IDW, 0) <> 0"),
            QStringLiteral("Niezapłacone obciążenie przypisane do wpłaty: %1"), found);

    // Rows are ordered by payment so that all charges of one payment are adjacent. A payment with
    // no charges still yields one row, with a null charge amount.
    SqlQuery sums = database.prepare(QStringLiteral(
        "select w.IDW, w.Kwota, o.Kwota from wplaty w left join obciazenia o on o.IDW = w.IDW order by w.IDW"));
    sums.execute();
    // -1 means no payment has been seen yet, so finish does nothing before the first row or when
    // the table is empty.
    qint64 current = -1;
    Money paid, settled;
    const auto finish = [&] {
        if (current >= 0 && paid != settled)
            found << QStringLiteral("Kwota wpłaty %1 (%2) różna od sumy obciążeń (%3)")
                         .arg(current).arg(paid.toPlainString(4), settled.toPlainString(4));
    };
    while (sums.next()) {
        // A new payment id closes the previous group before a new sum starts. The payment amount
        // repeats on every joined row, so it is read once per group.
        if (sums.toInt64(0) != current) {
            finish();
            current = sums.toInt64(0);
            paid = sums.money(1);
            settled = Money();
        }
        settled += sums.money(2);
    }
    // The last group has no following row to close it, so it is closed here.
    finish();
    return found;
}

} // namespace DemoConsistencyCheck
