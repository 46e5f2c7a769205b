#pragma once

#include "catalogue/TBaza.h"

// Language groups of the fields of study, each with its lecturer.
class TGrupyJ : public TBaza
{
public:
    explicit TGrupyJ(Database &database);

    // The lecturer of the group; names and semesters compare ignoring case.
    int GetIDLektora(const QString &nazwa, const QString &semestr, int idkierunku) const;
};
