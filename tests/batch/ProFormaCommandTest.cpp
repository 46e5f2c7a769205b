// proforma pdf inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "support/PdfText.h"

#include <QFile>

namespace {

class ProFormaCommandTest : public BatchDatabaseFixture
{
protected:
    // Set-up makes one student with album 777 and a pro-forma header, which tests reach as id 1.
    // The header has number 4/777/P/2025, date 2025-10-01 and a 14-day term, and its one line is 2
    // × 275 = 550.
    ProFormaCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, Imie, NumerAlbumu, status) "
                                     "values ('Zięba', 'Łucja', '777', 0)"));
        m_db->execute(QStringLiteral("insert into FakturaPro (idstudenta, numer, numerFull, Data, Termin, Sposob, lcid, "
                                     "tytul1, Nazwa, Adres, Kod, Miasto) values (1, 4, '4/777/P/2025', '2025-10-01', "
                                     "14, 'Przelew', 1045, 'Nabywca', 'Łucja Zięba', 'ul. Wąska 2', '31-001', "
                                     "'Kraków')"));
        m_db->execute(QStringLiteral("insert into FakturaProPoz (idfp, opis, ilosc, kwota, wartosc) "
                                     "values (1, 'Czesne - rata z 10 2025', 2, 275, 550)"));
    }

    // The output file is always the same path in the temporary home, so the missing case can check
    // that no file appeared.
    QStringList command(const char *id) const
    {
        return {QStringLiteral("proforma"), QStringLiteral("pdf"), QStringLiteral("--id"), QString::fromLatin1(id),
                QStringLiteral("--out"), pdf()};
    }
    QString pdf() const { return m_home.filePath(QStringLiteral("proforma.pdf")); }
};

TEST_F(ProFormaCommandTest, WritesThePdfOrRefusesAMissingProForma)
{
    // Id 9 does not exist, so the command fails, prints no JSON and creates no PDF.
    const CommandRun missing = runCommand(command("9"));
    EXPECT_EQ(missing.code, BatchProgram::Failed);
    EXPECT_TRUE(missing.messages.contains(QStringLiteral("Nie ma faktury pro-forma o identyfikatorze 9.")))
        << qPrintable(missing.messages);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf()));

    const CommandRun run = runCommand(command("1"));
    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral(R"({"id":1,"file":"%1","title":"Faktura proforma numer: 4/777/P/2025","total":"550.00"})")
                  .arg(pdf()));
    // Non-breaking spaces are turned into plain ones so that phrases such as "275,00 zł" match the
    // extracted text.
    const QString text = pdfText(pdf()).replace(QChar(0x00A0), u' ');
    // The due date is 2025-10-01 plus 14 days, which is 15 October. The total of 550 appears in
    // words, and the batch user's display name appears on the document.
    for (const char *expected : {"Łucja Zięba", "Przelew - 14 dni (15 października 2025 r.)", "275,00 zł",
                                 "pięćset pięćdziesiąt złotych 00/100", "Przebieg nocny"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
}

} // namespace
