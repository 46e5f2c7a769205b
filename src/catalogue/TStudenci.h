#pragma once

#include "catalogue/TBaza.h"

// A few reads and writes of single student rows, always straight from the
// server. Columns named by the caller must be columns of `studenci`.
class TStudenci : public TBaza
{
public:
    explicit TStudenci(Database &database);

    int GetID(const QString &NumerAlbumu) const;
    bool Istnieje(const QString &NumerAlbumu) const;
    int NaJakimKierunku(int IDStudenta) const;
    int NaJakimKierunku(const QString &NumerAlbumu) const;
    // The column as text (null gives an empty text); empty for no student.
    QString Pole(int IDStudenta, const QString &Pole) const;
    // The column's raw value (null stays null).
    QVariant PolePuleVariant(int IDStudenta, const QString &Pole) const;
    void SetPole(int IDStudenta, const QString &Pole, const QVariant &Wartosc);

    // The schema's spelling of a column of `studenci`; throws
    // std::invalid_argument for anything else.
    static QString Column(const QString &name);
};
