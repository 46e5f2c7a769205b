/*
 * Stores a student's payment scheme in `studenci.rodzajplatnosci` and holds the texts of the
 * confirmation and warning shown around the change. `confirm` saves and logs the change; `reject`
 * writes back the value given to `remember`, so `remember` has to be called first or 0 is written.
 */
#include "accounts/PaymentSchemeChange.h"

#include "accounts/AccountHistory.h"
#include "core/Database.h"

const QString PaymentSchemeChange::question = QStringLiteral("Czy na pewno chcesz zmienić schemat czesnego?");
const QString PaymentSchemeChange::caption = QStringLiteral("Zmiana schematu czesnego");
const QString PaymentSchemeChange::checkChargesText = QStringLiteral("KONIECZNIE sprawdź poprawność naliczenia obciążeń!");
const QString PaymentSchemeChange::checkChargesCaption = QStringLiteral("Naliczenie obciążeń");

PaymentSchemeChange::PaymentSchemeChange(Database &database, const QString &userName)
    : m_database(database)
    , m_userName(userName)
{
}

void PaymentSchemeChange::save(int studentId, int scheme)
{
    // A bare update with no transaction or history entry; the history entry comes from confirm,
    // after this save.
    m_database.execute(QStringLiteral("update studenci set rodzajplatnosci= :rp where id= :i"),
                       {{QStringLiteral("rp"), scheme}, {QStringLiteral("i"), studentId}});
}

void PaymentSchemeChange::confirm(int studentId, int scheme)
{
    save(studentId, scheme);
    AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Zmiana schematu - przeliczanie obciążeń"), studentId);
}

void PaymentSchemeChange::reject(int studentId)
{
    // m_previous stays 0 until remember is called.
    save(studentId, m_previous);
}
