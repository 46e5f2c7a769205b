#include "TempHome.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test process runs with its own data folder, so no test ever reads or
// writes the settings, holidays or logs of the person running the suite.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TempHome processHome;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmark Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
