#pragma once

#include <QDate>
#include <QList>

class Database;

// The rows of the interest-rate table `procenty` as its editor changes them.
class InterestRatePeriods
{
public:
    struct Row
    {
        int idp = 0;
        QDate od;
        QDate to;
        double procent = 0.0;
    };

    explicit InterestRatePeriods(Database &database);

    QList<Row> rows();
    // Appends a period; its id.
    int add(const QDate &od, const QDate &to, double procent);
    void change(int idp, const QDate &od, const QDate &to, double procent);
    void remove(int idp);

private:
    Database &m_database;
};
