#pragma once

#include "reports/ReportLayout.h"

// Small builders for the layouts of the report tests.
namespace ReportTestLayouts {

constexpr double PointsPerMm = 72 / 25.4;

inline ReportParagraph text(const QString &text, Qt::Alignment alignment = Qt::AlignLeft, ReportFont font = {})
{
    ReportParagraph paragraph;
    paragraph.text = text;
    paragraph.alignment = alignment;
    paragraph.font = font;
    return paragraph;
}

inline ReportBox box(double x, double width, const QList<ReportParagraph> &paragraphs)
{
    ReportBox result;
    result.x = x;
    result.width = width;
    result.paragraphs = paragraphs;
    return result;
}

inline ReportBand band(const QList<ReportBox> &boxes, double spaceAfter = 0)
{
    ReportBand result;
    result.boxes = boxes;
    result.spaceAfter = spaceAfter;
    return result;
}

// A table of `rows` numbered rows ("W001" …), each with a description of two
// lines, under a footer and page numbers: about 30 rows to a page.
inline ReportLayout longTable(int rows)
{
    ReportLayout layout;
    layout.title = QStringLiteral("Zestawienie wpłat");
    ReportTable table;
    table.columns = {{QStringLiteral("Lp."), 14, Qt::AlignLeft},
                     {QStringLiteral("Opis\nDescription"), 0, Qt::AlignLeft},
                     {QStringLiteral("Kwota\nAmount"), 30, Qt::AlignRight}};
    for (int i = 1; i <= rows; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        table.rows.append({{QStringLiteral("W") + number,
                            QStringLiteral("Pozycja %1\nciąg dalszy %1").arg(number), QStringLiteral("12,50")}});
    }
    layout.body = {table};
    layout.pageFooter = band({box(0, 0, {text(QStringLiteral("Stopka raportu"))})});
    layout.pageNumbers = true;
    return layout;
}

} // namespace ReportTestLayouts
