#pragma once

#include "catalogue/TBaza.h"

// Lecturers, ordered by surname.
class TWykladowcy : public TBaza
{
public:
    explicit TWykladowcy(Database &database);

    // "title first-name surname" of a lecturer; empty for an unknown one.
    QString GetNazwa(int idwykladowcy) const;
    // Every lecturer's name as GetNazwa gives it, by surname.
    void GetListaWykladowcow(QStringList &Lista) const;

private:
    QString NameOfRow(int row) const;
};
