/*
 * Finds a language group's lecturer among the cached rows of grupajezykowa. The table is given no
 * key or name column, so the search is a linear Locate on name, semester and field id.
 */
#include "catalogue/TGrupyJ.h"

TGrupyJ::TGrupyJ(Database &database)
    : TBaza(database, QStringLiteral("select * from grupajezykowa"), QStringLiteral("grup językowych"),
            {QStringLiteral("grupajezykowa"), {}, {}, {}})
{
}

int TGrupyJ::GetIDLektora(const QString &nazwa, const QString &semestr, int idkierunku) const
{
    const int row = Locate({{QStringLiteral("nazwa"), Trim(nazwa)},
                            {QStringLiteral("semestr"), Trim(semestr)},
                            {QStringLiteral("idkier"), idkierunku}},
                           Qt::CaseInsensitive);
    // No matching group, or a null lecturer, gives -1.
    return Int(row, QStringLiteral("idlektora"), -1);
}
