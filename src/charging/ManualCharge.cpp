/*
 * Adds one hand-made charge to obciazenia: defaults and cleanTitle prepare the dialog's values,
 * and add writes the row, checks it, logs it in the history inside the same transaction, commits
 * and then recomputes the balance.
 */
#include "charging/ManualCharge.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"

const QString ManualCharge::notFoundMessage =
    QStringLiteral("Nie udało się dodać obciążenia. Proszę spróbwać ponownie");

ManualCharge::Charge ManualCharge::defaults(const QDate &today)
{
    // The due date is the 15th of today's month, whatever day today is.
    return {QStringLiteral("Czesne za "), Money::fromWhole(250), defaultCurrencyLcid,
            QDate(today.year(), today.month(), 15)};
}

QString ManualCharge::cleanTitle(const QString &title)
{
    QString cleaned = title;
    // Each replace removes one space per bracket: "Czesne ( marzec )" becomes "Czesne (marzec)",
    // but "(  x" only becomes "( x".
    return cleaned.replace(QStringLiteral("( "), QStringLiteral("("))
        .replace(QStringLiteral(" )"), QStringLiteral(")"));
}

ManualCharge::ManualCharge(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

bool ManualCharge::add(int studentId, const Charge &charge, const QDate &today)
{
    const QString title = cleanTitle(charge.title);
    Transaction transaction(m_database);
    // Dodano is true when the charge falls due today or earlier; a charge due tomorrow is written
    // as not yet due.
    const qint64 id = m_database.insertReturningId(
        QStringLiteral("insert into obciazenia (ZaCo, Kwota, lcid, Zaplacone, IDStudenta, DataWymagalnosci, Dodano) "
                       "values (:zaco, :kwota, :lcid, 0, :s, :data, :dodano)"),
        {{QStringLiteral("zaco"), title},
         {QStringLiteral("kwota"), QVariant::fromValue(charge.amount)},
         {QStringLiteral("lcid"), charge.lcid},
         {QStringLiteral("s"), studentId},
         {QStringLiteral("data"), charge.dueDate},
         {QStringLiteral("dodano"), today >= charge.dueDate}});
    // The read-back matches the new id together with the student, title and amount, all inside the
    // open transaction.
    const bool found = m_database
                           .scalar(QStringLiteral("select count(*) from obciazenia where IDObciazenia = :id "
                                                  "and IDStudenta = :s and ZaCo = :zaco and Kwota = :kwota"),
                                   {{QStringLiteral("id"), id},
                                    {QStringLiteral("s"), studentId},
                                    {QStringLiteral("zaco"), title},
                                    {QStringLiteral("kwota"), QVariant::fromValue(charge.amount)}})
                           .toInt()
                       > 0;
    if (!found)
        return false; // the transaction rolls back: a charge the user is told to add again must not stay
    // The history entry is part of the transaction, so it is committed only together with the
    // charge.
    AccountHistory(m_database, m_userName)
        .Historia(studentId, QStringLiteral("Dodano obciążenie ") + title + u' ' + AccountHistory::amountText(charge.amount));
    transaction.commit();

    // The recompute runs after the commit, so a BalanceError here still leaves the charge and its
    // history entry stored.
    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    engine.recompute(studentId);
    return true;
}
