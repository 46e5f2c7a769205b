/*
 * Turns stored account values into display text and colours: balances, interest, amounts, flags,
 * months and portal document kinds. Every money formatter first maps a stored lcid through
 * currencyOf. It then passes that id to CurrFormatFromLCID with the amount converted by
 * SqlValue::toMoney. The other helpers map flags and codes to fixed Polish words.
 */
#include "core/AccountDisplay.h"

#include "core/CurrencyFormat.h"
#include "core/PolishDates.h"
#include "core/SqlValue.h"

namespace AccountDisplay {

int currencyOf(const QVariant &lcid)
{
    // A null or blank lcid goes to the default before toInt is tried, so whitespace-only text
    // never reaches the number check.
    if (lcid.isNull() || lcid.toString().trimmed().isEmpty())
        return defaultCurrencyLcid;
    bool ok = false;
    const int value = lcid.toInt(&ok);
    // A value that fails to parse, or is below 100 such as -1, gives 1045; for example 1033 stays
    // 1033 and "abc" gives 1045.
    return ok && value >= 100 ? value : defaultCurrencyLcid;
}

QString studentSaldo(const QVariant &saldo, bool inserting, const std::optional<QVariant> &currentChargeLcid,
                     const std::optional<QVariant> &currentPaymentLcid, const QVariant &studentLcid)
{
    if (inserting || saldo.isNull())
        return {};
    // The charge's lcid wins over the payment's, which wins over the student's; an optional that
    // holds a null QVariant still counts as present, and currencyOf then turns it into 1045.
    const QVariant &lcid = currentChargeLcid ? *currentChargeLcid
                           : currentPaymentLcid ? *currentPaymentLcid
                                                : studentLcid;
    return CurrFormatFromLCID(currencyOf(lcid), SqlValue::toMoney(saldo));
}

std::optional<std::uint32_t> balanceColour(const QVariant &saldo)
{
    if (saldo.isNull())
        return std::nullopt;
    // The values are in Windows colour order, blue-green-red from high to low byte, so red sits in
    // the low byte; a zero balance is not negative and shows dark green.
    constexpr std::uint32_t darkGreen = 0x8B00;
    constexpr std::uint32_t red = 0x0000FF;
    return SqlValue::toMoney(saldo).isNegative() ? red : darkGreen;
}

QString studentOdsetki(const QVariant &odsetki, bool inserting, const QVariant &studentLcid)
{
    if (inserting || odsetki.isNull())
        return {};
    return CurrFormatFromLCID(currencyOf(studentLcid), SqlValue::toMoney(odsetki));
}

QString amount(Money value, const QVariant &lcid)
{
    return CurrFormatFromLCID(currencyOf(lcid), value);
}

QString totalPaid(const QVariant &sum, const QVariant &studentLcid)
{
    return CurrFormatFromLCID(currencyOf(studentLcid), SqlValue::toMoney(sum));
}

QString yesNo(const QVariant &flag)
{
    return SqlValue::toBool(flag) ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

QString studentMonthClosed(const QVariant &flag)
{
    return SqlValue::toBool(flag) ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

QString ledgerMonth(const QVariant &month)
{
    bool ok = false;
    const int value = month.toInt(&ok);
    // Only the integer conversion is checked here; which numbers give a name is left to
    // PolishDates::monthName.
    return ok ? PolishDates::monthName(value) : QString();
}

QString portalDocumentKind(const QVariant &kind)
{
    // A null or non-numeric kind converts to 0 and, like any code outside 1 to 4, shows nothing.
    switch (kind.toInt()) {
    case 1: return QStringLiteral("STYPENDIUM SOCJALNE");
    case 2: return QStringLiteral("STYPENDIUM SPECJALNE DLA OSÓB NIEPEŁNOSPRAWNYCH");
    case 3: return QStringLiteral("STYPENDIUM REKTOR DLA NAJLEPSZYCH STUDENTÓW");
    case 4: return QStringLiteral("ZAPOMOGA");
    default: return {};
    }
}

std::optional<LedgerMonthState> ledgerMonthState(bool ledgerHasRows, bool monthClosed)
{
    if (!ledgerHasRows)
        return std::nullopt;
    // The two controls are always opposite: a closed month shows the mark and disables closing, an
    // open one hides the mark and enables closing.
    return LedgerMonthState{monthClosed, !monthClosed};
}

} // namespace AccountDisplay
