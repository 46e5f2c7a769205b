/*
 * Writes and reads the two journals of a student's account through the shared database, signing
 * each entry with the user name given at construction. Historia lets a database error through, and
 * only on success tells the change listener. DodajHis swallows any failure. changes() reads the
 * change history back in date order.
 */
#include "accounts/AccountHistory.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QDateTime>

QString AccountHistory::amountText(Money amount)
{
    // Four decimals are printed and then trimmed. 1234.5000 loses its zeros to become 1234.5, and
    // 250.0000 loses its zeros and then the point to become "250". The point is then replaced with
    // a comma.
    QString text = amount.toPlainString(4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', u',');
}

AccountHistory::AccountHistory(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

void AccountHistory::Historia(int studentId, const QString &co, const QString &powod)
{
    m_database.execute(QStringLiteral("insert into historiaorvenda (ids, data, co, powod, kto) "
                                      "values (:ids, :data, :co, :powod, :kto)"),
                       {{QStringLiteral("ids"), studentId},
                        {QStringLiteral("data"), QDate::currentDate()},
                        {QStringLiteral("co"), co},
                        {QStringLiteral("powod"), powod},
                        {QStringLiteral("kto"), m_userName}});
    // The listener runs only after the insert has returned, so an insert that throws skips it.
    if (m_changeListener)
        m_changeListener(studentId);
}

void AccountHistory::DodajHis(const QString &zdarzenie, int studentId) noexcept
{
    try {
        // left() counts UTF-16 units, so a character outside the basic plane can be cut in two at
        // the 250th unit. Dropping a trailing high surrogate then leaves 249 units.
        QString text = zdarzenie.left(eventTextLength);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1); // never keep half of a character
        m_database.execute(QStringLiteral("insert into historia (idstudenta, data, zdarzenie, kto) "
                                          "values (:ids, :data, :zdarzenie, :kto)"),
                           {{QStringLiteral("ids"), studentId},
                            {QStringLiteral("data"), QDateTime::currentDateTime()},
                            {QStringLiteral("zdarzenie"), text},
                            {QStringLiteral("kto"), m_userName}});
    } catch (...) {
        // The event history never stops the operation it records.
    }
}

QList<AccountHistory::Change> AccountHistory::changes(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select kto, data, co from historiaorvenda where ids = :ids order by data, id"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Change> result;
    while (query.next())
        result.append({query.text(0), query.date(1), query.text(2)});
    return result;
}
