/*
 * Builds the refusal text with Polish plural agreement. Only 1 takes the singular; counts ending
 * in 2 to 4, except those ending in 12 to 14, take "dokumenty" (22 does, 13 does not); the rest
 * take "dokumentów".
 */
#include "banking/PayerInUse.h"

QString PayerInUse::textFor(int documents)
{
    const int lastDigit = documents % 10;
    const int lastTwo = documents % 100;
    const bool few = lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14);
    const QString usage = documents == 1 ? QStringLiteral("używa go 1 dokument")
        : few                            ? QStringLiteral("używają go %1 dokumenty").arg(documents)
                                         : QStringLiteral("używa go %1 dokumentów").arg(documents);
    return QStringLiteral("Nie można usunąć płatnika: %1.").arg(usage);
}
