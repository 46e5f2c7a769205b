#include "banking/StatementStudents.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

const QString columns = QStringLiteral("select top 1 ID, Imie, Nazwisko, NumerAlbumu from studenci with (nolock) ");

} // namespace

StatementStudents::StatementStudents(Database &database)
    : m_database(database)
{
}

std::optional<StatementStudents::Student> StatementStudents::first(const QString &sql, const QVariantHash &parameters)
{
    SqlQuery query = m_database.prepare(columns + sql + QStringLiteral(" order by ID"));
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
    if (value == 0)
        return std::nullopt;
    std::optional<Student> found;
    if (key.album > 0) {
        const QVariantHash byAlbum{{QStringLiteral("k"), key.keyDigit}, {QStringLiteral("na"), QString::number(key.album)}};
        found = first(QStringLiteral("where isnull(kadd,0)=:k and NumerAlbumu=:na and status=0 and isnull(id_zew,0)=0"),
                      byAlbum);
        if (!found)
            found = first(QStringLiteral("where isnull(kadd,0)=:k and NumerAlbumu=:na and isnull(id_zew,0)=0"), byAlbum);
    }
    // With a key other than 0, isnull(id_zew,0)=:id is id_zew=:id, which the
    // index on id_zew answers.
    if (!found)
        found = first(QStringLiteral("where ID=:i and isnull(id_zew,0)=0"), {{QStringLiteral("i"), value}});
    if (!found)
        found = first(QStringLiteral("where id_zew=:id"), {{QStringLiteral("id"), value}});
    // The fifth look-up also asks for the outside id, which the fourth has
    // just found missing.
    if (!found)
        found = first(QStringLiteral("where isnull(zew_system,0)=1 and NumerUmowy=:umowa"),
                      {{QStringLiteral("umowa"), key.key}});
    return found;
}

int StatementStudents::idByName(const QString &firstName, const QString &surname)
{
    // The surname's index finds the candidates (names compare without regard
    // to case); the upper-cased names must then be equal.
    SqlQuery query = m_database.prepare(
        QStringLiteral("select ID, Imie, Nazwisko from studenci with (nolock) where Nazwisko=:n and Imie=:i"));
    query.bind(QStringLiteral("n"), surname).bind(QStringLiteral("i"), firstName).execute();
    int id = 0;
    int count = 0;
    while (query.next()) {
        if (query.text(1).toUpper() != firstName || query.text(2).toUpper() != surname)
            continue;
        id = query.toInt(0);
        ++count;
    }
    return count == 1 ? id : 0;
}

bool StatementStudents::hasTermPayment(int studentId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select top 1 IDW from wplaty with (nolock) where IDStudenta=:s and isnull(zterminem,0)=1"));
    query.bind(QStringLiteral("s"), studentId).execute();
    const bool found = query.next();
    query.finish();
    return found;
}
