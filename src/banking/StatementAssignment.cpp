/*
 * Reads from the database what manual assignment of a transfer needs: a student's card, whether a
 * month is closed on their account, and the sum, currency and titles of the chosen charges. Each
 * method prepares and runs its own queries per call, so nothing is cached and the object holds
 * only the database reference. assign touches no database and only copies a Student and a Choice
 * into the record.
 */
#include "banking/StatementAssignment.h"

#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QStringList>

StatementAssignment::StatementAssignment(Database &database)
    : m_database(database)
{
}

std::optional<StatementAssignment::Student> StatementAssignment::student(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select s.ID, s.Imie, s.Nazwisko, s.NumerAlbumu, p.NazwaPlanu, s.DataE, s.rozliczone "
        "from studenci s left join plany p on p.IDPlanu = s.[Plan] where s.ID = :id"));
    query.bind(QStringLiteral("id"), studentId).execute();
    // An unknown id gives no student rather than an empty one.
    if (!query.next())
        return std::nullopt;
    // Names and album number are trimmed; the plan name is not, and the left join leaves it empty
    // when the student has no matching plan.
    return Student{query.toInt(0),   query.text(1).trimmed(), query.text(2).trimmed(), query.text(3).trimmed(),
                   query.text(4),    query.date(5),           query.toBool(6)};
}

bool StatementAssignment::monthClosed(int studentId, const QDate &date)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select zamkniety from MiesiaceStudenci where ids= :id and rok= :r and miesiac= :m"));
    query.bind(QStringLiteral("id"), studentId)
        .bind(QStringLiteral("r"), date.year())
        .bind(QStringLiteral("m"), date.month())
        .execute();
    // Several rows for one month count as closed if any of them is; no row at all means open.
    bool closed = false;
    while (query.next())
        closed = closed || query.toBool(0);
    return closed;
}

StatementAssignment::Choice StatementAssignment::choice(const QList<int> &chargeIds)
{
    Choice choice;
    QStringList titles;
    for (const int id : chargeIds) {
        SqlQuery query = m_database.prepare(
            QStringLiteral("select ZaCo, Kwota, lcid from obciazenia where IDObciazenia= :id"));
        query.bind(QStringLiteral("id"), id).execute();
        // A charge id with no row is dropped, so the choice can hold fewer ids than asked for, and
        // the sum and titles cover only the charges found.
        if (!query.next())
            continue;
        const QString title = query.text(0).trimmed();
        choice.chargeIds.append(id);
        choice.sum += query.money(1);
        choice.currency = AccountDisplay::currencyOf(query.value(2));
        // An exact, case-sensitive match after trimming; for example "Czesne", "Odsetki",
        // "Wpisowe" join to "Czesne; Wpisowe".
        if (title != QLatin1String("Odsetki"))
            titles.append(title);
    }
    choice.titles = titles.join(QStringLiteral("; "));
    return choice;
}

void StatementAssignment::assign(StatementRecord &record, const Student &student, const Choice &choice)
{
    record.studentId = student.id;
    record.studentName = student.firstName + u' ' + student.surname;
    record.album = student.album;
    record.chargeIds = choice.chargeIds;
    // The amount becomes the charges' sum, replacing whatever amount the record had.
    record.amount = choice.sum;
    record.chargeTitles = choice.titles;
    record.assignedByHand = true;
}
