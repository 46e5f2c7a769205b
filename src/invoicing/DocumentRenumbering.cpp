/*
 * Renumbers one kind's documents dated from a given day to the end of that day's year, all inside
 * one transaction. renumber() reads the documents through read() in date and id order and, for
 * invoices only, every waiting row of `poczekalnia` in date and id order. It then walks the
 * documents and hands out consecutive numbers starting at firstNumber. question() and
 * firstNumber() are static helpers for the page that asks before it calls renumber().
 */
#include "invoicing/DocumentRenumbering.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QList>

namespace {

// One row as read: its id and the date the rows are ordered by.
struct Numbered
{
    int id;
    QDate day;
};

// Executes the query and collects column 0 as the id and column 1 as the date. The query is taken
// by value, so callers move theirs in.
QList<Numbered> read(SqlQuery query)
{
    query.execute();
    QList<Numbered> rows;
    while (query.next())
        rows.append({query.toInt(0), query.date(1)});
    return rows;
}

} // namespace

DocumentRenumbering::DocumentRenumbering(Database &database)
    : m_database(database)
{
}

QString DocumentRenumbering::question(DocumentKind kind, const QDate &from, int firstNumber)
{
    return QStringLiteral("Czy przenumerować dokumenty rodzaju „%1” z roku %2 od dnia %3, zaczynając od numeru %4?")
        .arg(DocumentKinds::label(kind))
        .arg(from.year())
        .arg(from.toString(QStringLiteral("dd.MM.yyyy")))
        .arg(firstNumber);
}

// A typed " 5 " gives 5 after trimming. "abc" or an empty text gives 1.
int DocumentRenumbering::firstNumber(const QString &typed)
{
    bool isNumber = false;
    const int number = typed.trimmed().toInt(&isNumber);
    return isNumber ? number : 1;
}

void DocumentRenumbering::renumber(DocumentKind kind, const QDate &from, int firstNumber)
{
    // commit() is reached only after the last update, so an exception from any statement skips it.
    Transaction transaction(m_database);
    const QString dating = DocumentKinds::datingColumn(kind);
    // The year scope and its parameters come from DocumentKinds. Ordering by date and then by id
    // keeps the documents of one day in a stable order between runs.
    SqlQuery documentQuery = m_database.prepare(QStringLiteral("select faktury.IDFaktury, ") + dating
                                                + DocumentKinds::yearScope(kind) + QStringLiteral("and ") + dating
                                                + QStringLiteral(" >= :data order by ") + dating
                                                + QStringLiteral(", faktury.IDFaktury"));
    QVariantHash parameters = DocumentKinds::yearParameters(from.year());
    parameters.insert(QStringLiteral("data"), from);
    documentQuery.bindAll(parameters);
    const QList<Numbered> documents = read(std::move(documentQuery));
    // Every waiting row is read, not only those of the year. The loop below picks them by day.
    const QList<Numbered> reserved =
        kind == DocumentKind::Invoice
            ? read(m_database.prepare(QStringLiteral("select id, data from poczekalnia order by data, id")))
            : QList<Numbered>();

    int next = firstNumber;
    QDate day;
    for (const Numbered &document : documents) {
        // On the first document of each new day, that day's reservations take the next numbers
        // before it. Example: with firstNumber 10, two documents on 3 March and one reservation on
        // 3 March, the reservation gets 10 and the documents get 11 and 12. A reservation on a day
        // with no document keeps its number.
        if (document.day != day) {
            day = document.day;
            for (const Numbered &waiting : reserved)
                if (waiting.day == day)
                    m_database.execute(QStringLiteral("update poczekalnia set numer= :n where id= :id"),
                                       {{QStringLiteral("n"), next++}, {QStringLiteral("id"), waiting.id}});
        }
        m_database.execute(QStringLiteral("update faktury set numer= :n where IDFaktury= :id"),
                           {{QStringLiteral("n"), next++}, {QStringLiteral("id"), document.id}});
    }
    transaction.commit();
}
