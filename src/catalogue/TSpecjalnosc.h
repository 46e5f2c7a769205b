#pragma once

#include "catalogue/TBaza.h"

class TKierunek;
class TPlan;
class TTryb;

// Specialisations: the leaves of the study structure, with their flags, the
// credentials of the outside student system and the tuition rates.
class TSpecjalnosc : public TBaza
{
public:
    TSpecjalnosc(Database &database, const TPlan &plany, const TTryb &tryby, const TKierunek &kierunki);

    int GetID(const QString &NazwaSpecjalnosci, int IDKierunku) const;
    int GetID(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, int IDTrybu) const;
    int GetID(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, const QString &NazwaPlanu,
              const QString &NazwaTrybu) const;
    bool Istnieje(const QString &NazwaSpecjalnosci, int IDKierunku) const;
    bool Istnieje(int IDSpecjalnosci) const;

    // Visible specialisations of a field, by name.
    void GetListaSpecjalnosci(int IDKierunku, QStringList &Lista);
    void GetListaSpecjalnosci(const QString &NazwaKierunku, int IDTrybu, QStringList &Lista);
    void GetListaSpecjalnosci(const QString &NazwaKierunku, const QString &NazwaTrybu, QStringList &Lista,
                              const QString &NazwaPlanu);
    // All of them, hidden ones included, in table order.
    void GetListaSpecjalnosciFull(int IDKierunku, QStringList &lista);
    void GetListaIDSpecjalnosci(int IDKierunku, QStringList &lista);
    void GetIDSpecjalnosci(int IDKierunku, QStringList &lista);
    void GetIDSpecjalnosci(QStringList &Lista) const;
    void GetListaWszystkichSpecjalnosci(QStringList &Lista);
    int GetIlosc() const { return RecordCount(); }
    QString GetNazwa(int IDSpecjalnosci) const;
    int WJakimKierunku(int IDSpecjalnosci) const;
    // The specialisation of that name in the field, or the field's first
    // visible one; -1 when it has none.
    int FindNearest(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, int IDPlanu,
                    const QString &NazwaTrybu);

    bool GetWylaczona(int id) const;
    void SetWylaczona(int id, bool value);
    bool GetNiePokazuj(int id) const;
    void SetNiePokazuj(int id, bool value);
    bool GetOwn(int id) const;
    void SetOwn(int id, bool value);
    bool GetNieWyb(int id) const;
    void SetNieWyb(int id, bool value);
    bool GetSkroc(int id) const;
    void SetSkroc(int id, bool value);
    bool GeteTer(int id) const;
    void SeteTer(int id, bool value);
    bool Getipa(int id) const;
    void SetIPA(int id, bool value);
    bool GetY5(int id) const;
    void SetY5(int id, bool value);

    QString GetLicencjat(int id) const;
    void SetLicencjat(int id, const QString &value);
    QString GetProm(int id) const;
    void SetProm(int id, const QString &value);
    QString GetIloscSemestrow(int id) const;
    void SetIloscSemestrow(int id, const QString &value);
    QString GetIOSLogin(int id) const;
    void SetLoginIOS(int id, const QString &value);
    QString GetIOSPass(int id) const;
    void SetHasloIOS(int id, const QString &value);
    void SetLangs(int id, const QString &value);
    // Read from the server, not from the held rows.
    QString GetLangs(int IDSpecjalnosci) const;

    Money GetCzesneMiesieczne(int id) const;
    Money GetCzesneSemestralne(int id) const;
    Money GetCzesneRoczne(int id) const;
    Money GetCzesneLaczne(int id) const;
    // The currency locale of the rates; 1045 (Polish) when unset or invalid.
    int GetCzesneLCID(int id) const;
    void SetCzesneMiesieczne(int id, int lcid, Money amount);
    void SetCzesneSemestralne(int id, int lcid, Money amount);
    void SetCzesneRoczne(int id, int lcid, Money amount);
    void SetCzesneLaczne(int id, int lcid, Money amount);

    // Rows of another table that name the specialisation: what they are and how many.
    struct Uzycie
    {
        QString opis; // "studenci", "raty czesnego", …
        int ile = 0;
        friend bool operator==(const Uzycie &, const Uzycie &) = default;
    };
    // Only the kinds that have rows, in a fixed order; empty when nothing
    // refers to the specialisation and it may be deleted.
    QList<Uzycie> GetUzycie(int IDSpecjalnosci) const;

    // The new specialisation's id.
    int Dodaj(const QString &NazwaSpecjalnosci, int idKierunku, bool Wylaczona = false, bool NiePokazuj = false);
    void Zmien(int IDSpecjalnosci, const QString &NazwaSpecjalnosci, int IDKierunku);
    void Zmien(int IDSpecjalnosci, const QString &NazwaSpecjalnosci, int idKierunku, bool Wylaczona,
               bool NiePokazuj);
    void Usun(int IDSpecjalnosci);

private:
    void SetRate(int id, const QString &column, int lcid, Money amount);
    void Rename(int id, const QList<QPair<QString, QVariant>> &columns);

    const TPlan &m_plany;
    const TTryb &m_tryby;
    const TKierunek &m_kierunki;
};
