#pragma once

#include "accounts/BatchBalanceRun.h"

#include <cstdio>

class Database;

// The unattended balance run as the program's `-Saldo` mode runs it, with no
// window: progress and the closing summary line go to the terminal when the
// program was started from one.
class BatchBalanceConsole
{
public:
    // `out` defaults to the standard error stream; progress is written only
    // when it is a terminal, the summary line always.
    explicit BatchBalanceConsole(Database &database, std::FILE *out = stderr);

    void setUserName(const QString &userName) { m_userName = userName; }
    // Receives each recomputed student's committed figures.
    void setCommitted(BatchBalanceRun::Committed committed) { m_committed = std::move(committed); }
    // Mails the pending invoices of a recomputed student.
    void setAfterRecompute(BatchBalanceRun::StudentStep step) { m_afterRecompute = std::move(step); }
    // Called with each student of the register looked at, besides the
    // terminal's progress: the window caption of the program's own run.
    void setProgress(BatchBalanceRun::Progress progress) { m_progress = std::move(progress); }

    BatchBalanceRun::Summary run();

private:
    Database &m_database;
    std::FILE *m_out;
    QString m_userName;
    BatchBalanceRun::Committed m_committed;
    BatchBalanceRun::StudentStep m_afterRecompute;
    BatchBalanceRun::Progress m_progress;
};
