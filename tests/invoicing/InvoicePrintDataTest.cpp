/*
 * Checks the data a printout is built from, before any rendering: titles, dates, payment-method
 * lines, buyer blocks, account lines, currencies in words and correction differences. The two
 * helpers call InvoicePrintData::invoice or correction for a payment id. They fall back to an
 * empty InvoicePrintout, so a missing printout fails the field checks instead of stopping the
 * test. The last two tests drive InvoicePrinting directly to check what printing writes to the
 * database. That covers the issue date on the first print, the correction total only after
 * printed(), and nothing at all for a refused print.
 */
#include "InvoicePrintFixture.h"

#include "invoicing/InvoicePrintData.h"
#include "invoicing/InvoicePrinting.h"
#include "reports/ReportError.h"

namespace {

class InvoicePrintDataTest : public InvoicePrintFixture
{
protected:
    // Options such as the duplicate flag, the print day and the previous surname are passed
    // through unchanged; the default gives a plain invoice.
    InvoicePrintout invoice(int idw, InvoicePrintData::Options options = {})
    {
        std::optional<InvoicePrintout> printout = InvoicePrintData(*db, seller, QStringLiteral("Jan Kasjer")).invoice(idw, options);
        EXPECT_TRUE(printout.has_value());
        return printout.value_or(InvoicePrintout{});
    }

    InvoicePrintout correction(int idw)
    {
        std::optional<InvoicePrintout> printout =
            InvoicePrintData(*db, seller, QStringLiteral("Jan Kasjer")).correction(idw, {});
        EXPECT_TRUE(printout.has_value());
        return printout.value_or(InvoicePrintout{});
    }
};

TEST_F(InvoicePrintDataTest, InvoiceOfAStudentWithoutPayer)
{
    // The student is placed in this specialisation and field so that the RatyZmiany row below,
    // keyed by charge name, specialisation and field, gives the second charge its printed title.
    insert(QStringLiteral("specjalnosci"), {{"NazwaSpecjalnosci", QStringLiteral("Rachunkowość")}, {"Kierunek", 1}});
    insert(QStringLiteral("kierunki"), {{"NazwaKierunku", QStringLiteral("Finanse")}});
    db->execute(QStringLiteral("update studenci set Specjalnosc=1, Kierunek=1"));
    insert(QStringLiteral("RatyZmiany"), {{"ZaCo", QStringLiteral("Czesne - rata 2")},
                                         {"NazwaSpec", QStringLiteral("Rachunkowość")},
                                         {"NazwaKier", QStringLiteral("Finanse")},
                                         {"TytulFaktury", QStringLiteral("Opłata za studia podyplomowe")}});
    const int idw = addPayment({.charges = {{"Czesne - rata 1", 150000, "Usługa edukacyjna"},
                                            {"Czesne - rata 2", 50050},
                                            {"Wpisowe", 20000}},
                                .issued = QDateTime(QDate(2025, 3, 6), QTime(9, 0))});

    const InvoicePrintout printout = invoice(idw);

    EXPECT_EQ(printout.title, QStringLiteral("Faktura numer: 12/40123/P/2025"));
    EXPECT_EQ(printout.placeAndDate, QStringLiteral("Veltrana, 6 marca 2025 r."));
    EXPECT_EQ(printout.deliveryDate, QStringLiteral("5 marca 2025 r."));
    EXPECT_EQ(printout.paymentMethod, QStringLiteral("Zapłacono przelewem 5 marca 2025 r."));
    ASSERT_EQ(printout.parties.size(), 1);
    EXPECT_EQ(printout.parties[0].caption, QStringLiteral("Nabywca (Purchaser)"));
    // Without a payer the student is the buyer; the fourth line, where a payer's tax number would
    // go, stays empty.
    EXPECT_EQ(printout.parties[0].lines,
              QStringList({QStringLiteral("Żaneta Wiśniewska"), QStringLiteral("ul. Długa 1"), QStringLiteral("80-001 Gdańsk"),
                           QString()}));
    ASSERT_EQ(printout.lines.size(), 3);
    // A charge's own TytulFaktura wins over its ZaCo, and the third charge has no override of
    // either kind, so it prints its ZaCo.
    EXPECT_EQ(printout.lines[0].description, QStringLiteral("Usługa edukacyjna"));
    EXPECT_EQ(printout.lines[1].description, QStringLiteral("Opłata za studia podyplomowe"));
    EXPECT_EQ(printout.lines[2].description, QStringLiteral("Wpisowe"));
    // The total sums the three charges: 150000 + 50050 + 20000 = 220050 cents.
    EXPECT_EQ(printout.total, Money::fromCents(220050));
    EXPECT_EQ(printout.words, QStringLiteral("dwa tysiące dwieście złotych 50/100"));
    EXPECT_EQ(printout.englishWords, QStringLiteral("two thousand two hundred 50/100"));
    EXPECT_EQ(printout.accountLine, QStringLiteral("PL61109010140000071219812874"));
    // Paid and left to pay, with non-breaking spaces inside the amounts; a payment without a term
    // counts as fully paid.
    EXPECT_EQ(printout.paidLeft, QStringLiteral("2\u00A0200,50\u00A0zł/0,00\u00A0zł"));
    EXPECT_EQ(printout.issuer, QStringLiteral("Jan Kasjer"));
    // The fixture's default lcid shows no bank details; ForeignCurrencies has the one that does.
    EXPECT_FALSE(printout.showBank);
}

TEST_F(InvoicePrintDataTest, PaymentMethodLines)
{
    struct Case
    {
        const char *method;
        bool withTerm;
        int term;
        const char *expected;
        const char *paidLeft;
    };
    // Without a term the line names the means of payment and the payment day; with a term it names
    // the method, the number of days and the due day.
    const Case cases[] = {
        {"Przelew", false, 0, "Zapłacono przelewem 5 marca 2025 r.", "1\u00A0500,00\u00A0zł/0,00\u00A0zł"},
        {"Gotówka", false, 0, "Zapłacono gotówką 5 marca 2025 r.", "1\u00A0500,00\u00A0zł/0,00\u00A0zł"},
        {"Kompensata", false, 0, "Zapłacono kompensatą 5 marca 2025 r.", "1\u00A0500,00\u00A0zł/0,00\u00A0zł"},
        // The term counts from the issue date, not from the payment.
        {"Przelew", true, 14, "Przelew - 14 dni (24 marca 2025 r.)", "0,00\u00A0zł/1\u00A0500,00\u00A0zł"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        const int idw = addPayment({.method = c.method, .withTerm = c.withTerm, .term = c.term,
                                    .issued = QDateTime(QDate(2025, 3, 10), QTime(12, 0))});
        const InvoicePrintout printout = invoice(idw);
        EXPECT_EQ(printout.paymentMethod, QString::fromUtf8(c.expected));
        // With a term nothing counts as paid yet and the whole 1 500,00 zł is left, the reverse of
        // the cases without a term.
        EXPECT_EQ(printout.paidLeft, QString::fromUtf8(c.paidLeft));
    }
}

TEST_F(InvoicePrintDataTest, BuyerBlocks)
{
    // A second party row, used only as the recipient in the two-party case.
    const int recipient = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Urząd Pracy")},
                                                                  {"adres", QStringLiteral("ul. Wolna 9")},
                                                                  {"kod", QStringLiteral("90-001")},
                                                                  {"miasto", QStringLiteral("Łódź")}}));
    struct Case
    {
        const char *name;
        int payer;
        int recipient;
        QVariant payerRole;
        QVariant recipientRole;
        bool previousSurname;
        QStringList captions;
        QStringList firstLines;
        QString lastLineOfFirst;
    };
    // Roles stay null unless a case sets them. A payer role of 0 captions the payer as Płatnik,
    // while 2 with a recipient role of -1 splits the block into buyer and recipient, and the tax
    // number then reads "NIP:". previousSurname swaps in the student's earlier surname from
    // poprzednien but leaves a payer's block unchanged. A payer id with no row falls back to the
    // student.
    const Case cases[] = {
        {"student", 0, 0, {}, {}, false, {"Nabywca (Purchaser)"}, {"Żaneta Wiśniewska"}, ""},
        {"previous surname", 0, 0, {}, {}, true, {"Nabywca (Purchaser)"}, {"Żaneta Kowalczyk"}, ""},
        {"payer", payer, 0, {}, {}, true, {"Nabywca (Purchaser)"}, {"Firma Sp. z o.o."}, "NIP 676-000-00-00"},
        {"payer as Płatnik", payer, 0, 0, {}, false, {"Płatnik (Payer)"}, {"Firma Sp. z o.o."}, "NIP 676-000-00-00"},
        {"payer and recipient", payer, recipient, 2, -1, false, {"Nabywca (Buyer)", "Odbiorca (Recipient)"},
         {"Firma Sp. z o.o.", "Urząd Pracy"}, "NIP: 676-000-00-00"},
        // A payer whose row is gone: the student pays.
        {"deleted payer", 9999, 0, {}, {}, false, {"Nabywca (Purchaser)"}, {"Żaneta Wiśniewska"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int idw = addPayment({.payer = c.payer, .recipient = c.recipient, .payerRole = c.payerRole,
                                    .recipientRole = c.recipientRole});
        // previousSurname is the only option varied here.
        const InvoicePrintout printout = invoice(idw, {.previousSurname = c.previousSurname});
        QStringList captions;
        QStringList firstLines;
        for (const InvoicePrintout::Party &party : printout.parties) {
            captions.append(party.caption);
            // value(0) yields an empty string for a party without lines, so a short block fails
            // the comparison instead of indexing past the end.
            firstLines.append(party.lines.value(0));
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(firstLines, c.firstLines);
        // The fourth line of the first block holds a payer's tax number and is empty for a
        // student; value() returns an empty string when the party or the line is absent.
        EXPECT_EQ(printout.parties.value(0).lines.value(3), c.lastLineOfFirst);
    }
}

TEST_F(InvoicePrintDataTest, AccountLineAndTitles)
{
    struct Case
    {
        const char *status;
        const char *kontoDruk;
        const char *studentAccount;
        QDate paid;
        const char *title;
        const char *account;
    };
    // First the student's account is printed as stored, then KontoDruk on the document replaces it
    // with an IBAN-prefixed line. An older payment with no account is titled Rachunek and shows
    // <Brak>. The two note statuses add their letter to the number, as in 12N.
    const Case cases[] = {
        {"", "", "PL61109010140000071219812874", {2025, 3, 5}, "Faktura numer: 12/40123/P/2025",
         "PL61109010140000071219812874"},
        {"", "61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874", {2025, 3, 5},
         "Faktura numer: 12/40123/P/2025", "IBAN: PL 61 1090 1014 0000 0712 1981 2874"},
        {"", "", "", {2013, 6, 1}, "Rachunek numer: 12/40123/P/2013", "<Brak>"},
        {"N", "", "", {2025, 3, 5}, "Nota odsetkowa numer: 12N/40123/P/2025", "<Brak>"},
        {"U", "", "", {2025, 3, 5}, "Nota uznaniowa numer: 12U/40123/P/2025", "<Brak>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Every student row gets the case's account before its payment is added, since without
        // KontoDruk the account line comes from the student.
        db->execute(QStringLiteral("update studenci set konto= :k"), {{QStringLiteral("k"), QString::fromUtf8(c.studentAccount)}});
        const int idw = addPayment({.paid = c.paid, .status = c.status, .kontoDruk = c.kontoDruk});
        const InvoicePrintout printout = invoice(idw);
        EXPECT_EQ(printout.title, QString::fromUtf8(c.title));
        EXPECT_EQ(printout.accountLine, QString::fromUtf8(c.account));
    }
    // A duplicate's title carries the day passed as today, not the issue date.
    const int idw = addPayment({});
    EXPECT_EQ(invoice(idw, {.duplicate = true, .today = QDate(2026, 12, 14)}).title,
              QStringLiteral("Duplikat faktury numer: 12/40123/P/2025 z dnia 14 grudnia 2026 r."));
}

TEST_F(InvoicePrintDataTest, CorrectionDifferences)
{
    // The first charge is removed (quantity 0), the second is lowered from 1 000,00 to 800,00 zł,
    // and the third is left at its own amount.
    const int idw = addPayment({.charges = {{"Czesne - rata 1", 150000, "", 0},
                                            {"Czesne - rata 2", 100000, "", 1, 80000},
                                            {"Wpisowe", 20000}},
                                .issued = QDateTime(QDate(2025, 3, 6), QTime(9, 0))});
    // The defaults give status K and number 3, so the correction's number reads 3/K followed by
    // the student's part.
    addCorrection(idw);

    const InvoicePrintout printout = correction(idw);

    EXPECT_EQ(printout.title, QStringLiteral("Faktura korygująca numer: 3/K/40123/P/2025"));
    EXPECT_EQ(printout.subtitle, QStringLiteral("do faktury numer 12/40123/P/2025 z dnia 6 marca 2025 r."));
    EXPECT_EQ(printout.placeAndDate, QStringLiteral("Veltrana, 10 kwietnia 2025 r."));
    // A correction's method line is the spos of the correction row, with no payment date.
    EXPECT_EQ(printout.paymentMethod, QStringLiteral("Przelew"));
    EXPECT_EQ(printout.correctionReason, QStringLiteral("Rezygnacja ze studiów"));
    ASSERT_EQ(printout.correctionLines.size(), 3);
    const InvoicePrintout::CorrectionLine &removed = printout.correctionLines[0];
    EXPECT_EQ(removed.quantityAfter, 0);
    EXPECT_EQ(removed.after, Money());
    EXPECT_EQ(removed.quantityDifference, -1);
    EXPECT_EQ(removed.difference, -Money::fromCents(150000));
    const InvoicePrintout::CorrectionLine &lowered = printout.correctionLines[1];
    EXPECT_EQ(lowered.after, Money::fromCents(80000));
    EXPECT_EQ(lowered.difference, -Money::fromCents(20000));
    EXPECT_EQ(printout.correctionLines[2].difference, Money());
    // The differences add up to -150000 - 20000 + 0 = -170000 cents; a negative total is captioned
    // Do zwrotu and spelled in words without its sign.
    EXPECT_EQ(printout.total, -Money::fromCents(170000));
    EXPECT_EQ(printout.amountCaption, QStringLiteral("Do zwrotu: "));
    EXPECT_EQ(printout.words, QStringLiteral("jeden tysiąc siedemset złotych 00/100"));
}

TEST_F(InvoicePrintDataTest, CorrectionOfANote)
{
    const int idw = addPayment({.charges = {{"Odsetki", 1234, "", 1, 2000}}, .status = "N", .number = 4});
    // Status NK makes this the correction of a note, so the title reads Nota korygująca and the
    // subtitle refers to the note's own number.
    addCorrection(idw, "NK", 2);

    const InvoicePrintout printout = correction(idw);

    EXPECT_EQ(printout.title, QStringLiteral("Nota korygująca numer: 2/NK/40123/P/2025"));
    EXPECT_TRUE(printout.subtitle.startsWith(QStringLiteral("do noty numer 4N/40123/P/2025 z dnia ")));
    // Raising the note's only line from 12,34 to 20,00 zł gives a positive difference of 2000 -
    // 1234 = 766 cents, captioned Do zapłaty.
    EXPECT_EQ(printout.total, Money::fromCents(766));
    EXPECT_EQ(printout.amountCaption, QStringLiteral("Do zapłaty: "));
}

TEST_F(InvoicePrintDataTest, ForeignCurrencies)
{
    struct Case
    {
        int lcid;
        const char *words;
        bool bank;
    };
    // Each lcid selects the currency named in the words, and 0 falls back to złote; of these, only
    // 1033 shows bank details.
    const Case cases[] = {{1031, "dwanaście EUR 50/100", false},
                          {1033, "dwanaście USD 50/100", true},
                          {1029, "dwanaście CZK 50/100", false},
                          {0, "dwanaście złotych 50/100", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lcid);
        const InvoicePrintout printout = invoice(addPayment({.charges = {{"Czesne", 1250}}, .lcid = c.lcid}));
        EXPECT_EQ(printout.words, QString::fromUtf8(c.words));
        EXPECT_EQ(printout.showBank, c.bank);
    }
}

TEST_F(InvoicePrintDataTest, FirstPrintFixesTheIssueDateAndACorrectionStoresItsTotal)
{
    // Quantity 0 removes the only charge, so the correction's total will be -1 500,00 zł.
    const int idw = addPayment({.charges = {{"Czesne", 150000, "", 0}}});
    const int idFaktury = addCorrection(idw);
    InvoicePrinting printing(*db, seller, QStringLiteral("Jan Kasjer"));
    const QDateTime first(QDate(2025, 3, 20), QTime(10, 30));

    // The payment starts with a null issue date; the first print stamps it, and a duplicate
    // printed five days later leaves it as it was.
    printing.prepare(idw, InvoicePrinting::Document::Invoice, false, first);
    printing.prepare(idw, InvoicePrinting::Document::Duplicate, false, first.addDays(5));
    EXPECT_EQ(scalar(QStringLiteral("select DataWystawieniaFaktury from wplaty where IDW= :w"), {{"w", idw}}).toDateTime(),
              first);

    // Preparing a correction leaves KwotaKor null; the total is stored only when printed() is
    // called with the prepared result.
    const InvoicePrinting::Prepared prepared = printing.prepare(idw, InvoicePrinting::Document::Correction, false, first);
    EXPECT_TRUE(scalar(QStringLiteral("select KwotaKor from faktury where IDFaktury= :f"), {{"f", idFaktury}}).isNull());
    printing.printed(prepared);
    EXPECT_EQ(SqlValue::toMoney(scalar(QStringLiteral("select KwotaKor from faktury where IDFaktury= :f"), {{"f", idFaktury}})),
              -Money::fromCents(150000));
}

TEST_F(InvoicePrintDataTest, APaymentWithoutTheDocumentIsRefused)
{
    const int idw = addPayment({});
    InvoicePrinting printing(*db, seller, QStringLiteral("Jan Kasjer"));
    try {
        // The payment has only its invoice row, so asking for a correction throws ReportError with
        // the text checked below.
        printing.prepare(idw, InvoicePrinting::Document::Correction, false, QDateTime::currentDateTime());
        FAIL() << "a payment without a correction was printed";
    } catch (const ReportError &refusal) {
        EXPECT_EQ(refusal.text(), QStringLiteral("Wpłata nie ma korekty do wydrukowania."));
    }
    // With every document row gone, even the plain invoice has nothing to print.
    db->execute(QStringLiteral("delete from faktury"));
    EXPECT_THROW(printing.prepare(idw, InvoicePrinting::Document::Invoice, false, QDateTime::currentDateTime()),
                 ReportError);
    // Nothing was stamped for a refused print.
    EXPECT_TRUE(scalar(QStringLiteral("select DataWystawieniaFaktury from wplaty where IDW= :w"), {{"w", idw}}).isNull());
}

} // namespace
