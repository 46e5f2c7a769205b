// orvenda-batch [--db FILE] COMMAND [options]: the unattended commands of
// Orvenda for cron jobs and scripts; see BatchCommandTable for the commands.

#include "batch/BatchProgram.h"
#include "core/Database.h"
#include "core/FileLog.h"

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

namespace {

// Standard error carries the command's messages for people; what Qt itself
// reports (a missing runtime folder of a cron job, a font not found) goes to
// the program's log instead.
void logQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    try {
        FileLog::write(QStringLiteral("Qt: ") + message);
    } catch (const std::exception &) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Named first: the log of Qt's messages lies in the program folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    qInstallMessageHandler(logQtMessage);
    // Documents are drawn (PDF files) but nothing is shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // As in the window program: a statement run while another result is
    // still open is written to the logs instead of stopping the command.
    Database::setOpenResultPolicy(Database::OpenResultPolicy::Report);
    return BatchProgram(stdout, stderr).run(QCoreApplication::arguments().mid(1));
}
