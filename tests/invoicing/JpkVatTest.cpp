/*
 * Exports JPK_VAT(3) sales files and checks them: JpkVatRows reads the invoice rows of a period
 * from the fixture database, JpkVatWriter, built from the taxpayer settings and the period, turns
 * them into a document stamped with a creation time, and save writes it to disk. exported() checks
 * each such file against the schema with jpkSchemaErrors before readBack splits it into header,
 * sales rows and control part for the expectations. Further tests cover rounding, progress
 * reporting, refusals thrown as ReportError by the writer's constructor and by save, and reading
 * the settings from the JPK group.
 */
#include "InvoicePrintFixture.h"
#include "JpkSchemaCheck.h"

#include "core/SettingsStore.h"
#include "invoicing/JpkVatRows.h"
#include "invoicing/JpkVatWriter.h"
#include "reports/ReportError.h"

#include <QFile>
#include <QSettings>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace {

// The elements of one part of the file by name, as a reader finds them.
using Elements = QHash<QString, QString>;

// Holds a parsed file: header collects everything before the first sales row, each SprzedazWiersz
// opens a new entry of rows, and control takes what follows SprzedazCtrl.
struct ReadBack
{
    Elements header; // tns:Naglowek and tns:Podmiot1
    QList<Elements> rows;
    Elements control; // tns:SprzedazCtrl; empty without one
};

// Elements are stored under their local names, without the tns: prefix, so a later element of the
// same name within one part replaces the earlier one. The containers JPK, Naglowek and Podmiot1
// are skipped; every other start element is read as text through to its end tag.
ReadBack readBack(const QByteArray &file)
{
    ReadBack found;
    QXmlStreamReader xml(file);
    Elements *part = &found.header;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("SprzedazWiersz")) {
            found.rows.append(Elements());
            part = &found.rows.last();
        } else if (name == QLatin1String("SprzedazCtrl")) {
            part = &found.control;
        } else if (name != QLatin1String("JPK") && name != QLatin1String("Naglowek")
                   && name != QLatin1String("Podmiot1")) {
            part->insert(name, xml.readElementText());
        }
    }
    // A parse error fails the calling test, while whatever was read so far is still returned.
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return found;
}

class JpkVatTest : public InvoicePrintFixture
{
protected:
    JpkVatTest()
    {
        taxpayer.nip = QStringLiteral("5250000000");
        // The quote and ampersand in the full name exercise escaping in the header; the
        // empty-period test expects them read back unchanged.
        taxpayer.fullName = QStringLiteral("Akademia Testowa \"Nauka & Praca\"");
        taxpayer.email = QStringLiteral("kwestura@akademia.example.pl");
        taxpayer.systemName = QStringLiteral("Orvenda");
    }

    // The file of the period as the export writes it, checked against the schema.
    QByteArray exported(const QDate &from, const QDate &to)
    {
        // Returns the bytes as the writer produced them, not as read back from disk, after the
        // saved copy has gone through the schema check.
        const JpkVatWriter writer(taxpayer, from, to);
        const QByteArray document = writer.document(JpkVatRows(*db).read(from, to), created);
        const QString path = home.filePath(QStringLiteral("jpk.xml"));
        JpkVatWriter::save(path, document);
        EXPECT_EQ(jpkSchemaErrors(path), QString());
        return document;
    }

    QList<Elements> rowsOf(const QDate &from, const QDate &to) { return readBack(exported(from, to)).rows; }

    // Adds another student with the given album number and status 0; tests assign the result to
    // student so the payments added after it belong to that student.
    int addStudent(const char *album)
    {
        return int(insert(QStringLiteral("studenci"), {{"Nazwisko", QStringLiteral("Nowak")},
                                                       {"Imie", QStringLiteral("Jan")},
                                                       {"AdresZameldowania", QStringLiteral("ul. Krótka 2")},
                                                       {"KodZameldowania", QStringLiteral("00-950")},
                                                       {"MiastoZameldowania", QStringLiteral("Warszawa")},
                                                       {"NumerAlbumu", QString::fromUtf8(album)},
                                                       {"status", 0}}));
    }

    JpkVatSettings taxpayer;
    // Warsaw is two hours ahead of UTC on 1 April 2025, so this creation time is expected in the
    // header as 2025-04-01T10:30:05Z.
    const QDateTime created{QDate(2025, 4, 1), QTime(12, 30, 5), QTimeZone("Europe/Warsaw")};
    const QDate march1{2025, 3, 1};
    const QDate march31{2025, 3, 31};
};

TEST_F(JpkVatTest, AnEmptyPeriodHasTheHeaderAndNoSalesPart)
{
    const QByteArray file = exported(march1, march31);

    // The file opens with a UTF-8 byte order mark before the declaration and, as the next checks
    // show, ends every line with CRLF and never with a bare LF.
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(file.endsWith("</tns:JPK>\r\n"));
    EXPECT_EQ(file.count('\n'), file.count("\r\n"));
    const ReadBack found = readBack(file);
    EXPECT_EQ(found.header.value(QStringLiteral("KodFormularza")), QStringLiteral("JPK_VAT"));
    EXPECT_EQ(found.header.value(QStringLiteral("WariantFormularza")), QStringLiteral("3"));
    EXPECT_EQ(found.header.value(QStringLiteral("CelZlozenia")), QStringLiteral("0"));
    EXPECT_EQ(found.header.value(QStringLiteral("DataWytworzeniaJPK")), QStringLiteral("2025-04-01T10:30:05Z"));
    EXPECT_EQ(found.header.value(QStringLiteral("DataOd")), QStringLiteral("2025-03-01"));
    EXPECT_EQ(found.header.value(QStringLiteral("DataDo")), QStringLiteral("2025-03-31"));
    EXPECT_EQ(found.header.value(QStringLiteral("NazwaSystemu")), QStringLiteral("Orvenda"));
    EXPECT_EQ(found.header.value(QStringLiteral("NIP")), QStringLiteral("5250000000"));
    EXPECT_EQ(found.header.value(QStringLiteral("PelnaNazwa")), QStringLiteral("Akademia Testowa \"Nauka & Praca\""));
    EXPECT_EQ(found.header.value(QStringLiteral("Email")), QStringLiteral("kwestura@akademia.example.pl"));
    // With no invoices the sales rows and the whole SprzedazCtrl part are left out rather than
    // written with zero counts.
    EXPECT_TRUE(found.rows.isEmpty());
    EXPECT_TRUE(found.control.isEmpty());
}

TEST_F(JpkVatTest, EachInvoiceIsARowWithItsBuyerNumberAndAmount)
{
    // A payer whose row is gone leaves the student as the buyer.
    addPayment({.paid = QDate(2025, 3, 5), .charges = {{"Czesne - rata 1", 150000}}, .number = 12, .payer = 999});
    addPayment({.paid = QDate(2025, 3, 20), .charges = {{"Czesne - rata 2", 50050}}, .number = 14, .payer = payer});
    // From here payments go to a student without an album number, whose buyer number is expected
    // as brak and whose document number has an empty middle field, 13//P/2025.
    student = addStudent("");
    addPayment({.paid = QDate(2025, 3, 10), .charges = {{"Wpisowe", 20000}}, .number = 13});

    const QByteArray file = exported(march1, march31);

    // One line for the header, each row and the control sums.
    EXPECT_EQ(file.count("\r\n"), 5);
    const ReadBack found = readBack(file);
    ASSERT_EQ(found.rows.size(), 3);
    const QStringList keys{QStringLiteral("LpSprzedazy"),      QStringLiteral("NrKontrahenta"),
                           QStringLiteral("NazwaKontrahenta"), QStringLiteral("AdresKontrahenta"),
                           QStringLiteral("DowodSprzedazy"),   QStringLiteral("DataWystawienia"),
                           QStringLiteral("K_10")};
    // Rows follow payment dates latest first: 14 (20 March), 13 (10 March), 12 (5 March). Payment
    // 14's payer is the buyer, yet its NrKontrahenta is still the album 40123; 50050 cents is
    // written as 500.50.
    const QStringList expected[] = {
        {"1", "40123", "Firma Sp. z o.o.", "ul. Polna 3, 30-001 Kraków", "14/40123/P/2025", "2025-03-20", "500.50"},
        {"2", "brak", "Jan Nowak", "ul. Krótka 2, 00-950 Warszawa", "13//P/2025", "2025-03-10", "200.00"},
        {"3", "40123", "Żaneta Wiśniewska", "ul. Długa 1, 80-001 Gdańsk", "12/40123/P/2025", "2025-03-05", "1500.00"},
    };
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < keys.size(); ++key)
            EXPECT_EQ(found.rows[row].value(keys[key]), expected[row][key]) << "row " << row << " " << qPrintable(keys[key]);
    }
    EXPECT_EQ(found.control.value(QStringLiteral("LiczbaWierszySprzedazy")), QStringLiteral("3"));
    // Three rows are counted and the tax total is written as 0.00.
    EXPECT_EQ(found.control.value(QStringLiteral("PodatekNalezny")), QStringLiteral("0.00"));
}

TEST_F(JpkVatTest, ThePeriodIsOfTheBookingDateWithBothDaysWhole)
{
    const struct
    {
        QDateTime booked;
        bool inPeriod;
    } cases[] = {
        {QDateTime(QDate(2025, 2, 28), QTime(23, 59)), false},
        {QDateTime(QDate(2025, 3, 1), QTime(0, 0)), true},
        {QDateTime(QDate(2025, 3, 31), QTime(18, 45)), true},
        {QDateTime(QDate(2025, 4, 1), QTime(0, 0)), false},
    };
    int number = 1;
    for (const auto &c : cases) {
        // All four are paid on 15 February, outside the period, so only the booking time in
        // wplaty.Data decides: 23:59 on 28 February and midnight on 1 April stay out, while any
        // time on 1 or 31 March is in.
        const int idw = addPayment({.paid = QDate(2025, 2, 15), .number = number++});
        db->execute(QStringLiteral("update wplaty set Data= :d where IDW= :w"),
                    {{QStringLiteral("d"), c.booked}, {QStringLiteral("w"), idw}});
    }
    const QList<Elements> rows = rowsOf(march1, march31);
    QStringList numbers;
    for (const Elements &row : rows)
        numbers.append(row.value(QStringLiteral("DowodSprzedazy")));
    EXPECT_EQ(numbers, QStringList({QStringLiteral("2/40123/P/2025"), QStringLiteral("3/40123/P/2025")}));
}

TEST_F(JpkVatTest, TextsThatXmlWouldReadAsMarkupAreEscaped)
{
    // A non-breaking space is white space; a control character is no XML at all.
    const int company = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Kowalski\u00A0& Syn\x01 <\"Hurt\">")},
                                                                {"adres", QStringLiteral("ul. 'Róg' & Narożnik\t7\n")},
                                                                {"kod", QStringLiteral("00-001")},
                                                                {"miasto", QStringLiteral("Łódź")}}));
    addPayment({.paid = QDate(2025, 3, 5), .payer = company});

    const QList<Elements> rows = rowsOf(march1, march31);

    ASSERT_EQ(rows.size(), 1);
    // The non-breaking space becomes a plain space and the \x01 is dropped, while the ampersand,
    // angle brackets and quotes come back literally, so they were escaped in the file rather than
    // removed.
    EXPECT_EQ(rows[0].value(QStringLiteral("NazwaKontrahenta")), QStringLiteral("Kowalski & Syn <\"Hurt\">"));
    // The tab turns into a space and the trailing newline disappears before the postcode and town
    // are appended after a comma.
    EXPECT_EQ(rows[0].value(QStringLiteral("AdresKontrahenta")), QStringLiteral("ul. 'Róg' & Narożnik 7, 00-001 Łódź"));
    // The buyer number is still the student's album even when a payer is the buyer.
    EXPECT_EQ(rows[0].value(QStringLiteral("NrKontrahenta")), QStringLiteral("40123"));
}

TEST_F(JpkVatTest, AnInvoiceAndItsCorrectionAreTwoRowsTheCorrectionWithItsDifference)
{
    // The invoice totals 1500.00 + 1000.00 = 2500.00; the correction's expected -1700.00 is 800.00
    // minus that 2500.00, 800.00 being the last value given for the second charge.
    const int idw = addPayment({.paid = QDate(2025, 3, 5),
                                .charges = {{"Czesne - rata 1", 150000, "", 0}, {"Czesne - rata 2", 100000, "", 1, 80000}},
                                .number = 12});
    addCorrection(idw, "K", 3, QDate(2025, 3, 25));

    const QList<Elements> rows = rowsOf(march1, march31);

    ASSERT_EQ(rows.size(), 2);
    // The correction, dated 25 March, lists before its invoice of 5 March and carries K in its
    // number.
    EXPECT_EQ(rows[0].value(QStringLiteral("DowodSprzedazy")), QStringLiteral("3/K/40123/P/2025"));
    EXPECT_EQ(rows[0].value(QStringLiteral("K_10")), QStringLiteral("-1700.00"));
    EXPECT_EQ(rows[1].value(QStringLiteral("DowodSprzedazy")), QStringLiteral("12/40123/P/2025"));
    EXPECT_EQ(rows[1].value(QStringLiteral("K_10")), QStringLiteral("2500.00"));
}

TEST_F(JpkVatTest, NotesTheirCorrectionsAndCreditNotesAreNoSalesRows)
{
    // Payments with status N or U and the NK correction are expected to yield no row; only the
    // plain invoice 6 remains.
    const int note = addPayment({.paid = QDate(2025, 3, 5), .charges = {{"Odsetki", 1234, "", 1, 2000}}, .status = "N",
                                 .number = 4});
    addCorrection(note, "NK", 2, QDate(2025, 3, 6));
    addPayment({.paid = QDate(2025, 3, 7), .status = "U", .number = 5});
    addPayment({.paid = QDate(2025, 3, 8), .number = 6});
    // Nor are the invoices of a student no longer registered.
    student = addStudent("50111");
    addPayment({.paid = QDate(2025, 3, 9), .number = 7});
    // Deleting the student after invoice 7 is added leaves that invoice out of the export.
    db->execute(QStringLiteral("delete from studenci where ID= :s"), {{QStringLiteral("s"), student}});

    const QList<Elements> rows = rowsOf(march1, march31);

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("DowodSprzedazy")), QStringLiteral("6/40123/P/2025"));
}

TEST_F(JpkVatTest, AmountsAreWrittenToTheGrosz)
{
    // fromUnits counts ten-thousandths of the złoty: 15 001 234 is 1500.1234, written 1500.12.
    // Ties round to the even grosz, so 1500.125 gives 1500.12 and 1500.135 gives 1500.14.
    const struct
    {
        qint64 units;
        const char *text;
    } cases[] = {
        {15'000'000, "1500.00"}, {15'005'000, "1500.50"}, {15'001'234, "1500.12"},
        {15'001'250, "1500.12"}, {15'001'350, "1500.14"}, {-170'000'000, "-17000.00"},
    };
    QList<JpkVatRow> rows;
    for (const auto &c : cases)
        rows.append({QStringLiteral("1"), {}, QStringLiteral("1/1/P/2025"), QDate(2025, 3, 5), Money::fromUnits(c.units)});
    const JpkVatWriter writer(taxpayer, march1, march31);
    const QString path = home.filePath(QStringLiteral("kwoty.xml"));
    // The document is saved without going through exported(), so the schema check is repeated
    // here.
    JpkVatWriter::save(path, writer.document(rows, created));
    EXPECT_EQ(jpkSchemaErrors(path), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<Elements> written = readBack(file.readAll()).rows;
    ASSERT_EQ(written.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].value(QStringLiteral("K_10")), QString::fromUtf8(cases[i].text));
        // A buyer with no texts at all still has a name.
        EXPECT_EQ(written[i].value(QStringLiteral("NazwaKontrahenta")), QStringLiteral("brak"));
    }
}

TEST_F(JpkVatTest, TheProgressCountsTheRows)
{
    addPayment({.paid = QDate(2025, 3, 5), .number = 1});
    addPayment({.paid = QDate(2025, 3, 6), .number = 2});
    QList<std::pair<int, int>> steps;
    JpkVatWriter(taxpayer, march1, march31)
        .document(JpkVatRows(*db).read(march1, march31), created,
                  [&steps](int position, int count) { steps.append({position, count}); });
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

TEST_F(JpkVatTest, WhatCannotMakeAValidFileIsRefused)
{
    const struct
    {
        const char *nip;
        const char *fullName;
        const char *email;
        const char *systemName;
        QDate from;
        QDate to;
        const char *refusal;
    } cases[] = {
        {"", "", "", "Orvenda", march1, march31,
         "Brak danych podatnika do pliku JPK w ustawieniach programu (JPK/NIP, JPK/PelnaNazwa)."},
        {"5250000000", "Akademia", "", "", march1, march31,
         "Brak danych podatnika do pliku JPK w ustawieniach programu (JPK/NazwaSystemu)."},
        {"0250000000", "Akademia", "", "Orvenda", march1, march31,
         "NIP podatnika w ustawieniach programu (JPK/NIP) nie jest poprawnym numerem NIP: „0250000000”."},
        {"5250000000", "Akademia", "kwestura(at)akademia.pl", "Orvenda", march1, march31,
         "Adres e-mail podatnika w ustawieniach programu (JPK/Email) nie jest poprawny: „kwestura(at)akademia.pl”."},
        {"5250000000", "Akademia", "", "Orvenda", march31, march1, "Okres pliku JPK kończy się przed swoim początkiem."},
        {"5250000000", "Akademia", "", "Orvenda", QDate(2016, 6, 30), march31,
         "Okres pliku JPK_VAT(3) musi się mieścić między 2016-07-01 a 2030-01-01."},
        {"5250000000", "Akademia", "", "Orvenda", march1, QDate(2030, 1, 2),
         "Okres pliku JPK_VAT(3) musi się mieścić między 2016-07-01 a 2030-01-01."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        const JpkVatSettings settings{QString::fromUtf8(c.nip), QString::fromUtf8(c.fullName),
                                      QString::fromUtf8(c.email), QString::fromUtf8(c.systemName)};
        try {
            // The constructor itself checks the settings and the period and throws ReportError, so
            // reaching the next line means the case was not refused.
            JpkVatWriter writer(settings, c.from, c.to);
            ADD_FAILURE() << "not refused";
        } catch (const ReportError &refusal) {
            EXPECT_EQ(refusal.text(), QString::fromUtf8(c.refusal));
        }
    }
    // The bounds 2016-07-01 and 2030-01-01 are themselves accepted; an empty email also passes,
    // since the period cases with no email are refused only for their period.
    EXPECT_NO_THROW(JpkVatWriter(taxpayer, QDate(2016, 7, 1), QDate(2030, 1, 1)));
}

TEST_F(JpkVatTest, TheSettingsAreReadFromTheGroupJpk)
{
    {
        // The store is committed and released in its own scope before read() opens the settings
        // again.
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("JPK/NIP"), QStringLiteral(" 525-000-00 00 "));
        store->setValue(QStringLiteral("JPK/PelnaNazwa"), QStringLiteral("Akademia  Demonstracyjna"));
        store->setValue(QStringLiteral("JPK/NazwaSystemu"), QStringLiteral("Orvenda"));
        SettingsStore::commit(*store);
    }
    // read() strips the spaces and dashes from " 525-000-00 00 " to give 5250000000, collapses the
    // double space in the name, leaves the unset email empty, and refusal() then finds nothing to
    // refuse.
    const JpkVatSettings settings = JpkVatSettings::read();
    EXPECT_EQ(settings.nip, QStringLiteral("5250000000"));
    EXPECT_EQ(settings.fullName, QStringLiteral("Akademia Demonstracyjna"));
    EXPECT_EQ(settings.email, QString());
    EXPECT_EQ(settings.systemName, QStringLiteral("Orvenda"));
    EXPECT_EQ(settings.refusal(), QString());
}

TEST_F(JpkVatTest, AFileThatCannotBeWrittenIsRefused)
{
    // The directory brak does not exist under home, so save cannot create the file.
    const QString path = home.filePath(QStringLiteral("brak/jpk.xml"));
    try {
        JpkVatWriter::save(path, QByteArrayLiteral("<x/>"));
        ADD_FAILURE() << "not refused";
    } catch (const ReportError &refusal) {
        EXPECT_TRUE(refusal.text().startsWith(QStringLiteral("Nie można zapisać pliku JPK "))) << qPrintable(refusal.text());
    }
    // A refused save leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
