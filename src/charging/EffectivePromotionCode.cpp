/*
 * Resolves a student's kodprom to the promotion code used for charging: split upper-cases it and
 * separates out its digits, of tries the whole code and then its digit-free prefix against active
 * PromKody rows, and heldByAnother checks numbered codes for another holder.
 */
#include "charging/EffectivePromotionCode.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QList>

EffectivePromotionCode::Parts EffectivePromotionCode::split(const QString &kodprom, const QLocale &locale)
{
    Parts parts;
    parts.full = locale.toUpper(kodprom);
    parts.prefix = parts.full;
    // Every digit is removed wherever it stands, so "ABC0007" gives the prefix "ABC".
    parts.prefix.removeIf([](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (parts.prefix.size() != parts.full.size()) {
        QString rest = parts.full;
        // Cutting the prefix out leaves the digits: "ABC0007" becomes "0007", which toInt reads as
        // 7; a rest that toInt rejects leaves the number at 0.
        rest.remove(rest.indexOf(parts.prefix), parts.prefix.size());
        bool ok = false;
        const int number = rest.toInt(&ok);
        parts.number = ok ? number : 0;
    }
    return parts;
}

EffectivePromotionCode::EffectivePromotionCode(Database &database)
    : m_database(database)
{
}

QString EffectivePromotionCode::of(int studentId, const QString &kodprom)
{
    const Parts parts = split(kodprom);
    QString code = parts.full;
    QList<CodeRow> rows = activeRows(code);
    // The full code is kept only when exactly one active row has it; no row or several rows make
    // it fall back to the prefix.
    if (rows.size() != 1) {
        code = parts.prefix;
        rows = activeRows(code);
    }
    if (rows.isEmpty())
        return {};
    const CodeRow &row = rows.first();
    if (!row.numerowany)
        return code;
    // A numbered code needs a number of at least 1, so "ABC" or "ABC0" gives no promotion.
    if (parts.number < 1)
        return {};
    // Only a number inside the row's nod to ndo range is checked against other students, and the
    // check compares the full upper-cased code.
    if (parts.number >= row.nod && parts.number <= row.ndo && heldByAnother(studentId, parts.full))
        return {};
    return code;
}

QList<EffectivePromotionCode::CodeRow> EffectivePromotionCode::activeRows(const QString &kod)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select numerowany, nod, ndo from PromKody where kod= :l and isnull(active,0)=1"));
    query.bind(QStringLiteral("l"), kod).execute();
    QList<CodeRow> rows;
    while (query.next())
        rows.append({query.toBool(0), query.toInt(1), query.toInt(2)});
    return rows;
}

bool EffectivePromotionCode::heldByAnother(int studentId, const QString &full)
{
    return m_database
        .scalar(QStringLiteral("select top 1 ID from studenci where kodprom= :k and ID<> :i"),
                {{QStringLiteral("k"), full}, {QStringLiteral("i"), studentId}})
        .isValid();
}
