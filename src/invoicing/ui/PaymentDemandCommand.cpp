/*
 * Produces a payment demand in two phases. First the demand is prepared under a progress window,
 * which the preparation advances through a step callback on a 0–100 scale. Then, after the user
 * picks a path, the document is saved under a busy cursor with a PDF converter built from
 * settings. Each refusal or failure is reported through the context's interaction and ends the
 * run, and a cancelled file choice ends it silently.
 */
#include "invoicing/ui/PaymentDemandCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "invoicing/OfficePdfConverter.h"
#include "invoicing/PaymentDemands.h"
#include "ui/BusyCursor.h"
#include "ui/ProgressWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <optional>

namespace PaymentDemandCommand {

namespace {

const QString caption = QStringLiteral("Wezwanie");
// Top of the progress scale: the window starts at 0 and is set to 100 once preparation returns.
constexpr int lastStep = 100;

// Appends ".docx" unless the path already ends with it in any case. "a.DOCX" stays as it is, and
// "a" becomes "a.docx".
QString withSuffix(const QString &path)
{
    return path.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".docx");
}

} // namespace

FileChooser standardFileChooser()
{
    return [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz wezwanie"), proposed,
                                            QStringLiteral("Dokument Word (*.docx)"));
    };
}

void run(const Context &context, int studentId, int kind, bool annotation, QWidget *parent)
{
    const UserInteraction &interaction = context.interaction;
    PaymentDemands demands(context.database, context.catalogue);
    std::optional<PaymentDemands::Demand> demand;
    {
        // The window lives only inside this block, so it is destroyed before the file dialog
        // opens.
        ProgressWindow window(caption, QStringLiteral("Orvenda generuje wezwanie...."), parent);
        window.progress(0, lastStep);
        try {
            demand = demands.prepare(studentId, kind, annotation, QDate::currentDate(),
                                     [&window](int step) { window.progress(step, lastStep); });
        } catch (const PaymentDemands::Refusal &refusal) {
            window.close();
            interaction.warn(parent, caption, QString::fromUtf8(refusal.what()));
            return;
        } catch (const std::exception &failure) {
            window.close();
            interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(failure));
            return;
        }
        window.progress(lastStep, lastStep);
    }

    // demand is set here, because every failure above returned. The proposal is the demand's
    // proposed name inside the user's documents folder.
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(demand->proposedName);
    const QString chosen = context.chooseFile(parent, proposed);
    if (chosen.isEmpty())
        return;
    // The suffix is added after the dialog, so a name typed without an extension still yields a
    // .docx file.
    const QString path = withSuffix(chosen);

    PaymentDemands::Saved saved;
    {
        BusyCursor busy;
        try {
            OfficePdfConverter converter = OfficePdfConverter::fromSettings();
            // Repaints keep running while the converter waits, but user input is not processed
            // until saving ends.
            converter.setWhileWaiting([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
            saved = demands.save(*demand, path, QDateTime::currentDateTime(), converter);
        } catch (const DocxTemplate::Error &error) {
            interaction.warn(parent, caption,
                             QStringLiteral("Wystąpił problem z zapisywaniem dokumentu Word\n") +
                                 QString::fromUtf8(error.what()));
            return;
        } catch (const std::exception &failure) {
            interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(failure));
            return;
        }
    }
    // An empty pdf path means the document was written but its PDF was not. The user gets the path
    // and the converter's reason instead of the success message.
    if (saved.pdf.isEmpty()) {
        interaction.warn(parent, caption,
                         QStringLiteral("Zapisano dokument Word %1, ale nie utworzono pliku PDF.\n%2")
                             .arg(QDir::toNativeSeparators(path), saved.pdfFailure));
        return;
    }
    interaction.inform(parent, caption, QStringLiteral("Pomyślnie zapisano dokument MS Word"));
}

} // namespace PaymentDemandCommand
