#pragma once

#include "security/UserMessage.h"

#include <QString>

class Database;

// The first user of a new embedded database: an administrator with every
// right of the program, whose password is chosen at the first start.
namespace FirstAdministrator {

// True for an embedded database without any user.
bool needed(Database &database);

// Creates the administrator; an empty message on success, otherwise what
// the user has to correct.
UserMessage create(Database &database, const QString &login, const QString &fullName,
                   const QString &password, const QString &repeated);

} // namespace FirstAdministrator
