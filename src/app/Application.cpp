/*
 * Creates the Qt application object, sets the organisation and application names that Qt uses for
 * settings and titles, forces a Polish locale, installs Qt's own Polish texts and then hands
 * control to Startup with the parsed command line.
 */
#include "app/Application.h"

#include "app/Startup.h"
#include "core/CommandLine.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Application {

int run(int argc, char **argv)
{
    // The QApplication lives on this stack frame, so it stays alive for as long as Startup runs
    // below.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvenda"));
    // The program speaks Polish whatever the workstation's language: standard
    // buttons and dialogs read "Anuluj", "Tak", "Nie".
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // An installed translator must stay alive while it is in use; as a local it lasts until
    // Startup's run returns.
    QTranslator qtTexts;
    // If no Polish file is found in Qt's translations folder, the standard texts simply stay
    // untranslated and no error is raised.
    if (qtTexts.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    return Startup(CommandLine(QCoreApplication::arguments()), Startup::Options()).run();
}

} // namespace Application
