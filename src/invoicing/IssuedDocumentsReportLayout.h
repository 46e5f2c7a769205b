#pragma once

#include "invoicing/IssuedDocumentsReport.h"
#include "reports/ReportLayout.h"

// "Raport wystawionych faktur" on A4 portrait pages: the title and the
// period, a table of the documents (number in the list, student, amount,
// dates, document number), each followed by the parties it names and what
// it was issued for, then the sum and the number of documents. Pages are
// numbered "Strona n z m".
namespace IssuedDocumentsReportLayout {

QString title(IssuedDocumentsReport::Kind kind);
QList<ReportColumn> columns();
ReportLayout layout(const IssuedDocumentsReport::Contents &contents);

} // namespace IssuedDocumentsReportLayout
