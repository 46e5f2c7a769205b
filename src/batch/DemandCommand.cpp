/*
 * Checks the demand command's options, then prepares a payment demand of the given kind for the
 * student from the session database and the data module's objects, saves it as a Word file with a
 * PDF beside it, and prints one result line. PaymentDemands::prepare gives the demand and its
 * amount (kwota), and save writes the document at the absolute path and reports the PDF outcome. A
 * missing PDF still prints the line before the command fails, so the reader learns where the Word
 * file went. Demand refusals and Word template errors become a BatchFailure carrying their text.
 */
#include "batch/DemandCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "datamodule/TdaneDB.h"
#include "invoicing/OfficePdfConverter.h"
#include "invoicing/PaymentDemands.h"

#include <QFileInfo>

namespace DemandCommand {

void make(BatchSession &session, const BatchArguments &arguments)
{
    // All three options are checked before any is read, so a missing one is a usage error that
    // names that option.
    for (const QString &option : {QStringLiteral("student"), QStringLiteral("kind"), QStringLiteral("out")}) {
        if (!arguments.isSet(option))
            throw BatchUsageError(QStringLiteral("Polecenie demand wymaga opcji --%1.").arg(option));
    }
    const int kind = arguments.number(QStringLiteral("kind"));
    // The range comes from PaymentDemands::firstKind and lastKind, while the message lists 1 to 4.
    if (kind < PaymentDemands::firstKind || kind > PaymentDemands::lastKind)
        throw BatchUsageError(QStringLiteral("Rodzaj wezwania (--kind) to 1, 2, 3 albo 4."));
    const int studentId = arguments.number(QStringLiteral("student"));
    const QString out = arguments.text(QStringLiteral("out"));
    if (!out.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive))
        throw BatchUsageError(QStringLiteral("Plik wezwania (--out) musi mieć rozszerzenie .docx."));
    // A relative --out is resolved against the current directory, so the printed path is the file
    // that was written.
    const QString path = QFileInfo(out).absoluteFilePath();

    PaymentDemands demands(session.database(), session.data().Obiekty());
    try {
        const PaymentDemands::Demand demand =
            demands.prepare(studentId, kind, !arguments.isSet(QStringLiteral("no-note")), QDate::currentDate());
        const PaymentDemands::Saved saved =
            demands.save(demand, path, QDateTime::currentDateTime(), OfficePdfConverter::fromSettings());
        JsonLinesWriter::Line line;
        line.add("student", studentId).add("kind", kind).add("kwota", demand.kwota).add("docx", path);
        // An empty saved.pdf means the conversion failed, and saved.pdfFailure supplies the reason
        // shown in the failure.
        if (saved.pdf.isEmpty()) {
            // The demand stands (written and recorded); the missing PDF fails the command.
            line.addNull("pdf");
            session.out().write(line);
            throw BatchFailure(QStringLiteral("Zapisano dokument Word %1, ale nie utworzono pliku PDF. %2")
                                   .arg(path, saved.pdfFailure));
        }
        line.add("pdf", saved.pdf);
        session.out().write(line);
    } catch (const PaymentDemands::Refusal &refusal) {
        throw BatchFailure(QString::fromUtf8(refusal.what()));
    } catch (const DocxTemplate::Error &error) {
        throw BatchFailure(QStringLiteral("Wystąpił problem z zapisywaniem dokumentu Word: ") +
                           QString::fromUtf8(error.what()));
    }
}

} // namespace DemandCommand
