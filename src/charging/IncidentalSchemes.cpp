/*
 * Stores the incidental schemes in two tables: RatyInneOpis holds each scheme's id and
 * description, and RatyInne holds its instalments keyed by idi. Most methods run a single
 * statement; removeScheme and addSeries group theirs in a Transaction that commits only after
 * every statement has run.
 */
#include "charging/IncidentalSchemes.h"

#include "charging/SeriesTitles.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
// Currency given to an instalment whose lcid column is null.
constexpr int defaultLcid = 1045;
}

IncidentalSchemes::IncidentalSchemes(Database &database)
    : m_database(database)
{
}

QList<IncidentalSchemes::Scheme> IncidentalSchemes::schemes()
{
    SqlQuery query = m_database.prepare(QStringLiteral("select idi, opis from RatyInneOpis order by idi"));
    query.execute();
    QList<Scheme> result;
    while (query.next())
        result.append({query.toInt(0), query.text(1)});
    return result;
}

int IncidentalSchemes::addScheme(const QString &opis)
{
    // The id generated for the new scheme, narrowed to int.
    return int(m_database.insertReturningId(QStringLiteral("insert into RatyInneOpis (opis) values (:opis)"),
                                            {{QStringLiteral("opis"), opis}}));
}

void IncidentalSchemes::renameScheme(int idi, const QString &opis)
{
    m_database.execute(QStringLiteral("update RatyInneOpis set opis = :opis where idi = :idi"),
                       {{QStringLiteral("opis"), opis}, {QStringLiteral("idi"), idi}});
}

void IncidentalSchemes::removeScheme(int idi)
{
    // Both deletes run in one transaction, so the scheme and its instalments either all go or all
    // stay.
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("delete from RatyInne where idi = :idi"), {{QStringLiteral("idi"), idi}});
    m_database.execute(QStringLiteral("delete from RatyInneOpis where idi = :idi"), {{QStringLiteral("idi"), idi}});
    transaction.commit();
}

QList<IncidentalSchemes::Instalment> IncidentalSchemes::instalments(int idi)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select idraty, idi, lcid, czesne, data, tytul, TytulFaktury from RatyInne "
                       "where idi = :idi order by data, idraty"));
    query.bind(QStringLiteral("idi"), idi).execute();
    QList<Instalment> result;
    while (query.next()) {
        // The column order matches the Instalment fields, and a null lcid reads as defaultLcid.
        // TytulFaktury is read here but never written by this class.
        result.append({query.toInt(0), query.toInt(1), query.isNull(2) ? defaultLcid : query.toInt(2),
                       query.money(3), query.date(4), query.text(5), query.text(6)});
    }
    return result;
}

int IncidentalSchemes::addInstalment(int idi, Money czesne, const QDate &data, const QString &tytul, int lcid)
{
    // TytulFaktury is left to the database; the result is the new idraty.
    return int(m_database.insertReturningId(
        QStringLiteral("insert into RatyInne (idi, lcid, czesne, data, tytul) "
                       "values (:idi, :lcid, :czesne, :data, :tytul)"),
        {{QStringLiteral("idi"), idi},
         {QStringLiteral("lcid"), lcid},
         {QStringLiteral("czesne"), QVariant::fromValue(czesne)},
         {QStringLiteral("data"), data},
         {QStringLiteral("tytul"), tytul}}));
}

void IncidentalSchemes::addSeries(int idi, Money czesne, const QDate &first, int count, const QString &titleTemplate,
                                  int lcid)
{
    Transaction transaction(m_database);
    // SeriesTitles::rows yields the date and title of each of the count rows. Every row gets the
    // same amount and currency, and a failure part-way through keeps none of the series.
    for (const SeriesTitles::SeriesRow &row : SeriesTitles::rows(titleTemplate, first, count))
        addInstalment(idi, czesne, row.date, row.title, lcid);
    transaction.commit();
}

void IncidentalSchemes::changeInstalment(int idraty, Money czesne, const QDate &data, const QString &tytul, int lcid)
{
    // Only the amount, date, title and currency change; the instalment stays in its scheme and
    // keeps its TytulFaktury.
    m_database.execute(
        QStringLiteral("update RatyInne set czesne = :czesne, data = :data, tytul = :tytul, lcid = :lcid "
                       "where idraty = :idraty"),
        {{QStringLiteral("czesne"), QVariant::fromValue(czesne)},
         {QStringLiteral("data"), data},
         {QStringLiteral("tytul"), tytul},
         {QStringLiteral("lcid"), lcid},
         {QStringLiteral("idraty"), idraty}});
}

void IncidentalSchemes::removeInstalment(int idraty)
{
    m_database.execute(QStringLiteral("delete from RatyInne where idraty = :idraty"),
                       {{QStringLiteral("idraty"), idraty}});
}
