/*
 * Renders each kind of printed document to a PDF file and reads its text back, checking that
 * labels, parties, lines, totals, amounts in words and payment lines reach the page. The fixture
 * helper writes each document through InvoicePrinting and InvoicePdf::write at a fixed print time
 * and returns the flattened text. The single test builds four payments: an invoice, an interest
 * note, a credit note and an invoice with a correction. Each document is then checked against a
 * shared list of texts plus its own list.
 */
#include "InvoicePrintFixture.h"

#include "invoicing/render/InvoicePdf.h"
#include "support/PdfText.h"

#include <QRegularExpression>

namespace {

class InvoicePdfTest : public InvoicePrintFixture
{
protected:
    // The document as pdftotext reads it, every run of blanks and line ends
    // made one blank, so that a text wrapped in its box still reads whole.
    QString written(int idw, InvoicePrinting::Document document)
    {
        // The counter gives each call its own file in the test's home directory, so a later
        // document never reads back the text of an earlier one.
        const QString path = home.filePath(QStringLiteral("dokument-%1.pdf").arg(++m_files));
        InvoicePrinting printing(*db, seller, QStringLiteral("Jan Kasjer"));
        // The print time is fixed, so the duplicate's title, which carries the print day, is known
        // in advance.
        InvoicePdf::write(printing, idw, document, path, QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        // Every document here must fit on one page; a second page could split the texts being
        // searched for.
        EXPECT_EQ(pdfPages(path), 1);
        return pdfText(path).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }

private:
    int m_files = 0;
};

// Every document carries its title, number, buyer, lines, totals, words and
// method line; the texts are read back from the PDF as a user's viewer would.
TEST_F(InvoicePdfTest, DocumentsCarryTheirTexts)
{
    // Two charges of 150000 and 20050 cents give the 1 700,50 zł total and its words in both
    // languages.
    const int invoice = addPayment({.charges = {{"Czesne - rata 1", 150000}, {"Wpisowe", 20050}},
                                    .issued = QDateTime(QDate(2025, 3, 6), QTime(9, 0))});
    // Status N makes the document an interest note, and the payer becomes the buyer, so the note
    // shows the payer's name and tax number.
    const int note = addPayment({.charges = {{"Odsetki", 1234}}, .status = "N", .number = 4, .payer = payer});
    // Status U makes a credit note, and the Kompensata method turns into the "Zapłacono
    // kompensatą" line.
    const int credit = addPayment({.charges = {{"Zwrot wpisowego", 5000}}, .method = "Kompensata", .status = "U",
                                   .number = 2});
    // A corrected quantity of 0 removes the line, so the correction shows a quantity difference of
    // -1 and a value difference of -1 000,00 zł to be refunded.
    const int corrected = addPayment({.charges = {{"Czesne - rata 2", 100000, "", 0}}, .number = 13,
                                      .issued = QDateTime(QDate(2025, 3, 6), QTime(9, 0))});
    // The correction row's total stays empty until the correction is printed below.
    addCorrection(corrected);

    struct Case
    {
        const char *name;
        int idw;
        InvoicePrinting::Document document;
        QStringList expected;
    };
    // Texts every document must carry whatever its kind: the seller block, table headings, the
    // VAT-exemption lines, the issuer and the seller's registration line.
    const QStringList everyDocument{"Sprzedawca (Vendor)", "Akademia Testowa", "Lp.", "Nazwa towaru / usługi",
                                    "Name of product / service", "Gross value", "zw.",
                                    "Podstawa do zwolnienia z VAT:", "Przepis art. 43 ust. 1 pkt 26 Ustawy",
                                    "Osoba upoważniona do wystawienia faktury", "Jan Kasjer",
                                    "Uczelnia wpisana do ewidencji pod numerem 7."};
    const Case cases[] = {
        {"invoice", invoice, InvoicePrinting::Document::Invoice,
         {"Faktura numer: 12/40123/P/2025", "Invoice", "Nabywca (Purchaser)", "Żaneta Wiśniewska", "80-001 Gdańsk",
          "Czesne - rata 1", "Wpisowe", "1 700,50 zł", "Do zapłaty:", "Total Due:",
          "jeden tysiąc siedemset złotych 50/100", "one thousand seven hundred 50/100",
          "Zapłacono przelewem 5 marca 2025 r.", "Veltrana, 6 marca 2025 r.", "1 700,50 zł/0,00 zł"}},
        {"duplicate", invoice, InvoicePrinting::Document::Duplicate,
         {"Duplikat faktury numer: 12/40123/P/2025 z dnia 14 grudnia 2026 r.", "Czesne - rata 1",
          "jeden tysiąc siedemset złotych 50/100"}},
        {"interest note", note, InvoicePrinting::Document::Invoice,
         {"Nota odsetkowa numer: 4N/40123/P/2025", "Interest note", "Firma Sp. z o.o.", "NIP 676-000-00-00",
          "Odsetki", "12,34 zł", "dwanaście złotych 34/100", "twelve 34/100"}},
        {"credit note", credit, InvoicePrinting::Document::Invoice,
         {"Nota uznaniowa numer: 2U/40123/P/2025", "Credit note", "Zwrot wpisowego", "50,00 zł",
          "pięćdziesiąt złotych 00/100", "Zapłacono kompensatą 5 marca 2025 r."}},
        {"correction", corrected, InvoicePrinting::Document::Correction,
         {"Faktura korygująca numer: 3/K/40123/P/2025", "do faktury numer 13/40123/P/2025 z dnia 6 marca 2025 r.",
          "Czesne - rata 2", "Przed korektą (before)", "Po korekcie (after)", "Różnica (difference)", "-1",
          "-1 000,00 zł", "Do zwrotu:", "jeden tysiąc złotych 00/100", "Podstawa korekty:", "Rezygnacja ze studiów",
          "Veltrana, 10 kwietnia 2025 r."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Amounts carry non-breaking spaces (1 700,50 zł), and the expected texts write them as
        // plain blanks, so these are replaced before searching.
        const QString text = written(c.idw, c.document).replace(QChar(0x00A0), u' ');
        for (const QString &expected : everyDocument + c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // Printing the correction stored its total.
    EXPECT_EQ(SqlValue::toMoney(scalar(QStringLiteral("select KwotaKor from faktury where status='K'"))),
              -Money::fromCents(100000));
}

} // namespace
