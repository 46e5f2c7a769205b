/*
 * Proposes, checks and writes the numbers of documents in faktury. Each kind has its own sequence
 * per year of the kind's dating column, and invoice numbers must also step over the numbers held
 * in poczekalnia. check() runs the refusals in a fixed order and returns the first refusal text,
 * or an empty one when the number may be used. insertDocument() repeats the uniqueness test inside
 * its insert, because another writer may act between check() and the write.
 */
#include "invoicing/DocumentNumbering.h"

#include "catalogue/TWplaty.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"

namespace {

QVariantHash withYear(int year, QVariantHash parameters)
{
    // The year's :od and :do are added beside the caller's own parameters.
    parameters.insert(DocumentKinds::yearParameters(year));
    return parameters;
}

// Whether any row of a single-column query holds a set flag.
bool anyFlagSet(Database &database, const QString &sql, const QVariantHash &parameters)
{
    SqlQuery query = database.prepare(sql);
    query.bindAll(parameters).execute();
    bool set = false;
    // Every row is read even after a set flag; the short-circuit only skips toBool() for the rows
    // that follow it.
    while (query.next())
        set = set || query.toBool(0);
    return set;
}

} // namespace

DocumentNumbering::DocumentNumbering(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

int DocumentNumbering::largest(DocumentKind kind, int year)
{
    // A year with no documents of the kind gives NULL, which toInt() turns into 0, so the first
    // proposal is 1.
    return m_database
        .scalar(QStringLiteral("select max(numer)") + DocumentKinds::yearScope(kind),
                DocumentKinds::yearParameters(year))
        .toInt();
}

int DocumentNumbering::firstUnreservedAbove(int number)
{
    SqlQuery query =
        m_database.prepare(QStringLiteral("select distinct numer from poczekalnia where numer > :n order by numer"));
    query.bind(QStringLiteral("n"), number).execute();
    // Counts up while the reserved numbers run on without a gap: above 10, with 11, 12 and 14
    // reserved, candidates 11 and 12 are taken and 13 is returned.
    int candidate = number + 1;
    while (query.next() && query.toInt(0) == candidate)
        ++candidate;
    query.finish();
    return candidate;
}

int DocumentNumbering::proposal(DocumentKind kind, const QDate &date)
{
    const int top = largest(kind, date.year());
    // Only invoices skip reserved numbers; the other kinds take the largest number plus one.
    return kind == DocumentKind::Invoice ? firstUnreservedAbove(top) : top + 1;
}

bool DocumentNumbering::exists(DocumentKind kind, int number, const QDate &date, bool *failed)
{
    if (failed)
        *failed = false;
    try {
        return !m_database
                    .scalar(QStringLiteral("select top 1 numer") + DocumentKinds::numberScope(kind)
                                + QStringLiteral("and numer= :n"),
                            withYear(date.year(), {{QStringLiteral("n"), number}}))
                    .isNull();
    } catch (const DatabaseError &error) {
        ErrorLog log(m_database);
        log.setUserName(m_userName);
        log.SaveErrorLog(QStringLiteral("NumerExists error ") + error.serverText(), QStringLiteral("DatabaseError"));
        if (failed)
            *failed = true;
        // A failed lookup reports the number as taken, so a caller that does not ask for `failed`
        // still refuses it.
        return true;
    }
}

bool DocumentNumbering::ok(DocumentKind kind, int year, int number)
{
    // Gaps below the next free number are allowed: with a largest number of 10 and 11 and 12
    // reserved, anything up to 13 passes.
    return number <= firstUnreservedAbove(largest(kind, year));
}

bool DocumentNumbering::reserved(int number)
{
    return !m_database
                .scalar(QStringLiteral("select top 1 numer from poczekalnia where numer= :n"),
                        {{QStringLiteral("n"), number}})
                .isNull();
}

QString DocumentNumbering::check(DocumentKind kind, int number, const QDate &date, int studentId,
                                 MonthCheck monthCheck, Mode mode)
{
    // Supervisor mode skips every refusal below, including the taken-number test.
    if (mode == Mode::Supervisor)
        return {};
    if (monthCheck == MonthCheck::Student
        && anyFlagSet(m_database,
                      QStringLiteral("select zamkniety from MiesiaceStudenci where ids= :id and rok= :r and miesiac= :m"),
                      {{QStringLiteral("id"), studentId},
                       {QStringLiteral("r"), date.year()},
                       {QStringLiteral("m"), date.month()}}))
        return QStringLiteral("Miesiąc zamknięty");
    // A failed lookup gets its own text rather than the taken-number text.
    bool failed = false;
    const bool taken = exists(kind, number, date, &failed);
    if (failed)
        return checkFailedText();
    if (taken)
        return DocumentNumberTaken::text();
    if (!ok(kind, date.year(), number))
        return QStringLiteral("Dokument ma za duży numer");
    // Only invoice numbers are refused for standing in poczekalnia, which matches proposal().
    if (kind == DocumentKind::Invoice && reserved(number))
        return QStringLiteral("Numer w poczekalni");
    return {};
}

QString DocumentNumbering::checkFailedText()
{
    return QStringLiteral("Nie udało się sprawdzić numeru (opis błędu w dzienniku błędów)");
}

QString DocumentNumbering::olderPaymentWarning(const QDate &date)
{
    const QDate latest = SqlValue::toDate(
        m_database.scalar(QStringLiteral("select max(data) from wplaty where data >= :od and data < :do"),
                          DocumentKinds::yearParameters(date.year())));
    // No payment in the date's year, or none later than the date, gives no warning.
    if (!latest.isValid() || latest <= date)
        return {};
    return QStringLiteral("Data jest wcześniejsza od najstarszej wpłaty w systemie (")
           + latest.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(")") + u'\n'
           + QStringLiteral("Spowoduje to problemy z nuemracją faktur.");
}

QString DocumentNumbering::closedMonthRefusal(const QDate &date)
{
    const bool closed = anyFlagSet(m_database,
                                   QStringLiteral("select zamkniety from miesiace where rok= :r and miesiac= :m"),
                                   {{QStringLiteral("r"), date.year()}, {QStringLiteral("m"), date.month()}});
    // Any set flag among the month's rows closes the month.
    return closed ? QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!") : QString();
}

void DocumentNumbering::insertDocument(const NewDocument &document)
{
    // One statement: the test and the write cannot be split by another writer.
    const int written = m_database.execute(
        QStringLiteral("insert into faktury (idwplaty,tytulem,numer,data,status,ktowys) "
                       "select :id, :tyt, :nr, :da, :stat, :kto where not exists (select 1")
            + DocumentKinds::numberScope(document.kind) + QStringLiteral("and numer= :nr2)"),
        withYear(document.date.year(), {{QStringLiteral("id"), document.paymentId},
                                        {QStringLiteral("tyt"), document.title.left(TWplaty::titleLength)},
                                        {QStringLiteral("nr"), document.number},
                                        {QStringLiteral("da"), document.date},
                                        {QStringLiteral("stat"), DocumentKinds::statusValue(document.kind)},
                                        {QStringLiteral("kto"), m_userName},
                                        {QStringLiteral("nr2"), document.number}}));
    // No row written means the not-exists test found the number already used for the kind and
    // year.
    if (written == 0)
        throw DocumentNumberTaken();
}
