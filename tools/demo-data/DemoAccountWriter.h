#pragma once

#include "DemoModel.h"
#include "DemoRandom.h"

#include <memory>

class Database;
class SqlQuery;

// Writes a student's charges from the tuition scheme and the payments that
// settle them, then, once every payment is known, the payments with their
// documents numbered per kind and year in date order.
class DemoAccountWriter
{
public:
    DemoAccountWriter(Database &database, DemoRandom &random, const DemoCatalogue &catalogue, QDate today);
    ~DemoAccountWriter();

    void writeAccount(const DemoStudent &student);
    void writePaymentsAndDocuments();

    qint64 chargeCount() const { return m_nextChargeId - 1; }
    qint64 paymentCount() const { return qint64(m_payments.size()); }

private:
    enum class Habit { Punctual, Late, StopsPaying };

    struct Charge
    {
        Money amount;
        QString title;
        QDate due;
        int paymentId = 0;
        int trancheId = 0;
    };

    QList<Charge> chargesFor(const DemoStudent &student) const;
    void settle(const DemoStudent &student, QList<Charge> &charges);
    int addPayment(const DemoStudent &student, const QList<Charge *> &settled, QDate paidOn,
                   const QString &method, int trancheId);
    void insertCharge(const DemoStudent &student, const Charge &charge);
    void writeScholarship(const DemoStudent &student, QList<Charge> &charges);

    Database &m_database;
    DemoRandom &m_random;
    const DemoCatalogue &m_catalogue;
    QDate m_today;
    int m_nextChargeId = 1;
    QList<DemoPayment> m_payments;
    std::unique_ptr<SqlQuery> m_insertCharge;
};
