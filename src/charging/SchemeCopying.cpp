/*
 * Builds the copies of a paste or of "Kopiuj do" in memory, kind by kind in a fixed order, then
 * hands them to SchemeRows::append in one call. Each command reads its source through
 * TuitionSchemes and changes only the owner columns of each row.
 */
#include "charging/SchemeCopying.h"

namespace {

// Six instalments is not in this order, so such rows are never pasted into a non-standard scheme.
constexpr SchemeKind nonStandardPasteOrder[] = {SchemeKind::Semester, SchemeKind::Yearly, SchemeKind::Monthly};
constexpr SchemeKind standardPasteOrder[] = {SchemeKind::Semester, SchemeKind::Yearly, SchemeKind::SixInstalments,
                                             SchemeKind::Monthly};

const Scheme &ofKind(const StandardSchemes &schemes, SchemeKind kind)
{
    return schemes.at(std::size_t(kind));
}

void appendForStandardOwner(QList<SchemeRow> &copies, const Scheme &rows, const StandardOwner &owner)
{
    for (SchemeRow row : rows) {
        // Standard rows carry the specialisation id 0; the code of the source row is kept, not
        // replaced by the owner's.
        row.idspecjalnosci = 0;
        row.nazwaSpec = owner.specialisation;
        row.nazwaKier = owner.field;
        row.nazwaTryb = owner.mode;
        copies.append(row);
    }
}

} // namespace

SchemeCopying::SchemeCopying(Database &database)
    : m_schemes(database)
    , m_rows(database)
{
}

int SchemeCopying::pasteIntoNonStandard(const SchemeClipboard &clipboard, int idspecjalnosci)
{
    const StandardSchemes source = clipboard.sourceSchemes(m_schemes, clipboard.codeAtCopy());
    QList<SchemeRow> copies;
    for (SchemeKind kind : nonStandardPasteOrder) {
        for (SchemeRow row : ofKind(source, kind)) {
            row.idspecjalnosci = idspecjalnosci;
            // The name is empty rather than null, so the column is stored as empty text; the field
            // and mode names of the source row stay.
            row.nazwaSpec = QStringLiteral("");
            copies.append(row);
        }
    }
    // With an empty clipboard the list is empty, nothing is inserted and 0 is returned.
    m_rows.append(copies);
    return int(copies.size());
}

int SchemeCopying::pasteIntoStandard(const SchemeClipboard &clipboard, const StandardOwner &target)
{
    const StandardSchemes source = clipboard.sourceSchemes(m_schemes, target.code);
    QList<SchemeRow> copies;
    for (SchemeKind kind : standardPasteOrder)
        appendForStandardOwner(copies, ofKind(source, kind), target);
    m_rows.append(copies);
    return int(copies.size());
}

int SchemeCopying::copyTo(const StandardOwner &source, const QStringList &targets, const QString &field,
                          const QString &mode)
{
    const StandardSchemes sourceSchemes = m_schemes.standard(source);
    QList<SchemeRow> copies;
    for (const QString &name : targets) {
        const StandardOwner target{name, field, mode, source.code};
        // All targets are read before anything is appended, so a name listed twice gets the rows
        // twice.
        const StandardSchemes existing = m_schemes.standard(target);
        for (SchemeKind kind : standardPasteOrder) {
            // A kind that already has rows is skipped whole, never merged: a target with only
            // yearly rows gets the other three kinds, and naming the source itself adds nothing.
            if (ofKind(existing, kind).isEmpty())
                appendForStandardOwner(copies, ofKind(sourceSchemes, kind), target);
        }
    }
    m_rows.append(copies);
    return int(copies.size());
}
