#pragma once

#include <QString>

#include <stdexcept>

// A document could not be written because its number is already used by a
// document of the same kind and year (another workstation was quicker).
class DocumentNumberTaken : public std::runtime_error
{
public:
    DocumentNumberTaken()
        : std::runtime_error("document number taken")
    {
    }
    // The text the window shows.
    static QString text() { return QStringLiteral("Dokument o tym numerze już istnieje"); }
};
