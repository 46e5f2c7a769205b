/*
 * Runs a BatchBalanceRun for the console by passing on the user name and callbacks. It chains the
 * caller's progress with a counter line on a terminal, then prints the summary line.
 */
#include "accounts/BatchBalanceConsole.h"

#include <unistd.h>

BatchBalanceConsole::BatchBalanceConsole(Database &database, std::FILE *out)
    : m_database(database)
    , m_out(out)
{
}

BatchBalanceRun::Summary BatchBalanceConsole::run()
{
    BatchBalanceRun batch(m_database);
    batch.setUserName(m_userName);
    batch.setCommitted(m_committed);
    batch.setAfterRecompute(m_afterRecompute);
    const bool terminal = isatty(fileno(m_out));
    // Without a terminal or a caller's callback, no progress callback is set at all.
    if (terminal || m_progress) {
        batch.setProgress([this, terminal](int done, int total) {
            if (m_progress)
                m_progress(done, total);
            if (terminal && (done % 500 == 0 || done == total)) {
                // "\r" rewrites the same line, every 500 students and at the end.
                std::fprintf(m_out, "\r%d/%d", done, total);
                if (done == total)
                    std::fputc('\n', m_out);
                std::fflush(m_out);
            }
        });
    }
    const BatchBalanceRun::Summary summary = batch.run();
    std::fprintf(m_out, "%s\n", summary.text().toUtf8().constData());
    std::fflush(m_out);
    return summary;
}
