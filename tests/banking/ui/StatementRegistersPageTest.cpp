/*
 * Tests StatementRegistersPage, which lists a year's statements from Wyciagi with show,
 * change-value and remove commands, plus a grid of statements that do not add up. The fixture
 * inserts three statements and a transfer payment, then shows 2025. Tests select rows by statement
 * id, press the main view's buttons, and let the ScriptedUser answer the prompts, questions and
 * viewers. They then read the grids through TextTableModel rows or the stored values straight from
 * the database.
 */
#include "charging/ChargingFixture.h"
#include "charging/ui/ScriptedUser.h"
#include "support/PdfText.h"

#include "banking/ui/StatementRegistersPage.h"
#include "core/SqlQuery.h"
#include "ui/TextTableModel.h"

#include <QImage>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

// The main register with two statements of 2025 and one of 2024. The first
// statement (1000 zł), posted, is kept as an HTML page showing an image from
// the disk; its day's transfer payments sum to 900 zł. The second, a CSV
// file, has been read but not posted.
class StatementRegistersPageTest : public ChargingFixture
{
protected:
    StatementRegistersPageTest()
    {
        // A real image file on disk gives the stored HTML something it could load; the show test
        // checks that it is not loaded.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(imagePath);
        // The stored text starts with a line of its own, followed by HTML that shows the image.
        march = statement(QDate(2025, 3, 5), "1000", QStringLiteral("12;05.03.2025\n<html><body><p>Wyciąg nr 12 – Łódź</p>"
                                                                    "<img src=\"%1\"></body></html>")
                                                         .arg(imageUrl.toString()));
        db->execute(QStringLiteral("update Wyciagi set uwagi='sprawdzony', numer='12/2025', byl=1 where idwyciagu= :id"),
                    {{QStringLiteral("id"), march}});
        // April gets its bank CSV text through the update, so it has a text of its own to show.
        april = statement(QDate(2025, 4, 7), "250", {});
        db->execute(QStringLiteral("update Wyciagi set new=1, byl=1, numer='0', csv= :csv where idwyciagu= :id"),
                    {{QStringLiteral("csv"), csvText}, {QStringLiteral("id"), april}});
        // The 2024 statement appears only after showYear(2024).
        statement(QDate(2024, 12, 30), "75", {});
        // A 900 zł transfer dated the same day as the March statement: against its 1000 zł it
        // makes the one mismatch row.
        const qint64 payment = insert(QStringLiteral("wplaty"),
                                      {{QStringLiteral("IDStudenta"), 1},
                                       {QStringLiteral("Kwota"), QVariant::fromValue(*Money::parse(u"900"))},
                                       {QStringLiteral("DataZaplaty"), QDate(2025, 3, 5)},
                                       {QStringLiteral("Sposob"), QStringLiteral("Przelew")}});
        insert(QStringLiteral("faktury"), {{QStringLiteral("idwplaty"), payment}, {QStringLiteral("numer"), 7}});
        // showYear runs last, so the grids are filled only after every row exists.
        page.showYear(2025);
    }

    // Inserts an unposted statement and returns its id; `value` must parse as Money, since the
    // result is dereferenced unchecked.
    int statement(const QDate &date, const char *value, const QString &html)
    {
        return int(insert(QStringLiteral("Wyciagi"),
                          {{QStringLiteral("data"), date},
                           {QStringLiteral("wartosc"), QVariant::fromValue(*Money::parse(QString::fromLatin1(value)))},
                           {QStringLiteral("wyciag"), html},
                           {QStringLiteral("byl"), false}}));
    }

    const StatementRegistersPage::RegisterView &main() const { return page.mainView(); }
    static QList<QStringList> cells(const QTableView &grid)
    {
        QList<QStringList> rows;
        for (const TextTableModel::Row &row : static_cast<TextTableModel *>(grid.model())->rows())
            rows.append(row.cells);
        return rows;
    }
    void select(int id)
    {
        for (int row = 0; row < main().rows->rowCount(); ++row) {
            if (main().rows->idAt(row) == id)
                main().grid->selectRow(row);
        }
    }
    Money valueOf(int id)
    {
        SqlQuery query = db->prepare(QStringLiteral("select wartosc from Wyciagi where idwyciagu= :id"));
        query.bind(QStringLiteral("id"), id).execute();
        EXPECT_TRUE(query.next());
        const Money value = query.money(0);
        query.finish();
        return value;
    }

    // Members are built in declaration order: imageUrl needs imagePath, and page needs user, both
    // declared above it.
    const QString imagePath = home.filePath(QStringLiteral("logo.png"));
    const QUrl imageUrl = QUrl::fromLocalFile(imagePath);
    const QString csvText = QStringLiteral("2025-04-07;\"250.00\";<Przelew> Żaneta Łuk");
    ScriptedUser user;
    StatementRegistersPage page{*db, QStringLiteral("kasjer"), user.interaction()};
    int march = 0, april = 0;
};

TEST_F(StatementRegistersPageTest, ShowsTheMainRegistersYearAndTheStatementsThatDoNotAddUp)
{
    EXPECT_EQ(page.tabs()->tabText(0), QStringLiteral("Wyciągi - konto podyplomowe"));
    // Only the main register's tab is visible.
    for (int tab = 0; tab < page.tabs()->count(); ++tab)
        EXPECT_EQ(page.tabs()->isTabVisible(tab), tab == 0) << tab;

    // Amounts use a comma and no-break spaces; the 2024 statement is absent.
    EXPECT_EQ(cells(*main().grid), (QList<QStringList>{{"05.03.2025", "1\u00a0000,00\u00a0zł", "sprawdzony", "12/2025", "Tak"},
                                                       {"07.04.2025", "250,00\u00a0zł", "", "0", "Nie"}}));
    // Only March is listed, with its 1000 zł against 900 zł of transfers.
    EXPECT_EQ(cells(*page.mismatchGrid()), (QList<QStringList>{{"05.03.2025", "1\u00a0000,00\u00a0zł", "900,00\u00a0zł"}}));

    // With no row selected, all three commands are disabled.
    for (QPushButton *command : {main().show, main().changeValue, main().remove})
        EXPECT_FALSE(command->isEnabled());
    select(april);
    for (QPushButton *command : {main().show, main().changeValue, main().remove})
        EXPECT_TRUE(command->isEnabled());

    // Changing the year clears the selection, so remove is off again.
    page.showYear(2024);
    EXPECT_EQ(main().rows->rowCount(), 1);
    EXPECT_FALSE(main().remove->isEnabled());
}

TEST_F(StatementRegistersPageTest, ChangeValueTakesTheAmountTypedEitherWay)
{
    struct Case
    {
        const char *typed;
        const char *stored; // null: unchanged, refused
        int mismatches;
    };
    // The cases run in order on the same statement: "900,00" stores 900, which now equals the
    // transfers and clears the mismatch; "1234.5" stores 1234.50 and brings it back; "dużo" is
    // refused, so the 1234.50 of the previous case stays.
    for (const Case &c : {Case{"900,00", "900", 0}, Case{"1234.5", "1234.50", 1}, Case{"dużo", nullptr, 1}}) {
        SCOPED_TRACE(c.typed);
        user.warnings.clear();
        // `before` is read in every pass, so a refused case is compared against what the previous
        // case left.
        const Money before = valueOf(march);
        user.fill = filling<QInputDialog>([&c](QInputDialog &prompt) {
            EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Wartość"));
            prompt.setTextValue(QString::fromUtf8(c.typed));
        });
        select(march);
        main().changeValue->click();

        const Money expected = c.stored ? *Money::parse(QString::fromLatin1(c.stored)) : before;
        EXPECT_EQ(valueOf(march), expected);
        EXPECT_EQ(user.warnings, c.stored ? QStringList{} : QStringList{QStringLiteral("Niepoprawna kwota.")});
        EXPECT_EQ(page.mismatchGrid()->model()->rowCount(), c.mismatches);
        EXPECT_TRUE(main().changeValue->isEnabled()) << "the row stays selected";
    }
}

TEST_F(StatementRegistersPageTest, RemoveTakesTheStatementOnlyAfterTheQuestion)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        user.answer = yes;
        user.questions.clear();
        select(april);
        main().remove->click();
        EXPECT_EQ(user.questions, QStringList{QStringLiteral("Czy na pewno chcesz usunąć ten wyciąg z rejestru?")});
        EXPECT_EQ(main().rows->rowCount(), yes ? 1 : 2);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from Wyciagi")).toInt(), yes ? 2 : 3);
    }
}

TEST_F(StatementRegistersPageTest, ShowDisplaysTheStoredTextAndLoadsNothingItNames)
{
    // Every field starts at the value that fails the checks, so a fill that never runs cannot
    // pass.
    struct Seen
    {
        QString text;
        bool imageLoaded = true;
        bool followsLinks = true;
    };
    Seen seen;
    user.fill = [&](QDialog &dialog) {
        auto *browser = dialog.findChild<QTextBrowser *>();
        // A fatal assertion here ends only the fill lambda, and the checks below then fail on the
        // defaults.
        ASSERT_NE(browser, nullptr);
        seen.text = browser->toPlainText();
        seen.imageLoaded = browser->document()->resource(QTextDocument::ImageResource, imageUrl).isValid();
        seen.followsLinks = browser->openExternalLinks() || browser->openLinks();
    };
    select(march);
    main().show->click();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Wyciąg nr 12 – Łódź"))) << seen.text.toStdString();
    EXPECT_FALSE(seen.text.contains(QStringLiteral("<p>")));
    EXPECT_FALSE(seen.imageLoaded);
    EXPECT_FALSE(seen.followsLinks);

    // The bank's CSV file is text, whatever it holds.
    select(april);
    // The CSV holds "<Przelew>", which HTML would take as a tag, so it must come back unchanged.
    main().show->click();
    EXPECT_EQ(seen.text, csvText);
}

TEST_F(StatementRegistersPageTest, TheShownStatementPrintsWithPageNumbers)
{
    const QString pdf = home.filePath(QStringLiteral("wyciag.pdf"));
    int dialogs = 0;
    UserInteraction printing = user.interaction();
    // The print dialog gets the PDF path and is accepted; any other dialog is the viewer, which
    // gets its "Drukuj" clicked and is then rejected.
    printing.run = [&](QDialog &dialog) {
        ++dialogs;
        if (auto *chooser = qobject_cast<QPrintDialog *>(&dialog)) {
            // The user picks printing to a file.
            chooser->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        }
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // Clicking "Drukuj" opens the print dialog inside this call, which is why exactly two
            // dialogs are counted.
            if (button->text() == QStringLiteral("Drukuj"))
                button->click();
        }
        return int(QDialog::Rejected);
    };
    // The interaction is fixed at construction, so printing needs a page of its own.
    StatementRegistersPage printingPage(*db, QStringLiteral("kasjer"), printing);
    printingPage.showYear(2025);
    // Row 0 of 2025 is the March statement, the one with the HTML text.
    printingPage.mainView().grid->selectRow(0);
    printingPage.mainView().show->click();

    EXPECT_EQ(dialogs, 2);
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Wyciąg nr 12 – Łódź"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Strona 1 z 1")));
}

} // namespace
