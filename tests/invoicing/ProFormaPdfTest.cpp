/*
 * Tests that ProFormaPdf writes a one-page pro-forma whose extracted text holds its number,
 * parties, lines, totals and amounts in words. It also tests that ProFormaPrinting reads printout
 * data per currency. proForma creates a pro-forma through ProFormaInvoices with two lines, sets
 * its currency and optional payer, then clears Termin. written prints it with
 * InvoicePrintFixture's seller and returns pdftotext output with blanks collapsed.
 */
#include "InvoicePrintFixture.h"

#include "invoicing/ProFormaInvoices.h"
#include "invoicing/render/ProFormaPdf.h"
#include "reports/ReportError.h"
#include "support/PdfText.h"

#include <QRegularExpression>

namespace {

class ProFormaPdfTest : public InvoicePrintFixture
{
protected:
    // A pro-forma of 5 March 2025 in the currency, with a tax-numbered payer
    // as its second party when `withPayer`.
    int proForma(int lcid, bool withPayer)
    {
        ProFormaInvoices invoices(*db, QStringLiteral("Jan Kasjer"));
        const int id = invoices.create(student, QDate(2025, 3, 5));
        // Two lines: 2 × 1 500,00 = 3 000,00 and 1 × 200,50, giving a total of 3 200,50.
        invoices.addLine(id, {0, QStringLiteral("Czesne semestr 1"), 2, Money::fromCents(150000), {}});
        invoices.addLine(id, {0, QStringLiteral("Wpisowe"), 1, Money::fromCents(20050), {}});
        ProForma edited = *invoices.find(id);
        edited.lcid = lcid;
        if (withPayer)
            edited.second = {QStringLiteral("Płatnik"), QStringLiteral("Firma Sp. z o.o."),
                             QStringLiteral("ul. Polna 3"), QStringLiteral("30-001"),
                             QStringLiteral("Kraków"), QStringLiteral("676-000-00-00")};
        invoices.save(edited);
        // A pro-forma without a term is printed with 7 days.
        db->execute(QStringLiteral("update FakturaPro set Termin=null where idfp= :id"), {{QStringLiteral("id"), id}});
        return id;
    }

    // The document as pdftotext reads it, every run of blanks made one blank.
    QString written(int id, InvoicePrintout *printout = nullptr)
    {
        const QString path = home.filePath(QStringLiteral("proforma-%1.pdf").arg(id));
        ProFormaPrinting printing(*db, seller, QStringLiteral("Jan Kasjer"));
        const InvoicePrintout printed = ProFormaPdf::write(printing, id, path);
        if (printout)
            *printout = printed;
        // Every printed pro-forma is expected to fit on one page.
        EXPECT_EQ(pdfPages(path), 1);
        // No-break spaces become plain blanks and whitespace runs collapse, so expected strings
        // match however the PDF breaks lines.
        return pdfText(path)
            .replace(QChar(0x00A0), u' ')
            .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
};

TEST_F(ProFormaPdfTest, TheProFormaCarriesItsNumberPartiesLinesAndTotal)
{
    // Text expected in every case. The due date 12 March is the 5 March date plus the default 7
    // days.
    const QStringList everyProForma{"Pro-forma invoice",
                                    "Veltrana, 5 marca 2025 r.", "Przelew - 7 dni (12 marca 2025 r.)",
                                    "Nabywca (Buyer)", "Żaneta Wiśniewska", "80-001 Gdańsk",
                                    "Sprzedawca (Vendor)", "Czesne semestr 1", "Wpisowe", "szt.",
                                    "PL61109010140000071219812874", "Jan Kasjer"};
    const struct
    {
        const char *name;
        int lcid;
        bool withPayer;
        QStringList expected;
    } cases[] = {
        {"złoty, buyer and payer", 1045, true,
         {"Faktura proforma numer: 1/40123/P/2025", "Płatnik (Payer)", "Firma Sp. z o.o.", "30-001 Kraków", "NIP: 676-000-00-00", "1 500,00 zł",
          "3 000,00 zł", "200,50 zł", "3 200,50 zł", "trzy tysiące dwieście złotych 50/100",
          "three thousand two hundred 50/100", "0,00 zł/3 200,50 zł"}},
        {"euro, the buyer alone", 1031, false,
         {"Faktura proforma numer: 2/40123/P/2025", "3.200,50 €", "trzy tysiące dwieście EUR 50/100", "0,00 €/3.200,50 €"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = proForma(c.lcid, c.withPayer);
        InvoicePrintout printout;
        const QString text = written(id, &printout);
        for (const QString &expected : everyProForma + c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        // Each line with its quantity, unit price and value.
        ASSERT_EQ(printout.lines.size(), 2);
        EXPECT_EQ(printout.lines.at(0).quantity, 2);
        EXPECT_EQ(printout.lines.at(0).unitAmount, Money::fromCents(150000));
        EXPECT_EQ(printout.lines.at(0).amount, Money::fromCents(300000));
        EXPECT_EQ(printout.total, Money::fromCents(320050));
        // Only the buyer is listed unless the payer was added.
        EXPECT_EQ(printout.parties.size(), c.withPayer ? 2 : 1);
        // Printing writes the 7-day term back into the row whose Termin was null.
        EXPECT_EQ(scalar(QStringLiteral("select Termin from FakturaPro where idfp= :id"), {{"id", id}}).toInt(), 7);
    }
}

TEST_F(ProFormaPdfTest, WordsOnlyInTheCurrenciesThatHaveThem)
{
    ProFormaPrinting printing(*db, seller, QStringLiteral("Jan Kasjer"));
    // Of these currencies only 1036 is expected to have no amount in words, Polish or English.
    for (const int lcid : {1029, 1031, 1033, 1045, 1036}) {
        SCOPED_TRACE(lcid);
        const std::optional<InvoicePrintout> printout = printing.read(proForma(lcid, false));
        ASSERT_TRUE(printout);
        EXPECT_EQ(printout->words.isEmpty(), lcid == 1036);
        EXPECT_EQ(printout->englishWords.isEmpty(), lcid == 1036);
    }
    // An unknown id gives no printout from read, while prepare throws ReportError.
    EXPECT_FALSE(printing.read(999));
    EXPECT_THROW(printing.prepare(999), ReportError);
}

} // namespace
