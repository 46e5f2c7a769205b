/*
 * Holds lecturer rows sorted by surname and builds each display name from title, first name and
 * surname, skipping the empty parts.
 */
#include "catalogue/TWykladowcy.h"

TWykladowcy::TWykladowcy(Database &database)
    : TBaza(database, QStringLiteral("select * from wykladowcyinfo  order by nazwisko"), QStringLiteral("wykładowców"),
            {QStringLiteral("wykladowcyinfo"), QStringLiteral("idwykladowcy"), {}, {}})
{
}

QString TWykladowcy::NameOfRow(int row) const
{
    QStringList parts;
    // Empty parts are skipped, so a row with no title starts at the first name, without a leading
    // space.
    for (const char *column : {"tytul", "imie", "nazwisko"}) {
        const QString part = Text(row, QString::fromLatin1(column));
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

QString TWykladowcy::GetNazwa(int idwykladowcy) const
{
    const int row = RowOfId(idwykladowcy);
    // An unknown id gives an empty name instead of reading row -1.
    return row < 0 ? QString() : NameOfRow(row);
}

void TWykladowcy::GetListaWykladowcow(QStringList &Lista) const
{
    Lista.clear();
    for (int row = 0; row < RecordCount(); ++row)
        Lista.append(NameOfRow(row));
}
