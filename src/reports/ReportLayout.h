#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <variant>

// A printout described as data, free of any painting: an A4 portrait page,
// the blocks of its body flowing from top to bottom over as many pages as
// they need, and a footer repeated at the foot of every page. The renderer
// (reports/render/ReportRenderer) measures and draws it onto a printer, a PDF
// file or a print preview. Every length is in millimetres.

struct ReportFont
{
    // DejaVu Sans, DejaVu Serif and DejaVu Sans Mono: every Polish letter,
    // embedded in PDF files.
    enum class Family { Sans, Serif, Mono };

    Family family = Family::Sans;
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A piece of text set in the width of its box: it wraps at word boundaries
// (a word wider than the box anywhere), "\n" starts a new line; an empty
// text takes the height of one empty line.
struct ReportParagraph
{
    QString text;
    ReportFont font = {};
    Qt::Alignment alignment = Qt::AlignLeft;
    double spaceBefore = 0;
};

// A column of a band: its paragraphs stacked under each other by their set
// height, under an optional picture.
struct ReportBox
{
    double x = 0;     // from the left margin
    double width = 0; // 0: up to the right margin
    QList<ReportParagraph> paragraphs;
    // A picture (PNG, JPEG, BMP) drawn at the top left of the box, scaled to
    // fit the width and `imageHeight` with its proportions kept; the box
    // keeps `imageHeight` for it (0: the height the width gives it). A path
    // that does not load draws nothing and takes no room.
    QString imagePath;
    double imageHeight = 0;
    bool framed = false;  // a thin rectangle around the box, as tall as its band
    bool shaded = false;  // a light grey background, as tall as its band
    double padding = 0;   // between the frame and the text
};

// A horizontal strip of boxes side by side; as tall as its tallest box. A
// band is never split: when it does not fit on the rest of a page, it starts
// the next one.
struct ReportBand
{
    QList<ReportBox> boxes;
    double spaceAfter = 0;
    bool ruleBelow = false; // a thin line under the band, across the page
};

struct ReportColumn
{
    QString title; // "\n" for a second header line (the English twin); centred
    double width = 0; // 0: an equal share of what the other columns leave of the page
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct ReportRow
{
    QStringList cells; // one per column from `skip` on; cells wrap within their column
    // Columns left blank and without borders before the first cell.
    int skip = 0;
    // The first cell spans this many columns, aligned as the first of them.
    int firstSpan = 1;
    bool bold = false;
    bool shaded = false;
    // The row's text size in points; 0: the table's.
    double pointSize = 0;
    // The row goes to a new page with the row after it rather than end a page
    // without it: a document row and the details under it stay together.
    bool keepWithNext = false;
};

// Rows under a header of column titles. Rows never split; when the table
// runs onto a new page, the header is drawn again above its rows there.
struct ReportTable
{
    QList<ReportColumn> columns;
    QList<ReportRow> rows;
    bool header = true; // false: the rows alone, e.g. a summary under a table
    bool grid = true;   // thin lines around every cell
    ReportFont font = {};
    ReportFont headerFont = {ReportFont::Family::Sans, 8, true};
    double spaceAfter = 0;
};

using ReportBlock = std::variant<ReportBand, ReportTable>;

struct ReportLayout
{
    QString title; // of the document, e.g. the PDF's title
    double marginLeft = 12;
    double marginTop = 12;
    double marginRight = 12;
    double marginBottom = 12;
    QList<ReportBlock> body;
    // Drawn at the top of every page; the body starts under it.
    ReportBand pageHeader;
    // Drawn at the foot of every page, above the bottom margin; the body ends
    // above it.
    ReportBand pageFooter;
    // "Strona n z m" at the foot of every page, right-aligned.
    bool pageNumbers = false;
};
