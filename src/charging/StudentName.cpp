/*
 * Looks up the student's first name and surname and joins them with a space. Returns a single
 * blank when no row matches.
 */
#include "charging/StudentName.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

QString studentName(Database &database, int studentId)
{
    SqlQuery query = database.prepare(QStringLiteral("select imie, nazwisko from studenci where id = :s"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QString name = QStringLiteral(" ");
    if (query.next())
        name = query.text(0) + u' ' + query.text(1);
    query.finish();
    return name;
}
