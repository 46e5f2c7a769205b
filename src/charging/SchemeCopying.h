#pragma once

#include "charging/SchemeClipboard.h"
#include "charging/SchemeRows.h"
#include "charging/TuitionSchemes.h"

#include <QStringList>

class Database;

// "Wklej" and "Kopiuj do" of the scheme grids. Each command appends all its
// rows in one transaction; the copies keep every column of their source row
// (kind and code included) but the owner. Each returns the number of rows added.
class SchemeCopying
{
public:
    explicit SchemeCopying(Database &database);

    // Into the specialisation's non-standard schemes, kinds semester, yearly,
    // monthly; a standard source is read with the code chosen at "Kopiuj".
    int pasteIntoNonStandard(const SchemeClipboard &clipboard, int idspecjalnosci);
    // Into the standard schemes of `target`, kinds semester, yearly, six
    // instalments, monthly; a standard source is read with the target's code.
    int pasteIntoStandard(const SchemeClipboard &clipboard, const StandardOwner &target);
    // "Kopiuj do": the standard schemes of `source` to the specialisations
    // named `targets` of the field and mode, with the source's code; only the
    // kinds in which a target has no rows yet get them.
    int copyTo(const StandardOwner &source, const QStringList &targets, const QString &field, const QString &mode);

private:
    TuitionSchemes m_schemes;
    SchemeRows m_rows;
};
