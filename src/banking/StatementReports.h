#pragma once

#include "banking/StatementRecord.h"
#include "banking/WaitingRoom.h"
#include "reports/ReportLayout.h"

// The printouts of the statement window and of the waiting room.
namespace StatementReports {

// "Raport z dnia " + the statement date: every transfer of the import with
// the student, the charges, the amount, the counterparty, the title and the
// date, and the total.
ReportLayout statement(const QDate &statementDate, const QList<StatementRecord> &records);

// "Raport poczekania " + the date: one line per waiting-room row of that day,
// amount, reserved number and date, in a fixed-width font.
ReportLayout waitingRoom(const QDate &date, const QList<WaitingRoom::Row> &rows);

} // namespace StatementReports
