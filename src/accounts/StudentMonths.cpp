/*
 * Lists a student's months from `MiesiaceStudenci` and closes or opens them, each update and its
 * history entry done inside one transaction. The static checks decide which of the three buttons
 * is enabled from the user's right and the current selection or month list.
 */
#include "accounts/StudentMonths.h"

#include "accounts/AccountHistory.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <algorithm>

namespace {
// The texts written to the history for each closing and opening.
const QString closingText = QStringLiteral("Zamknięcie miesiąca");
const QString openingText = QStringLiteral("Otworzenie miesiąca");
} // namespace

StudentMonths::StudentMonths(Database &database, AccountHistory &history)
    : m_database(database)
    , m_history(history)
{
}

QList<StudentMonths::Month> StudentMonths::months(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select idms, miesiac, rok, zamkniety from MiesiaceStudenci where ids = :ids order by rok desc, miesiac desc"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Month> result;
    while (query.next())
        result.append({query.toInt(0), query.toInt(1), query.toInt(2), query.toBool(3)});
    return result;
}

void StudentMonths::closeMonth(int studentId, int idms)
{
    Transaction transaction(m_database);
    setClosed(studentId, idms, true, closingText);
    transaction.commit();
}

void StudentMonths::openMonth(int studentId, int idms)
{
    Transaction transaction(m_database);
    setClosed(studentId, idms, false, openingText);
    transaction.commit();
}

int StudentMonths::closeAll(int studentId)
{
    // The months are read before the transaction starts, and the loop closes only those that were
    // open at that read.
    const QList<Month> all = months(studentId);
    Transaction transaction(m_database);
    int closed = 0;
    for (const Month &month : all) {
        if (!month.zamkniety) {
            setClosed(studentId, month.idms, true, closingText);
            // This count is the result; with three months of which one is already closed, two
            // updates run and 2 is returned.
            ++closed;
        }
    }
    transaction.commit();
    return closed;
}

void StudentMonths::setClosed(int studentId, int idms, bool closed, const QString &historyText)
{
    // The `ids` condition means an idms of another student updates no row, though the history
    // entry below is still written.
    m_database.execute(QStringLiteral("update MiesiaceStudenci set zamkniety = :zamkniety "
                                      "where idms = :idms and ids = :ids"),
                       {{QStringLiteral("zamkniety"), closed},
                        {QStringLiteral("idms"), idms},
                        {QStringLiteral("ids"), studentId}});
    m_history.Historia(studentId, historyText);
}

bool StudentMonths::canClose(bool mayModify, std::optional<bool> selectedMonthClosed)
{
    // An empty optional, meaning nothing selected, disables closing, as does a month already
    // closed.
    return mayModify && selectedMonthClosed.has_value() && !*selectedMonthClosed;
}

bool StudentMonths::canOpen(bool mayModify, std::optional<bool> selectedMonthClosed)
{
    // value_or(false) treats no selection as an open month, so opening is disabled.
    return mayModify && selectedMonthClosed.value_or(false);
}

bool StudentMonths::canCloseAll(bool mayModify, const QList<Month> &months)
{
    // An empty list gives false.
    return mayModify && std::any_of(months.cbegin(), months.cend(), [](const Month &month) { return !month.zamkniety; });
}
