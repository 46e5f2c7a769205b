/*
 * Builds a payment demand from a Word template, then writes it out. prepare loads the template for
 * a kind, reads the student, collects the replacement values and fills the document in one pass.
 * It reports numbered steps to an optional callback and turns expected failures into a Refusal
 * with a user text. save writes the returned document to the chosen path and records it in the
 * database. Only then does it convert the document to PDF, so a failed conversion never undoes the
 * first two steps.
 */
#include "invoicing/PaymentDemands.h"

#include "core/AppPaths.h"
#include "core/Database.h"
#include "invoicing/DemandStudent.h"
#include "invoicing/DemandValues.h"
#include "invoicing/OfficePdfConverter.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

// Any kind outside 1–4 throws std::invalid_argument; prepare lets this through unchanged, because
// it calls templatePath before any of its try blocks.
QString templateName(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("wezwanie_do_zaplaty.docx");
    case 2:
        return QStringLiteral("1Ostateczne_wezwanie_do_zaplaty.docx");
    case 3:
        return QStringLiteral("wezwanie_do_zaplaty_z_rezygnacji.docx");
    case 4:
        return QStringLiteral("zawiadomienie_o_zaleglosci_czesnego.docx");
    }
    throw std::invalid_argument("unknown demand kind");
}

// Calls the callback only when one was given, so a default-constructed Progress is allowed.
void report(const PaymentDemands::Progress &progress, int step)
{
    if (progress)
        progress(step);
}

} // namespace

PaymentDemands::PaymentDemands(Database &database, const TObiekty &catalogue)
    : m_database(database)
    , m_catalogue(catalogue)
{
}

QString PaymentDemands::templatePath(int kind)
{
    return AppPaths::programFolder() + QStringLiteral("wezwania/") + templateName(kind);
}

PaymentDemands::Demand PaymentDemands::prepare(int studentId, int kind, bool annotation, const QDate &today,
                                               const Progress &progress)
{
    report(progress, 10);
    const QString path = templatePath(kind);
    if (!QFileInfo(path).isFile())
        throw Refusal(QStringLiteral("Nie znaleziono dokumentu MS Word do wydruku."));
    report(progress, 20);
    report(progress, 30);
    // Held in an optional so the document can be built inside the try and still outlive it until
    // it is moved into the Demand.
    std::optional<DocxTemplate> document;
    try {
        document.emplace(path);
    } catch (const DocxTemplate::Error &error) {
        throw Refusal(QString::fromUtf8(error.what()));
    }
    DemandStudent student;
    try {
        student = DemandStudent::read(m_database, m_catalogue, studentId);
    } catch (const std::invalid_argument &) {
        throw Refusal(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId));
    }
    report(progress, 40);
    report(progress, 50);
    const DemandValues values(student, today);
    QList<WordTextReplacement::Value> replacements = values.common(annotation);
    report(progress, 70);
    // Only the final-demand kind gets the extra values and the 80 and 90 steps; other kinds stop
    // at 70.
    if (kind == finalDemandKind) {
        report(progress, 80);
        replacements += values.finalDemand();
    }
    try {
        // One pass over the document: a value is never read again as a placeholder.
        document->fill(replacements);
    } catch (const DocxTemplate::Error &error) {
        throw Refusal(QString::fromUtf8(error.what()));
    }
    if (kind == finalDemandKind)
        report(progress, 90);
    QString proposedName = QFileInfo(path).completeBaseName();
    // The album number is only a hint in a file name; it must not lead elsewhere.
    QString album = student.numerAlbumu.trimmed();
    album.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    if (!album.isEmpty())
        proposedName += QLatin1Char('_') + album;
    return Demand{studentId, kind, values.demanded(), proposedName + QStringLiteral(".docx"), std::move(*document)};
}

PaymentDemands::Saved PaymentDemands::save(const Demand &demand, const QString &path, const QDateTime &now,
                                           const OfficePdfConverter &converter)
{
    // Written first, so if writing throws the insert below is never reached and nothing is
    // recorded.
    demand.document.save(path);
    m_database.execute(QStringLiteral("insert into WezwaniaStudenci (idS, data, kwota, rodzajWezwania) "
                                      "values (:s, :d, :k, :r)"),
                       {{QStringLiteral("s"), demand.studentId},
                        {QStringLiteral("d"), now},
                        {QStringLiteral("k"), QVariant::fromValue(demand.kwota)},
                        {QStringLiteral("r"), demand.kind}});
    // Only the converter's own Error becomes a failure text; the file and the database row stay
    // either way.
    try {
        return {converter.convert(path), {}};
    } catch (const OfficePdfConverter::Error &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}
