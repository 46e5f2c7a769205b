#include "batch/NumbersCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/NumberingDiagnostics.h"

#include <QStringList>

#include <array>
#include <utility>

namespace NumbersCommand {

namespace {

const std::array<std::pair<const char *, DocumentKind>, 5> kindNames{{
    {"invoice", DocumentKind::Invoice},
    {"note", DocumentKind::Note},
    {"credit", DocumentKind::Credit},
    {"correction", DocumentKind::Correction},
    {"note-correction", DocumentKind::NoteCorrection},
}};

DocumentKind kind(const BatchArguments &arguments, const QString &command)
{
    if (!arguments.isSet(QStringLiteral("kind")))
        throw BatchUsageError(QStringLiteral("Polecenie %1 wymaga opcji --kind.").arg(command));
    const QString name = arguments.text(QStringLiteral("kind"));
    for (const auto &[known, value] : kindNames)
        if (name == QLatin1String(known))
            return value;
    throw BatchUsageError(
        QStringLiteral("Opcja --kind przyjmuje invoice, note, credit, correction albo note-correction, podano „%1”.")
            .arg(name));
}

const char *kindName(DocumentKind value)
{
    for (const auto &[name, known] : kindNames)
        if (known == value)
            return name;
    return "";
}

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
    const QDate date = QDate::fromString(arguments.text(QStringLiteral("date")), Qt::ISODate);
    if (!date.isValid())
        throw BatchUsageError(QStringLiteral("Opcja --date wymaga daty RRRR-MM-DD, podano „%1”.")
                                  .arg(arguments.text(QStringLiteral("date"))));

    const int number = DocumentNumbering(session.database(), session.userName()).proposal(documentKind, date);
    JsonLinesWriter::Line line;
    line.add("kind", kindName(documentKind)).add("date", date).add("number", number);
    session.out().write(line);
}

void check(BatchSession &session, const BatchArguments &arguments)
{
    const DocumentKind documentKind = kind(arguments, QStringLiteral("numbers check"));
    if (!arguments.isSet(QStringLiteral("year")))
        throw BatchUsageError(QStringLiteral("Polecenie numbers check wymaga opcji --year."));
    const int year = arguments.number(QStringLiteral("year"));

    const NumberingDiagnostics::Report report = NumberingDiagnostics(session.database()).check(year, documentKind);
    JsonLinesWriter::Line line;
    line.add("kind", kindName(documentKind))
        .add("year", year)
        .add("max", report.largest)
        .add("missing", joined(report.missing))
        .add("repeated", report.repeated.join(QStringLiteral(", ")))
        .add("consistent", report.consistent());
    session.out().write(line);
    if (!report.consistent())
        throw BatchFailure(report.message());
}

} // namespace NumbersCommand
