/*
 * Builds one shared set of accounting documents, charges and pro-forma invoices in the fixture
 * database, passes IssuedDocuments listings of 2025 through IssuedDocumentsReport, and checks the
 * resulting Contents: each document's number, student, amount, issue date, party texts, lines and
 * the sum. accounting() and proForma() each make a fresh IssuedDocuments over the same database,
 * so every test sees the constructor's rows plus whatever it adds itself. The last test feeds both
 * Contents through IssuedDocumentsReportLayout and ReportPdf and searches the text read back from
 * the PDF.
 */
#include "IssuedDocumentsFixture.h"

#include "invoicing/IssuedDocumentsReport.h"
#include "invoicing/IssuedDocumentsReportLayout.h"
#include "reports/render/ReportPdf.h"
#include "support/PdfText.h"


namespace {

using Contents = IssuedDocumentsReport::Contents;

// The period covers all of 2025, so none of the constructor's documents, all dated in that year,
// is cut off by it.
const QDate yearStart(2025, 1, 1);
const QDate yearEnd(2025, 12, 31);

// A charge or line as "due date | amount | title | quantity".
QStringList linesOf(const IssuedDocumentsReport::Document &document)
{
    // A null due date formats to an empty string, so the pro-forma lines, which are expected with
    // none, start with " | ".
    QStringList lines;
    for (const IssuedDocumentsReport::Line &line : document.lines)
        lines.append(QStringList{line.dataWymagalnosci.toString(QStringLiteral("dd.MM.yyyy")),
                                 CurrFormatFromLCID(line.currency, line.kwota), line.tytul,
                                 QString::number(line.ilosc)}
                         .join(QStringLiteral(" | ")));
    return lines;
}

// Four invoices of 2025, the latest payment first in the list: one without
// a payer, one for a payer named "Płatnik", one for a payer and a recipient
// with the default captions, one for a payer whose row is gone. Two
// pro-forma invoices: one to a company with a second party, one to nobody else.
class IssuedDocumentsReportTest : public IssuedDocumentsFixture
{
protected:
    IssuedDocumentsReportTest()
    {
        // bank serves only as the recipient of document 2; its address is the one expected after
        // "Odbiorca:".
        const int bank = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Bank Polski SA")},
                                                                 {"adres", QStringLiteral("ul. Mostowa 7")},
                                                                 {"kod", QStringLiteral("90-001")},
                                                                 {"miasto", QStringLiteral("Łódź")}}));
        // 150000 cents is the 1 500,00 zł expected for document 4; documents 2 and 1 pass no
        // amount and are expected at 100,00 zł, which gives the sum 150000 + 20000 + 10000 + 10000
        // = 190000 cents.
        const int alone = addDocument({.student = kowalska, .numer = 4, .paid = QDate(2025, 4, 1),
                                       .dated = QDateTime(QDate(2025, 4, 1), {}), .cents = 150000});
        const int forPayer = addDocument({.student = nowak, .numer = 3, .paid = QDate(2025, 3, 1),
                                          .dated = QDateTime(QDate(2025, 3, 1), {}), .cents = 20000, .payer = firma});
        addDocument({.student = kowalska, .numer = 2, .paid = QDate(2025, 2, 1),
                     .dated = QDateTime(QDate(2025, 2, 1), {}), .payer = firma, .recipient = bank});
        // Payer 999 has no row in platnicy, so document 1 is expected to show only the student's
        // own address.
        addDocument({.student = nowak, .numer = 1, .paid = QDate(2025, 1, 10),
                     .dated = QDateTime(QDate(2025, 1, 10), {}), .payer = 999});
        // Only document 3 pays through firma with no recipient, so this gives it the issue date
        // 2025-03-05 and clears tytulPlatnik; it is then expected with the caption "Płatnik:",
        // while document 2, untouched, shows "Nabywca:" and "Odbiorca:".
        db->execute(QStringLiteral("update wplaty set tytulPlatnik = 0, DataWystawieniaFaktury = :d where idplatnika = "
                                   ":p and idodbiorcy = 0"),
                    {{"d", QDate(2025, 3, 5)}, {"p", firma}});
        // Only kowalska gets an album number, which is why nowak's documents are expected as "Jan
        // Nowak ()".
        db->execute(QStringLiteral("update studenci set NumerAlbumu = :a where ID = :id"),
                    {{"a", QStringLiteral("40123")}, {"id", kowalska}});
        // Out of order of due dates, to be read in it.
        addCharge(alone, QDate(2025, 4, 15), 100000, "Czesne - rata 2");
        addCharge(alone, QDate(2025, 3, 15), 50000, "Czesne - rata 1");
        addCharge(forPayer, QDate(2025, 3, 1), 20000, "Wpisowe");

        // Pro-forma 7 names both a company and a second party; with tytul1 set to 'Płatnik' below,
        // its parties are expected as "Płatnik: …" followed by "Odbiorca: …".
        const int company = addProForma({.student = nowak, .numer = 7, .dated = QDate(2025, 5, 2), .cents = 12000,
                                         .nazwa = "Firma Sp. z o.o.", .oNazwa = "Bank Polski SA"});
        db->execute(QStringLiteral("update FakturaPro set tytul1 = 'Płatnik' where idfp = :id"), {{"id", company}});
        // The expected line amounts equal quantity times the last argument: 2 × 2500 cents is the
        // 50,00 zł for Legitymacja and 1 × 7000 the 70,00 zł for Indeks, together the 12000 cents
        // of the invoice.
        addProFormaLine(company, "Legitymacja", 2, 2500);
        addProFormaLine(company, "Indeks", 1, 7000);
        // Pro-forma 6 names no party, so it is expected to show the student's address and no
        // lines; the pro-forma sum is 12000 + 5000 = 17000 cents.
        addProForma({.student = kowalska, .numer = 6, .dated = QDate(2025, 5, 1), .cents = 5000});
    }

    // Lists the year's accounting documents, false meaning not only those with a payment term, and
    // turns that listing into report Contents for the same period.
    Contents accounting()
    {
        IssuedDocuments documents(*db);
        return IssuedDocumentsReport(*db).accountingDocuments(
            documents.accountingDocuments(yearStart, yearEnd, false), yearStart, yearEnd);
    }

    // Same path for pro-forma invoices, with false keeping paid ones in the listing.
    Contents proForma()
    {
        IssuedDocuments documents(*db);
        return IssuedDocumentsReport(*db).proFormaInvoices(documents.proFormaInvoices(yearStart, yearEnd, false),
                                                           yearStart, yearEnd);
    }
};

TEST_F(IssuedDocumentsReportTest, AccountingDocumentsNameTheirPartiesAndCarryTheirPaymentsCharges)
{
    const Contents contents = accounting();
    const struct
    {
        QString numer;
        QString student; // Imię Nazwisko (album)
        QString kwota;
        QDate issued;
        QStringList parties;
        QStringList lines;
    } cases[] = {
        {"4", "Anna Kowalska (40123)", "1\u00A0500,00\u00A0zł", {},
         {"Anna Kowalska, ul. Długa 1, 80-001 Gdańsk"},
         {"15.03.2025 | 500,00\u00A0zł | Czesne - rata 1 | 0",
          "15.04.2025 | 1\u00A0000,00\u00A0zł | Czesne - rata 2 | 0"}},
        {"3", "Jan Nowak ()", "200,00\u00A0zł", QDate(2025, 3, 5),
         {"Płatnik: Firma Sp. z o.o. ul. Polna 3, 30-001 Kraków"},
         {"01.03.2025 | 200,00\u00A0zł | Wpisowe | 0"}},
        {"2", "Anna Kowalska (40123)", "100,00\u00A0zł", {},
         {"Nabywca: Firma Sp. z o.o. ul. Polna 3, 30-001 Kraków",
          "Odbiorca: Bank Polski SA ul. Mostowa 7, 90-001 Łódź"},
         {}},
        {"1", "Jan Nowak ()", "100,00\u00A0zł", {}, {"Jan Nowak, ul. Krótka 2, 00-950 Warszawa"}, {}},
    };
    EXPECT_EQ(contents.kind, IssuedDocumentsReport::Kind::Accounting);
    EXPECT_EQ(contents.sum, Money::fromCents(190000));
    // The cases follow the report's order, latest payment first: 4 (1 April), 3 (1 March), 2 (1
    // February), 1 (10 January).
    ASSERT_EQ(contents.documents.size(), std::size(cases));
    for (qsizetype i = 0; i < contents.documents.size(); ++i) {
        const auto &document = contents.documents.at(i);
        const auto &c = cases[i];
        SCOPED_TRACE(c.numer.toStdString());
        EXPECT_EQ(document.numer, c.numer);
        EXPECT_EQ(document.imie + ' ' + document.nazwisko + " (" + document.numerAlbumu + ')', c.student);
        EXPECT_EQ(CurrFormatFromLCID(document.currency, document.kwota), c.kwota);
        EXPECT_EQ(document.dataWystawienia, c.issued);
        EXPECT_EQ(document.parties, c.parties);
        EXPECT_EQ(linesOf(document), c.lines);
    }
}

TEST_F(IssuedDocumentsReportTest, ProFormaInvoicesNameTheirPartiesAndCarryTheirLines)
{
    const Contents contents = proForma();
    // Pro-forma 7, dated 2 May, comes before 6, dated 1 May; its number is expected in the full
    // text form, not as the bare 7.
    ASSERT_EQ(contents.documents.size(), 2);
    const auto &company = contents.documents.at(0);
    EXPECT_EQ(company.numer, QStringLiteral("7/1001/P/2025"));
    EXPECT_EQ(company.parties, (QStringList{"Płatnik: Firma Sp. z o.o. ul. Leśna 5, 60-001 Poznań",
                                            "Odbiorca: Bank Polski SA ul. Wodna 6, 70-001 Szczecin"}));
    EXPECT_EQ(linesOf(company), (QStringList{" | 50,00\u00A0zł | Legitymacja | 2", " | 70,00\u00A0zł | Indeks | 1"}));
    EXPECT_EQ(company.dataWystawienia, QDate(2025, 5, 2));
    const auto &student = contents.documents.at(1);
    EXPECT_EQ(student.parties, QStringList{"Anna Kowalska, ul. Długa 1, 80-001 Gdańsk"});
    EXPECT_TRUE(student.lines.isEmpty());
    EXPECT_EQ(contents.sum, Money::fromCents(17000));
}

TEST_F(IssuedDocumentsReportTest, ALongListIsReportedWholeInTheListsOrder)
{
    // More documents than one statement reads, all paid on one day: the highest number first.
    const QDate paid(2025, 7, 1);
    for (int numer = 1000; numer < 1600; ++numer) {
        const int id = addDocument({.student = nowak, .numer = numer, .paid = paid, .dated = paid.startOfDay()});
        // Every hundredth number, 1000 to 1500, gets one charge titled with its number, so the
        // titles show that each row got its own document's lines.
        if (numer % 100 == 0)
            addCharge(id, paid, 100, qPrintable(QStringLiteral("Opłata %1").arg(numer)));
    }
    const Contents contents = accounting();
    // The 600 added documents plus the constructor's four make 604 rows; paid in July, all come
    // before the constructor's, so row 600 is document 4.
    ASSERT_EQ(contents.documents.size(), 604);
    for (int row : {0, 99, 499, 500, 599}) {
        SCOPED_TRACE(row);
        const auto &document = contents.documents.at(row);
        // Row r holds number 1599 − r: rows 0, 99, 499, 500 and 599 give 1599, 1500, 1100, 1099
        // and 1000, of which 1500, 1100 and 1000 carry a charge.
        const int numer = 1599 - row;
        EXPECT_EQ(document.numer, QString::number(numer));
        EXPECT_EQ(document.lines.size(), numer % 100 == 0 ? 1 : 0);
        if (!document.lines.isEmpty()) {
            EXPECT_EQ(document.lines.first().tytul, QStringLiteral("Opłata %1").arg(numer));
        }
    }
    EXPECT_EQ(contents.documents.at(600).numer, QStringLiteral("4"));
}

TEST_F(IssuedDocumentsReportTest, ThePrintedReportCarriesTitlePeriodPartiesChargesAndSum)
{
    const struct
    {
        Contents contents;
        QStringList expected;
    } cases[] = {
        {accounting(),
         {"Raport wystawionych faktur", "Od 01.01.2025 do 31.12.2025", "LP", "Numer faktury",
          "Płatnik: Firma Sp. z o.o. ul. Polna 3, 30-001 Kraków", "15.03.2025 Czesne - rata 1", "05.03.2025",
          "Suma: 1 900,00 zł", "Liczba faktur: 4", "Strona 1 z 1"}},
        {proForma(),
         {"Raport wystawionych faktur pro-forma", "Odbiorca: Bank Polski SA ul. Wodna 6, 70-001 Szczecin",
          "Legitymacja (ilość: 2)", "7/1001/P/2025", "Suma: 170,00 zł", "Liczba faktur: 2"}},
    };
    int file = 0;
    for (const auto &c : cases) {
        // Each case writes its own file, raport-1.pdf then raport-2.pdf, in the fixture's home
        // directory.
        const QString path = home.filePath(QStringLiteral("raport-%1.pdf").arg(++file));
        ReportPdf::write(IssuedDocumentsReportLayout::layout(c.contents), path);
        // simplified() turns each run of white space, non-breaking spaces included, into one plain
        // space, so the expected texts write "1 900,00 zł" with ordinary spaces.
        const QString text = pdfText(path).simplified();
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    }
}

} // namespace
