/*
 * Accepts a parsed amount only when rounding it to cents leaves it unchanged.
 */
#include "ui/TypedAmount.h"

std::optional<Money> typedAmount(QStringView text)
{
    const std::optional<Money> amount = Money::parse(text);
    if (!amount || *amount != amount->roundedToCents())
        return std::nullopt;
    return amount;
}
