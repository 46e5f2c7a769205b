#pragma once

#include "reports/ReportLayout.h"

#include <QString>

// A report layout written as a PDF file: A4, fonts embedded, every text
// extractable. Throws ReportError with a Polish message when the file cannot
// be written.
namespace ReportPdf {

void write(const ReportLayout &layout, const QString &path);

} // namespace ReportPdf
