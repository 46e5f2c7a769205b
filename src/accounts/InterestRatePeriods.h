#pragma once

#include <QDate>
#include <QList>

#include <optional>

class Database;

// The rows of the interest-rate table `procenty` as its editor changes them.
// The balance engine takes the rate of the first period covering a day, so
// the editor keeps the periods from overlapping: a later one would never count.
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

    // A period that a proposed one would overlap. `openEnded` marks the period
    // that starts last (the current rate, usually running to 31.12.2099) when
    // it starts before the proposed one: ending it the day before the proposed
    // one starts removes the overlap.
    struct Overlap
    {
        Row period;
        bool openEnded = false;
    };

    explicit InterestRatePeriods(Database &database);

    QList<Row> rows();
    // Appends a period; its id.
    int add(const QDate &od, const QDate &to, double procent);
    void change(int idp, const QDate &od, const QDate &to, double procent);
    void remove(int idp);

    // The period that [od, to] would overlap, the period `changedIdp` left
    // out; a period that cannot simply be ended comes first. A missing date
    // of a stored period leaves it open on that side.
    std::optional<Overlap> overlapWith(const QDate &od, const QDate &to, int changedIdp = 0);
    // In one transaction: ends the period `openEndedIdp` the day before
    // `period` starts and adds `period` (idp 0) or changes it. The period's id.
    int saveEndingOpenPeriod(int openEndedIdp, const Row &period);

private:
    Database &m_database;
};
