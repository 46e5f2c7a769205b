/*
 * Exercises IssuedDocuments on its own: which accounting documents a period and the payment-term
 * flag select and in what order, what a detail read by id returns, how empty party texts are
 * filled from the student and payer rows and written back, and that texts already stored are shown
 * unchanged and not rewritten. The pro-forma test checks that parties come from the invoice's own
 * columns and that paid invoices can be left out. Each test reads through a fresh IssuedDocuments
 * over the fixture database, taking a listing before it reads details.
 */
#include "IssuedDocumentsFixture.h"

#include "invoicing/IssuedDocuments.h"

namespace {

using IssuedDocumentsTest = IssuedDocumentsFixture;

// Builds a date-time on the hour, midnight unless an hour is given.
QDateTime at(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// Each case issues one document with the given payer, recipient and stored student text, then
// expects the three party texts both as read and as stored: a missing party reads "-", payer 999
// with no row also gives "-", and a student text already on the document is kept.
TEST_F(IssuedDocumentsTest, EmptyTextsAreFilledFromTheStudentAndThePayersAndStored)
{
    const struct
    {
        int payer;
        int recipient;
        const char *storedStudent; // already on the document
        QString student;
        QString platnik;
        QString odbiorca;
    } cases[] = {
        {firma, 0, "", kowalskaText, firmaText, "-"},
        {0, firma, "", kowalskaText, "-", firmaText},
        {0, 0, "", kowalskaText, "-", "-"},
        {999, 0, "", kowalskaText, "-", "-"}, // a payer that is gone
        {firma, firma, "Tekst z wystawienia", "Tekst z wystawienia", firmaText, firmaText},
    };
    for (const auto &c : cases) {
        // Payer times ten plus recipient labels the case, e.g. 9990 for the payer that is gone.
        SCOPED_TRACE(c.payer * 10 + c.recipient);
        // Clearing faktury keeps the listing to this case's one document, so the size check below
        // holds on every pass.
        db->execute(QStringLiteral("delete from faktury"));
        const int id = addDocument({.student = kowalska, .numer = 1, .paid = QDate(2025, 3, 1),
                                    .dated = at(2025, 3, 1), .payer = c.payer, .recipient = c.recipient});
        // The Student column is set after insertion so each case decides whether a text is already
        // stored; the first four store an empty one.
        db->execute(QStringLiteral("update faktury set Student = :s where IDFaktury = :id"),
                    {{"s", QString::fromUtf8(c.storedStudent)}, {"id", id}});

        IssuedDocuments documents(*db);
        const auto listing = documents.accountingDocuments(QDate(2025, 1, 1), QDate(2025, 12, 31), false);

        ASSERT_EQ(listing.documents.size(), 1);
        // value(0) yields a default Parties when nothing is read, so a missing document fails the
        // comparisons instead of crashing.
        const IssuedDocuments::Parties parties = documents.accountingDetails({id}).value(0).parties;
        EXPECT_EQ(parties.student, c.student);
        EXPECT_EQ(parties.platnik, c.platnik);
        EXPECT_EQ(parties.odbiorca, c.odbiorca);
        const QVariantHash key{{"id", id}};
        // The filled texts must also be in the faktury row itself, not only in what was returned.
        EXPECT_EQ(scalar(QStringLiteral("select Student from faktury where IDFaktury = :id"), key).toString(), c.student);
        EXPECT_EQ(scalar(QStringLiteral("select Platnik from faktury where IDFaktury = :id"), key).toString(), c.platnik);
        EXPECT_EQ(scalar(QStringLiteral("select Odbiorca from faktury where IDFaktury = :id"), key).toString(),
                  c.odbiorca);
    }
}

TEST_F(IssuedDocumentsTest, FilledTextsAreShownAsStoredAndNotWrittenAgain)
{
    addDocument({.student = kowalska, .numer = 1, .paid = QDate(2025, 3, 1), .dated = at(2025, 3, 1), .payer = firma});
    addProForma({.student = nowak, .numer = 1, .dated = QDate(2025, 3, 2), .nazwa = "Bank"});
    IssuedDocuments documents(*db);
    // This first pass fills and stores the texts while the student and payer rows still hold their
    // original names.
    documents.accountingDocuments(QDate(2025, 1, 1), QDate(2025, 12, 31), false);
    documents.proFormaInvoices(QDate(2025, 1, 1), QDate(2025, 12, 31), false);

    // From here each update of faktury or FakturaPro adds a row to zapisy, so the count at the end
    // tells whether anything was written again.
    db->executeNative(QStringLiteral("create table zapisy (tabela text)"));
    db->executeNative(QStringLiteral("create trigger faktury_zapis after update on faktury "
                                     "begin insert into zapisy values ('faktury'); end"));
    db->executeNative(QStringLiteral("create trigger pro_forma_zapis after update on FakturaPro "
                                     "begin insert into zapisy values ('FakturaPro'); end"));
    // Renaming both students and every payer makes any text rebuilt from those rows differ from
    // the stored one, which the expectations below would catch.
    db->execute(QStringLiteral("update studenci set Nazwisko = 'Kowalska-Wiśniewska' where ID = :id"), {{"id", kowalska}});
    db->execute(QStringLiteral("update studenci set Nazwisko = 'Nowakowski' where ID = :id"), {{"id", nowak}});
    db->execute(QStringLiteral("update platnicy set nazwa = 'Inna firma'"));

    const auto accounting = documents.accountingDocuments(QDate(2025, 1, 1), QDate(2025, 12, 31), false);
    const auto proForma = documents.proFormaInvoices(QDate(2025, 1, 1), QDate(2025, 12, 31), false);

    ASSERT_EQ(accounting.documents.size(), 1);
    const auto invoice = documents.accountingDetails({accounting.documents.first().id});
    ASSERT_EQ(invoice.size(), 1);
    EXPECT_EQ(invoice.first().parties.student, kowalskaText);
    EXPECT_EQ(invoice.first().parties.platnik, firmaText);
    ASSERT_EQ(proForma.documents.size(), 1);
    const auto proFormaInvoice = documents.proFormaDetails({proForma.documents.first().id});
    ASSERT_EQ(proFormaInvoice.size(), 1);
    EXPECT_EQ(proFormaInvoice.first().parties.student, nowakText);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from zapisy")).toInt(), 0);
}

TEST_F(IssuedDocumentsTest, PeriodAndPaymentTermChooseTheDocumentsOfRegisteredStudentsLatestPaymentFirst)
{
    // Paid on 30 December 2024 but dated 31 December at 23:00, document 90 is expected only in the
    // 31 December period and not in 2025, so the period follows the .dated value, not the payment
    // date.
    addDocument({.student = kowalska, .numer = 90, .paid = QDate(2024, 12, 30), .dated = at(2024, 12, 31, 23)});
    addDocument({.student = kowalska, .numer = 1, .paid = QDate(2025, 1, 1), .dated = at(2025, 1, 1), .cents = 10,
                 .withTerm = true});
    addDocument({.student = nowak, .numer = 2, .paid = QDate(2025, 6, 1), .dated = at(2025, 6, 1), .cents = 20});
    addDocument({.student = nowak, .numer = 3, .paid = QDate(2025, 6, 1), .dated = at(2025, 6, 1), .cents = 123456,
                 .withTerm = true});
    // Dated 15:00 on the last day, document 4 still falls inside a period ending that day, so the
    // end date counts whole; document 5 of 2026 is outside every case.
    addDocument({.student = kowalska, .numer = 4, .paid = QDate(2025, 12, 31), .dated = at(2025, 12, 31, 15)});
    addDocument({.student = kowalska, .numer = 5, .paid = QDate(2026, 1, 1), .dated = at(2026, 1, 1)});
    // Student id nowak + kowalska is expected in no listing, although its date lies in 2025.
    addDocument({.student = nowak + kowalska, .numer = 6, .paid = QDate(2025, 6, 2), .dated = at(2025, 6, 2)});

    const struct
    {
        QDate from;
        QDate to;
        bool onlyWithTerm;
        QList<int> numbers;
        qint64 sumCents;
    } cases[] = {
        {QDate(2025, 1, 1), QDate(2025, 12, 31), false, {4, 3, 2, 1}, 10000 + 123456 + 20 + 10},
        {QDate(2025, 1, 1), QDate(2025, 12, 31), true, {3, 1}, 123456 + 10},
        {QDate(2025, 6, 1), QDate(2025, 6, 1), false, {3, 2}, 123456 + 20},
        {QDate(2024, 12, 31), QDate(2024, 12, 31), false, {90}, 10000},
        {QDate(2025, 7, 1), QDate(2025, 12, 30), false, {}, 0},
    };
    // Documents 3 and 2 share 1 June and come highest number first; document 4, with no amount
    // given, adds 10000 cents to the first case's sum, as document 90 does in the fourth.
    for (const auto &c : cases) {
        SCOPED_TRACE((c.from.toString(Qt::ISODate) + QLatin1Char(' ') + c.to.toString(Qt::ISODate)
                      + (c.onlyWithTerm ? QStringLiteral(" z terminem") : QString()))
                         .toStdString());
        const auto listing = IssuedDocuments(*db).accountingDocuments(c.from, c.to, c.onlyWithTerm);
        QList<int> numbers;
        for (const auto &document : listing.documents)
            numbers.append(document.numer.toInt());
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(listing.sum, Money::fromCents(c.sumCents));
    }
}

TEST_F(IssuedDocumentsTest, ADocumentReadInFullCarriesWhatTheListShows)
{
    // Inserted by hand to give each date its own value, paid 2 April, invoice dated 3 April,
    // issued 5 April, so each is seen to land in its own member.
    const int payment = int(insert(QStringLiteral("wplaty"), {{"IDStudenta", nowak},
                                                              {"DataZaplaty", QDate(2025, 4, 2)},
                                                              {"Kwota", QVariant::fromValue(Money::fromCents(5005))},
                                                              {"lcid", 1031},
                                                              {"Sposob", QStringLiteral("Gotówka")},
                                                              {"DataWystawieniaFaktury", QDate(2025, 4, 5)}}));
    const int invoice = int(insert(QStringLiteral("faktury"), {{"IDWplaty", payment},
                                                              {"Numer", 17},
                                                              {"Tytulem", QStringLiteral("Opłata za legitymację")},
                                                              {"data", QDate(2025, 4, 3)}}));
    const int older = addDocument({.student = kowalska, .numer = 16, .paid = QDate(2025, 4, 1), .dated = at(2025, 4, 1)});

    IssuedDocuments documents(*db);
    // The hand-made invoice, paid 2 April, lists before the older one paid 1 April.
    const auto listing = documents.accountingDocuments(QDate(2025, 4, 1), QDate(2025, 4, 30), false);
    ASSERT_EQ(listing.documents.size(), 2);
    EXPECT_EQ(listing.documents.first().id, invoice);
    EXPECT_EQ(listing.documents.first().studentId, nowak);
    EXPECT_EQ(listing.documents.first().numer, QStringLiteral("17"));

    // Id 999 matches no invoice; the read drops it and keeps the others in the requested order.
    const auto read = documents.accountingDetails({older, 999, invoice});
    ASSERT_EQ(read.size(), 2) << "an id no longer there is left out";
    EXPECT_EQ(read.first().numer, 16) << "in the order asked";
    const IssuedDocuments::AccountingDocument &row = read.last();
    EXPECT_EQ(row.studentId, nowak);
    EXPECT_EQ(row.numer, 17);
    EXPECT_EQ(row.tytulem, QStringLiteral("Opłata za legitymację"));
    EXPECT_EQ(row.kwota, Money::fromCents(5005));
    EXPECT_EQ(row.currency, 1031);
    EXPECT_EQ(row.sposob, QStringLiteral("Gotówka"));
    EXPECT_EQ(row.dataZaplaty, QDate(2025, 4, 2));
    EXPECT_EQ(row.data, QDate(2025, 4, 3));
    EXPECT_EQ(row.dataWystawienia, QDate(2025, 4, 5));
}

TEST_F(IssuedDocumentsTest, ProFormaPartiesComeFromTheInvoiceItselfAndPaidOnesCanBeHidden)
{
    addProForma({.student = kowalska, .numer = 1, .dated = QDate(2025, 2, 1), .cents = 1000, .paid = true,
                 .nazwa = "Bank", .oNazwa = "Fundacja"});
    addProForma({.student = nowak, .numer = 2, .dated = QDate(2025, 3, 1), .cents = 2550, .nazwa = "Bank"});
    addProForma({.student = nowak, .numer = 3, .dated = QDate(2025, 3, 1), .cents = 1});
    // The 2025 invoices are expected to read as number/1001/P/2025; this one of 2026 is outside
    // every period asked.
    addProForma({.student = nowak, .numer = 1, .dated = QDate(2026, 1, 2)});

    const struct
    {
        bool hidePaid;
        QStringList numbers;
        qint64 sumCents;
    } cases[] = {
        {false, {"3/1001/P/2025", "2/1001/P/2025", "1/1001/P/2025"}, 1 + 2550 + 1000},
        {true, {"3/1001/P/2025", "2/1001/P/2025"}, 1 + 2550},
    };
    // Invoices 3 and 2 share 1 March and list highest number first; with hidePaid, the paid
    // invoice 1 and its 1000 cents drop out.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hidePaid);
        const auto listing = IssuedDocuments(*db).proFormaInvoices(QDate(2025, 1, 1), QDate(2025, 12, 31), c.hidePaid);
        QStringList numbers;
        for (const auto &document : listing.documents)
            numbers.append(document.numer);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(listing.sum, Money::fromCents(c.sumCents));
    }

    IssuedDocuments documents(*db);
    const auto listing = documents.proFormaInvoices(QDate(2025, 1, 1), QDate(2025, 12, 31), false);
    QList<int> ids;
    for (const auto &document : listing.documents)
        ids.append(document.id);
    // Details come back in the order of the ids passed, here the listing's, so expected rows pair
    // with listing rows by index.
    const auto invoices = documents.proFormaDetails(ids);
    const struct
    {
        QString student;
        QString platnik;
        QString odbiorca;
        bool zaplacona;
    } expected[] = {
        {nowakText, "-", "-", false},
        {nowakText, "Bank, ul. Leśna 5, 60-001 Poznań", "-", false},
        {kowalskaText, "Bank, ul. Leśna 5, 60-001 Poznań", "Fundacja, ul. Wodna 6, 70-001 Szczecin", true},
    };
    ASSERT_EQ(invoices.size(), std::size(expected));
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(invoices[i].numer, listing.documents[i].numer);
        EXPECT_EQ(invoices[i].parties.student, expected[i].student);
        EXPECT_EQ(invoices[i].parties.platnik, expected[i].platnik);
        EXPECT_EQ(invoices[i].parties.odbiorca, expected[i].odbiorca);
        EXPECT_EQ(invoices[i].zaplacona, expected[i].zaplacona);
    }
    // Only the 2025 invoice 1 is paid, so this picks its row and shows the recipient text is
    // stored in FakturaPro as it is read.
    EXPECT_EQ(scalar(QStringLiteral("select Odbiorca from FakturaPro where numer = 1 and Zaplacona = 1")).toString(),
              expected[2].odbiorca);
}

} // namespace
