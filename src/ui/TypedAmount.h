#pragma once

#include "core/Money.h"

#include <QStringView>

#include <optional>

// An amount as a user types it into a field: "1 234,50", "1234.5", "250 zł";
// whole cents only. Nothing when the text is no such amount.
std::optional<Money> typedAmount(QStringView text);
