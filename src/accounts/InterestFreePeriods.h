#pragma once

#include <QDate>
#include <QList>

class Database;

// A student's interest-free periods (`nieodsetki`), both days inclusive, as
// the account tab "Odsetki" edits them.
class InterestFreePeriods
{
public:
    struct Row
    {
        int ido = 0;
        QDate od;
        QDate to;
    };

    explicit InterestFreePeriods(Database &database);

    QList<Row> rows(int studentId);
    // Appends a period of the student; its id.
    int add(int studentId, const QDate &od, const QDate &to);
    void change(int ido, const QDate &od, const QDate &to);
    void remove(int ido);

private:
    Database &m_database;
};
