/*
 * Recomputes the register block by block. run resets the summary, counts the students, prepares
 * one update and reads blocks in ascending id order, starting after the last id of the previous
 * block. runBlock reads the block's accounts, replays and writes its active students in one
 * transaction, and commits. Only after that does it count each student, log failures, call the
 * committed and after-recompute callbacks, and report progress. m_summary, m_done and m_total hold
 * the state of the run in progress and are reset by each run.
 */
#include "accounts/BatchBalanceRun.h"

#include "accounts/BalanceBlock.h"
#include "core/Database.h"
#include "core/ErrorLog.h"
#include "core/HolidayCalendar.h"
#include "core/SqlQuery.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

QString BatchBalanceRun::Summary::text() const
{
    // Example: 123 processed, 0 failures, 1234 ms gives "Przeliczono 123 studentów, błędy: 0,
    // czas: 1,2 s", with a Polish decimal comma.
    return QStringLiteral("Przeliczono %1 studentów, błędy: %2, czas: %3 s")
        .arg(processed)
        .arg(failures)
        .arg(QLocale(QLocale::Polish).toString(elapsedMs / 1000.0, 'f', 1));
}

BatchBalanceRun::BatchBalanceRun(Database &database)
    : BatchBalanceRun(database, InterestRateTable::load(database), HolidayCalendar::instance())
{
}

BatchBalanceRun::BatchBalanceRun(Database &database, InterestRateTable rates, HolidayCalendar &calendar)
    : m_database(database)
    , m_rows(calendar)
    , m_replay(std::move(rates))
{
}

BatchBalanceRun::Summary BatchBalanceRun::run()
{
    return run(QDateTime::currentDateTime());
}

BatchBalanceRun::Summary BatchBalanceRun::run(const QDateTime &now)
{
    QElapsedTimer clock;
    clock.start();
    m_summary = Summary();
    m_done = 0;
    // The total counts every student, active or not, because progress counts every student looked
    // at.
    m_total = m_database.scalar(QStringLiteral("select count(*) from studenci")).toInt();

    // A block size of zero or less still reads one student at a time.
    BalanceBlock block(m_database, m_rows, std::max(1, m_blockSize));
    SqlQuery save = m_database.prepare(QStringLiteral(
        "update studenci set Saldo = :saldo, odsetki = :odsetki, DataSalda = :dataSalda "
        "where ID = :ids and status = 0"));
    // The same for every student: bound once, it stays bound.
    save.bind(QStringLiteral("dataSalda"), now);
    // Starts below every id so the first block begins at the lowest one; the loop ends when no
    // more students are read.
    int after = std::numeric_limits<int>::min();
    while (block.readStudents(after)) {
        after = block.students().back().id;
        runBlock(block, save, now);
    }
    m_summary.elapsedMs = clock.elapsed();
    return m_summary;
}

void BatchBalanceRun::runBlock(BalanceBlock &block, SqlQuery &save, const QDateTime &now)
{
    const std::vector<BalanceBlock::Student> &students = block.students();
    // Figures are kept only for students whose update matched a row; they are reported only if the
    // block commits.
    std::vector<std::optional<BalanceReplay::Figures>> written(students.size());
    bool blockFailed = false;
    try {
        block.readAccounts();
        const qint64 today = now.date().toJulianDay();
        Transaction transaction(m_database);
        for (size_t i = 0; i < students.size(); ++i) {
            // Inactive students and students whose rows could not be read are not replayed.
            if (!students[i].active || block.failure(i))
                continue;
            const BalanceReplay::Figures figures = m_replay.run(block.account(i), today);
            save.bind(QStringLiteral("saldo"), figures.saldo)
                .bind(QStringLiteral("odsetki"), figures.odsetki)
                .bind(QStringLiteral("ids"), students[i].id)
                .execute();
            // A student who has left the active ones since the block was read
            // may have had rows left out: nothing is written for them. (A
            // driver that cannot tell the count says -1.)
            if (save.rowsAffected() != 0)
                written[i] = figures;
        }
        transaction.commit();
    } catch (const std::exception &failure) {
        // Any exception, including one from readAccounts, skips the commit; figures already kept
        // are ignored because blockFailed is checked first.
        blockFailed = true;
        recordFailure(QStringLiteral("Przeliczanie sald studentów %1–%2: %3")
                          .arg(students.front().id)
                          .arg(students.back().id)
                          .arg(QString::fromStdString(failure.what())));
    }

    // The students' own steps come only after the commit, so that what they
    // read is the new state and nothing they write is undone with a block.
    for (size_t i = 0; i < students.size(); ++i) {
        // Every student counts toward progress, inactive ones too.
        ++m_done;
        if (students[i].active) {
            ++m_summary.processed;
            const int studentId = students[i].id;
            if (blockFailed) {
                // A failed block counts each of its active students as failed but writes a single
                // log line for the block.
                ++m_summary.failures;
            } else if (block.failure(i)) {
                ++m_summary.failures;
                recordFailure(QStringLiteral("Przeliczanie salda studenta %1: %2").arg(studentId).arg(*block.failure(i)));
            } else if (written[i]) {
                try {
                    // If m_committed throws, m_afterRecompute is skipped for that student.
                    if (m_committed)
                        m_committed(studentId, *written[i]);
                    if (m_afterRecompute)
                        m_afterRecompute(m_database, studentId);
                } catch (const std::exception &failure) {
                    ++m_summary.failures;
                    recordFailure(QStringLiteral("Przeliczanie salda studenta %1: %2")
                                      .arg(studentId)
                                      .arg(QString::fromStdString(failure.what())));
                }
            }
        }
        if (m_progress)
            m_progress(m_done, std::max(m_total, m_done));
    }
}

void BatchBalanceRun::recordFailure(const QString &text)
{
    // A new log is made for each failure so that it carries the current user name.
    ErrorLog log(m_database);
    log.setUserName(m_userName);
    log.SaveErrorLog(text, QStringLiteral("Saldo"));
}
