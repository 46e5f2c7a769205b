/*
 * Drives PaymentDemandCommand::run against a ChargingFixture database that holds one student with
 * a balance of −544. Every dialog is replaced by a lambda: warnings and notes are appended to
 * messages, and the save question logs the proposed path into proposals and answers with a path
 * fixed by each test. The constructor writes a document template only for kind 2 and creates a
 * wezwania folder in home. Each test installs OfficeStandIn in one of its modes where a PDF is
 * involved, then checks the messages, the files on disk and the rows in WezwaniaStudenci.
 */
#include "../DocxFixture.h"
#include "../OfficeStandIn.h"

#include "catalogue/TObiekty.h"
#include "charging/ChargingFixture.h"
#include "invoicing/PaymentDemands.h"
#include "invoicing/ui/PaymentDemandCommand.h"

#include <QDir>
#include <QFile>

namespace {

// "Generuj ostateczne wezwanie do zapłaty..." for a student with a balance of
// −544: the user's answers and the messages are scripted.
class PaymentDemandCommandTest : public ChargingFixture
{
protected:
    // student is declared before catalogue, so the insert runs before catalogue is built from the
    // same database.
    PaymentDemandCommandTest()
        : student(int(insert(QStringLiteral("studenci"), {{"Imie", QStringLiteral("Anna")},
                                                           {"Nazwisko", QStringLiteral("Nowak")},
                                                           {"Plec", QStringLiteral("Kobieta")},
                                                           {"NumerAlbumu", QStringLiteral("40123")},
                                                           {"Saldo", QVariant::fromValue(-Money::fromWhole(544))}})))
        , catalogue(*db, QStringLiteral("kasjer"))
    {
        // Both hooks only record the caption and text as "warn caption: text" or "inform caption:
        // text", so tests compare whole messages and no box waits for a click.
        interaction.warn = [this](QWidget *, const QString &caption, const QString &text) {
            messages.append(QStringLiteral("warn %1: %2").arg(caption, text));
        };
        interaction.inform = [this](QWidget *, const QString &caption, const QString &text) {
            messages.append(QStringLiteral("inform %1: %2").arg(caption, text));
        };
        QDir(home.path()).mkpath(QStringLiteral("wezwania"));
        // The template has one paragraph with the <<Gender2>> and <<Saldo>> fields, escaped for
        // XML; SavedDemandGetsItsPdfAndIsRecorded shows them filled as "Pani" for Plec Kobieta and
        // as "544,00" for a Saldo of −544.
        DocxFixture::write(PaymentDemands::templatePath(2),
                           {{QStringLiteral("word/document.xml"),
                             DocxFixture::document("<w:p><w:r><w:t>&lt;&lt;Gender2&gt;&gt; saldo "
                                                   "&lt;&lt;Saldo&gt;&gt;</w:t></w:r></w:p>")}});
    }

    // The last lambda answers the save dialog: it logs the proposed path and returns chosen, so an
    // empty chosen acts as a cancelled dialog.
    void run(int kind, const QString &chosen)
    {
        PaymentDemandCommand::run({*db, catalogue, interaction,
                                   [this, chosen](QWidget *, const QString &proposed) {
                                       proposals.append(proposed);
                                       return chosen;
                                   }},
                                  student, kind, true, nullptr);
    }

    // A row here is how the tests see that a demand was recorded.
    int records() { return scalar(QStringLiteral("select count(*) from WezwaniaStudenci")).toInt(); }

    int student;
    TObiekty catalogue;
    UserInteraction interaction;
    QStringList messages;
    QStringList proposals;
};

// The proposed name ends with the prefix and the album number 40123; the empty answer leaves no
// message and no record.
TEST_F(PaymentDemandCommandTest, CancelledSaveRecordsNothing)
{
    OfficeStandIn::install(home.path(), OfficeStandIn::writesPdf);
    run(2, QString());
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/1Ostateczne_wezwanie_do_zaplaty_40123.docx")));
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(records(), 0);
}

TEST_F(PaymentDemandCommandTest, SavedDemandGetsItsPdfAndIsRecorded)
{
    OfficeStandIn::install(home.path(), OfficeStandIn::writesPdf);
    // The chosen path has no extension; the checks below find the document as Nowak.docx and the
    // PDF beside it as Nowak.pdf.
    run(2, home.filePath(QStringLiteral("Nowak")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("inform Wezwanie: Pomyślnie zapisano dokument MS Word")});
    EXPECT_EQ(DocxFixture::paragraphs(DocxFixture::part(home.filePath(QStringLiteral("Nowak.docx")),
                                                        QStringLiteral("word/document.xml"))),
              QStringList{QStringLiteral("Pani saldo 544,00")});
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Nowak.pdf"))));
    // The amount is stored as a positive 544 for rodzajWezwania 2, although Saldo was −544.
    EXPECT_EQ(scalar(QStringLiteral("select kwota from WezwaniaStudenci where idS = :s and rodzajWezwania = 2"),
                     {{QStringLiteral("s"), student}})
                  .toInt(),
              544);
}

TEST_F(PaymentDemandCommandTest, FailedConversionKeepsTheDocumentAndTheRecordAndSaysSo)
{
    // In the fails mode the conversion fails, yet the document and the record stay, and the
    // warning carries the docx path followed by the converter's error text.
    OfficeStandIn::install(home.path(), OfficeStandIn::fails);
    const QString path = home.filePath(QStringLiteral("wezwanie.docx"));
    run(2, path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("warn Wezwanie: Zapisano dokument Word %1, ale nie utworzono pliku PDF.\n").arg(path)))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Error: source file could not be loaded")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(records(), 1);
}

TEST_F(PaymentDemandCommandTest, RefusalsAreShownBeforeTheSaveDialog)
{
    // Kind 1 has no template, so the command refuses before asking where to save; proposals stays
    // empty here.
    run(1, home.filePath(QStringLiteral("wezwanie.docx")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("warn Wezwanie: Nie znaleziono dokumentu MS Word do wydruku.")});

    messages.clear();
    // The brak folder does not exist under home, so saving fails after the dialog was answered;
    // the single proposal counted below is this run's, which shows the first run never asked.
    run(2, home.filePath(QStringLiteral("brak/wezwanie.docx")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("warn Wezwanie: Wystąpił problem z zapisywaniem dokumentu Word\n")));
    EXPECT_EQ(proposals.size(), 1);
    EXPECT_EQ(records(), 0);
}

} // namespace
