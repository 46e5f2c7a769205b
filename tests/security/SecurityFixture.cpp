/*
 * Builds each test's world: a database file in a temporary home with the main schema, rows written
 * by addUser, and TNewSecurity objects that open their own connection to that file through opener.
 * stored reads a column back through the fixture's own connection, so tests see what the object
 * under test wrote to the file.
 */
#include "security/SecurityFixture.h"

#include "core/EmbeddedSchema.h"
#include "security/PasswordHash.h"

SecurityFixture::SecurityFixture()
    : file(home.filePath(QStringLiteral("main.db")))
    , db(Database::openSqlite(file))
{
    EmbeddedSchema::ensureMain(*db);
}

int SecurityFixture::addUser(const User &user)
{
    // Passwords are stored as PasswordHash::of values. An empty pass2 is bound as a null QVariant
    // instead of a hash, and ile and canreset are bound exactly as the test left them.
    const qint64 id = db->insertReturningId(
        QStringLiteral("insert into users (username, pass, pass2, ile, blokada, wygasa, fullname, isAdmin, "
                       "city, LastLogin, phone, canreset) values (:u, :p, :p2, :ile, :b, :w, :f, 0, :c, :l, "
                       ":ph, :cr)"),
        {{"u", user.username},
         {"p", PasswordHash::of(user.password)},
         {"p2", user.pass2.isEmpty() ? QVariant() : QVariant(PasswordHash::of(user.pass2))},
         {"ile", user.ile},
         {"b", user.blokada},
         {"w", user.wygasa},
         {"f", user.fullname},
         {"c", user.city},
         {"l", user.lastLogin},
         {"ph", user.phone},
         {"cr", user.canreset}});
    // Each permission is linked through subselects to its PermissionNames row by name and to the
    // program row named in the query.
    for (const QString &name : user.permissions)
        db->execute(QStringLiteral("insert into Permission (iduser, idpername, idprog) values (:id, "
                                   "(select idpername from PermissionNames where pername = :n), "
                                   "(select idprog from programs where progname = 'Orvenda'))"),
                    {{"id", id}, {"n", name}});
    return static_cast<int>(id);
}

TNewSecurity::ConnectionOpener SecurityFixture::opener() const
{
    // The path is copied into the lambda, so each opener carries its own copy of the file name.
    const QString path = file;
    return [path] { return Database::openSqlite(path); };
}

std::unique_ptr<TNewSecurity> SecurityFixture::security(const SecuritySettings &settings) const
{
    return std::make_unique<TNewSecurity>(opener(), false, settings);
}

QVariant SecurityFixture::stored(int idusera, const QString &column)
{
    // The column name comes from the test itself.
    return db->scalar(QStringLiteral("select ") + column + QStringLiteral(" from users where idusera = :id"),
                      {{"id", idusera}});
}
