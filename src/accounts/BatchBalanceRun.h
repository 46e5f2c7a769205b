#pragma once

#include <QString>

#include <functional>

class BalanceEngine;
class Database;

// The unattended balance run: recomputes every active student (status 0) of
// the register in register order. One student's failure is written to
// errorLog and the run goes on with the next.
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

    // done of total students of the register looked at.
    using Progress = std::function<void(int done, int total)>;
    // Runs after each active student's recompute; a failure it throws counts
    // as that student's failure. The place where pending invoices are mailed.
    using StudentStep = std::function<void(Database &database, int studentId)>;

    BatchBalanceRun(Database &database, BalanceEngine &engine);

    void setUserName(const QString &userName) { m_userName = userName; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    void setAfterRecompute(StudentStep step) { m_afterRecompute = std::move(step); }

    Summary run();

private:
    void recordFailure(int studentId, const QString &what);

    Database &m_database;
    BalanceEngine &m_engine;
    QString m_userName;
    Progress m_progress;
    StudentStep m_afterRecompute;
};
