/*
 * Turns report contents into a ReportLayout with three parts in order: a band with the title and
 * the period, a table of the documents, and a band with the sum and the count. In the table each
 * document takes a bold, shaded row, then a row with its parties, then one smaller row per charge
 * or line.
 */
#include "invoicing/IssuedDocumentsReportLayout.h"

#include "core/CurrencyFormat.h"

namespace IssuedDocumentsReportLayout {

namespace {

using Kind = IssuedDocumentsReport::Kind;

constexpr double pageWidth = 186; // A4 less 12 mm on either side
// The columns after "LP" a document's parties span, and the columns before
// "Kwota" the title of a charge or line spans.
constexpr int partySpan = 7;
constexpr int lineTitleSpan = 3;

// An invalid date gives an empty cell, so an accounting document not yet printed shows a blank
// issue date.
QString day(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

ReportParagraph text(const QString &text, double size, bool bold = false)
{
    return {text, {ReportFont::Family::Sans, size, bold}};
}

ReportBand band(QList<ReportParagraph> paragraphs, double spaceAfter)
{
    ReportBox box;
    box.width = pageWidth;
    box.paragraphs = std::move(paragraphs);
    return {{box}, spaceAfter};
}

// A charge: its due date and title; a pro-forma line: its description and quantity.
QString lineTitle(const IssuedDocumentsReport::Line &line, Kind kind)
{
    // A pro-forma line reads as the title followed by its quantity in brackets, e.g. "Czesne
    // (ilość: 2)".
    if (kind == Kind::ProForma)
        return line.tytul + QStringLiteral(" (ilość: ") + QString::number(line.ilosc) + u')';
    // A charge reads as its due date, two blanks and its title; an invalid due date leaves only
    // the blanks before the title.
    return day(line.dataWymagalnosci) + QStringLiteral("  ") + line.tytul;
}

ReportTable documentsTable(const IssuedDocumentsReport::Contents &contents)
{
    ReportTable table;
    table.columns = columns();
    table.font = {ReportFont::Family::Sans, 8};
    table.spaceAfter = 4;
    // Counts documents, not table rows, so the "LP" numbers run 1, 2, 3 however many party and
    // line rows lie between them.
    int number = 0;
    for (const IssuedDocumentsReport::Document &document : contents.documents) {
        ReportRow row{{QString::number(++number), document.imie, document.nazwisko, document.numerAlbumu,
                       CurrFormatFromLCID(document.currency, document.kwota), day(document.dataZaplaty),
                       day(document.dataWystawienia), document.numer}};
        row.bold = true;
        row.shaded = true;
        // A document never ends a page without its parties under it.
        row.keepWithNext = true;
        table.rows.append(row);
        // The parties go one per text line in a single cell that starts after "LP".
        table.rows.append({{document.parties.join(u'\n')}, 1, partySpan});
        for (const IssuedDocumentsReport::Line &line : document.lines) {
            // The title fills the three columns after "LP", which puts the amount under "Kwota".
            ReportRow charge{{lineTitle(line, contents.kind), CurrFormatFromLCID(line.currency, line.kwota)}, 1,
                             lineTitleSpan};
            charge.pointSize = 7;
            table.rows.append(charge);
        }
    }
    return table;
}

} // namespace

QString title(Kind kind)
{
    return kind == Kind::ProForma ? QStringLiteral("Raport wystawionych faktur pro-forma")
                                  : QStringLiteral("Raport wystawionych faktur");
}

// The first seven widths add up to 145 mm, leaving 41 mm of the 186 mm page width.
QList<ReportColumn> columns()
{
    // A date in bold takes 20 mm of the 8-point table font.
    return {{QStringLiteral("LP"), 8, Qt::AlignRight},
            {QStringLiteral("Imię"), 22},
            {QStringLiteral("Nazwisko"), 28},
            {QStringLiteral("Numer albumu"), 19},
            {QStringLiteral("Kwota"), 25, Qt::AlignRight},
            {QStringLiteral("Data zapłaty"), 21, Qt::AlignHCenter},
            {QStringLiteral("Data wystawienia"), 22, Qt::AlignHCenter},
            {QStringLiteral("Numer faktury"), 0}};
}

ReportLayout layout(const IssuedDocumentsReport::Contents &contents)
{
    ReportLayout layout;
    layout.title = title(contents.kind);
    layout.pageNumbers = true;
    const QString period = QStringLiteral("Od ") + day(contents.from) + QStringLiteral(" do ") + day(contents.to);
    layout.body.append(band({text(layout.title, 14, true), text(period, 10)}, 5));
    layout.body.append(documentsTable(contents));
    // The sum is always formatted in the default currency, whatever currencies the documents
    // carry.
    const QString sum = QStringLiteral("Suma: ") + CurrFormatFromLCID(defaultCurrencyLcid, contents.sum);
    // This counts the documents actually read, which can be fewer than the listing holds, while
    // the sum is the listing's.
    const QString count = QStringLiteral("Liczba faktur: ") + QString::number(contents.documents.size());
    layout.body.append(band({text(sum, 10, true), text(count, 9)}, 0));
    return layout;
}

} // namespace IssuedDocumentsReportLayout
