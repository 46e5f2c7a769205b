#pragma once

#include "catalogue/TBaza.h"

#include <QDate>

// Study plans (intakes). A plan's name is stored with its city's code letter
// and shown with the city's name; the cities and the study levels are held
// beside the plans.
class TPlan : public TBaza
{
public:
    struct City
    {
        int id = 0;
        QString miasto;
        QString litera;
        QString kraj;
    };
    struct Level
    {
        int idps = 0;
        QString nazwa;
        QString suffix;
    };

    explicit TPlan(Database &database);

    // Also re-reads the cities and the study levels.
    void Query() override;

    int GetID(const QString &NazwaPlanu) const;
    bool Istnieje(int IDPlanu) const;
    bool Istnieje(const QString &NazwaPlanu) const;
    // Display form to stored form.
    QString Skrot(const QString &NazwaPlanu) const;
    // The part of a stored name from which the city code is read.
    static QString OnlyLetters(const QString &name);
    // Stored form to display form; empty for an unknown plan.
    QString GetNazwa(int IDPlanu) const;

    void GetListaPlanow(QStringList &Lista) const;
    void GetCalaListaPlanow(QStringList &Lista) const;
    void GetListaPlanowFull(QStringList &Lista) const;

    bool GetUkryty(int IDPlanu) const;
    void SetUkryty(int IDPlanu, bool Ukryty);
    bool GetNieRekrutuj(int IDPlanu) const;
    void SetNieRekrutuj(int IDPlanu, bool NieRekrutuj);
    QString GetRokRozpoczecia(int IDPlanu) const;
    QString GetRokZakonczenia(int IDPlanu) const;
    QString GetSezon(int IDPlanu) const;
    void SetRokRozpoczecia(int IDPlanu, int rok);
    void SetRokZakonczenia(int IDPlanu, int rok);
    void SetSezon(int IDPlanu, const QString &sezon);
    int GetidMiasta(int IDPlanu) const;
    void SetidMiasta(int IDPlanu, int idMiasta);
    QString GetNazwaMiasta(int IDPlanu) const;
    QString GetNazwaKraju(int IDPlanu) const;
    // The city name in the locative case ("w Rzeszowie").
    QString GetNazwaMiastaOdmiana(int IDPlanu) const;
    void GetMiasta(QStringList &Lista);
    int GetPoziomStudiow(int IDPlanu) const;
    void SetPoziomStudiow(int IDPlanu, int PoziomStudiow);
    QString GetNazwaPoziomuStudiow(int IDPlanu, bool Slownie) const;
    QString GetNazwaPoziomuStudiow2(int IDPlanu, int jez) const;
    QString GetPoziomSuffix(int IDPoziomu) const;
    QDate GetRekrutacjaOd(int IDPlanu) const;
    QDate GetRekrutacjaDo(int IDPlanu) const;
    void SetRekrutacjaOd(int IDPlanu, const QDate &data);
    void SetRekrutacjaDo(int IDPlanu, const QDate &data);

    // `NazwaPlanu` is already in stored form.
    void Dodaj(const QString &NazwaPlanu, const QString &sezon, int PoziomStudiow, int idMiasta);
    void Zmien(int IDPlanu, int idMiasta, const QString &sezon, const QString &NazwaPlanu, int PoziomStudiow);

    // The held cities and study levels, in table order (for choosing them by name).
    const QList<City> &Miasta() const { return m_cities; }
    const QList<Level> &Poziomy() const { return m_levels; }

private:
    void ReadCitiesAndLevels();
    QString Display(const QString &stored) const;
    const City *CityOfPlan(int IDPlanu) const;
    const Level *LevelById(int idps) const;
    QStringList DisplayNames(bool withHidden) const;
    static QString ShortName(const QString &NazwaPlanu);

    QList<City> m_cities;
    QList<Level> m_levels;
};
