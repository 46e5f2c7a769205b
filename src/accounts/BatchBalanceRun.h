#pragma once

#include "accounts/BalanceReplay.h"
#include "accounts/BalanceRows.h"
#include "accounts/InterestRateTable.h"

#include <QDateTime>
#include <QString>

#include <functional>

class BalanceBlock;
class Database;
class HolidayCalendar;
class SqlQuery;

// The unattended balance run: recomputes every active student (status 0) of
// the register in register order, a block of students at a time. Each block
// is read with a few statements for all its students at once, replayed
// (BalanceReplay, as the recompute of one account does) and its results are
// written with one prepared update and committed together. A failure of a
// block loses that block's results alone, a student whose rows cannot be
// replayed fails alone; both are written to errorLog and the run goes on.
class BatchBalanceRun
{
public:
    struct Summary
    {
        int processed = 0; // active students the run went through
        int failures = 0;  // of those, the ones that failed
        qint64 elapsedMs = 0;

        // "Przeliczono 123 studentów, błędy: 0, czas: 1,2 s"
        QString text() const;
    };

    // Students of the register in a block unless told otherwise.
    static constexpr int defaultBlockSize = 5000;

    // done of total students of the register looked at, each once its
    // results are committed and its step has run.
    using Progress = std::function<void(int done, int total)>;
    // Receives each active student's figures once they are committed.
    using Committed = std::function<void(int studentId, const BalanceReplay::Figures &figures)>;
    // Runs after each active student's results are committed; a failure it
    // throws counts as that student's failure. The place where pending
    // invoices are mailed.
    using StudentStep = std::function<void(Database &database, int studentId)>;

    // Reads the rate table of the database; the holidays of the program's calendar.
    explicit BatchBalanceRun(Database &database);
    BatchBalanceRun(Database &database, InterestRateTable rates, HolidayCalendar &calendar);

    void setUserName(const QString &userName) { m_userName = userName; }
    void setBlockSize(int students) { m_blockSize = students; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    void setCommitted(Committed committed) { m_committed = std::move(committed); }
    void setAfterRecompute(StudentStep step) { m_afterRecompute = std::move(step); }

    // Recomputes up to the day of `now`, which is stored as `DataSalda`.
    Summary run();
    Summary run(const QDateTime &now);

private:
    void runBlock(BalanceBlock &block, SqlQuery &save, const QDateTime &now);
    void recordFailure(const QString &text);

    Database &m_database;
    BalanceRows m_rows;
    BalanceReplay m_replay;
    QString m_userName;
    int m_blockSize = defaultBlockSize;
    Progress m_progress;
    Committed m_committed;
    StudentStep m_afterRecompute;

    // Of the run in progress.
    Summary m_summary;
    int m_done = 0;
    int m_total = 0;
};
