#pragma once

#include "charging/TuitionSchemes.h"

#include <QString>

// The line under the scheme grids that names the scheme serial generation
// will use for an instalment kind: a non-standard scheme with rows wins over
// the standard one.
class SchemeLine
{
public:
    // `page`: the family whose grids the line stands under.
    static QString text(SchemeFamily page, SchemeKind kind, const SpecialisationSchemes &schemes);
};
