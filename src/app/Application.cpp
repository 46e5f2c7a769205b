#include "app/Application.h"

#include "core/CommandLine.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

namespace Application {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvenda"));

    const CommandLine commandLine(QCoreApplication::arguments());
    if (commandLine.onlySave())
        return 0;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvenda"));
    auto *label = new QLabel(QStringLiteral("Orvenda – rozliczenia studiów podyplomowych"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}

} // namespace Application
