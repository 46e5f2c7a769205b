/*
 * Reads and writes single columns of one `studenci` row, and each call queries the server anew. A
 * column name from the caller is first matched against the schema by Column, and the schema's own
 * spelling is what goes into the SQL text; values and ids always travel as bound parameters.
 * Lookups by album number first resolve the id, and when there is no such student they pass -1 on
 * to the id-based reads.
 */
#include "catalogue/TStudenci.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "core/SqlQuery.h"

#include <stdexcept>

namespace {

const QString studentById = QStringLiteral("select * from studenci where id= :id");

} // namespace

TStudenci::TStudenci(Database &database)
    : TBaza(database, studentById, QStringLiteral("studentów"), {QStringLiteral("studenci"), QStringLiteral("ID"), {}, {}})
{
}

QString TStudenci::Column(const QString &name)
{
    // The match trims the name and ignores case, so " numeralbumu " finds the schema's spelling of
    // that column; a name that matches nothing throws.
    const Schema::SchemaTable *studenci = Schema::mainTable(QStringLiteral("studenci"));
    const QString wanted = name.trimmed();
    for (const Schema::SchemaColumn &column : studenci->columns)
        if (column.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return column.name;
    throw std::invalid_argument(QStringLiteral("Tabela studenci nie ma kolumny %1").arg(name).toStdString());
}

int TStudenci::GetID(const QString &NumerAlbumu) const
{
    SqlQuery query = database().prepare(QStringLiteral("select * from studenci where numeralbumu= :nr"));
    query.bind(QStringLiteral("nr"), NumerAlbumu);
    query.execute();
    // Takes the ID of the first row returned, or -1 when no student has that album number.
    return query.next() ? query.toInt("ID") : -1;
}

bool TStudenci::Istnieje(const QString &NumerAlbumu) const
{
    return GetID(NumerAlbumu) >= 0;
}

int TStudenci::NaJakimKierunku(int IDStudenta) const
{
    const QVariant kierunek = PolePuleVariant(IDStudenta, QStringLiteral("Kierunek"));
    // A null Kierunek and a missing student both give -1.
    return kierunek.isNull() ? -1 : kierunek.toInt();
}

int TStudenci::NaJakimKierunku(const QString &NumerAlbumu) const
{
    return NaJakimKierunku(GetID(NumerAlbumu));
}

QString TStudenci::Pole(int IDStudenta, const QString &Pole) const
{
    return PolePuleVariant(IDStudenta, Pole).toString();
}

QVariant TStudenci::PolePuleVariant(int IDStudenta, const QString &Pole) const
{
    // The column is checked before the query runs, so an unknown column throws even for an id with
    // no row.
    const QString column = Column(Pole);
    SqlQuery query = database().prepare(studentById);
    query.bind(QStringLiteral("id"), IDStudenta);
    query.execute();
    // With no row the QVariant is invalid, which Pole turns into an empty text.
    return query.next() ? query.value(column) : QVariant();
}

void TStudenci::SetPole(int IDStudenta, const QString &Pole, const QVariant &Wartosc)
{
    // Only a name returned by Column is placed inside the brackets, so the statement text can hold
    // nothing but a real column of `studenci`.
    database().execute(QStringLiteral("update studenci set [%1]= :v where id= :id").arg(Column(Pole)),
                       {{QStringLiteral("v"), Wartosc}, {QStringLiteral("id"), IDStudenta}});
}
