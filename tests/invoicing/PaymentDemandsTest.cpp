/*
 * Tests that PaymentDemands fills a demand kind's Word template with a student's data, saves it
 * and records it in WezwaniaStudenci. It also tests that DemandStudent reads the catalogue names
 * and the tuition total. The fixture builds a level, plan, mode and field, each pointing to the
 * one before. It then adds a student with a balance of -1 234,50 and three charges, and writes
 * templates for kinds 1 and 2. Each test runs prepare before save, and only save writes a record
 * row. The converter points at a soffice that does not exist, so PDF conversion fails while the
 * docx is still written.
 */
#include "DocxFixture.h"

#include "catalogue/TObiekty.h"
#include "charging/ChargingFixture.h"
#include "core/SqlQuery.h"
#include "invoicing/DemandStudent.h"
#include "invoicing/OfficePdfConverter.h"
#include "invoicing/PaymentDemands.h"

#include <QDir>

namespace {

// A student of a catalogued plan, mode and field with a negative balance and
// two tuition charges, and the templates of kinds 1 and 2 in the program folder.
class PaymentDemandsTest : public ChargingFixture
{
protected:
    PaymentDemandsTest()
    {
        // Each catalogue row takes the id of the one before it: the level goes into the plan, the
        // plan into the mode, the mode into the field. The student row then refers to the plan,
        // mode and field.
        const qint64 level = insert(QStringLiteral("PoziomStudiow"),
                                    {{"NazwaPoziomuStudiow", QStringLiteral("Studia podyplomowe")}});
        const qint64 plan = insert(QStringLiteral("plany"), {{"NazwaPlanu", QStringLiteral("2023Z")},
                                                              {"PoziomStudiow", level}});
        const qint64 tryb = insert(QStringLiteral("tryby"), {{"NazwaTrybu", QStringLiteral("Niestacjonarny")},
                                                              {"Plan", plan}});
        const qint64 kierunek = insert(QStringLiteral("kierunki"), {{"NazwaKierunku", QStringLiteral("Zarządzanie")},
                                                                     {"Tryb", tryb}});
        // The surname holds an ampersand, so the saved document text must read back as the plain
        // "&". The balance is negative, and the demand's amount is expected to be its magnitude,
        // 123450 cents.
        student = int(insert(QStringLiteral("studenci"),
                             {{"Imie", QStringLiteral("Jan")},
                              {"Nazwisko", QStringLiteral("Kowalski & Syn")},
                              {"NumerAlbumu", QStringLiteral("40123")},
                              {"Saldo", QVariant::fromValue(-Money::fromCents(123450))},
                              {"AdresZameldowania", QStringLiteral("ul. Długa 1")},
                              {"KodZameldowania", QStringLiteral("80-001")},
                              {"MiastoZameldowania", QStringLiteral("Gdańsk")},
                              {"DataRozpoczecia", QDate(2023, 10, 1)},
                              {"NumerUmowy", QStringLiteral("7/2023")},
                              {"DataUmowy", QDate(2023, 9, 4)},
                              {"Plan", plan},
                              {"Tryb", tryb},
                              {"Kierunek", kierunek}}));
        // Two tuition charges of 3 000,00 and one 22,00 "Legitymacja" charge. DemandStudent is
        // expected to total 6 000,00, so the third charge stays out of allCost.
        for (const auto &[zaCo, cents] : {std::pair{"Czesne - rata 1", 300000}, std::pair{"Czesne - rata 2", 300000},
                                         std::pair{"Legitymacja", 2200}})
            insert(QStringLiteral("obciazenia"), {{"IDStudenta", student},
                                                  {"ZaCo", QString::fromUtf8(zaCo)},
                                                  {"Kwota", QVariant::fromValue(Money::fromCents(cents))}});
        catalogue = std::make_unique<TObiekty>(*db, QStringLiteral("kasjer"));

        // Creates the wezwania folder under the home folder first. The templates are then written
        // at the paths PaymentDemands::templatePath gives for kinds 1 and 2.
        QDir(home.path()).mkpath(QStringLiteral("wezwania"));
        // The placeholders are XML-escaped inside one run. Kind 2 is expected to replace all four,
        // and kind 1 to leave <<tryb>> as it is.
        const QByteArray body = "<w:p><w:r><w:t>&lt;&lt;MrsGender&gt;&gt;: &lt;&lt;ImieNazwisko&gt;&gt;, "
                                "&lt;&lt;Saldo&gt;&gt; zł, &lt;&lt;tryb&gt;&gt;</w:t></w:r></w:p>";
        for (int kind : {1, 2})
            DocxFixture::write(PaymentDemands::templatePath(kind),
                               {{QStringLiteral("word/document.xml"), DocxFixture::document(body)}});
    }

    // LibreOffice where there is none: every conversion fails.
    OfficePdfConverter missingConverter() const { return OfficePdfConverter(home.filePath(QStringLiteral("soffice"))); }

    int records() { return scalar(QStringLiteral("select count(*) from WezwaniaStudenci")).toInt(); }

    // Paragraph texts of word/document.xml in the saved docx.
    QStringList savedText(const QString &path)
    {
        return DocxFixture::paragraphs(DocxFixture::part(path, QStringLiteral("word/document.xml")));
    }

    int student = 0;
    std::unique_ptr<TObiekty> catalogue;
};

// prepare reports the steps 10 to 90 without 60 through the callback. It only builds the demand:
// the row count stays 0 until save.
TEST_F(PaymentDemandsTest, FinalDemandIsFilledWrittenAndRecordedWithTheBalanceWithoutSign)
{
    PaymentDemands demands(*db, *catalogue);
    QList<int> steps;
    const PaymentDemands::Demand demand =
        demands.prepare(student, 2, true, QDate(2025, 3, 5), [&steps](int step) { steps.append(step); });
    EXPECT_EQ(steps, (QList<int>{10, 20, 30, 40, 50, 70, 80, 90}));
    EXPECT_EQ(demand.kwota, Money::fromCents(123450));
    EXPECT_EQ(records(), 0);
    // An album number with a slash, to check that the proposed file name turns "40/123" into
    // "40-123".
    db->execute(QStringLiteral("update studenci set NumerAlbumu = '40/123' where ID = :s"), {{QStringLiteral("s"), student}});
    EXPECT_EQ(demands.prepare(student, 2, true, QDate(2025, 3, 5)).proposedName,
              QStringLiteral("1Ostateczne_wezwanie_do_zaplaty_40-123.docx"));

    const QString path = home.filePath(QStringLiteral("wezwanie.docx"));
    const QDateTime now(QDate(2025, 3, 5), QTime(10, 15));
    // With no converter, save still writes the docx and the record. It returns an empty pdf path
    // and a failure text naming LibreOffice.
    const PaymentDemands::Saved saved = demands.save(demand, path, now, missingConverter());
    EXPECT_TRUE(saved.pdf.isEmpty());
    EXPECT_TRUE(saved.pdfFailure.contains(QStringLiteral("LibreOffice"))) << saved.pdfFailure.toStdString();
    // The balance is printed without its sign, with a no-break space as the thousands separator.
    // "Niestacjonarne" fills <<tryb>> for kind 2.
    EXPECT_EQ(savedText(path),
              QStringList{QStringLiteral("Szanowny Panie: Jan Kowalski & Syn, 1\u00A0234,50 zł, Niestacjonarne")});
    SqlQuery row = db->prepare(QStringLiteral("select idS, rodzajWezwania, kwota, data from WezwaniaStudenci"));
    row.execute();
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.toInt(0), student);
    EXPECT_EQ(row.toInt(1), 2);
    EXPECT_EQ(row.money(2), Money::fromCents(123450));
    // The recorded date is the now passed to save, not the clock.
    EXPECT_EQ(row.dateTime(3), now);
}

TEST_F(PaymentDemandsTest, FirstKindLeavesTheFinalDemandPlaceholders)
{
    PaymentDemands demands(*db, *catalogue);
    QList<int> steps;
    const PaymentDemands::Demand demand =
        demands.prepare(student, 1, false, QDate(2025, 3, 5), [&steps](int step) { steps.append(step); });
    // Kind 1 without the final flag reports steps only up to 70.
    EXPECT_EQ(steps, (QList<int>{10, 20, 30, 40, 50, 70}));
    const QString path = home.filePath(QStringLiteral("wezwanie.docx"));
    demands.save(demand, path, QDateTime::currentDateTime(), missingConverter());
    EXPECT_EQ(savedText(path), QStringList{QStringLiteral("Szanowny Panie: Jan Kowalski & Syn, 1\u00A0234,50 zł, <<tryb>>")});
}

TEST_F(PaymentDemandsTest, StudentIsReadWithCatalogueNamesAndTuitionTotal)
{
    // The mode is expected as "Niestacjonarne" although the tryby row holds "Niestacjonarny", so
    // the name comes through the catalogue rather than from the row.
    const DemandStudent s = DemandStudent::read(*db, *catalogue, student);
    EXPECT_EQ(s.tryb, QStringLiteral("Niestacjonarne"));
    EXPECT_EQ(s.kierunek, QStringLiteral("Zarządzanie"));
    EXPECT_EQ(s.poziom, QStringLiteral("Studia podyplomowe"));
    EXPECT_EQ(s.allCost, QStringLiteral("6\u00A0000,00"));
    EXPECT_EQ(s.saldo, -Money::fromCents(123450));
}

TEST_F(PaymentDemandsTest, NothingIsRecordedWithoutATemplateOrWhenTheDocumentIsNotWritten)
{
    PaymentDemands demands(*db, *catalogue);
    try {
        // Kind 3 has no template, so prepare refuses with the message below.
        demands.prepare(student, 3, true, QDate(2025, 3, 5));
        FAIL() << "a demand without its template";
    } catch (const PaymentDemands::Refusal &refusal) {
        EXPECT_STREQ(refusal.what(), "Nie znaleziono dokumentu MS Word do wydruku.");
    }
    // The id after the fixture's student, expected to have no student row.
    EXPECT_THROW(demands.prepare(student + 1, 1, true, QDate(2025, 3, 5)), PaymentDemands::Refusal);

    const PaymentDemands::Demand demand = demands.prepare(student, 1, true, QDate(2025, 3, 5));
    // The brak folder does not exist, so writing the docx throws. The row count of 0 that follows
    // shows the record is only made after the file is written.
    EXPECT_THROW(demands.save(demand, home.filePath(QStringLiteral("brak/wezwanie.docx")), QDateTime::currentDateTime(),
                              missingConverter()),
                 DocxTemplate::Error);
    EXPECT_EQ(records(), 0);
}

} // namespace
