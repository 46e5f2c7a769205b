#pragma once

#include "banking/StatementRecord.h"
#include "core/MarkupRow.h"

// How the statement window shows a transfer: its line in the list, with the
// markers of what was recognised, and its detail lines below the list.
namespace StatementRecordMarkup {

// "[OK/OK]" and the counterparty in green, "[SPRAWDŹ/BRAK WPŁATY]" and the
// counterparty in red, …; the student's name for a transfer assigned by
// hand; "POCZEKALNIA" for a parked one. `id` is the row's position.
MarkupRow line(const StatementRecord &record, int id);
// The student with the album, the amount, the charges in parentheses, the
// counterparty and the title.
QList<MarkupRow> details(const StatementRecord &record);
// "1234,50 zł".
QString amountText(Money amount);

} // namespace StatementRecordMarkup
