/*
 * Inserts the fixed demo logins into users, with MD5-hashed, Base64-encoded passwords, and grants
 * each login permission rows for a program looked up by name. Permission names are read from
 * PermissionNames first, so the schema must already have filled that table. User ids are numbered
 * from 1 in list order.
 */
#include "DemoUserWriter.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QCryptographicHash>

namespace DemoUserWriter {

namespace {
// Scholarship-only users get just the five listed rights. Every other user, admins included, gets
// every right except the scholarship-only restriction itself.
bool grants(const DemoUser &user, const QString &permission)
{
    static const QStringList scholarshipRights = {"Logowanie", "Studenci", "Wyszukaj", "Stypendia", "Tylko stypendia"};
    if (user.scholarshipsOnly)
        return scholarshipRights.contains(permission);
    return permission != QLatin1String("Tylko stypendia");
}
} // namespace

const QList<DemoUser> &users()
{
    static const QList<DemoUser> all = {
        {"admin", "Demo-admin1", "Administrator (demo)", true, false},
        {"kwestura", "Demo-kwestura1", "Anna Kwestorska (demo)", false, false},
        {"stypendia", "Demo-stypendia1", "Jan Stypendialny (demo)", false, true},
    };
    return all;
}

void write(Database &database, QDate today)
{
    // The program id is looked up once and reused for every permission row.
    const int programId = database.scalar(QStringLiteral("select idprog from programs where progname = :p"),
                                          {{"p", QStringLiteral("Orvenda")}}).toInt();
    QMap<QString, int> permissionIds;
    SqlQuery names = database.prepare(QStringLiteral("select idpername, pername from PermissionNames"));
    names.execute();
    while (names.next())
        permissionIds.insert(names.text(1), names.toInt(0));

    SqlQuery permission = database.prepare(
        QStringLiteral("insert into Permission (iduser, idpername, idprog) values (:user, :name, :prog)"));
    int userId = 0;
    for (const DemoUser &user : users()) {
        // The password is hashed as UTF-8 bytes, and the digest is stored as Base64 text.
        const QByteArray digest = QCryptographicHash::hash(user.password.toUtf8(), QCryptographicHash::Md5);
        // wygasa is set to the start of yesterday, so each login has already expired on the day
        // the data is made for.
        database.execute(QStringLiteral(
            "insert into users (idusera, username, pass, ile, blokada, wygasa, fullname, isAdmin, city, canreset) "
            "values (:id, :login, :pass, 0, 0, :wygasa, :fullname, :admin, :city, 0)"),
            {{"id", ++userId}, {"login", user.login}, {"pass", QString::fromLatin1(digest.toBase64())},
             {"wygasa", today.addDays(-1).startOfDay()}, {"fullname", user.fullName}, {"admin", user.admin},
             {"city", QStringLiteral("Warszawa")}});
        // QMap iterates in key order, so each user's permission rows are inserted alphabetically
        // by permission name.
        for (auto it = permissionIds.cbegin(); it != permissionIds.cend(); ++it) {
            if (grants(user, it.key()))
                permission.bind("user", userId).bind("name", it.value()).bind("prog", programId).execute();
        }
    }
}

} // namespace DemoUserWriter
