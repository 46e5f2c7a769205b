// orvenda-batch [--db FILE] COMMAND [options]: the unattended commands of
// Orvenda for cron jobs and scripts; see BatchCommandTable for the commands.

#include "batch/BatchProgram.h"
#include "core/Database.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // As in the window program: a statement run while another result is
    // still open is written to the logs instead of stopping the command.
    Database::setOpenResultPolicy(Database::OpenResultPolicy::Report);
    return BatchProgram(stdout, stderr).run(QCoreApplication::arguments().mid(1));
}
