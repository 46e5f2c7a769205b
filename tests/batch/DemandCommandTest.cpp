// demand inside the test process, with a stand-in for LibreOffice.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "invoicing/OfficeStandIn.h"
#include "invoicing/PaymentDemands.h"

#include <zip.h>

#include <QDir>
#include <QFile>

namespace {

class DemandCommandTest : public BatchDatabaseFixture
{
protected:
    DemandCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, Imie, Plec, NumerAlbumu, Saldo, status) "
                                     "values ('Zięba', 'Łucja', 'Kobieta', '777', -1234.5, 0)"));
        QDir(m_home.path()).mkpath(QStringLiteral("wezwania"));
        // Only kind 1 gets a template, so kind 3 in RefusalsWriteNothing finds none.
        writeTemplate(PaymentDemands::templatePath(1));
        OfficeStandIn::install(m_home.path(), OfficeStandIn::writesPdf);
    }

    // Builds a minimal docx: a zip holding only word/document.xml, with one paragraph of three
    // escaped placeholders. ZIP_TRUNCATE replaces any earlier file. The buffer is static and is
    // passed with freep 0, so libzip reads it at zip_close without freeing it.
    void writeTemplate(const QString &path)
    {
        static const QByteArray document =
            "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
            "main\"><w:body><w:p><w:r><w:t>&lt;&lt;MrsGender&gt;&gt;, &lt;&lt;Saldo&gt;&gt; zł "
            "[&lt;&lt;Dopisek&gt;&gt;]</w:t></w:r></w:p></w:body></w:document>";
        int error = 0;
        zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_file_add(archive, "word/document.xml",
                     zip_source_buffer(archive, document.constData(), zip_uint64_t(document.size()), 0), 0);
        zip_close(archive);
    }

    // Arguments for a demand on student 1 without a note. The last element is the output path,
    // which RefusalsWriteNothing swaps for the PDF path.
    QStringList command(const char *kind) const
    {
        return {QStringLiteral("demand"), QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--kind"),
                QString::fromLatin1(kind),  QStringLiteral("--no-note"),  QStringLiteral("--out"),  docx()};
    }
    QString docx() const { return m_home.filePath(QStringLiteral("wezwanie.docx")); }
    QString pdf() const { return m_home.filePath(QStringLiteral("wezwanie.pdf")); }
    int records() { return m_db->scalar(QStringLiteral("select count(*) from WezwaniaStudenci")).toInt(); }
};

TEST_F(DemandCommandTest, WritesTheDocumentAndItsPdfAndRecordsTheDemand)
{
    const CommandRun run = runCommand(command("1"));
    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral(R"({"student":1,"kind":1,"kwota":"1234.50","docx":"%1","pdf":"%2"})").arg(docx(), pdf()));
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(m_db->scalar(QStringLiteral("select kwota from WezwaniaStudenci where idS = 1 and rodzajWezwania = 1"))
                  .toDouble(),
              1234.5);
}

TEST_F(DemandCommandTest, WithoutThePdfTheDemandStandsAndTheCommandFails)
{
    OfficeStandIn::install(m_home.path(), OfficeStandIn::fails);
    const CommandRun run = runCommand(command("1"));
    EXPECT_EQ(run.code, BatchProgram::Failed);
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral(R"({"student":1,"kind":1,"kwota":"1234.50","docx":"%1","pdf":null})").arg(docx()));
    EXPECT_TRUE(run.messages.contains(QStringLiteral("ale nie utworzono pliku PDF"))) << qPrintable(run.messages);
    EXPECT_TRUE(QFile::exists(docx()));
    EXPECT_EQ(records(), 1);
}

// Kind 3 has no template and fails with a message and no output. Kind 5 and an --out ending in
// .pdf are usage errors. After all three, neither a docx nor a demand record exists.
TEST_F(DemandCommandTest, RefusalsWriteNothing)
{
    const CommandRun missing = runCommand(command("3"));
    EXPECT_EQ(missing.code, BatchProgram::Failed);
    EXPECT_TRUE(missing.messages.contains(QStringLiteral("Nie znaleziono dokumentu MS Word do wydruku.")))
        << qPrintable(missing.messages);
    EXPECT_TRUE(missing.out.isEmpty());

    EXPECT_EQ(runCommand(command("5")).code, BatchProgram::WrongUsage);
    QStringList pdfOut = command("1");
    pdfOut.last() = pdf();
    EXPECT_EQ(runCommand(pdfOut).code, BatchProgram::WrongUsage);
    EXPECT_FALSE(QFile::exists(docx()));
    EXPECT_EQ(records(), 0);
}

} // namespace
