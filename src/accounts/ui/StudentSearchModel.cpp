/*
 * Presents StudentSearch rows as a read-only table for the search page. setRows() replaces the
 * whole list with a model reset. data() answers only the display role, plus right alignment for
 * the two money columns, which it formats through AccountDisplay. Column numbers come from the
 * Column enum, which also indexes the header table.
 */
#include "accounts/ui/StudentSearchModel.h"

#include "core/AccountDisplay.h"

namespace {

// Entries must follow the order of the Column enum, because headerData() indexes this array by
// section number.
const char *const headers[StudentSearchModel::Count] = {
    "Imię", "Nazwisko", "Saldo", "Odsetki", "Album", "Plan", "Tryb",
    "Kierunek", "Specjalność", "Semestr", "Gr. językowa", "Gr. konwersatoryjna"};

} // namespace

void StudentSearchModel::setRows(QList<StudentSearch::Row> rows)
{
    // A reset makes attached views drop their selection and read every row and column again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int StudentSearchModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StudentSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant StudentSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const StudentSearch::Row &row = m_rows.at(index.row());
    // Alignment is checked before the display-role filter below, which would otherwise return
    // nothing for it.
    if (role == Qt::TextAlignmentRole && (index.column() == Saldo || index.column() == Odsetki))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Imie: return row.imie;
    case Nazwisko: return row.nazwisko;
    // Both money columns go through studentOdsetki with false and the row's own lcid.
    case Saldo: return AccountDisplay::studentOdsetki(row.saldo, false, row.lcid);
    case Odsetki: return AccountDisplay::studentOdsetki(row.odsetki, false, row.lcid);
    case Album: return row.numerAlbumu;
    case Plan: return row.plan;
    case Tryb: return row.tryb;
    case Kierunek: return row.kierunek;
    case Specjalnosc: return row.specjalnosc;
    case Semestr: return row.semestr;
    case GrupaJ: return row.grupaJezykowa;
    case GrupaK: return row.grupaKonwersatoryjna;
    default: return {};
    }
}

QVariant StudentSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Count)
        return {};
    return QString::fromUtf8(headers[section]);
}
