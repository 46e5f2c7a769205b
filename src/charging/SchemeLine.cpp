/*
 * Chooses the message under a grid from which family holds rows of the kind. Non-standard rows are
 * checked first, and each text points either to this page or to the other card, depending on which
 * page the line is shown under.
 */
#include "charging/SchemeLine.h"

QString SchemeLine::text(SchemeFamily page, SchemeKind kind, const SpecialisationSchemes &schemes)
{
    if (schemes.hasNonStandardRows(kind)) {
        return page == SchemeFamily::NonStandard
                   ? QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu niestandardowego, "
                                    "widocznego w tym oknie.")
                   : QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu niestandardowego, "
                                    "widocznego na karcie \"Niestandardowe\".");
    }
    if (schemes.hasStandardRows(kind)) {
        return page == SchemeFamily::NonStandard
                   ? QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu standardowego, "
                                    "widocznego na karcie \"Standardowe\".")
                   : QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu standardowego, "
                                    "widocznego w tym oknie.");
    }
    // Reached only when neither family has rows of the kind; the text is the same on both pages.
    return QStringLiteral("Nie ma schematów czesnego dla tej specjalności.");
}
