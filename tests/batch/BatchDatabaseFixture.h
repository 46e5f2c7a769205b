#pragma once

#include "support/TempHome.h"

#include "core/Database.h"
#include "core/Money.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <cstdio>
#include <memory>

// An embedded database file in a temporary program folder, with helpers that
// write a few students' accounts and the batch user's settings.
// Reads back what a command wrote to a temporary stream.
inline QString contents(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, qsizetype(read));
    return QString::fromUtf8(text);
}

class BatchDatabaseFixture : public ::testing::Test
{
protected:
    BatchDatabaseFixture();

    QString databaseFile() const { return m_home.filePath(QStringLiteral("konta.db")); }

    // What a command run inside the test process on the database wrote, and its exit code.
    struct CommandRun
    {
        int code;
        QString out;
        QString messages;
    };
    CommandRun runCommand(const QStringList &arguments);
    // Writes Security/BatchLogin and Security/BatchName to the settings store.
    void setBatchUser(const QString &login, const QString &name);

    // Saldo 123 and odsetki 45 until a recompute overwrites them.
    int addStudent(int status);
    void addCharge(int studentId, const QDate &due, const char *kwota);
    void addPayment(int studentId, const QDate &paid, const char *kwota);
    // A payment without a payment date: the account cannot be replayed.
    void addUndatedPayment(int studentId, const char *kwota);

    Money stored(const QString &column, int studentId);
    qint64 errorLogRows();

    const QDate m_due = QDate::currentDate().addDays(-40);
    TempHome m_home;
    std::unique_ptr<Database> m_db;
};
