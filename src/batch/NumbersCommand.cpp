/*
 * Answers two numbering questions for a document kind: the next number proposed for a date, and a
 * check of one year's numbers. Both commands read --kind through the shared kind helper, use
 * DocumentNumbering or NumberingDiagnostics on the session database, and write one line. The check
 * command writes its line even when it then fails.
 */
#include "batch/NumbersCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "batch/DocumentKindNames.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/NumberingDiagnostics.h"

#include <QStringList>

#include <optional>

namespace NumbersCommand {

namespace {

// A missing --kind and an unknown name are both usage errors. The calling command's name goes into
// the missing-option message.
DocumentKind kind(const BatchArguments &arguments, const QString &command)
{
    if (!arguments.isSet(QStringLiteral("kind")))
        throw BatchUsageError(QStringLiteral("Polecenie %1 wymaga opcji --kind.").arg(command));
    const QString name = arguments.text(QStringLiteral("kind"));
    if (const std::optional<DocumentKind> known = DocumentKindNames::find(name))
        return *known;
    throw BatchUsageError(
        QStringLiteral("Opcja --kind przyjmuje invoice, note, credit, correction albo note-correction, podano „%1”.")
            .arg(name));
}

// Joins the numbers with ", "; for example, 3, 7 and 9 give "3, 7, 9", and an empty list gives an
// empty text.
QString joined(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

} // namespace

void next(BatchSession &session, const BatchArguments &arguments)
{
    const DocumentKind documentKind = kind(arguments, QStringLiteral("numbers next"));
    if (!arguments.isSet(QStringLiteral("date")))
        throw BatchUsageError(QStringLiteral("Polecenie numbers next wymaga opcji --date."));
    const QDate date = arguments.date(QStringLiteral("date"));

    // The proposal depends on the kind and the date, and the user name is passed to
    // DocumentNumbering as well.
    const int number = DocumentNumbering(session.database(), session.userName()).proposal(documentKind, date);
    JsonLinesWriter::Line line;
    line.add("kind", DocumentKindNames::name(documentKind)).add("date", date).add("number", number);
    session.out().write(line);
}

void check(BatchSession &session, const BatchArguments &arguments)
{
    const DocumentKind documentKind = kind(arguments, QStringLiteral("numbers check"));
    if (!arguments.isSet(QStringLiteral("year")))
        throw BatchUsageError(QStringLiteral("Polecenie numbers check wymaga opcji --year."));
    const int year = arguments.number(QStringLiteral("year"));

    // The report's missing numbers are ints and are joined here, while repeated is already a list
    // of texts and is joined directly.
    const NumberingDiagnostics::Report report = NumberingDiagnostics(session.database()).check(year, documentKind);
    JsonLinesWriter::Line line;
    line.add("kind", DocumentKindNames::name(documentKind))
        .add("year", year)
        .add("max", report.largest)
        .add("missing", joined(report.missing))
        .add("repeated", report.repeated.join(QStringLiteral(", ")))
        .add("consistent", report.consistent());
    session.out().write(line);
    // The line is written first, so the output shows the gaps and repeats even when the command
    // fails with the report's message.
    if (!report.consistent())
        throw BatchFailure(report.message());
}

} // namespace NumbersCommand
