/*
 * Picks the installation word from the compile-time edition flags; when several flags hold, Ketra
 * or Sardel overrides Lindora.
 */
#include "core/AppVariant.h"

QString TAppVariant::VariantText()
{
    QString text;
    if (Lindora())
        text = QStringLiteral("Lindora");
    if (Ketra())
        text = QStringLiteral("Ketra");
    else if (Sardel())
        text = QStringLiteral("Sardel");
    return text;
}
