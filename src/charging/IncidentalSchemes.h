#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The incidental schemes ("Czesne incydentalne"): named schemes
// (`RatyInneOpis`) and their instalments (`RatyInne`), charged later to
// single students. Titles are stored as typed, without tidying.
class IncidentalSchemes
{
public:
    struct Scheme
    {
        int idi = 0;
        QString opis;
    };

    struct Instalment
    {
        int idraty = 0;
        int idi = 0;
        int lcid = 0; // 1045 when none is stored
        Money czesne;
        QDate data;
        QString tytul;
        QString tytulFaktury;
    };

    explicit IncidentalSchemes(Database &database);

    QList<Scheme> schemes();
    int addScheme(const QString &opis);
    void renameScheme(int idi, const QString &opis);
    // Deletes the scheme with its instalments, in one transaction.
    void removeScheme(int idi);

    // The scheme's instalments by date.
    QList<Instalment> instalments(int idi);
    // Appends one instalment; its id.
    int addInstalment(int idi, Money czesne, const QDate &data, const QString &tytul, int lcid);
    // Appends `count` instalments of a series (see SeriesTitles), in one transaction.
    void addSeries(int idi, Money czesne, const QDate &first, int count, const QString &titleTemplate, int lcid);
    void changeInstalment(int idraty, Money czesne, const QDate &data, const QString &tytul, int lcid);
    void removeInstalment(int idraty);

private:
    Database &m_database;
};
