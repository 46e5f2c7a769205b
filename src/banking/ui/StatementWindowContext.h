#pragma once

#include "ui/UserInteraction.h"

#include <QDate>
#include <QString>

#include <functional>

class Database;
class TObiekty;

// What the statement windows work with: the database, the study catalogue
// (for generating charges), the user who signs the payments, the day, and
// how they ask the user.
struct StatementWindowContext
{
    Database &database;
    const TObiekty &catalogue;
    QString userName;
    std::function<QDate()> today;
    UserInteraction interaction;
};
