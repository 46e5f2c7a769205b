#pragma once

#include <QString>

// The edition compiled into this program: which product line and which
// installation it serves.
class TAppVariant
{
public:
    // Postgraduate-studies product line.
    static constexpr bool Mirtal() { return true; }
    // Installation for the university Lindora.
    static constexpr bool Lindora() { return true; }
    // Installation for the school Ketra.
    static constexpr bool Ketra() { return false; }
    // Installation for the school Sardel.
    static constexpr bool Sardel() { return false; }
    static constexpr bool LindoraKetra() { return !Sardel(); }

    // The installation's word ("Lindora", "Ketra" or "Sardel"); empty when
    // the edition serves none of them.
    static QString VariantText();
};
