/*
 * Gives each account test its own SQLite database file, konta.db, under m_home, with the main
 * schema created. Helpers insert students, charges, payments, documents, interest-free periods and
 * interest rates, and read values back. The helpers that insert students, charges and payments
 * return the new row's id so that tests can refer to it.
 */
#include "AccountFixture.h"

#include "core/EmbeddedSchema.h"
#include "core/SqlQuery.h"

// m_db is built from m_home, so m_home must be declared before m_db in order to be constructed
// first.
AccountFixture::AccountFixture()
    : m_db(Database::openSqlite(m_home.filePath(QStringLiteral("konta.db"))))
{
    EmbeddedSchema::ensureMain(*m_db);
}

Money AccountFixture::amount(const char *text)
{
    // The text must parse as an amount; the optional is dereferenced without a check.
    return *Money::parse(QString::fromLatin1(text));
}

int AccountFixture::addStudent(const QVariant &status, const QVariant &od, const QVariant &ileu)
{
    // Every student gets the same surname, Saldo 123 and odsetki 45; only status, od and ileu
    // vary.
    return int(m_db->insertReturningId(
        QStringLiteral("insert into studenci (Nazwisko, status, od, ileu, Saldo, odsetki) "
                       "values ('Nowak', :status, :od, :ileu, 123, 45)"),
        {{QStringLiteral("status"), status}, {QStringLiteral("od"), od}, {QStringLiteral("ileu"), ileu}}));
}

int AccountFixture::addCharge(int studentId, const QDate &due, const char *kwota, const QString &zaco, int idtranszy)
{
    // Charges start unpaid, with Zaplacone set to 0.
    return int(m_db->insertReturningId(
        QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Zaplacone, idtranszy) "
                       "values (:ids, :kwota, :zaco, :due, 0, :tr)"),
        {{QStringLiteral("ids"), studentId},
         {QStringLiteral("kwota"), QVariant::fromValue(amount(kwota))},
         {QStringLiteral("zaco"), zaco},
         {QStringLiteral("due"), due},
         {QStringLiteral("tr"), idtranszy}}));
}

int AccountFixture::addPayment(int studentId, const QDate &data, const QDate &dataZaplaty, const char *kwota,
                               const QString &zaco)
{
    return int(m_db->insertReturningId(
        QStringLiteral("insert into wplaty (IDStudenta, ZaCo, Data, DataZaplaty, Kwota) "
                       "values (:ids, :zaco, :data, :zapl, :kwota)"),
        {{QStringLiteral("ids"), studentId},
         {QStringLiteral("zaco"), zaco},
         {QStringLiteral("data"), data},
         {QStringLiteral("zapl"), dataZaplaty},
         {QStringLiteral("kwota"), QVariant::fromValue(amount(kwota))}}));
}

void AccountFixture::addDocument(int paymentId, const QString &status)
{
    m_db->execute(QStringLiteral("insert into faktury (IDWplaty, status) values (:idw, :status)"),
                  {{QStringLiteral("idw"), paymentId}, {QStringLiteral("status"), status}});
}

void AccountFixture::addFreePeriod(int studentId, const QDate &od, const QDate &to)
{
    // "do" is an SQL keyword, so the column name is bracketed.
    m_db->execute(QStringLiteral("insert into nieodsetki (id, od, [do]) values (:ids, :od, :do)"),
                  {{QStringLiteral("ids"), studentId}, {QStringLiteral("od"), od}, {QStringLiteral("do"), to}});
}

void AccountFixture::addRate(const QDate &od, const QDate &to, double procent)
{
    m_db->execute(QStringLiteral("insert into procenty (od, [do], procent) values (:od, :do, :procent)"),
                  {{QStringLiteral("od"), od}, {QStringLiteral("do"), to}, {QStringLiteral("procent"), procent}});
}

Money AccountFixture::storedMoney(const QString &column, int studentId)
{
    // The column name comes from the tests themselves.
    SqlQuery query = m_db->prepare(QStringLiteral("select %1 from studenci where ID = :ids").arg(column));
    query.bind(QStringLiteral("ids"), studentId).execute();
    // A missing student gives a default Money instead of failing.
    return query.next() ? query.money(0) : Money();
}

qint64 AccountFixture::count(const QString &sql)
{
    // Runs the query as given and reads its single value as a count.
    return m_db->scalar(sql).toLongLong();
}
