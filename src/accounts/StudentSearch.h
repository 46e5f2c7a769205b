#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// Finding students by surname or album number, for the search page and the
// dialog "Wyszukaj studenta". The typed text is bound as a prefix pattern,
// never written into the statement.
class StudentSearch
{
public:
    // What the search page does with the typed text.
    enum class Action {
        Ignore,        // one character or none
        OpenAlbum,     // an album number read by a scanner, with a capital "S"
        SearchSurname,
        SearchAlbum,   // a whole number: album numbers starting with it
    };
    enum class Criterion { Nazwisko, NumerAlbumu };

    // The search page's lists "Status", "Miasto" and "Oddział", by the names
    // they show; an empty name stands for their first item ("Każdy", "Każde",
    // "Wszystkie"). "Miasto" and "Oddział" both name the city of the
    // student's study plan (`plany.idMiasta`), so two different cities find nobody.
    struct Filters
    {
        QString status; // statusy.opis
        QString city;   // miasta.miasto
        QString branch; // miasta.miasto
    };

    // A row of the search page's grid.
    struct Row
    {
        int id = 0;
        QString imie;
        QString nazwisko;
        QVariant saldo;
        QVariant odsetki;
        QVariant lcid;
        QString numerAlbumu;
        QString kierunek;
        QString specjalnosc;
        QString tryb;
        QString plan; // with the city's name, as the account page shows it
        QString semestr;
        QString grupaJezykowa;
        QString grupaKonwersatoryjna;
        QString adresZameldowania;
        int planId = 0;
    };

    // A row of the search dialog's grid with its details.
    struct DialogRow
    {
        int id = 0;
        QString imie;
        QString nazwisko;
        QString numerAlbumu;
        QString status;
        QString kierunek;
        QString specjalnosc;
        QString tryb;
        QString plan; // as in Row
        QString adresKor;
        QString kodKor;
        QString miastoKor;
        QString adresZameldowania;
        QString kodZameldowania;
        QString miastoZameldowania;
        QString grupaKonwersatoryjna;
        QString grupaJezykowa;
        int planId = 0;
        QDate dataE;
    };

    explicit StudentSearch(Database &database);

    static Action classify(const QString &text);
    // The album number of a scanned text ("12345S" gives "12345").
    static QString scannedAlbum(const QString &text);
    // Whether the text reads as a whole number; one that reads as -666 does not.
    static bool isWholeNumber(const QString &text);
    // " and [status]=0 " for active students only, else " and [status]<>999 ".
    static QString statusCondition(bool activeOnly);
    // A LIKE pattern matching texts that start with `text` literally: the
    // wildcards, "[" and the escape character "!" are escaped.
    static QString prefixPattern(const QString &text);
    static constexpr QChar escapeCharacter = u'!';

    // The search page: surnames (or album numbers, for a whole number)
    // starting with the text, narrowed by the filters, by surname. Empty for an
    // ignored text or a scanned album.
    QList<Row> find(const QString &text, bool activeOnly, const Filters &filters = {});
    // Students whose "Premium" changes wait for acceptance, by surname.
    QList<Row> premiumChanges();
    // The dialog: surnames starting with the text, or the exact album number.
    QList<DialogRow> findForDialog(const QString &text, Criterion criterion, bool activeOnly);
    // The student with this album number, 0 when there is none.
    int studentWithAlbum(const QString &album);

    // The names the filters offer: the statuses in the order of their
    // numbers, the cities in alphabetical order.
    QStringList statusNames();
    QStringList cityNames();

private:
    QList<Row> readRows(const QString &where, const QVariantHash &parameters);
    // An extra condition the engine can answer from an index, for a prefix.
    QString prefixRange(const QString &column, const QString &text, QVariantHash &parameters) const;
    // The conditions of the filters that name something, their names bound.
    static QString filterConditions(const Filters &filters, QVariantHash &parameters);

    Database &m_database;
};
