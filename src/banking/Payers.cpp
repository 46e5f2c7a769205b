/*
 * Reads and writes payer rows of `platnicy` through one shared database. add and update bind the
 * same columns; remove deletes only rows no payment refers to, reporting the count of documents
 * otherwise.
 */
#include "banking/Payers.h"

#include "banking/PayerInUse.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// The id is left out, because the database assigns it on insert and update binds it separately.
QVariantHash columnsOf(const Payer &payer)
{
    return {{QStringLiteral("nazwa"), payer.nazwa}, {QStringLiteral("adres"), payer.adres},
            {QStringLiteral("nip"), payer.nip},     {QStringLiteral("kod"), payer.kod},
            {QStringLiteral("miasto"), payer.miasto}};
}

} // namespace

Payers::Payers(Database &database)
    : m_database(database)
{
}

QList<Payer> Payers::all()
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select idplatnika, nazwa, adres, nip, kod, miasto from platnicy order by idplatnika"));
    query.execute();
    QList<Payer> payers;
    while (query.next())
        payers.append({query.toInt(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5)});
    return payers;
}

int Payers::add(const Payer &payer)
{
    // The new row's id, as the database assigned it.
    return int(m_database.insertReturningId(
        QStringLiteral("insert into platnicy (nazwa, adres, nip, kod, miasto) values (:nazwa, :adres, :nip, :kod, :miasto)"),
        columnsOf(payer)));
}

void Payers::update(const Payer &payer)
{
    QVariantHash columns = columnsOf(payer);
    columns.insert(QStringLiteral("id"), payer.idplatnika);
    m_database.execute(QStringLiteral("update platnicy set nazwa = :nazwa, adres = :adres, nip = :nip, kod = :kod, "
                                      "miasto = :miasto where idplatnika = :id"),
                       columns);
}

void Payers::remove(int idplatnika)
{
    // One statement, so that a payment given the payer meanwhile on another
    // workstation cannot slip between the check and the deletion.
    const int deleted = m_database.execute(
        QStringLiteral("delete from platnicy where idplatnika = :id and not exists "
                       "(select 1 from wplaty where wplaty.idplatnika = :p or wplaty.idodbiorcy = :o)"),
        {{QStringLiteral("id"), idplatnika}, {QStringLiteral("p"), idplatnika}, {QStringLiteral("o"), idplatnika}});
    if (deleted > 0)
        return;
    // When nothing was deleted, either the row was already gone (a count of 0, so it returns
    // quietly) or payments refer to it.
    const int documents = m_database
                              .scalar(QStringLiteral("select count(*) from wplaty where idplatnika = :p or idodbiorcy = :o"),
                                      {{QStringLiteral("p"), idplatnika}, {QStringLiteral("o"), idplatnika}})
                              .toInt();
    if (documents > 0)
        throw PayerInUse(documents);
}

std::optional<int> Payers::addStudent(int studentId)
{
    SqlQuery student = m_database.prepare(QStringLiteral(
        "select Imie, Nazwisko, AdresZameldowania, KodZameldowania, MiastoZameldowania from studenci where ID = :id"));
    student.bind(QStringLiteral("id"), studentId).execute();
    if (!student.next())
        return std::nullopt;
    Payer payer;
    // The name is "Imie Nazwisko" with a single blank. The tax number stays empty.
    payer.nazwa = student.text(0) + QLatin1Char(' ') + student.text(1);
    payer.adres = student.text(2);
    payer.kod = student.text(3);
    payer.miasto = student.text(4);
    // The result is closed before add's insert runs on the same database.
    student.finish();
    return add(payer);
}
