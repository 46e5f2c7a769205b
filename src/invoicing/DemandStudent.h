#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>

class Database;
class TObiekty;

// What a payment demand says about its student: the student row's own values
// and the catalogue names of the student's mode, field and plan level.
struct DemandStudent
{
    QString imie;
    QString nazwisko;
    QString plec;
    QString numerAlbumu;
    QString konto;
    Money saldo;
    QString adresKor;
    QString kodKor;
    QString miastoKor;
    QString adresZameldowania;
    QString kodZameldowania;
    QString miastoZameldowania;
    QDate dataRozpoczecia;
    QString numerUmowy;
    QDate dataUmowy;
    // The inflected name of the mode ("Niestacjonarne"), the field's name and
    // the name of the plan's study level; empty when the student has none.
    QString tryb;
    QString kierunek;
    QString poziom;
    // The sum of the student's tuition charges as the letter writes it; "0"
    // when it could not be read.
    QString allCost;

    // Throws std::invalid_argument for an unknown student and DatabaseError.
    static DemandStudent read(Database &database, const TObiekty &catalogue, int studentId);
};
