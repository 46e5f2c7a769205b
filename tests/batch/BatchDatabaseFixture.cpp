/*
 * Implements the batch test fixture: a SQLite database file in the temporary home with the main
 * schema, helpers that insert students, charges and payments, and readers for stored columns and
 * errorLog. Commands run in this process through BatchProgram, with two temporary files as the
 * output and message streams; their contents are read back before the files are closed.
 */
#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "core/EmbeddedSchema.h"
#include "core/SettingsStore.h"
#include "core/SqlQuery.h"

#include <QSettings>

namespace {
// Turns a decimal text into a Money value for binding; the text must parse, since the result is
// dereferenced.
QVariant amount(const char *text)
{
    return QVariant::fromValue(*Money::parse(QString::fromLatin1(text)));
}
} // namespace

// databaseFile() reads m_home, which the header declares before m_db, so the home exists when the
// database opens.
BatchDatabaseFixture::BatchDatabaseFixture()
    : m_db(Database::openSqlite(databaseFile()))
{
    // Creates the main tables that the helpers and commands write to.
    EmbeddedSchema::ensureMain(*m_db);
}

BatchDatabaseFixture::CommandRun BatchDatabaseFixture::runCommand(const QStringList &arguments)
{
    std::FILE *out = std::tmpfile();
    std::FILE *messages = std::tmpfile();
    // --db is put first, so the given arguments must not name another database; a second --db is
    // refused as a repeat.
    const int code = BatchProgram(out, messages).run(QStringList{QStringLiteral("--db"), databaseFile()} + arguments);
    // contents flushes and rewinds each stream before reading, and fclose on a tmpfile stream
    // removes the file.
    CommandRun run{code, contents(out), contents(messages)};
    std::fclose(out);
    std::fclose(messages);
    return run;
}

// Writes both keys through the settings store and commits them; the executable test passes empty
// strings here to run without a batch user.
void BatchDatabaseFixture::setBatchUser(const QString &login, const QString &name)
{
    const auto settings = SettingsStore::open();
    settings->setValue(QStringLiteral("Security/BatchLogin"), login);
    settings->setValue(QStringLiteral("Security/BatchName"), name);
    SettingsStore::commit(*settings);
}

int BatchDatabaseFixture::addStudent(int status)
{
    return int(m_db->insertReturningId(QStringLiteral("insert into studenci (Nazwisko, status, Saldo, odsetki) "
                                                      "values ('Nowak', :status, 123, 45)"),
                                       {{QStringLiteral("status"), status}}));
}

// The charge is unpaid and has the fixed title Czesne.
void BatchDatabaseFixture::addCharge(int studentId, const QDate &due, const char *kwota)
{
    m_db->execute(QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Zaplacone) "
                                 "values (:ids, :kwota, 'Czesne', :due, 0)"),
                  {{QStringLiteral("ids"), studentId}, {QStringLiteral("kwota"), amount(kwota)},
                   {QStringLiteral("due"), due}});
}

void BatchDatabaseFixture::addPayment(int studentId, const QDate &paid, const char *kwota)
{
    // The same date serves as both the entry date and the payment date.
    m_db->execute(QStringLiteral("insert into wplaty (IDStudenta, ZaCo, Data, DataZaplaty, Kwota) "
                                 "values (:ids, 'Wpłata', :paid, :paid, :kwota)"),
                  {{QStringLiteral("ids"), studentId}, {QStringLiteral("paid"), paid},
                   {QStringLiteral("kwota"), amount(kwota)}});
}

void BatchDatabaseFixture::addUndatedPayment(int studentId, const char *kwota)
{
    // DataZaplaty is left out, and the entry date is m_due.
    m_db->execute(QStringLiteral("insert into wplaty (IDStudenta, ZaCo, Data, Kwota) "
                                 "values (:ids, 'Wpłata', :data, :kwota)"),
                  {{QStringLiteral("ids"), studentId}, {QStringLiteral("data"), m_due},
                   {QStringLiteral("kwota"), amount(kwota)}});
}

Money BatchDatabaseFixture::stored(const QString &column, int studentId)
{
    // The column name comes from the tests themselves.
    SqlQuery query = m_db->prepare(QStringLiteral("select %1 from studenci where ID = :ids").arg(column));
    query.bind(QStringLiteral("ids"), studentId).execute();
    // A student with no row reads as a default Money; finish releases the query before the value
    // is returned.
    const Money value = query.next() ? query.money(0) : Money();
    query.finish();
    return value;
}

qint64 BatchDatabaseFixture::errorLogRows()
{
    // Counts failures logged by a run; the balance test expects one for a student that cannot be
    // replayed.
    return m_db->scalar(QStringLiteral("select count(*) from errorLog")).toLongLong();
}
