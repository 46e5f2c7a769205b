/*
 * Maps the batch names of document kinds to DocumentKind values and back, with a linear search of
 * one five-entry table in each direction, so both directions always agree.
 */
#include "batch/DocumentKindNames.h"

#include <array>
#include <utility>

namespace DocumentKindNames {

namespace {

const std::array<std::pair<const char *, DocumentKind>, 5> kindNames{{
    {"invoice", DocumentKind::Invoice},
    {"note", DocumentKind::Note},
    {"credit", DocumentKind::Credit},
    {"correction", DocumentKind::Correction},
    {"note-correction", DocumentKind::NoteCorrection},
}};

} // namespace

std::optional<DocumentKind> find(const QString &name)
{
    // The comparison is exact and case-sensitive, so "Invoice" or " invoice" finds nothing.
    for (const auto &[known, kind] : kindNames)
        if (name == QLatin1String(known))
            return kind;
    return std::nullopt;
}

const char *name(DocumentKind kind)
{
    // The first entry with that kind is returned.
    for (const auto &[known, value] : kindNames)
        if (value == kind)
            return known;
    return "";
}

} // namespace DocumentKindNames
