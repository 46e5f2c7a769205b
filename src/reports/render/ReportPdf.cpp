#include "reports/render/ReportPdf.h"

#include "reports/ReportError.h"
#include "reports/render/ReportRenderer.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace ReportPdf {

void write(const ReportLayout &layout, const QString &path)
{
    const QString failure = QStringLiteral("Nie można zapisać pliku PDF: ") + QDir::toNativeSeparators(path);
    // Written beside the file and put in its place at the end: a failure
    // leaves no half-written file and keeps an older one as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(failure);
    bool rendered = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(layout.title);
        writer.setCreator(QStringLiteral("Orvenda"));
        rendered = ReportRenderer(layout).render(writer);
    }
    if (!rendered) {
        file.cancelWriting();
        throw ReportError(failure);
    }
    if (!file.commit())
        throw ReportError(failure);
}

} // namespace ReportPdf
