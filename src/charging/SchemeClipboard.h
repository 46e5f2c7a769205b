#pragma once

#include "charging/TuitionSchemes.h"

// The copy source of the schemes' "Kopiuj", kept while the main window lives,
// so that a family of schemes copied in one specialisation can be pasted in
// another. It starts empty: a paste then copies nothing.
//
// The code chosen at "Kopiuj" is remembered with the source: it tells which
// rows of a non-standard source are meant (MATURZYŚCI2025 or the others), and
// which standard scheme is pasted into a non-standard one. A paste into a
// standard scheme reads a standard source with the code chosen at that time.
class SchemeClipboard
{
public:
    // "Kopiuj" on a non-standard grid.
    void copyNonStandard(int idspecjalnosci, const QString &chosenCode);
    // "Kopiuj" on a standard grid: the names and the code chosen.
    void copyStandard(const StandardOwner &owner);

    bool isEmpty() const;
    // The source's rows of each kind (none while empty); `standardCode` is the
    // code a standard source is read with.
    StandardSchemes sourceSchemes(TuitionSchemes &schemes, const QString &standardCode) const;
    // The code chosen at "Kopiuj".
    const QString &codeAtCopy() const { return m_codeAtCopy; }

private:
    static constexpr int standardSource = -1;

    // A specialisation id, standardSource, or 0 before any "Kopiuj".
    int m_source = 0;
    StandardOwner m_names; // of a standard source, without the code
    QString m_codeAtCopy;
};
