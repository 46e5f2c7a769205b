#pragma once

#include <QDate>
#include <QList>

class Database;

// The interest-rate periods (`procenty`) held in memory for a run: each a
// range of days, both ends inclusive, and an annual rate in percent. Read once
// and shared by every account the run recomputes.
class InterestRateTable
{
public:
    struct Period
    {
        QDate from;
        QDate to;
        double percent = 0.0;
    };

    InterestRateTable() = default;
    explicit InterestRateTable(const QList<Period> &periods);

    // Every row of `procenty`, in the order the database returns them.
    static InterestRateTable load(Database &database);

    // The rate of the first period covering the day (a Julian day number),
    // 0 when none covers it.
    double percentOn(qint64 julianDay) const;

private:
    struct Range
    {
        qint64 from;
        qint64 to;
        double percent;
    };
    QList<Range> m_ranges;
};
