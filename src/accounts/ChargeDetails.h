#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Database;

// A charge as the "Zaległości" and "Obciążenia" tabs show and edit it.
struct ChargeDetails
{
    struct Tranche
    {
        int id = 0; // 0: "Wpłata własna"
        QString name;
    };

    int id = 0;
    int studentId = 0;
    QString title;
    Money amount;
    QVariant lcid;
    QDate due;
    int trancheId = 0;
    // The tranche's name or "[Wpłata własna]".
    QString trancheName;

    // Nothing (id 0) when the charge does not exist.
    static ChargeDetails read(Database &database, int chargeId);
    // "Wpłata własna" followed by the active tranches, with the charge's own
    // tranche added when it is no longer active.
    static QList<Tranche> trancheChoices(Database &database, int ownTrancheId);
    // Saves title, amount and due date of a charge of the student; false when
    // the charge belongs to another student.
    static bool save(Database &database, int studentId, int chargeId, const QString &title, Money amount,
                     const QDate &due);
    // Gives the charge to a tranche (0: the student's own money).
    static bool setTranche(Database &database, int studentId, int chargeId, int trancheId);
};
