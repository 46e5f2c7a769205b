/*
 * Renders report layouts to PDF and reads the files back with Poppler-based helpers and tools. The
 * tests check embedded fonts with Polish letters, text positions in points, alignment in boxes and
 * table columns, and pagination. Pagination covers repeated headers, groups of rows kept together
 * and bands that move to the next page. They also check pictures, independence from the device's
 * resolution, and the error raised for a path that cannot be written. The fixture writes every
 * file into a temporary folder that lives as long as the test. Positions are compared as
 * millimetres times PointsPerMm, within a point.
 */
#include "ReportTestLayouts.h"
#include "support/PdfText.h"

#include "reports/ReportError.h"
#include "reports/render/ReportPdf.h"
#include "reports/render/ReportRenderer.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace ReportTestLayouts;

namespace {

// Holds each of the nine Polish diacritic letters in lower and upper case, so a missing glyph or a
// wrong text mapping shows up in the extracted text.
const QString Polish = QStringLiteral("zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");

class ReportPdfTest : public ::testing::Test
{
protected:
    // Writing twice under the same name replaces the first file. Tests that need two renders pass
    // distinct names.
    QString write(const ReportLayout &layout, const QString &name = QStringLiteral("raport.pdf"))
    {
        const QString path = dir.filePath(name);
        ReportPdf::write(layout, path);
        return path;
    }

    // The only word `text` of the file.
    static std::optional<PdfWord> word(const QString &path, const QString &text)
    {
        // Positions are checked only on an unambiguous match. The result is empty both when the
        // word is absent and when it occurs more than once.
        std::optional<PdfWord> found;
        for (const PdfWord &each : pdfWords(path)) {
            if (each.text != text)
                continue;
            // A second match means the word cannot identify a single position, so no result is
            // given.
            if (found)
                return std::nullopt;
            found = each;
        }
        return found;
    }

    QTemporaryDir dir;
};

// Three paragraphs in the sans, bold serif and oblique mono faces, plus a table, must all come out
// as searchable text in embedded DejaVu fonts.
TEST_F(ReportPdfTest, EveryTextIsExtractableWithItsPolishLettersInEmbeddedDejaVuFonts)
{
    ReportLayout layout;
    layout.title = QStringLiteral("Próba czcionek");
    layout.body.append(band({box(0, 0, {text(QStringLiteral("Bezszeryfowa: ") + Polish),
                                        text(QStringLiteral("Szeryfowa: ") + Polish, Qt::AlignLeft,
                                             {ReportFont::Family::Serif, 11, true}),
                                        text(QStringLiteral("Stała: ") + Polish, Qt::AlignLeft,
                                             {ReportFont::Family::Mono, 9, false, true})})}));
    ReportTable table;
    // A header with a line break is drawn as two lines, and each line must be found on its own.
    table.columns = {{QStringLiteral("Miejscowość\nTown"), 60, Qt::AlignLeft}};
    table.rows = {{{QStringLiteral("Łódź, Żółkiewskiego")}}};
    layout.body.append(table);
    const QString path = write(layout);

    const QString extracted = pdfText(path);
    for (const QString &label : {QStringLiteral("Bezszeryfowa: ") + Polish, QStringLiteral("Szeryfowa: ") + Polish,
                                 QStringLiteral("Stała: ") + Polish, QStringLiteral("Miejscowość"),
                                 QStringLiteral("Town"), QStringLiteral("Łódź, Żółkiewskiego")})
        EXPECT_TRUE(extracted.contains(label)) << label.toStdString() << "\n" << extracted.toStdString();

    // The pdffonts output starts with two heading lines, a column header and a rule, followed by
    // one line per font.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    ASSERT_TRUE(fonts.waitForFinished());
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                        Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    QStringList names;
    for (const QString &line : lines.mid(2)) {
        // name … emb sub uni object generation
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 6) << line.toStdString();
        // The type column can itself contain spaces, so the embedded flag is counted from the end
        // of the line: generation, object, uni, sub, then emb at size minus 5.
        EXPECT_EQ(fields.at(fields.size() - 5), QStringLiteral("yes")) << line.toStdString();
        names << fields.first().section(QLatin1Char('+'), -1); // without a subset's tag
    }
    for (const QString &font : {QStringLiteral("DejaVuSans"), QStringLiteral("DejaVuSerif-Bold"),
                                QStringLiteral("DejaVuSansMono-Oblique")})
        EXPECT_TRUE(names.contains(font)) << names.join(QLatin1Char(' ')).toStdString();
}

// Boxes sit at their x plus the left margin, and the first band sits at the top margin. The right
// box starts at 20 + 100 = 120 mm from the page's edge.
TEST_F(ReportPdfTest, BoxesLandWhereTheLayoutPutsThemInRealPoints)
{
    ReportLayout layout;
    layout.marginLeft = 20;
    layout.marginTop = 30;
    layout.body.append(band({box(0, 60, {text(QStringLiteral("Lewa"))}), box(100, 0, {text(QStringLiteral("Prawa"))})}));
    layout.body.append(band({box(0, 0, {text(QStringLiteral("Duża"), Qt::AlignLeft, {ReportFont::Family::Sans, 20})})}));
    const QString path = write(layout);

    const auto left = word(path, QStringLiteral("Lewa"));
    const auto right = word(path, QStringLiteral("Prawa"));
    const auto large = word(path, QStringLiteral("Duża"));
    ASSERT_TRUE(left && right && large);
    EXPECT_NEAR(left->xMin, 20 * PointsPerMm, 1.0);
    EXPECT_NEAR(right->xMin, 120 * PointsPerMm, 1.0);
    EXPECT_NEAR(left->yMin, 30 * PointsPerMm, 1.0);
    // Both words on one line of the extracted text shows the two boxes of one band share a
    // baseline.
    EXPECT_TRUE(pdfText(path).contains(QRegularExpression(QStringLiteral("^ *Lewa +Prawa *$"),
                                                          QRegularExpression::MultilineOption)));
    // Ascent and descent of a DejaVu face: 1.164 times its size, whatever the device's resolution.
    EXPECT_NEAR(left->yMax - left->yMin, 9 * 1.164, 0.1);
    EXPECT_NEAR(large->yMax - large->yMin, 20 * 1.164, 0.1);
}

TEST_F(ReportPdfTest, TextIsAlignedInItsBoxOrColumn)
{
    // The page is 210 mm wide, so the right edge is at 12 + 186 = 198 mm and the centre at 105 mm.
    ReportLayout layout; // 12 mm margins: 186 mm of width
    layout.body.append(band({box(0, 0, {text(QStringLiteral("Prawy"), Qt::AlignRight),
                                        text(QStringLiteral("Środek"), Qt::AlignHCenter)})}));
    ReportTable table;
    // Column edges from the left margin are at 20, 60, 90 and 120 mm. The right-aligned Netto text
    // ends one cell padding short of 12 + 90 = 102 mm.
    table.columns = {{QStringLiteral("Lp."), 20, Qt::AlignLeft},
                     {QStringLiteral("Tytuł"), 40, Qt::AlignLeft},
                     {QStringLiteral("Netto"), 30, Qt::AlignRight},
                     {QStringLiteral("Brutto"), 30, Qt::AlignRight}};
    // The B prefix keeps every gross amount distinct from the net amounts, so word() finds exactly
    // one match for each.
    table.rows = {{{QStringLiteral("1."), QStringLiteral("Czesne"), QStringLiteral("1,00"), QStringLiteral("B1,00")}},
                  {{QStringLiteral("2."), QStringLiteral("Opłata"), QStringLiteral("1234,56"),
                    QStringLiteral("B1234,56")}},
                  // Under the first column nothing; "Razem" over the next two; the sum in the last.
                  {{QStringLiteral("Razem"), QStringLiteral("B1235,56")}, 1, 2, true}};
    layout.body.append(table);
    const QString path = write(layout);

    struct Case
    {
        QString word;
        double left;  // the edge it starts at, in mm from the page's edge; < 0: none
        double right; // the edge it ends at
        bool centred;
    };
    const double cell = 1.0; // the padding of a cell
    const QList<Case> cases = {
        {QStringLiteral("Prawy"), -1, 198, false},
        {QStringLiteral("Środek"), -1, -1, true},
        {QStringLiteral("1,00"), -1, 12 + 90 - cell, false},
        {QStringLiteral("1234,56"), -1, 12 + 90 - cell, false},
        {QStringLiteral("B1,00"), -1, 12 + 120 - cell, false},
        {QStringLiteral("B1234,56"), -1, 12 + 120 - cell, false},
        {QStringLiteral("B1235,56"), -1, 12 + 120 - cell, false},
        {QStringLiteral("Razem"), 12 + 20 + cell, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const auto found = word(path, c.word);
        ASSERT_TRUE(found);
        if (c.left >= 0) {
            EXPECT_NEAR(found->xMin, c.left * PointsPerMm, 1.0);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(found->xMax, c.right * PointsPerMm, 1.0);
        }
        if (c.centred) {
            EXPECT_NEAR((found->xMin + found->xMax) / 2, 105 * PointsPerMm, 1.0);
        }
    }
}

// At about 30 rows a page, 75 rows need three pages, and each page must carry the table header,
// the footer and "Strona n z 3" exactly once.
TEST_F(ReportPdfTest, ALongTableRepeatsItsHeaderAndKeepsEveryRowWholeOnOnePage)
{
    const int rows = 75;
    const QString path = write(longTable(rows));
    ASSERT_EQ(pdfPages(path), 3);

    QList<int> numbers;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString extracted = pdfText(path, page);
        EXPECT_EQ(extracted.count(QStringLiteral("Description")), 1);
        EXPECT_EQ(extracted.count(QStringLiteral("Stopka raportu")), 1);
        EXPECT_TRUE(extracted.contains(QStringLiteral("Strona %1 z 3").arg(page)));
        // Row labels are W followed by three digits. Collecting them page after page in order
        // shows no row was lost, repeated or reordered.
        QRegularExpressionMatchIterator row = QRegularExpression(QStringLiteral("W(\\d{3})")).globalMatch(extracted);
        while (row.hasNext()) {
            const QString number = row.next().captured(1);
            numbers.append(number.toInt());
            // Both lines of the row's description on the same page.
            EXPECT_TRUE(extracted.contains(QStringLiteral("ciąg dalszy ") + number)) << number.toStdString();
        }
    }
    QList<int> expected;
    for (int i = 1; i <= rows; ++i)
        expected.append(i);
    // Equality with 1 to 75 in order proves each row was printed exactly once.
    EXPECT_EQ(numbers, expected);
}

// Row numbers on a page of the file.
QList<int> rowsOn(const QString &path, int page)
{
    // The same W-number pattern as above, read from the text of one page only.
    QList<int> numbers;
    QRegularExpressionMatchIterator row = QRegularExpression(QStringLiteral("W(\\d{3})")).globalMatch(pdfText(path, page));
    while (row.hasNext())
        numbers.append(row.next().captured(1).toInt());
    return numbers;
}

// The first render finds the last row n of page 1. Marking rows n and n+1 to keep with the next
// makes n, n+1 and n+2 one group, which cannot fit after row n-1.
TEST_F(ReportPdfTest, RowsKeptWithTheirNextGoToTheNextPageTogether)
{
    ReportLayout layout = longTable(40);
    const int lastOnFirstPage = rowsOn(write(layout, QStringLiteral("bez.pdf")), 1).constLast();
    // The last row of page 1 and the two after it make one group.
    auto &rows = std::get<ReportTable>(layout.body[0]).rows;
    // Rows are numbered from 1 in their labels, so row n is rows[n - 1] and row n+1 is rows[n].
    rows[lastOnFirstPage - 1].keepWithNext = true;
    rows[lastOnFirstPage].keepWithNext = true;

    const QString path = write(layout, QStringLiteral("razem.pdf"));
    EXPECT_EQ(rowsOn(path, 1).constLast(), lastOnFirstPage - 1);
    // Page 1 now ends at row n-1, and the whole group opens page 2.
    EXPECT_EQ(rowsOn(path, 2).mid(0, 3), QList<int>({lastOnFirstPage, lastOnFirstPage + 1, lastOnFirstPage + 2}));
}

TEST_F(ReportPdfTest, ABandThatDoesNotFitStartsTheNextPageWhole)
{
    ReportLayout layout;
    // The first band's 260 mm of space after it leaves too little room for the next band on page
    // 1.
    layout.body.append(band({box(0, 0, {text(QStringLiteral("Początek"))})}, 260));
    // A band of two boxes, one with three paragraph lines, must move to page 2 whole instead of
    // being split.
    layout.body.append(band({box(0, 90, {text(QStringLiteral("Akapit A\nAkapit B\nAkapit C"))}),
                             box(100, 0, {text(QStringLiteral("Obok"))})}));
    QString tall;
    for (int i = 1; i <= 90; ++i)
        tall += QStringLiteral("Wiersz %1\n").arg(i);
    // Taller than a page: a page of its own, drawn as far as it goes.
    layout.body.append(band({box(0, 0, {text(tall + QStringLiteral("Koniec"))})}));
    const QString path = write(layout);

    ASSERT_EQ(pdfPages(path), 3);
    EXPECT_TRUE(pdfText(path, 1).contains(QStringLiteral("Początek")));
    const QString second = pdfText(path, 2);
    for (const QString &label : {QStringLiteral("Akapit A"), QStringLiteral("Akapit C"), QStringLiteral("Obok")})
        EXPECT_TRUE(second.contains(label)) << label.toStdString();
    // Any "Wiersz" line on page 2 would also contain "Wiersz 1", so this proves the tall band did
    // not begin there.
    EXPECT_FALSE(second.contains(QStringLiteral("Wiersz 1")));
    // The line break keeps "Wiersz 10" and later lines from matching the first line.
    EXPECT_TRUE(pdfText(path, 3).contains(QStringLiteral("Wiersz 1\n")));
}

// A 20 mm picture above a caption pushes that caption 20 mm below the text of the neighbouring
// box. A picture file that does not exist takes no height and draws no image.
TEST_F(ReportPdfTest, APictureTakesItsHeightAndAMissingOneNothing)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoPath));

    struct Case
    {
        QString imagePath;
        double textDrop; // mm below the neighbouring box's text
        int images;
    };
    for (const Case &c : {Case{logoPath, 20, 1}, Case{dir.filePath(QStringLiteral("brak.png")), 0, 0}}) {
        SCOPED_TRACE(c.imagePath.toStdString());
        ReportBox pictured = box(0, 80, {text(QStringLiteral("Podpis"))});
        pictured.imagePath = c.imagePath;
        pictured.imageHeight = 20;
        ReportLayout layout;
        layout.body.append(band({pictured, box(100, 0, {text(QStringLiteral("Sąsiad"))})}));
        const QString path = write(layout);

        const auto caption = word(path, QStringLiteral("Podpis"));
        const auto neighbour = word(path, QStringLiteral("Sąsiad"));
        ASSERT_TRUE(caption && neighbour);
        EXPECT_NEAR(caption->yMin - neighbour->yMin, c.textDrop * PointsPerMm, 0.5);

        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        ASSERT_TRUE(images.waitForFinished());
        // Two lines of heading, then one line per picture.
        const qsizetype lines =
            QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
        // Subtracting the two heading lines of pdfimages -list leaves the number of pictures
        // drawn.
        EXPECT_EQ(lines - 2, c.images);
    }
}

// The same layout rendered at 600 dpi must give the same words on the same pages, at the same x
// and y within half a point.
TEST_F(ReportPdfTest, ADeviceOfTwiceTheResolutionGivesTheSamePages)
{
    const ReportLayout layout = longTable(40);
    const QString coarse = write(layout);
    const QString finePath = dir.filePath(QStringLiteral("600.pdf"));
    {
        QPdfWriter fine(finePath);
        fine.setResolution(600);
        ASSERT_TRUE(ReportRenderer(layout).render(fine));
    }
    const QList<PdfWord> expected = pdfWords(coarse);
    const QList<PdfWord> actual = pdfWords(finePath);
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_FALSE(expected.isEmpty());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected.at(i).text.toStdString());
        EXPECT_EQ(actual.at(i).page, expected.at(i).page);
        EXPECT_EQ(actual.at(i).text, expected.at(i).text);
        EXPECT_NEAR(actual.at(i).xMin, expected.at(i).xMin, 0.5);
        EXPECT_NEAR(actual.at(i).yMax, expected.at(i).yMax, 0.5);
    }
}

// The folder "brak" does not exist, so the file cannot be created. The error text names the path,
// and no partial file may remain.
TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsRefusedInPolish)
{
    const QString path = dir.filePath(QStringLiteral("brak/raport.pdf"));
    try {
        ReportPdf::write(longTable(3), path);
        FAIL() << "no error";
    } catch (const ReportError &error) {
        EXPECT_EQ(error.text(), QStringLiteral("Nie można zapisać pliku PDF: ") + path);
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

// A three-line page header takes room above the body on each page, so page 1 holds fewer rows. On
// every page the header's last word is placed above the table header.
TEST_F(ReportPdfTest, APageHeaderStandsAboveTheBodyOnEveryPage)
{
    ReportLayout layout = longTable(75);
    const int rowsWithout = int(rowsOn(write(layout, QStringLiteral("bez.pdf")), 1).size());
    layout.pageHeader = band({box(0, 0, {text(QStringLiteral("Nagłówek\nstrony\nw trzech wierszach"))})}, 2);

    const QString path = write(layout, QStringLiteral("naglowek.pdf"));
    ASSERT_EQ(pdfPages(path), 3);
    EXPECT_LT(rowsOn(path, 1).size(), rowsWithout);
    const QList<PdfWord> words = pdfWords(path);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const auto on = [&](const QString &text) {
            return std::find_if(words.begin(), words.end(),
                                [&](const PdfWord &word) { return word.page == page && word.text == text; });
        };
        const auto header = on(QStringLiteral("trzech"));
        const auto tableHeader = on(QStringLiteral("Description"));
        ASSERT_NE(header, words.end());
        ASSERT_NE(tableHeader, words.end());
        // Word boxes are measured from the top of the page, so a smaller yMax means higher on the
        // page.
        EXPECT_LT(header->yMax, tableHeader->yMin);
    }
}
