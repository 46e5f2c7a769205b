#include "accounts/StudentMonths.h"

#include "accounts/AccountHistory.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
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
        "select idms, miesiac, rok, zamkniety from MiesiaceStudenci where ids = :ids order by rok, miesiac"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Month> result;
    while (query.next())
        result.append({query.toInt(0), query.toInt(1), query.toInt(2), query.toBool(3)});
    return result;
}

void StudentMonths::closeMonth(int studentId, int idms)
{
    setClosed(studentId, idms, true, closingText);
}

void StudentMonths::openMonth(int studentId, int idms)
{
    setClosed(studentId, idms, false, openingText);
}

int StudentMonths::closeAll(int studentId)
{
    int closed = 0;
    for (const Month &month : months(studentId)) {
        if (!month.zamkniety) {
            closeMonth(studentId, month.idms);
            ++closed;
        }
    }
    return closed;
}

void StudentMonths::setClosed(int studentId, int idms, bool closed, const QString &historyText)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("update MiesiaceStudenci set zamkniety = :zamkniety "
                                      "where idms = :idms and ids = :ids"),
                       {{QStringLiteral("zamkniety"), closed},
                        {QStringLiteral("idms"), idms},
                        {QStringLiteral("ids"), studentId}});
    m_history.Historia(studentId, historyText);
    transaction.commit();
}

bool StudentMonths::canClose(bool mayModify, std::optional<bool> selectedMonthClosed)
{
    return mayModify && selectedMonthClosed.has_value() && !*selectedMonthClosed;
}

bool StudentMonths::canOpen(bool mayModify, std::optional<bool> selectedMonthClosed)
{
    return mayModify && selectedMonthClosed.value_or(false);
}

