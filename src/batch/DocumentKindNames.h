#pragma once

#include "invoicing/DocumentKind.h"

#include <QString>

#include <optional>

// The document kinds as orvenda-batch names them in its options and results:
// invoice, note, credit, correction, note-correction.
namespace DocumentKindNames {

// Nothing for a name that is none of them.
std::optional<DocumentKind> find(const QString &name);
const char *name(DocumentKind kind);

} // namespace DocumentKindNames
