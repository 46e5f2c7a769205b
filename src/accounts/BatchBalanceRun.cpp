#include "accounts/BatchBalanceRun.h"

#include "accounts/BalanceEngine.h"
#include "core/Database.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocale>

QString BatchBalanceRun::Summary::text() const
{
    return QStringLiteral("Przeliczono %1 studentów, błędy: %2, czas: %3 s")
        .arg(processed)
        .arg(failures)
        .arg(QLocale(QLocale::Polish).toString(elapsedMs / 1000.0, 'f', 1));
}

BatchBalanceRun::BatchBalanceRun(Database &database, BalanceEngine &engine)
    : m_database(database)
    , m_engine(engine)
{
}

BatchBalanceRun::Summary BatchBalanceRun::run()
{
    QElapsedTimer clock;
    clock.start();

    // The register is read whole first, so that no read of it is open while
    // the results are written back.
    struct Entry
    {
        int id;
        bool active;
    };
    QList<Entry> students;
    SqlQuery list = m_database.prepare(QStringLiteral("select ID, status from studenci with (nolock) order by ID"));
    list.execute();
    while (list.next())
        students.append({list.toInt(0), !list.isNull(1) && list.toInt(1) == 0});

    Summary summary;
    const int total = int(students.size());
    for (int done = 0; done < total; ++done) {
        const Entry &student = students.at(done);
        if (student.active) {
            ++summary.processed;
            try {
                m_engine.recompute(student.id);
                if (m_afterRecompute)
                    m_afterRecompute(m_database, student.id);
            } catch (const std::exception &failure) {
                ++summary.failures;
                recordFailure(student.id, QString::fromStdString(failure.what()));
            }
        }
        if (m_progress)
            m_progress(done + 1, total);
    }
    summary.elapsedMs = clock.elapsed();
    return summary;
}

void BatchBalanceRun::recordFailure(int studentId, const QString &what)
{
    ErrorLog log(m_database);
    log.setUserName(m_userName);
    log.SaveErrorLog(QStringLiteral("Przeliczanie salda studenta %1: %2").arg(studentId).arg(what),
                     QStringLiteral("Saldo"));
}
