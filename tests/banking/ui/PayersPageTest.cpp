/*
 * Tests PayersPage's PayerList against the database. The constructor gives the page the scripted
 * user's interaction and shows it. Each test clicks the list's buttons or types in its search
 * field, with the "Płatnik" dialog answered through `user.fill`, then compares the grid rows, the
 * current payer and Payers(*db). A dialog left without a fill is counted but adds nothing.
 */
#include "PayerWindowsFixture.h"

#include "banking/ui/PayersPage.h"

#include <QHeaderView>
#include <QLabel>

namespace {

class PayersPageTest : public PayerWindowsFixture
{
protected:
    PayersPageTest()
    {
        // The interaction is set before show() so that every command the page offers already has a
        // user to ask.
        page.setInteraction(user.interaction());
        page.show();
    }

    PayerList &list() { return *page.list(); }

    // Base classes are built before members, so `*db` is ready when the page is built.
    PayersPage page{*db};
};

TEST_F(PayersPageTest, ShowsEveryPayerInItsColumnsAndReadsThemAgainWhenShownAgain)
{
    QStringList headers;
    // The column order is Nazwa, Adres, Kod, Miasto, NIP; the NIP column comes last even though
    // Payer keeps it third.
    for (int column = 0; column < 5; ++column)
        headers.append(list().grid()->model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headers, (QStringList{"Nazwa", "Adres", "Kod", "Miasto", "NIP"}));
    Payers(*db).update({ids[0], QStringLiteral("Alfa S.A."), QStringLiteral("ul. Długa 5"),
                        QStringLiteral("525-000-11-22"), QStringLiteral("00-950"), QStringLiteral("Warszawa")});
    Payers(*db).add({0, QStringLiteral("Gamma"), {}, {}, {}, {}});

    // Hiding and showing the page again rereads the table, which picks up Alfa's new NIP and the
    // added "Gamma".
    page.hide();
    page.show();
    EXPECT_EQ(names(list()).size(), 5);
    QStringList first;
    for (int column = 0; column < 5; ++column)
        first.append(list().grid()->model()->index(0, column).data().toString());
    EXPECT_EQ(first, (QStringList{"Alfa S.A.", "ul. Długa 5", "00-950", "Warszawa", "525-000-11-22"}));
}

TEST_F(PayersPageTest, AddAppendsThePayerAsTypedAndMakesItCurrentOrNothingOnCancel)
{
    // No fill is set yet, so the dialog opens once and the list keeps its four payers.
    list().addButton()->click();
    EXPECT_EQ(user.dialogs, 1);
    EXPECT_EQ(names(list()).size(), 4);

    user.fill = filling<PayerDialog>([](PayerDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Płatnik"));
        EXPECT_TRUE(dialog.nameField()->text().isEmpty());
        dialog.nameField()->setText(QStringLiteral("Gamma Śląsk"));
        dialog.addressField()->setText(QStringLiteral("ul. Mariacka 1"));
        dialog.taxNumberField()->setText(QStringLiteral("634-000-00-00"));
        dialog.postalCodeField()->setText(QStringLiteral("40-001"));
        dialog.cityField()->setText(QStringLiteral("Katowice"));
    });
    list().addButton()->click();
    const std::optional<Payer> added = list().currentPayer();
    ASSERT_TRUE(added);
    // The new payer is both the current one and the fifth row in the table.
    EXPECT_EQ(*added, Payers(*db).all().value(4));
    EXPECT_EQ(*added, (Payer{added->idplatnika, QStringLiteral("Gamma Śląsk"), QStringLiteral("ul. Mariacka 1"),
                             QStringLiteral("634-000-00-00"), QStringLiteral("40-001"), QStringLiteral("Katowice")}));
}

TEST_F(PayersPageTest, ChangeOpensTheCurrentPayerAndSavesWhatIsTyped)
{
    // select() returns whether the id was found among the listed payers.
    ASSERT_TRUE(list().select(ids[2]));
    user.fill = filling<PayerDialog>([](PayerDialog &dialog) {
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Beta sp. j."));
        EXPECT_EQ(dialog.cityField()->text(), QStringLiteral("Warszawa"));
        dialog.nameField()->setText(QStringLiteral("Beta Bis sp. j."));
    });
    list().changeButton()->click();

    // The changed payer keeps its row, the third.
    EXPECT_EQ(names(list()), (QStringList{"Alfa S.A.", "Żabka Polska Sp. z o.o.", "Beta Bis sp. j.", "alfred Kowalski"}));
    EXPECT_EQ(current(list()), QStringLiteral("Beta Bis sp. j."));
    EXPECT_EQ(Payers(*db).all().value(2).nazwa, QStringLiteral("Beta Bis sp. j."));
}

TEST_F(PayersPageTest, RemoveDeletesAtOnceUnlessPaymentsUseThePayer)
{
    // The payment uses ids[1] only as a recipient (`idodbiorcy`), and that alone blocks removal;
    // the warning gives the number of documents.
    insert(QStringLiteral("wplaty"), {{"idplatnika", 0}, {"idodbiorcy", ids[1]}});
    ASSERT_TRUE(list().select(ids[1]));
    list().removeButton()->click();
    EXPECT_EQ(user.warnings, QStringList{QStringLiteral("Nie można usunąć płatnika: używa go 1 dokument.")});
    EXPECT_EQ(names(list()).size(), 4);

    ASSERT_TRUE(list().select(ids[2]));
    // An unused payer goes without any question. The row after it ("alfred Kowalski") becomes
    // current.
    list().removeButton()->click();
    EXPECT_EQ(names(list()), (QStringList{"Alfa S.A.", "Żabka Polska Sp. z o.o.", "alfred Kowalski"}));
    EXPECT_EQ(current(list()), QStringLiteral("alfred Kowalski"));
    EXPECT_EQ(Payers(*db).all().size(), 3);
    EXPECT_TRUE(user.questions.isEmpty());
}

TEST_F(PayersPageTest, ChangeAndRemoveNeedAPayerListed)
{
    // The rows are deleted behind the page's back, so reload() is needed before the list shows the
    // single remaining payer.
    db->execute(QStringLiteral("delete from platnicy where idplatnika <> :i"), {{"i", ids[0]}});
    list().reload();
    EXPECT_TRUE(list().changeButton()->isEnabled());
    // Removing the last payer leaves no current payer, so change and remove switch off while add
    // stays on.
    list().removeButton()->click();
    EXPECT_FALSE(list().changeButton()->isEnabled());
    EXPECT_FALSE(list().removeButton()->isEnabled());
    EXPECT_TRUE(list().addButton()->isEnabled());
    EXPECT_EQ(list().currentPayer(), std::nullopt);
}

// Every name begins with "", so empty text selects the first row; "Polska" appears only inside a
// name, so the current payer does not move.
TEST_F(PayersPageTest, SearchMakesTheFirstPayerWhoseNameBeginsWithTheTextCurrent)
{
    const struct
    {
        const char *typed;
        const char *current;
    } cases[] = {
        {"ALF", "Alfa S.A."},
        {"alfr", "alfred Kowalski"},
        {"ża", "Żabka Polska Sp. z o.o."},
        {"b", "Beta sp. j."},
        {"Polska", "alfred Kowalski"}, // no name begins with it: the current payer stays
        {"", "Alfa S.A."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the last payer, so a match is seen only if the current payer
        // actually changes.
        list().select(ids.last());
        list().searchField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(current(list()), QString::fromUtf8(c.current));
    }
}

} // namespace
