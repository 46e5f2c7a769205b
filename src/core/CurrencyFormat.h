#pragma once

#include "core/Money.h"

#include <QLocale>
#include <QString>
#include <QVariant>

// Amounts are shown in the currency and regional format of a Windows locale id
// (`lcid`), stored with every amount. 1045, the Polish locale with the złoty,
// stands in for a missing id (NULL, -1, any value below 100) and for an id the
// program does not know; an unknown id is also written to the file log, once
// per id and run.
//
// The text is built from the exact amount: rounded half to even to the currency's
// decimals (2 for most, 0 for the yen), the whole part grouped by threes with the
// locale's group separator (U+00A0 for Polish: "1 234,50 zł"), the locale's
// decimal point and currency symbol placed as in QLocale::toCurrencyString. A
// negative amount carries the locale's minus sign in its currency form
// ("-1 234,50 zł", "-$1,234.50"); where Qt offers only the accounting form in
// parentheses, the minus sign goes in front of the positive form instead, as in
// the regional settings of Windows.

inline constexpr int defaultCurrencyLcid = 1045;

// The locale whose currency an id stands for.
QLocale LocaleFromLCID(int lcid);

QString CurrFormatFromLCID(int lcid, Money amount);
// The id as read from the database: NULL, or a value that is no number, means 1045.
QString CurrFormatFromLCID(const QVariant &lcid, Money amount);
