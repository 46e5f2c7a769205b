#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

// One incoming transfer of a bank statement file, as read from its line.
struct StatementTransfer
{
    int line = 0;         // in the file, from 1
    QDate date;           // booking date
    QString counterparty; // who paid: account number, name, address
    QString title;        // the transfer's title
    Money amount;
};

// A transfer of the statement being imported, with what it was recognised
// as: the student who paid and the charges the money settles. It lives in
// memory from reading the file to posting it.
struct StatementRecord
{
    // `studentId` of a transfer sent to the waiting room.
    static constexpr int waitingRoom = -1;
    // `studentName` and `chargeTitles` of what is not assigned.
    static QString notAssigned() { return QStringLiteral("[Nie przypisano]"); }

    StatementTransfer transfer;
    // 0 while unassigned; waitingRoom when parked.
    int studentId = 0;
    QString studentName = notAssigned(); // first name and surname
    QString album;
    // The charges the transfer pays, in the order chosen.
    QList<int> chargeIds;
    // Their titles joined by "; " (without "Odsetki" when chosen by hand).
    QString chargeTitles = notAssigned();
    // What is posted: the transfer's amount, or the sum of the charges
    // chosen by hand.
    Money amount;
    // The counterparty or title named a student (shown green), else red.
    bool keyRecognised = false;
    // Assigned in "Przypisanie wpływu" rather than recognised.
    bool assignedByHand = false;

    bool hasStudent() const { return studentId > 0; }
    bool parked() const { return studentId == waitingRoom; }
    bool hasCharges() const { return !chargeIds.isEmpty(); }
    // A student and charges: posted as a payment.
    bool readyToPost() const { return hasStudent() && hasCharges(); }
};
