/*
 * Runs a fixed sequence of SQL repairs on old rows at every start, through the shared Database,
 * and writes problems to ErrorLog. repair runs one statement and turns a DatabaseError into a
 * failure through fail, which both logs it and keeps its text in m_failures. The two deletes run
 * only after logRowsAbout has read and logged the rows they remove. run clears m_failures first,
 * so failures() always describes the latest run.
 */
#include "core/StartupRepairs.h"

#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"

namespace {
const QString repairErrorClass = QStringLiteral("EStartupRepair");
const QString deletedRowClass = QStringLiteral("EDeletedRow");
} // namespace

StartupRepairs::StartupRepairs(Database &database, ErrorLog &errorLog)
    : m_database(database)
    , m_errorLog(errorLog)
{
}

void StartupRepairs::run(const QDate &today, const QString &issuerName)
{
    m_failures.clear();
    // Every charge whose due date has come is due.
    repair(QStringLiteral("update obciazenia set dodano=1 where datawymagalnosci< :jutro "
                          "and ((dodano is null) or (dodano=0))"),
           {{QStringLiteral("jutro"), today.addDays(1)}});
    repair(QStringLiteral("update obciazenia set lcid=1045 where lcid is null"));
    repair(QStringLiteral("update obciazenia set lcid=1045 where lcid=-1"));
    // If the rows cannot be read, the delete is skipped, so a payment row is never removed without
    // its log entry.
    if (logRowsAbout(QStringLiteral("select IDW, IDStudenta, Kwota, ZaCo, DataZaplaty from wplaty where Data is null"),
                     QStringLiteral("Usunięto wpłatę bez daty")))
        repair(QStringLiteral("delete from wplaty where Data is null"));
    repair(QStringLiteral("update raty set kod='' where kod is null"));
    if (logRowsAbout(QStringLiteral("select IDObciazenia, IDStudenta, Kwota, ZaCo, DataWymagalnosci from obciazenia "
                                    "where kwota is null"),
                     QStringLiteral("Usunięto obciążenie bez kwoty")))
        repair(QStringLiteral("delete from Obciazenia where kwota is null"));
    repair(QStringLiteral("update faktury set ktowys=:k where ktowys is null"), {{QStringLiteral("k"), issuerName}});
    repair(QStringLiteral("update obciazenia set zaplacone=0 where zaplacone is null"));
    // This runs in the middle of the sequence and can add its own failure; the repairs that follow
    // run whether or not it succeeds.
    widenRefusalReason();
    repair(QStringLiteral("update wplaty set lcid=1045 where lcid is null"));
    repair(QStringLiteral("update wplaty set NeedInv=0 where NeedInv is null"));
    repair(QStringLiteral("update wplaty set InvSend=0 where InvSend is null"));
}

void StartupRepairs::repair(const QString &sql, const QVariantHash &parameters)
{
    try {
        m_database.execute(sql, parameters);
    } catch (const DatabaseError &error) {
        // The statement text is appended in brackets, so the log shows which repair failed.
        fail(error.serverText() + QStringLiteral(" [") + sql + QLatin1Char(']'));
    }
}

void StartupRepairs::fail(const QString &text)
{
    m_errorLog.SaveErrorLog(text, repairErrorClass);
    m_failures.append(text);
}

bool StartupRepairs::logRowsAbout(const QString &sql, const QString &what)
{
    QStringList entries;
    try {
        SqlQuery rows = m_database.prepare(sql);
        rows.execute();
        while (rows.next()) {
            QStringList values;
            for (int column = 0; column < rows.columnCount(); ++column)
                values << rows.columnName(column) + QLatin1Char('=') + rows.text(column);
            // Each row becomes one entry such as "what: Col=value, Col=value", using the column
            // names as the query returned them.
            entries << what + QStringLiteral(": ") + values.join(QStringLiteral(", "));
        }
    } catch (const DatabaseError &error) {
        fail(error.serverText() + QStringLiteral(" [") + sql + QLatin1Char(']'));
        return false;
    }
    // Entries are written only after every row was read, so a read that fails partway logs nothing
    // and the caller skips the delete.
    for (const QString &entry : std::as_const(entries))
        m_errorLog.SaveErrorLog(entry, deletedRowClass);
    return true;
}

void StartupRepairs::widenRefusalReason()
{
    // The embedded engine keeps text of any length; only a narrower server
    // column is widened, so the start never rewrites a column needlessly.
    if (m_database.engine() == Database::Engine::SQLite)
        return;
    try {
        const QVariant length = m_database.scalar(QStringLiteral(
            "select CHARACTER_MAXIMUM_LENGTH from INFORMATION_SCHEMA.COLUMNS "
            "where TABLE_NAME = 'Decyzja' and COLUMN_NAME = 'PowodOdmowy'"));
        // NULL means the column was not found, and -1 is the server's mark for an unlimited
        // length; in both cases, as for 2000 or more, nothing is altered.
        if (length.isNull() || length.toInt() == -1 || length.toInt() >= 2000)
            return;
    } catch (const DatabaseError &error) {
        fail(error.serverText());
        return;
    }
    repair(QStringLiteral("alter table Decyzja alter column PowodOdmowy varchar(2000)"));
}
