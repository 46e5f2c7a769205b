/*
 * Builds the shared ReportLayout of an invoice-like printout from an InvoicePrintout and a
 * prepared line table. document() stacks the bands from top to bottom: the title with the logo,
 * three labelled lines, the seller and parties side by side, the line table, a summary table, the
 * totals lines, the VAT exemption note and the signatures. The seller's registration goes in the
 * page footer when it is set. Widths are measured against pageWidth. text(), english() and box()
 * build the paragraphs and boxes, and lineColumns() and lineCells() keep the table's nine columns
 * in step with its cells.
 */
#include "invoicing/InvoiceLayoutParts.h"

#include "core/CurrencyFormat.h"

namespace InvoiceLayoutParts {

namespace {

constexpr double pageWidth = 186; // A4 less 12 mm on either side
// The horizontal space left between boxes that stand side by side.
constexpr double gap = 4;
// The label column of the totals lines. The other labelled lines use the default of 70.
constexpr double totalsLabelWidth = 36;

ReportParagraph text(const QString &text, double size = 9, bool bold = false,
                     Qt::Alignment alignment = Qt::AlignLeft)
{
    return {text, {ReportFont::Family::Sans, size, bold}, alignment};
}

// The English twin lines: 7 point sans. This is the only place in the file that sets the font's
// fourth field to true.
ReportParagraph english(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    return {text, {ReportFont::Family::Sans, 7, false, true}, alignment};
}

ReportBox box(double x, double width, QList<ReportParagraph> paragraphs)
{
    ReportBox box;
    box.x = x;
    box.width = width;
    box.paragraphs = std::move(paragraphs);
    return box;
}

// The logo box takes 60 of the width. The title box starts at 64 and fills the remaining 122. The
// subtitle line is added only when it is set.
ReportBand titleBand(const InvoicePrintout &printout)
{
    ReportBox logo = box(0, 60, {});
    logo.imagePath = printout.seller.logoPath;
    logo.imageHeight = 22;
    QList<ReportParagraph> title{text(printout.title, 13, true, Qt::AlignRight)};
    if (!printout.subtitle.isEmpty())
        title.append(text(printout.subtitle, 10, true, Qt::AlignRight));
    title.append(english(printout.englishTitle, Qt::AlignRight));
    ReportBand band{{logo, box(64, pageWidth - 64, title)}, 3, true};
    return band;
}

// A label with its English twin under it, and its value beside them.
ReportBand labelledLine(const QString &label, const QString &englishLabel, const QString &value,
                        double labelWidth = 70)
{
    QList<ReportParagraph> labels{text(label, 8, true)};
    if (!englishLabel.isEmpty())
        labels.append(english(englishLabel));
    // The value box starts 2 after the label column and takes the rest of the width. With the
    // default label width of 70 it starts at 72 and is 114 wide; with 36 it starts at 38 and is
    // 148 wide.
    return {{box(0, labelWidth, labels), box(labelWidth + 2, pageWidth - labelWidth - 2, {text(value)})}, 1};
}

ReportBox partyBox(double x, double width, const QString &caption, const QStringList &lines)
{
    QList<ReportParagraph> paragraphs{text(caption, 8, true)};
    // Only the first line, the name, is bold, and only it gets 1.5 of space above to set it off
    // from the caption.
    for (int i = 0; i < lines.size(); ++i) {
        ReportParagraph line = text(lines.at(i), 9, i == 0);
        line.spaceBefore = i == 0 ? 1.5 : 0;
        paragraphs.append(line);
    }
    ReportBox party = box(x, width, paragraphs);
    party.framed = true;
    party.padding = 2;
    return party;
}

ReportBand partiesBand(const InvoicePrintout &printout)
{
    const SellerSettings &seller = printout.seller;
    QStringList sellerLines{seller.name, seller.address, seller.taxNumbers, seller.phone, seller.web};
    // Empty seller fields are dropped, so they leave no blank lines in the seller box.
    sellerLines.removeAll(QString());
    // The seller and n parties share the width, with n gaps between them. With one party each box
    // is (186 − 4) / 2 = 91; with two parties each is (186 − 8) / 3 ≈ 59.3.
    const double width = (pageWidth - gap * double(printout.parties.size())) / double(printout.parties.size() + 1);
    ReportBand band;
    band.boxes.append(partyBox(0, width, QStringLiteral("Sprzedawca (Vendor)"), sellerLines));
    double x = width + gap;
    for (const InvoicePrintout::Party &party : printout.parties) {
        band.boxes.append(partyBox(x, width, party.caption, party.lines));
        x += width + gap;
    }
    band.spaceAfter = 4;
    return band;
}

QString money(Money amount, int lcid)
{
    return CurrFormatFromLCID(lcid, amount);
}

// Uses the same nine columns as the line table but without a header, so its amounts line up under
// the lines. Both rows print the total as the net value and the gross value, with "zw." and a zero
// VAT amount.
ReportTable summaryTable(const InvoicePrintout &printout)
{
    ReportTable summary;
    summary.columns = lineColumns();
    summary.header = false;
    summary.spaceAfter = 4;
    const QString total = money(printout.total, printout.lcid);
    const QString noTax = money(Money(), printout.lcid);
    // The labels take the unit and price columns, the amounts stand under their own.
    summary.rows.append({{QStringLiteral("W tym (In it)"), total, QStringLiteral("zw."), noTax, total}, 3, 2});
    ReportRow sum{{QStringLiteral("Razem (Total)"), total, QStringLiteral("zw."), noTax, total}, 3, 2};
    sum.bold = true;
    summary.rows.append(sum);
    return summary;
}

QList<ReportBand> totalsBands(const InvoicePrintout &printout)
{
    const SellerSettings &seller = printout.seller;
    // The amount due is shown without its sign, so a total of −150 prints as 150. The caller's
    // amountCaption tells which way the money goes.
    const Money due = printout.total.isNegative() ? -printout.total : printout.total;
    ReportBand amount = labelledLine(printout.amountCaption.trimmed(), QStringLiteral("Total Due:"),
                                     money(due, printout.lcid), totalsLabelWidth);
    // boxes[1] is labelledLine's value box, which holds exactly one paragraph, so these indexes
    // always exist.
    amount.boxes[1].paragraphs[0].font.pointSize = 11;
    amount.boxes[1].paragraphs[0].font.bold = true;
    QList<ReportBand> bands{amount,
                            labelledLine(QStringLiteral("Słownie:"), QString(), printout.words, totalsLabelWidth),
                            labelledLine(QStringLiteral("In words:"), QString(), printout.englishWords,
                                         totalsLabelWidth),
                            labelledLine(QStringLiteral("Konto:"), QStringLiteral("account:"), printout.accountLine,
                                         totalsLabelWidth)};
    // The bank line is added only when showBank is set, and the reason line only on corrections.
    if (printout.showBank)
        bands.append(labelledLine(QStringLiteral("Bank:"), QStringLiteral("bank:"),
                                  seller.bank + QStringLiteral(", BIC: ") + seller.bic, totalsLabelWidth));
    bands.append(labelledLine(QStringLiteral("Wpłacono/pozostało:"), QStringLiteral("Paid/Left:"), printout.paidLeft,
                              totalsLabelWidth));
    if (printout.correction)
        bands.append(labelledLine(QStringLiteral("Podstawa korekty:"), QStringLiteral("Reason for correction:"),
                                  printout.correctionReason, totalsLabelWidth));
    // At least four bands are always present, so last() is whichever line ended up closing the
    // totals.
    bands.last().spaceAfter = 4;
    return bands;
}

ReportBand exemptionBand()
{
    return {{box(0, pageWidth,
                 {text(QStringLiteral("Podstawa do zwolnienia z VAT:"), 8, true),
                  text(QStringLiteral("Przepis art. 43 ust. 1 pkt 26 Ustawy z 11 marca 2004 o podatku od towarów i "
                                      "usług."),
                       8)})},
            10};
}

ReportBand signaturesBand(const InvoicePrintout &printout)
{
    // Two equal boxes with two gaps between them: (186 − 8) / 2 = 89 each, so the second box
    // starts at 97.
    const double width = (pageWidth - 2 * gap) / 2;
    ReportParagraph issuer = text(printout.issuer, 9, true, Qt::AlignHCenter);
    ReportParagraph dots = text(QStringLiteral("........................................"), 9, false,
                                Qt::AlignHCenter);
    // The left box carries the issuer's name; the right box carries a dotted line to be signed by
    // hand.
    return {{box(0, width,
                 {issuer, text(QStringLiteral("Osoba upoważniona do wystawienia faktury"), 7, false, Qt::AlignHCenter),
                  english(QStringLiteral("(Person authorized to issue an invoice)"), Qt::AlignHCenter)}),
             box(width + 2 * gap, width,
                 {dots, text(QStringLiteral("Osoba upoważniona do odbioru faktury"), 7, false, Qt::AlignHCenter),
                  english(QStringLiteral("(Person authorized to receive the invoice)"), Qt::AlignHCenter)})}};
}

} // namespace

// The nine widths add up to the page width: 7 + 46 + 10 + 16 + 25 + 25 + 10 + 22 + 25 = 186. Each
// title is the Polish text and its English twin on two lines.
QList<ReportColumn> lineColumns()
{
    const auto column = [](const char *polish, const char *englishTitle, double width, Qt::Alignment alignment) {
        return ReportColumn{QString::fromUtf8(polish) + u'\n' + QString::fromUtf8(englishTitle), width, alignment};
    };
    return {column("Lp.", "Lp.", 7, Qt::AlignRight),
            column("Nazwa towaru / usługi", "Name of product / service", 46, Qt::AlignLeft),
            column("Ilość", "Qty", 10, Qt::AlignRight),
            column("Miara", "Amount", 16, Qt::AlignHCenter),
            column("Cena netto", "Unit net price", 25, Qt::AlignRight),
            column("Wartość netto", "Net value", 25, Qt::AlignRight),
            column("VAT", "VAT", 10, Qt::AlignHCenter),
            column("Kwota VAT", "VAT amount", 22, Qt::AlignRight),
            column("Wartość bruto", "Gross value", 25, Qt::AlignRight)};
}

// One amount stands for the net price, the net value and the gross value. The unit is always
// "szt.", and VAT is "zw." with a zero amount formatted in the document's currency.
QStringList lineCells(const QString &number, const QString &description, const QString &quantity, Money amount,
                      int lcid)
{
    const QString value = money(amount, lcid);
    return {number, description, quantity, QStringLiteral("szt."), value, value, QStringLiteral("zw."),
            money(Money(), lcid), value};
}

// Unlike the overload above, the price column gets the unit amount and both value columns get
// `value`. For example, 3 units at 50 worth 150 print 50 in the price column and 150 twice.
QStringList lineCells(const QString &number, const QString &description, int quantity, Money unitAmount, Money value,
                      int lcid)
{
    const QString worth = money(value, lcid);
    return {number, description, QString::number(quantity), QStringLiteral("szt."), money(unitAmount, lcid), worth,
            QStringLiteral("zw."), money(Money(), lcid), worth};
}

// Only these exact spellings are translated. Any other text, such as "Nabywca (Purchaser)", comes
// back unchanged. "Płatnik" is compared as a QStringLiteral because "ł" is outside Latin-1.
QString partyCaption(const QString &role)
{
    if (role == QLatin1String("Nabywca"))
        return QStringLiteral("Nabywca (Buyer)");
    if (role == QLatin1String("Odbiorca"))
        return QStringLiteral("Odbiorca (Recipient)");
    if (role == QStringLiteral("Płatnik"))
        return QStringLiteral("Płatnik (Payer)");
    return role;
}

// The caller's table is copied so its spaceAfter can be set to 0, which puts the summary table
// directly under it.
ReportLayout document(const InvoicePrintout &printout, const ReportTable &lines)
{
    ReportLayout layout;
    layout.title = printout.title;
    layout.body.append(titleBand(printout));
    layout.body.append(labelledLine(QStringLiteral("Data i miejsce wystawienia:"),
                                    QStringLiteral("Date and place of issue:"), printout.placeAndDate));
    layout.body.append(labelledLine(QStringLiteral("Data dostawy/wyk. usługi:"),
                                    QStringLiteral("Date of delivery / performance of the service:"),
                                    printout.deliveryDate));
    ReportBand method = labelledLine(QStringLiteral("Sposób zapłaty:"), QStringLiteral("Payment by:"),
                                     printout.paymentMethod);
    method.spaceAfter = 4;
    layout.body.append(method);
    layout.body.append(partiesBand(printout));
    ReportTable table = lines;
    table.spaceAfter = 0;
    layout.body.append(table);
    layout.body.append(summaryTable(printout));
    for (const ReportBand &band : totalsBands(printout))
        layout.body.append(band);
    layout.body.append(exemptionBand());
    layout.body.append(signaturesBand(printout));
    if (!printout.seller.registration.isEmpty())
        layout.pageFooter = {{box(0, pageWidth, {text(printout.seller.registration, 7, false, Qt::AlignHCenter)})}};
    return layout;
}

} // namespace InvoiceLayoutParts
