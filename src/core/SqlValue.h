#pragma once

#include "core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

// Conversions of values at the database boundary. The embedded engine keeps
// dates as text in one canonical form so that ordering and comparisons with
// bound dates are right, and money as a number read back to 1/10 000.
namespace SqlValue {

enum class Engine { SQLite, SQLServer };

// The canonical text form of a moment in the embedded database.
QString canonicalText(const QDateTime &moment);
QString canonicalText(const QDate &day);

// A value ready to be bound for the engine: Money, QDate, QDateTime and bool
// are converted; everything else passes unchanged. A null QVariant binds NULL.
QVariant toEngine(const QVariant &value, Engine engine);

// Readers of a column value as the engine returned it. A NULL gives the
// empty value (zero, invalid date, empty text, false).
Money toMoney(const QVariant &value);
QDateTime toDateTime(const QVariant &value);
QDate toDate(const QVariant &value);
bool toBool(const QVariant &value);

} // namespace SqlValue
