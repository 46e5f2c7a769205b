#include "ui/ReportPrinting.h"

#include "reports/render/ReportRenderer.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

// The printer's page set as the renderer will set it, so that the dialogs
// show A4 and the report's margins from the start.
void prepare(QPrinter &printer, const ReportLayout &layout)
{
    // The document name is also the file name the dialog offers for printing
    // to a file: a title such as "Faktura numer: 5/1234/P/2025" must not name folders.
    QString name = layout.title;
    name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|]+)")), QStringLiteral("_"));
    printer.setDocName(name);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(layout.marginLeft, layout.marginTop, layout.marginRight,
                                                layout.marginBottom),
                                      QPageLayout::Millimeter));
}

} // namespace

namespace ReportPrinting {

bool print(const ReportLayout &layout, QWidget *parent, const UserInteraction &interaction)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, layout);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drukuj"));
    if (interaction.run(dialog) != QDialog::Accepted)
        return false;
    return ReportRenderer(layout).render(printer);
}

bool printWithoutDialog(const ReportLayout &layout)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return false;
    prepare(printer, layout);
    return ReportRenderer(layout).render(printer);
}

void preview(const ReportLayout &layout, QWidget *parent, const UserInteraction &interaction)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, layout);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(layout.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&layout](QPrinter *device) { ReportRenderer(layout).render(*device); });

    // Tall enough to read a whole A4 page: most of the screen's height, as
    // wide as a page of that height needs.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 9 / 10;
        dialog.resize(qMin(available.width() * 9 / 10, height * 85 / 100), height);
    }
    interaction.run(dialog);
}

} // namespace ReportPrinting
