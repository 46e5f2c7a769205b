/*
 * Finds the student a transfer's key names, using prepared queries that are bound anew for each
 * look-up, and a name table read once. find() tries the look-ups in order and stops at the first
 * that returns a row. idByName() fills m_idsByName lazily and marks names shared by several
 * students with 0. hasTermPayment() reuses its own prepared query. Every query reads with nolock.
 */
#include "banking/StatementStudents.h"

#include "core/Database.h"

namespace {

// `top 1` together with `order by ID` makes each look-up return the lowest matching ID; the
// condition is always one of the fixed literals passed in.
SqlQuery lookUp(Database &database, const char *condition)
{
    return database.prepare(QStringLiteral("select top 1 ID, Imie, Nazwisko, NumerAlbumu from studenci with (nolock) ")
                            + QLatin1String(condition) + QStringLiteral(" order by ID"));
}

// A newline separates the two names so that ("AB", "C") and ("A", "BC") give different keys, which
// plain concatenation would not.
QString nameKey(const QString &firstName, const QString &surname)
{
    return firstName + QLatin1Char('\n') + surname;
}

} // namespace

StatementStudents::StatementStudents(Database &database)
    : m_database(database)
    , m_byAlbumActive(lookUp(database, "where isnull(kadd,0)=:k and NumerAlbumu=:na and status=0 and isnull(id_zew,0)=0"))
    , m_byAlbum(lookUp(database, "where isnull(kadd,0)=:k and NumerAlbumu=:na and isnull(id_zew,0)=0"))
    , m_byId(lookUp(database, "where ID=:i and isnull(id_zew,0)=0"))
    // With a key other than 0, isnull(id_zew,0)=:id is id_zew=:id, which the
    // index on id_zew answers.
    , m_byOutsideId(lookUp(database, "where id_zew=:id"))
    // The fifth look-up also asks for the outside id, which the fourth has
    // just found missing.
    , m_byContract(lookUp(database, "where isnull(zew_system,0)=1 and NumerUmowy=:umowa"))
    , m_termPayment(database.prepare(
          QStringLiteral("select top 1 IDW from wplaty with (nolock) where IDStudenta=:s and isnull(zterminem,0)=1")))
{
}

// finish() releases the result, so the same prepared query can be executed again for the next
// transfer.
std::optional<StatementStudents::Student> StatementStudents::first(SqlQuery &query, const QVariantHash &parameters)
{
    query.bindAll(parameters).execute();
    std::optional<Student> found;
    if (query.next())
        found = Student{query.toInt(0), query.text(1), query.text(2), query.text(3)};
    query.finish();
    return found;
}

std::optional<StatementStudents::Student> StatementStudents::find(const StudentKey &key)
{
    const qint64 value = key.value();
    // A key of value 0 returns before any query is run.
    if (value == 0)
        return std::nullopt;
    std::optional<Student> found;
    // The album look-ups run only for a positive album number. The active-student query goes
    // first, so an active student is preferred even over a lower id of another status.
    if (key.album > 0) {
        const QVariantHash byAlbum{{QStringLiteral("k"), key.keyDigit}, {QStringLiteral("na"), QString::number(key.album)}};
        found = first(m_byAlbumActive, byAlbum);
        if (!found)
            found = first(m_byAlbum, byAlbum);
    }
    if (!found)
        found = first(m_byId, {{QStringLiteral("i"), value}});
    if (!found)
        found = first(m_byOutsideId, {{QStringLiteral("id"), value}});
    if (!found)
        found = first(m_byContract, {{QStringLiteral("umowa"), key.key}});
    return found;
}

void StatementStudents::readNames()
{
    SqlQuery query = m_database.prepare(QStringLiteral("select ID, Imie, Nazwisko from studenci with (nolock)"));
    query.execute();
    while (query.next()) {
        // Names are upper-cased when read, but idByName() does not upper-case its arguments, so
        // callers must pass upper-case names, as payerName() does.
        const QString key = nameKey(query.text(1).toUpper(), query.text(2).toUpper());
        const auto known = m_idsByName.find(key);
        if (known == m_idsByName.end())
            m_idsByName.insert(key, query.toInt(0));
        else
            *known = 0;
    }
    m_namesRead = true;
}

int StatementStudents::idByName(const QString &firstName, const QString &surname)
{
    if (!m_namesRead)
        readNames();
    // A name that is unknown also gives 0, the same answer as an ambiguous one.
    return m_idsByName.value(nameKey(firstName, surname), 0);
}

bool StatementStudents::hasTermPayment(int studentId)
{
    // Only the existence of a row matters; finish() lets the query run again for the next student.
    m_termPayment.bind(QStringLiteral("s"), studentId).execute();
    const bool found = m_termPayment.next();
    m_termPayment.finish();
    return found;
}
