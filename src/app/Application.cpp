#include "app/Application.h"

#include "app/Startup.h"
#include "core/CommandLine.h"

#include <QApplication>

namespace Application {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvenda"));
    return Startup(CommandLine(QCoreApplication::arguments()), Startup::Options()).run();
}

} // namespace Application
