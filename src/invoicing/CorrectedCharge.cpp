#include "invoicing/CorrectedCharge.h"

CorrectedCharge CorrectedCharge::of(Money amount, std::optional<int> iloscKor, std::optional<Money> kwotaKor)
{
    CorrectedCharge charge;
    charge.before = amount;
    charge.quantityAfter = iloscKor.value_or(1);
    const Money corrected = kwotaKor.value_or(amount);
    charge.after = charge.quantityAfter != 0 ? corrected : Money();
    charge.quantityDifference = charge.quantityAfter != 0 ? 1 : -1;
    // A charge kept at quantity 1 differs by its new amount; any other
    // quantity takes the whole amount back.
    charge.difference = charge.quantityAfter == 1 ? corrected - amount : -amount;
    return charge;
}
