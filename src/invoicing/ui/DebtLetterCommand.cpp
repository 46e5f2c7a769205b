/*
 * Builds one student's debt letter as of today, writes it as a PDF under a fixed name in the
 * temporary folder, and then hands the letter and the file to DebtLetterDialog. Reading, filling
 * in and writing all happen before the dialog opens. Any std::exception raised there is shown as a
 * warning, and the dialog is not opened. The dialog receives the save-file chooser and the file
 * opener as functions, which it only calls.
 */
#include "invoicing/ui/DebtLetterCommand.h"

#include "core/AppPaths.h"
#include "invoicing/DebtLetter.h"
#include "invoicing/SellerSettings.h"
#include "invoicing/ui/DebtLetterDialog.h"
#include "reports/render/ReportPdf.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace DebtLetterCommand {

void run(Database &database, const QString &userName, const Student &student, const UserInteraction &interaction,
         QWidget *parent)
{
    const QString caption = QStringLiteral("Wezwanie do zapłaty");
    DebtLetter letter;
    // The same path is used on every run, so each letter's PDF overwrites the previous one.
    const QString pdfPath = AppPaths::temporaryFolder() + QStringLiteral("document.pdf");
    try {
        letter = DebtLetter::read(database, student.id, QDate::currentDate());
        // The seller and study names are filled in after reading and before layout() is rendered,
        // so they appear in the PDF.
        letter.seller = SellerSettings::read().name;
        letter.kierunek = student.kierunek;
        letter.specjalnosc = student.specjalnosc;
        ReportPdf::write(letter.layout(), pdfPath);
    } catch (const std::exception &failure) {
        interaction.warn(parent, caption, QString::fromStdString(failure.what()));
        return;
    }

    DebtLetterDialog::Context context{
        database, userName, interaction,
        [](QWidget *owner) {
            return QFileDialog::getSaveFileName(owner, QStringLiteral("Zapisz do PDF"), QString(),
                                                QStringLiteral("Plik PDF (*.pdf)"));
        },
        [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }};
    // The context and the letter are moved into the dialog; neither is used here afterwards.
    DebtLetterDialog dialog(std::move(context), student.id, std::move(letter), pdfPath, parent);
    interaction.run(dialog);
}

} // namespace DebtLetterCommand
