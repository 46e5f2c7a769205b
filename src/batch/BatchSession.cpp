/*
 * Gives a command lazy access to the data module: data opens it on the first call and keeps it,
 * and database and userName both go through data, so whichever a command calls first opens the
 * database and may throw its errors. Messages for people are written one line at a time and
 * flushed.
 */
#include "batch/BatchSession.h"

#include "batch/BatchErrors.h"
#include "core/Database.h"
#include "core/MainDatabase.h"
#include "datamodule/TdaneDB.h"
#include "security/TNewSecurity.h"

#include <QFileInfo>

namespace {

std::unique_ptr<TdaneDB> openDataModule(const QString &databaseFile)
{
    // An empty name leaves the choice of database to TdaneDB's default constructor.
    if (databaseFile.isEmpty())
        return std::make_unique<TdaneDB>();
    // A mistyped name must not leave a new empty database behind.
    if (!QFileInfo(databaseFile).isFile())
        throw BatchFailure(QStringLiteral("Plik bazy danych „%1” nie istnieje.").arg(databaseFile));
    // The lambda holds its own copy of the file name, so it stays valid however long TdaneDB keeps
    // the lambda.
    return std::make_unique<TdaneDB>([databaseFile] { return MainDatabase::openEmbedded(databaseFile); },
                                     TdaneDB::SplashStep(), QDate::currentDate());
}

} // namespace

BatchSession::BatchSession(const QString &databaseFile, JsonLinesWriter &out, std::FILE *messages)
    : m_out(out)
    , m_messages(messages)
    , m_databaseFile(databaseFile)
{
}

BatchSession::~BatchSession() = default;

TdaneDB &BatchSession::data()
{
    // Later calls reuse the module; only the first opens it and runs LogFull.
    if (m_data)
        return *m_data;
    m_data = openDataModule(m_databaseFile);
    m_data->LogFull();
    // The unattended -Saldo run goes on without a batch user too; so do the
    // commands, and whoever runs them is told.
    if (m_data->security().login().isEmpty()) {
        QString warning = QStringLiteral("Uwaga: w ustawieniach brak użytkownika wsadowego (Security/BatchLogin); "
                                         "polecenie działa z pełnymi uprawnieniami, jak przebieg -Saldo.");
        // The second sentence is added only when there is no display name either.
        if (m_data->security().NazwaUsera().isEmpty())
            warning += QStringLiteral(" Wpisy nie będą podpisane (Security/BatchName).");
        message(warning);
    }
    return *m_data;
}

Database &BatchSession::database()
{
    return data().adoc();
}

QString BatchSession::userName()
{
    return data().security().NazwaUsera();
}

void BatchSession::message(const QString &text)
{
    // Each message gets its own newline and is flushed at once.
    std::fprintf(m_messages, "%s\n", text.toUtf8().constData());
    std::fflush(m_messages);
}
