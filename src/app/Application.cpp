#include "app/Application.h"

#include "core/CommandLine.h"
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/MainDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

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

    std::unique_ptr<Database> database;
    try {
        database = MainDatabase::open(TDBTarrow());
    } catch (const std::exception &failure) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"),
                              QStringLiteral("Wystąpił krytyczny błąd podczas otwierania połączenia z główną bazą danych.\n")
                                  + QString::fromStdString(failure.what()));
        return 1;
    }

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
