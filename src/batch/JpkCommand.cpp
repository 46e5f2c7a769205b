/*
 * Writes the JPK_VAT file for the period from --from to --to, then prints one line with the file,
 * the period and the number of sales rows. The writer is built from the JPK settings and the
 * period before any rows are read. The rows come from JpkVatRows, and the document is saved with
 * the current UTC time. Any ReportError along the way becomes a BatchFailure.
 */
#include "batch/JpkCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "invoicing/JpkVatWriter.h"
#include "reports/ReportError.h"

#include <QFileInfo>

namespace JpkCommand {

void run(BatchSession &session, const BatchArguments &arguments)
{
    for (const QString &option : {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("out")}) {
        if (!arguments.isSet(option))
            throw BatchUsageError(QStringLiteral("Polecenie jpk wymaga opcji --%1.").arg(option));
    }
    const QDate from = arguments.date(QStringLiteral("from"));
    const QDate to = arguments.date(QStringLiteral("to"));
    const QString path = QFileInfo(arguments.text(QStringLiteral("out"))).absoluteFilePath();

    // Declared outside the try so that the count is still available for the result line.
    qsizetype rows = 0;
    try {
        // Refused before the database is read.
        const JpkVatWriter writer(JpkVatSettings::read(), from, to);
        const QList<JpkVatRow> sales = JpkVatRows(session.database()).read(from, to);
        rows = sales.size();
        JpkVatWriter::save(path, writer.document(sales, QDateTime::currentDateTimeUtc()));
    } catch (const ReportError &refusal) {
        throw BatchFailure(refusal.text());
    }
    JsonLinesWriter::Line line;
    // The qsizetype count is cast to qint64 so that the number overload of add is chosen.
    line.add("file", path).add("from", from).add("to", to).add("rows", qint64(rows));
    session.out().write(line);
}

} // namespace JpkCommand
