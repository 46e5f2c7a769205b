#pragma once

#include "core/CommandLine.h"

#include <QDateTime>

#include <memory>

class TNewSecurity;
class TdaneDB;
class Tmain;
class Tsplash;

// The program's start: splash, login, data module, main window, and the
// unattended balance run of -Saldo. run() returns the process exit code.
class Startup
{
public:
    struct Options
    {
        // The unattended run starts this long after the main window shows.
        int batchDelayMs = 10000;
    };

    Startup(CommandLine commandLine, Options options);
    ~Startup();

    int run();

private:
    // The user the login dialog logged in; nothing when the login was refused.
    std::unique_ptr<TNewSecurity> logIn();
    bool createDataModule();
    void createMainWindow();
    // "Wyciągi": the statement dialog; the navigation button also removes
    // the interest charges left unpaid.
    void runStatementDialog(bool deleteUnpaidInterest);
    void recomputeCurrentStudent();
    void runBatch();
    void changePassword();
    // Once, after the login: the start-up repairs that failed.
    void reportRepairFailures();
    // A failure the user must see; in the unattended run it goes to the
    // standard error stream, since no one is there to close a message box.
    void reportFailure(const QString &caption, const QString &text);

    CommandLine m_commandLine;
    Options m_options;
    std::unique_ptr<Tsplash> m_splash;
    std::unique_ptr<TdaneDB> m_data;
    std::unique_ptr<Tmain> m_main;
    int m_exitCode = 0;
};
