#pragma once

#include "catalogue/TBaza.h"

class TTryb;

// Fields of study; a field belongs to a mode and its name is unique only there.
class TKierunek : public TBaza
{
public:
    // What a field carries besides its name and mode.
    struct Opis
    {
        QString pKierunekID; // the field's identifier in the outside registry
        bool nauczyciel = false;
        int kod = 0; // uruchomienieKod
        QString pTytul;
        QString pForma;
    };

    TKierunek(Database &database, const TTryb &tryby);

    int GetID(const QString &NazwaKierunku, int IDTrybu) const;
    int GetID(const QString &NazwaKierunku, const QString &NazwaTrybu, const QString &NazwaPlanu) const;
    bool Istnieje(const QString &NazwaKierunku, int IDTrybu) const;
    bool Istnieje(int IDKierunku) const;
    void GetListaKierunkow(int IDTrybu, QStringList &Lista);
    void GetListaKierunkow(const QString &NazwaTrybu, int IDPlanu, QStringList &lista);
    void GetListaKierunkow(const QString &NazwaTrybu, const QString &NazwaPlanu, QStringList &lista);
    void GetListaWszystkichKierunkow(QStringList &Lista);
    void GetIDKierunkow(int IDTrybu, QStringList &lista);
    void GetIDKierunkow(QStringList &lista) const;
    QString GetNazwa(int idKierunku) const;
    bool GetNauczyciel(int IDKierunku) const;
    int GetKod(int IDKierunku) const;
    QString GetpForma(int idKierunku) const;
    QString GetpTytul(int idKierunku) const;
    QString GetpKierunekID(int idKierunku) const;
    int WJakimTrybie(int IDKierunku) const;
    // The field of that name in the mode, or the mode's first field; -1 when
    // the mode has none.
    int FindNearest(const QString &NazwaKierunku, const QString &NazwaTrybu, int IDPlanu);

    void Dodaj(const QString &NazwaKierunku, int IDTrybu, const Opis &opis);
    void Zmien(int IDKierunku, const QString &NazwaKierunku, int IDTrybu, const Opis &opis);
    void Usun(int IDKierunku);

private:
    QList<QPair<QString, QVariant>> Columns(const QString &NazwaKierunku, int IDTrybu, const Opis &opis) const;

    const TTryb &m_tryby;
};
