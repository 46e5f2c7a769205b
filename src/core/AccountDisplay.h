#pragma once

#include "core/Money.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// How account fields are shown. The stored values stay as they are.
namespace AccountDisplay {

// The currency of a stored lcid: missing, empty or -1 (and anything below
// 100) means the Polish złoty.
int currencyOf(const QVariant &lcid);

// A student's balance: nothing while the row is being inserted or when the
// balance is null; otherwise in the account's currency, which is that of the
// current charge when the student has charges, else of the current payment
// when the student has payments, else the student's own.
QString studentSaldo(const QVariant &saldo, bool inserting, const std::optional<QVariant> &currentChargeLcid,
                     const std::optional<QVariant> &currentPaymentLcid, const QVariant &studentLcid);
// The colour of the balance field (a Windows colour value): none for a null
// balance, dark green from zero up, red below zero.
std::optional<std::uint32_t> balanceColour(const QVariant &saldo);
// A student's interest, in the student's currency; nothing when null or inserting.
QString studentOdsetki(const QVariant &odsetki, bool inserting, const QVariant &studentLcid);
// An amount in the currency of its own row.
QString amount(Money amount, const QVariant &lcid);
// The total a student has paid: zero in the student's currency without payments.
QString totalPaid(const QVariant &sum, const QVariant &studentLcid);
// Ledger and pro-forma flags: "Tak"/"Nie"; a student's closed month: "TAK"/"NIE".
QString yesNo(const QVariant &flag);
QString studentMonthClosed(const QVariant &flag);
// A ledger month 1–12 as its Polish name; anything else shows nothing.
QString ledgerMonth(const QVariant &month);
// The kind of a document a student sent through the portal.
QString portalDocumentKind(const QVariant &kind);

// The state of the balance page's closing controls for the current ledger month.
struct LedgerMonthState
{
    bool closedMarkVisible = false;  // the picture and "Wybrany miesiąc jest już zamknięty!"
    bool closeCommandEnabled = false; // "Zamknij miesiąc"
};
// Without rows the controls are left as they were (nothing returned).
std::optional<LedgerMonthState> ledgerMonthState(bool ledgerHasRows, bool monthClosed);

} // namespace AccountDisplay
