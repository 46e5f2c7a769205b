/*
 * Reads and edits the statement register tables. Their names are spliced into the SQL text, so
 * every method that takes a name passes it through checked() against the fixed list first. rows()
 * reads one year, derives `posted` from `numer`, and fills missing values from the stored HTML
 * text, writing each one back through setValue() so the next reading finds it. storedText()
 * returns what a row holds for display. mismatches() compares the main register's values with the
 * sum of transfer payments of the same date.
 */
#include "banking/StatementRegisters.h"

#include "banking/StatementFile.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <stdexcept>

namespace {

// The key column: the main register's is its own.
QString keyOf(const QString &table)
{
    // The main register is keyed on idwyciagu; every other register is keyed on id.
    return table == StatementRegisters::main().table ? QStringLiteral("idwyciagu") : QStringLiteral("id");
}

// The table named as the list spells it; refused for any other name.
QString checked(const QString &table)
{
    // Returns the list's own string rather than the argument, so only the listed names ever reach
    // the SQL text.
    for (const StatementRegisters::Register &known : StatementRegisters::all()) {
        if (known.table == table)
            return known.table;
    }
    throw std::invalid_argument("not a statement register: " + table.toStdString());
}

} // namespace

const QList<StatementRegisters::Register> &StatementRegisters::all()
{
    // Built once, at the first call; main() relies on `Wyciagi` standing first.
    static const QList<Register> registers = {
        {QStringLiteral("Wyciagi"), QStringLiteral("Wyciągi - konto podyplomowe")},
        {QStringLiteral("WyciagiPO"), QStringLiteral("WyciagiPO")},
        {QStringLiteral("WyciagStypendia"), QStringLiteral("WyciagStypendia")},
        {QStringLiteral("WyciagWolontariat"), QStringLiteral("WyciagWolontariat")},
        {QStringLiteral("WyciagGimnazjum"), QStringLiteral("WyciagGimnazjum")},
        {QStringLiteral("WyciagUnia"), QStringLiteral("WyciagUnia")},
        {QStringLiteral("WyciagUnia2"), QStringLiteral("WyciagUnia2")},
        {QStringLiteral("WyciagLiceum"), QStringLiteral("WyciagLiceum")},
    };
    return registers;
}

const StatementRegisters::Register &StatementRegisters::main()
{
    return all().first();
}

StatementRegisters::StatementRegisters(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

std::optional<Money> StatementRegisters::valueOfHtmlText(const QString &text)
{
    // Only the first line counts, and '\r' is removed so CRLF text yields the same field as LF
    // text.
    const QString firstLine = text.section(u'\n', 0, 0).remove(u'\r');
    const QString field = StatementFile::field(firstLine, 10).trimmed();
    if (field.isEmpty())
        return std::nullopt;
    // An empty field gives none before parsing; anything else is left to Money::parse to accept or
    // refuse.
    return Money::parse(field);
}

QList<StatementRegisters::Row> StatementRegisters::rows(const QString &table, int year)
{
    const QString name = checked(table);
    const QString key = keyOf(name);
    SqlQuery query = m_database.prepare(
        QStringLiteral("select %1, data, wartosc, uwagi, numer, spr, byl, new from %2 "
                       "where data >= :od and data < :do order by data, %1")
            .arg(key, name));
    // A half-open range, from 1 January up to but not including 1 January of the next year, so the
    // whole of the last day of the year is included.
    query.bind(QStringLiteral("od"), QDate(year, 1, 1)).bind(QStringLiteral("do"), QDate(year + 1, 1, 1)).execute();
    QList<Row> rows;
    while (query.next()) {
        Row row;
        row.id = query.toInt(0);
        row.date = query.date(1);
        if (!query.isNull(2))
            row.value = query.money(2);
        row.remarks = query.text(3);
        row.number = query.text(4);
        row.checked = query.toBool(5);
        row.read = query.toBool(6);
        // Posted means `numer` is neither blank nor "0" after trimming: " 0 " counts as not
        // posted, "1534" as posted.
        row.posted = !row.number.trimmed().isEmpty() && row.number.trimmed() != QLatin1String("0");
        row.csvFormat = query.toBool(7);
        rows.append(row);
    }

    // A statement of the older HTML format states its value in its text.
    for (Row &row : rows) {
        // This pass runs after the reading loop, so its extra queries and updates run once the
        // first result set has been read through.
        if (row.value)
            continue;
        const QString html =
            m_database
                .scalar(QStringLiteral("select wyciag from %1 where %2= :id").arg(name, key), {{QStringLiteral("id"), row.id}})
                .toString();
        // A text without an amount leaves the value empty and stores nothing, so such a row is
        // parsed again at every reading.
        row.value = valueOfHtmlText(html);
        if (row.value)
            setValue(name, row.id, *row.value);
    }
    return rows;
}

void StatementRegisters::setValue(const QString &table, int id, Money value)
{
    const QString name = checked(table);
    m_database.execute(QStringLiteral("update %1 set wartosc= :w where %2= :id").arg(name, keyOf(name)),
                       {{QStringLiteral("w"), QVariant::fromValue(value)}, {QStringLiteral("id"), id}});
}

void StatementRegisters::remove(const QString &table, int id)
{
    const QString name = checked(table);
    m_database.execute(QStringLiteral("delete from %1 where %2= :id").arg(name, keyOf(name)),
                       {{QStringLiteral("id"), id}});
}

QString StatementRegisters::storedText(const QString &table, int id)
{
    const QString name = checked(table);
    SqlQuery query =
        m_database.prepare(QStringLiteral("select wyciag, csv from %1 where %2= :id").arg(name, keyOf(name)));
    query.bind(QStringLiteral("id"), id).execute();
    // An id with no row gives an empty string.
    if (!query.next())
        return {};
    const QString html = query.text(0);
    const QString csv = query.text(1);
    query.finish();
    // The HTML text wins; text made only of whitespace counts as absent, and then the CSV is
    // returned even if it is empty too.
    return html.trimmed().isEmpty() ? csv : html;
}

QList<StatementRegisters::Mismatch> StatementRegisters::mismatches()
{
    // Counts only payments whose invoice has status blank or 'N'. The inner join on `Wyciagi` by
    // date drops days without a register row.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select w.datazaplaty, s.wartosc, sum(w.kwota) from wplaty w "
        "inner join faktury f on f.idwplaty = w.idw "
        "inner join Wyciagi s on s.data = w.datazaplaty "
        "where w.sposob = 'Przelew' and isnull(f.status, '') in ('', 'N') "
        "group by w.datazaplaty, s.wartosc order by w.datazaplaty"));
    query.execute();
    // Compared as Money: the embedded engine sums money as floating point.
    QList<Mismatch> found;
    while (query.next()) {
        // A register row with a null value is skipped rather than compared as zero.
        if (query.isNull(1))
            continue;
        const Mismatch day{query.date(0), query.money(1), query.money(2)};
        if (day.value != day.sum)
            found.append(day);
    }
    return found;
}
