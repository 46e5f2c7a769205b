#pragma once

#include "catalogue/TBaza.h"

class TPlan;

// Study modes; a mode belongs to a plan and its name is unique only there.
class TTryb : public TBaza
{
public:
    TTryb(Database &database, const TPlan &plany);

    int GetID(const QString &NazwaTrybu, int IDPlanu) const;
    int GetID(const QString &NazwaTrybu, const QString &NazwaPlanu) const;
    bool Istnieje(const QString &NazwaTrybu, int IDPlanu) const;
    bool Istnieje(int IDTrybu) const;
    void GetListaTrybow(int IDPlanu, QStringList &Lista);
    void GetListaTrybow(const QString &NazwaPlanu, QStringList &Lista);
    void GetListaWszystkichTrybow(QStringList &Lista);
    void GetIDTrybow(QStringList &lista) const;
    int IleWszystkich() const { return RecordCount(); }
    QString GetNazwa(int IDTrybu) const;
    QString GetNazwa2(int IDTrybu) const;
    QString GetNazwaOdmiana(int IDTrybu) const;
    void IDDzienne(QStringList &lista) const;
    void IDZaoczne(QStringList &lista) const;
    int WJakimPlanie(int IDTrybu) const;
    // The mode of that name in the plan, or the plan's first mode; -1 when
    // the plan has none.
    int FindNearest(const QString &NazwaTrybu, int IDPlanu);

    void Dodaj(const QString &NazwaTrybu, int IDPlanu);
    void Zmien(int IDTrybu, const QString &NazwaTrybu);
    void Usun(int IDTrybu);

private:
    void IdsNamed(const QString &name, QStringList &lista) const;

    const TPlan &m_plany;
};
