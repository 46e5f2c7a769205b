/*
 * Inserts one errorLog row per reported failure with the set user name, the message, the
 * workstation's current time and the class. When the insert throws, the same details plus the
 * failure text go to the file log.
 */
#include "core/ErrorLog.h"

#include "core/Database.h"
#include "core/FileLog.h"

#include <QDateTime>

ErrorLog::ErrorLog(Database &database)
    : m_database(database)
{
}

void ErrorLog::SaveErrorLog(const QString &message, const QString &errorClass) noexcept
{
    try {
        m_database.execute(QStringLiteral("insert into errorLog (eWho, eMessage, eData, eClass) "
                                          "values (:who, :message, :at, :class)"),
                           {{QStringLiteral("who"), m_userName},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("at"), QDateTime::currentDateTime()},
                            {QStringLiteral("class"), errorClass}});
    } catch (const std::exception &failure) {
        // Any failure of the file log too is swallowed, which keeps the noexcept promise.
        try {
            FileLog::write(QStringLiteral("%1: %2 [%3; zapis do errorLog nieudany: %4]")
                               .arg(m_userName, message, errorClass, QString::fromStdString(failure.what())));
        } catch (...) {
        }
    }
}
