/*
 * Converts between program values and the two database engines. toEngine shapes a value before it
 * is bound: exact text or a double for money, canonical text for SQLite dates, 1 or 0 for
 * booleans. The to* readers accept every form the engines hand back (native types, numbers or
 * text) and throw DatabaseError on text they cannot read. toDate tries a digit-by-digit reading of
 * "yyyy-MM-dd" text before the general parsing of toDateTime.
 */
#include "core/SqlValue.h"

#include "core/DatabaseError.h"

namespace SqlValue {

namespace {
// The fixed-width text in which SQLite dates are written and first parsed, so a stored value reads
// back through the same format.
const QString canonicalFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
}

QString canonicalText(const QDateTime &moment)
{
    return moment.toString(canonicalFormat);
}

QString canonicalText(const QDate &day)
{
    // A day is written as its midnight in the same fixed-width shape: yyyy-MM-dd followed by "
    // 00:00:00.000".
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QVariant toEngine(const QVariant &value, Engine engine)
{
    // Null values pass through unchanged, except Money, which always goes through its own
    // conversion.
    if (value.isNull() && value.metaType().id() != qMetaTypeId<Money>())
        return value;
    const int type = value.metaType().id();
    if (type == qMetaTypeId<Money>()) {
        const Money amount = value.value<Money>();
        // The server converts the exact decimal text to its money type; the
        // embedded engine stores a number, exact to 1/10 000 after rounding.
        return engine == Engine::SQLServer ? QVariant(amount.toPlainString(4)) : QVariant(amount.toDouble());
    }
    if (type == QMetaType::QDate) {
        const QDate day = value.toDate();
        if (!day.isValid())
            return QVariant(QMetaType(engine == Engine::SQLite ? QMetaType::QString : QMetaType::QDateTime));
        // The server receives the start of the day in local time.
        return engine == Engine::SQLite ? QVariant(canonicalText(day)) : QVariant(day.startOfDay());
    }
    if (type == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            return QVariant(QMetaType(engine == Engine::SQLite ? QMetaType::QString : QMetaType::QDateTime));
        return engine == Engine::SQLite ? QVariant(canonicalText(moment)) : value;
    }
    if (type == QMetaType::Bool)
        return QVariant(value.toBool() ? 1 : 0);
    return value;
}

Money toMoney(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // An integer column holds a whole amount.
        return Money::fromWhole(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Money::fromDouble(value.toDouble());
    default:
        break;
    }
    if (value.metaType().id() == qMetaTypeId<Money>())
        return value.value<Money>();
    // Other values are read as text. Empty text gives a default Money; exact decimal text goes
    // through Money::parse.
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    if (const auto parsed = Money::parse(text))
        return *parsed;
    // A server's exponent form ("1.5E2") is rare but legal for numeric columns.
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return Money::fromDouble(number);
    throw DatabaseError(QStringLiteral("Nieprawidłowa kwota w bazie danych: %1").arg(text));
}

QDateTime toDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // The formats are tried in order and the first valid reading wins, covering the ' ' and 'T'
    // separators, optional milliseconds and times without seconds.
    for (const QString &format : {canonicalFormat, QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                  QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                  QStringLiteral("yyyy-MM-dd HH:mm")}) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid())
            return moment;
    }
    // A text holding only a day is read as that day's midnight.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        return day.startOfDay();
    throw DatabaseError(QStringLiteral("Nieprawidłowa data w bazie danych: %1").arg(text));
}

namespace {
// The day of a text that starts "yyyy-MM-dd" and has nothing or a time after
// it, read digit by digit: the embedded database's dates, read in bulk, need
// no trip through the local time zone.
QDate leadingDay(QStringView text)
{
    // Requires exactly ten characters, or a ' ' or 'T' as the eleventh, with dashes at positions 4
    // and 7.
    if (text.size() < 10 || (text.size() > 10 && text[10] != QLatin1Char(' ') && text[10] != QLatin1Char('T'))
        || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (int i = starts[part]; i < starts[part] + lengths[part]; ++i) {
            if (!text[i].isDigit())
                return {};
            parts[part] = parts[part] * 10 + text[i].digitValue();
        }
    }
    // Numbers such as month 13 give an invalid QDate, and toDate then falls back to toDateTime.
    return QDate(parts[0], parts[1], parts[2]);
}
} // namespace

QDate toDate(const QVariant &value)
{
    // Only string values take the fast path; every other type goes straight to toDateTime.
    if (value.metaType().id() == QMetaType::QString) {
        const QDate day = leadingDay(QStringView(value.toString()).trimmed());
        if (day.isValid())
            return day;
    }
    return toDateTime(value).date();
}

bool toBool(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // Empty text, "0" and "false" in any case are false; any other text, such as "1" or "yes",
        // is true.
        return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    // Non-string values count as true when their integer value is non-zero.
    return value.toLongLong() != 0;
}

} // namespace SqlValue
