#pragma once

#include "core/Money.h"

#include <optional>

// A charge of a corrected payment before and after the correction: the
// quantity (`IloscKor`) and amount (`KwotaKor`) the correction gives it and
// the difference that the correction prints and sums into what is to pay or
// to refund.
struct CorrectedCharge
{
    Money before;          // `Kwota`, quantity 1
    int quantityAfter = 1; // `IloscKor`
    Money after;           // `KwotaKor`, zero when the quantity is 0
    int quantityDifference = 1;
    Money difference;

    // Without `IloscKor` the charge is kept (quantity 1), without `KwotaKor` at its amount.
    static CorrectedCharge of(Money amount, std::optional<int> iloscKor, std::optional<Money> kwotaKor);
};
