/*
 * Tests IssuedDocumentsPage, which lists issued accounting invoices and pro-forma invoices for a
 * period in two tabs. The fixture adds the documents, fixes today at 15 June 2025, answers the
 * file chooser with chosenFile, records warnings and calls pageShown as a first showing would. The
 * tests then press Pokaż, tick the filters, type into the search field, double-click rows, save to
 * xlsx and print. They read the results back through the grid models, XlsxSheet and pdfText.
 */
#include "../IssuedDocumentsFixture.h"

#include "core/XlsxTable.h"
#include "invoicing/ui/IssuedDocumentsPage.h"
#include "invoicing/ui/IssuedDocumentsTab.h"
#include "support/PdfText.h"
#include "support/XlsxReader.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Three invoices of 2025 (one with a payment term, one for a payer) and
// one of 2024; two pro-forma invoices of 2025, the older one paid.
class IssuedDocumentsPageTest : public IssuedDocumentsFixture
{
protected:
    IssuedDocumentsPageTest()
    {
        addDocument({.student = kowalska, .numer = 12, .paid = QDate(2025, 3, 1), .dated = QDateTime(QDate(2025, 3, 1), {}),
                     .cents = 123456, .payer = firma, .withTerm = true});
        addDocument({.student = nowak, .numer = 120, .paid = QDate(2025, 2, 1), .dated = QDateTime(QDate(2025, 2, 1), {}),
                     .cents = 10});
        addDocument({.student = nowak, .numer = 3, .paid = QDate(2025, 1, 10), .dated = QDateTime(QDate(2025, 1, 10), {}),
                     .cents = 20000});
        addDocument({.student = kowalska, .numer = 1, .paid = QDate(2024, 5, 1), .dated = QDateTime(QDate(2024, 5, 1), {})});
        addProForma({.student = nowak, .numer = 7, .dated = QDate(2025, 4, 1), .cents = 5000});
        addProForma({.student = kowalska, .numer = 2, .dated = QDate(2025, 2, 1), .cents = 7000, .paid = true,
                     .nazwa = "Bank"});

        UserInteraction interaction = UserInteraction::standard();
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        page.setInteraction(interaction);
        // A fixed today makes the first showing choose 2025 as the period.
        page.setToday([] { return QDate(2025, 6, 15); });
        page.setFileChooser([this](QWidget *) { return chosenFile; });
        page.pageShown();
    }

    // Reads one column of a tab's grid as display text, row by row.
    QStringList column(IssuedDocumentsTab *tab, int column) const
    {
        QStringList texts;
        const QAbstractItemModel *model = tab->grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }

    IssuedDocumentsPage page{*db};
    QStringList warnings;
    QString chosenFile;
};

TEST_F(IssuedDocumentsPageTest, FirstShowingChoosesTheCurrentYearAndPokazFillsBothTabsWithTheirSums)
{
    EXPECT_EQ(page.fromDate()->date(), QDate(2025, 1, 1));
    EXPECT_EQ(page.toDate()->date(), QDate(2025, 12, 31));
    EXPECT_EQ(page.tabs()->currentWidget(), page.accountingTab());
    EXPECT_EQ(page.accountingTab()->grid()->model()->rowCount(), 0) << "nothing is read before Pokaż";

    page.fromDate()->setDate(QDate(2024, 1, 1));
    page.tabs()->setCurrentWidget(page.proFormaTab());
    page.pageShown();
    EXPECT_EQ(page.fromDate()->date(), QDate(2024, 1, 1)) << "only the first showing sets the period";
    EXPECT_EQ(page.tabs()->currentWidget(), page.proFormaTab());
    // The period is set back to 2025, so the 2024 invoice stays out of the list.
    page.fromDate()->setDate(QDate(2025, 1, 1));

    page.showButton()->click();

    // Rows run from the newest payment down: 1 March, 1 February, then 10 January.
    EXPECT_EQ(column(page.accountingTab(), 0), (QStringList{"12", "120", "3"}));
    EXPECT_EQ(column(page.accountingTab(), 2), (QStringList{firmaText, "-", "-"}));
    // Amounts use a non-breaking space as the thousands separator and before the currency.
    EXPECT_EQ(column(page.accountingTab(), 5).first(), QStringLiteral("1\u00A0234,56\u00A0zł"));
    EXPECT_EQ(page.accountingTab()->grid()->model()->index(0, 5).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    // 123456 + 10 + 20000 cents make 143466, shown as 1 434,66 zł.
    EXPECT_EQ(page.accountingTab()->sumLabel()->text(), QStringLiteral("Suma: 1\u00A0434,66\u00A0zł"));
    // Pro-forma rows also run newest first, 1 April before 1 February.
    EXPECT_EQ(column(page.proFormaTab(), 0), (QStringList{"7/1001/P/2025", "2/1001/P/2025"}));
    EXPECT_EQ(column(page.proFormaTab(), 7), (QStringList{"Nie", "Tak"}));
    // 5000 + 7000 cents give 120,00 zł; the paid document counts too.
    EXPECT_EQ(page.proFormaTab()->sumLabel()->text(), QStringLiteral("Suma: 120,00\u00A0zł"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

TEST_F(IssuedDocumentsPageTest, TickingEitherBoxShowsTheListAgain)
{
    // The cases run in order on one page and each box stays as left, so the third case still hides
    // the paid pro-forma. No Pokaż is pressed: each click alone reloads both tabs.
    const struct
    {
        QCheckBox *box;
        bool ticked;
        QStringList accounting;
        QStringList proForma;
    } cases[] = {
        {page.onlyWithPaymentTerm(), true, {"12"}, {"7/1001/P/2025", "2/1001/P/2025"}},
        {page.hidePaid(), true, {"12"}, {"7/1001/P/2025"}},
        {page.onlyWithPaymentTerm(), false, {"12", "120", "3"}, {"7/1001/P/2025"}},
        {page.hidePaid(), false, {"12", "120", "3"}, {"7/1001/P/2025", "2/1001/P/2025"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.box->text() + (c.ticked ? " ticked" : " cleared")).toStdString());
        QTest::mouseClick(c.box, Qt::LeftButton);
        ASSERT_EQ(c.box->isChecked(), c.ticked);
        EXPECT_EQ(column(page.accountingTab(), 0), c.accounting);
        EXPECT_EQ(column(page.proFormaTab(), 0), c.proForma);
    }
}

TEST_F(IssuedDocumentsPageTest, TypingANumberSelectsTheFirstRowItBeginsOnTheVisibleTab)
{
    page.showButton()->click();
    // Each case types into an emptied field one key at a time. Typing 120 passes through 1 and 12,
    // which select row 0, before 120 selects row 1. The 9 case matches nothing, so row 1 from the
    // case before remains.
    const struct
    {
        IssuedDocumentsTab *tab;
        const char *typed;
        int selectedRow; // -1: the selection stays where it was
    } cases[] = {
        {page.accountingTab(), "12", 0},
        {page.accountingTab(), "3", 2},
        {page.accountingTab(), "120", 1},
        {page.accountingTab(), "9", 1},
        {page.proFormaTab(), "2", 1},
        {page.proFormaTab(), "7/1001", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        page.tabs()->setCurrentWidget(c.tab);
        page.searchField()->clear();
        QTest::keyClicks(page.searchField(), QString::fromUtf8(c.typed));
        EXPECT_EQ(c.tab->grid()->currentIndex().row(), c.selectedRow);
    }
    EXPECT_EQ(page.accountingTab()->grid()->currentIndex().row(), 1) << "the other tab is not searched";
}

TEST_F(IssuedDocumentsPageTest, ADoubleClickChoosesTheDocumentsStudent)
{
    page.showButton()->click();
    QSignalSpy chosen(&page, &IssuedDocumentsPage::studentChosen);
    const struct
    {
        IssuedDocumentsTab *tab;
        int row;
        int student;
    } cases[] = {{page.accountingTab(), 0, kowalska}, {page.accountingTab(), 2, nowak}, {page.proFormaTab(), 0, nowak}};
    for (const auto &c : cases) {
        QTableView *grid = c.tab->grid();
        // Emitting the signal directly spares a real mouse double click on the cell.
        emit grid->doubleClicked(grid->model()->index(c.row, 1));
        ASSERT_FALSE(chosen.isEmpty());
        // Each emission is taken off the spy, so the next case reads its own.
        EXPECT_EQ(chosen.takeFirst().at(0).toInt(), c.student);
    }
}

TEST_F(IssuedDocumentsPageTest, ZapiszWritesTheVisibleListWithTypedCells)
{
    page.showButton()->click();
    // No extension is given, so the file is expected as faktury.xlsx.
    chosenFile = home.filePath(QStringLiteral("faktury"));
    page.saveButton()->click();
    page.tabs()->setCurrentWidget(page.proFormaTab());
    // An upper-case extension is kept as typed.
    chosenFile = home.filePath(QStringLiteral("pro-forma.XLSX"));
    page.saveButton()->click();

    // Money and date cells carry these formats; every other cell is General.
    const QString money = QString::fromLatin1(XlsxTable::moneyFormat);
    const QString date = QString::fromLatin1(XlsxTable::dateFormat);
    // Numbers are written as numeric cells: amounts in złoty (123456 cents as 1234.56, 7000 as 70)
    // and dates as spreadsheet serials. The pro-forma number stays text.
    const struct
    {
        const char *file;
        const char *cell;
        QString text;
        bool number;
        QString format;
    } cases[] = {
        {"faktury.xlsx", "A1", "Numer", false, "General"},
        {"faktury.xlsx", "F1", "Kwota", false, "General"},
        {"faktury.xlsx", "A2", "12", true, "General"},
        {"faktury.xlsx", "B2", kowalskaText, false, "General"},
        {"faktury.xlsx", "C2", firmaText, false, "General"},
        {"faktury.xlsx", "F2", "1234.56", true, money},
        {"faktury.xlsx", "H2", "45717", true, date}, // 2025-03-01
        {"faktury.xlsx", "A4", "3", true, "General"},
        {"pro-forma.XLSX", "A1", "Numer", false, "General"},
        {"pro-forma.XLSX", "A3", "2/1001/P/2025", false, "General"},
        {"pro-forma.XLSX", "E3", "70", true, money},
        {"pro-forma.XLSX", "H3", "Tak", false, "General"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.cell);
        const XlsxSheet sheet = XlsxSheet::read(home.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(sheet.cells.contains(QString::fromLatin1(c.cell)));
        const XlsxSheet::Cell &cell = sheet.cells[QString::fromLatin1(c.cell)];
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.number, c.number);
        EXPECT_EQ(cell.numberFormat, c.format);
    }
    // The header and three rows fill rows 1 to 4, so row 5 is empty.
    EXPECT_FALSE(XlsxSheet::read(home.filePath(QStringLiteral("faktury.xlsx"))).cells.contains(QStringLiteral("A5")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

TEST_F(IssuedDocumentsPageTest, ALongListShowsEveryRowAsTheGridComesToIt)
{
    // Numbers 1000 to 1599 paid on one day: the highest first, the odd ones Kowalska's.
    constexpr int longList = 600;
    const QDate paid(2025, 7, 1);
    // Odd numbers go to one student and even numbers to the other; all are paid after the three
    // 2025 invoices, so they fill the top rows.
    for (int numer = 1000; numer < 1000 + longList; ++numer)
        addDocument({.student = numer % 2 ? kowalska : nowak, .numer = numer, .paid = paid, .dated = paid.startOfDay()});
    page.showButton()->click();

    const QAbstractItemModel *model = page.accountingTab()->grid()->model();
    ASSERT_EQ(model->rowCount(), longList + 3);
    const QStringList numbers = column(page.accountingTab(), 0);
    // Row r holds number 1599 - r; for example, row 250 holds 1349.
    for (int row : {0, 249, 250, 499, 500, 599}) {
        SCOPED_TRACE(row);
        const int numer = 1599 - row;
        EXPECT_EQ(numbers.at(row), QString::number(numer));
        EXPECT_EQ(model->index(row, 1).data().toString(), numer % 2 ? kowalskaText : nowakText);
    }
    EXPECT_EQ(numbers.mid(longList), (QStringList{"12", "120", "3"}));

    // Typed one key at a time: 1 selects row 0 (1599), 10 selects row 500 (1099), 102 selects row
    // 570 (1029), and 1022 selects row 1599 - 1022 = 577.
    QTest::keyClicks(page.searchField(), QStringLiteral("1022"));
    EXPECT_EQ(page.accountingTab()->grid()->currentIndex().row(), 577);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

TEST_F(IssuedDocumentsPageTest, AFailedReadOfTheRowsShownIsToldOnceAndEmptiesTheList)
{
    // The listing reads no issue date; the rows shown do.
    db->executeNative(QStringLiteral("alter table wplaty drop column DataWystawieniaFaktury"));

    page.showButton()->click();
    // Lets any work the click left queued run before the checks.
    QCoreApplication::processEvents();

    // The failure is warned about once, not once per row or tab.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(' ').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("DataWystawieniaFaktury"))) << warnings.first().toStdString();
    EXPECT_EQ(page.accountingTab()->grid()->model()->rowCount(), 0);
    EXPECT_TRUE(page.accountingTab()->sumLabel()->text().isEmpty());
}

TEST_F(IssuedDocumentsPageTest, DrukujRaportPreviewsTheVisibleListOfTheShownPeriod)
{
    page.showButton()->click();
    // A period typed but not shown yet is not the list's.
    page.fromDate()->setDate(QDate(2020, 1, 1));
    QStringList titles;
    QStringList printed;
    UserInteraction interaction = UserInteraction::standard();
    interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
    // Plays the preview: it renders into a PDF named by the number of reports so far, records the
    // title and text, then closes the dialog.
    interaction.run = [&](QDialog &dialog) {
        // The user prints from the preview, to a file.
        auto &preview = static_cast<QPrintPreviewDialog &>(dialog);
        const QString path = home.filePath(QStringLiteral("raport-%1.pdf").arg(titles.size()));
        preview.printer()->setOutputFileName(path);
        // paintRequested makes the page draw its report on the printer, which writes the file.
        emit preview.paintRequested(preview.printer());
        titles.append(dialog.windowTitle());
        printed.append(pdfText(path).simplified());
        return int(QDialog::Rejected);
    };
    page.setInteraction(interaction);

    ASSERT_TRUE(page.printButton()->isEnabled());
    page.printButton()->click();
    page.tabs()->setCurrentWidget(page.proFormaTab());
    page.printButton()->click();

    ASSERT_EQ(titles, (QStringList{"Raport wystawionych faktur", "Raport wystawionych faktur pro-forma"}));
    for (const QString &text : printed)
        EXPECT_TRUE(text.contains(QStringLiteral("Od 01.01.2025 do 31.12.2025"))) << text.toStdString();
    EXPECT_TRUE(printed.at(0).contains(QStringLiteral("Liczba faktur: 3"))) << printed.at(0).toStdString();
    EXPECT_TRUE(printed.at(1).contains(QStringLiteral("7/1001/P/2025"))) << printed.at(1).toStdString();
    EXPECT_FALSE(printed.at(1).contains(QStringLiteral("Firma Sp. z o.o."))) << "an accounting party";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

} // namespace
