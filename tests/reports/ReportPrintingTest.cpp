/*
 * Drives report printing and the print preview without a user by replacing how dialogs are run.
 * The replacement sets the print dialog's printer to write a PDF file, or reads the preview
 * widget. From there the tests check how many pages reach the printer, the preview's title, and
 * the document name offered for printing to a file.
 */
#include "ReportTestLayouts.h"
#include "support/PdfText.h"

#include "ui/ReportPrinting.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ReportTestLayouts;

namespace {

TEST(ReportPrintingTest, TheChosenPrinterGetsEveryPageAndCancellingPrintsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    // Accepting the dialog must print all three pages, and rejecting it must print nothing.
    for (const int answer : {QDialog::Accepted, QDialog::Rejected}) {
        SCOPED_TRACE(answer);
        UserInteraction interaction = UserInteraction::standard();
        interaction.run = [&](QDialog &dialog) {
            // The user picks printing to a file.
            static_cast<QPrintDialog &>(dialog).printer()->setOutputFileName(path);
            return answer;
        };
        // The file is removed before each pass, so the rejected pass cannot see pages left by the
        // accepted one.
        QFile::remove(path);
        const bool printed = ReportPrinting::print(longTable(75), nullptr, interaction);
        EXPECT_EQ(printed, answer == QDialog::Accepted);
        EXPECT_EQ(pdfPages(path), printed ? 3 : 0);
        if (printed) {
            EXPECT_TRUE(pdfText(path, 3).contains(QStringLiteral("Strona 3 z 3")));
        }
    }
}

TEST(ReportPrintingTest, ThePreviewShowsEveryPageUnderTheReportsTitle)
{
    UserInteraction interaction = UserInteraction::standard();
    QString title;
    int pages = 0;
    // The dialog is shown first so the preview widget lays out its pages before they are counted.
    interaction.run = [&](QDialog &dialog) {
        dialog.show();
        title = dialog.windowTitle();
        if (const auto *preview = dialog.findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        return int(QDialog::Rejected);
    };
    ReportPrinting::preview(longTable(75), nullptr, interaction);
    EXPECT_EQ(title, QStringLiteral("Zestawienie wpłat"));
    EXPECT_EQ(pages, 3);
}

} // namespace

namespace {

// The document name is what the dialog offers as the file to print to.
TEST(ReportPrintingTest, ATitleWithSlashesNamesNoFolders)
{
    ReportLayout layout = longTable(1);
    layout.title = QStringLiteral("Faktura numer: 5/1234/P/2025");
    UserInteraction interaction = UserInteraction::standard();
    QString offered;
    interaction.run = [&](QDialog &dialog) {
        offered = static_cast<QPrintDialog &>(dialog).printer()->docName();
        return int(QDialog::Rejected);
    };
    ReportPrinting::print(layout, nullptr, interaction);
    // The colon and every slash become underscores, so the offered file name holds no folder part.
    EXPECT_EQ(offered, QStringLiteral("Faktura numer_ 5_1234_P_2025"));
}

} // namespace
