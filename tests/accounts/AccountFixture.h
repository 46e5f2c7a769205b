#pragma once

#include "support/TempHome.h"

#include "core/Database.h"
#include "core/Money.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

// A fresh embedded database in a temporary program folder, with helpers that
// write the rows of one account.
class AccountFixture : public ::testing::Test
{
public:
    static Money amount(const char *text);

    int addStudent(const QVariant &status = 0, const QVariant &od = QVariant(), const QVariant &ileu = QVariant());
    // The charge's id.
    int addCharge(int studentId, const QDate &due, const char *kwota, const QString &zaco = QStringLiteral("Czesne"),
                  int idtranszy = 0);
    // The payment's id.
    int addPayment(int studentId, const QDate &data, const QDate &dataZaplaty, const char *kwota,
                   const QString &zaco = QStringLiteral("Wpłata"));
    void addDocument(int paymentId, const QString &status);
    void addFreePeriod(int studentId, const QDate &od, const QDate &to);
    void addRate(const QDate &od, const QDate &to, double procent);

    Money storedMoney(const QString &column, int studentId);
    qint64 count(const QString &sql);

protected:
    AccountFixture();

    TempHome m_home;
    std::unique_ptr<Database> m_db;
};
