/*
 * Tests the copy dialog's chain of choices: plan, then mode (tryb), then field (kierunek), then a
 * ticked list of specialisations. The fixture builds and shows the dialog over the catalogue
 * objects that CatalogueFixture prepares, so each test starts from the state the dialog reaches
 * once shown. Helpers read combo and list contents as plain strings and pick a combo entry by its
 * text. The tests check three things: "Wybierz" heads every combo, each choice refills only the
 * next level, and going back to an earlier level clears everything below it.
 */
#include "catalogue/CatalogueFixture.h"

#include "catalogue/ui/TfrmKopiowanie.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Collects the combo texts in index order, so one QStringList comparison checks both the contents
// and their order.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items.append(list->itemText(index));
    return items;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

// If the text is missing, the fatal assertion returns from this helper only. The calling test
// carries on but is already marked failed, and the message names the text that was sought.
void choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

class TfrmKopiowanieTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // The base SetUp runs first, so the fixture state behind obiekty is ready before the
        // dialog reads it.
        dialog = std::make_unique<TfrmKopiowanie>(*obiekty);
        dialog->show();
    }

    std::unique_ptr<TfrmKopiowanie> dialog;
};

TEST_F(TfrmKopiowanieTest, OnShowOffersTheVisiblePlansBehindWybierz)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kopiowanie obciążeń"));
    // The expected list is "Wybierz" followed by the plans the dialog offers, in its own order.
    EXPECT_EQ(itemsOf(dialog->planList()),
              (QStringList{QStringLiteral("Wybierz"), QStringLiteral("2024/2025Rzeszów-MBA"),
                           QStringLiteral("archiwum X-OLD"), QStringLiteral("P|2023/2024Rzeszów-ZAR Rzeszów-1")}));
    EXPECT_EQ(dialog->plan(), QStringLiteral("Wybierz"));
    EXPECT_EQ(itemsOf(dialog->trybList()), QStringList{QStringLiteral("Wybierz")});
    EXPECT_EQ(itemsOf(dialog->kierunekList()), QStringList{QStringLiteral("Wybierz")});
    EXPECT_EQ(dialog->specjalnosciList()->count(), 0);
}

TEST_F(TfrmKopiowanieTest, EachChoiceRefillsTheNextLevelAndTheTickedSpecialisationsAreItsChoice)
{
    choose(dialog->planList(), QStringLiteral("2024/2025Rzeszów-MBA"));
    EXPECT_EQ(itemsOf(dialog->trybList()), (QStringList{QStringLiteral("Wybierz"), QStringLiteral("Niestacjonarny"),
                                                        QStringLiteral("Stacjonarny")}));
    EXPECT_EQ(dialog->tryb(), QStringLiteral("Wybierz"));

    choose(dialog->trybList(), QStringLiteral("Niestacjonarny"));
    EXPECT_EQ(itemsOf(dialog->kierunekList()),
              (QStringList{QStringLiteral("Wybierz"), QStringLiteral("Finanse"), QStringLiteral("Zarządzanie")}));
    EXPECT_EQ(dialog->specjalnosciList()->count(), 0);

    choose(dialog->kierunekList(), QStringLiteral("Zarządzanie"));
    // Unlike the combos, this list has no "Wybierz" row, and the specialisations the catalogue
    // hides are left out.
    EXPECT_EQ(itemsOf(dialog->specjalnosciList()), (QStringList{QStringLiteral("HR"), QStringLiteral("Rachunkowość")}))
        << "hidden specialisations are no target";
    EXPECT_TRUE(dialog->specjalnosci().isEmpty());
    // Only items whose check state is Checked make up specjalnosci(). Ticking row 1 therefore
    // yields just "Rachunkowość".
    dialog->specjalnosciList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog->specjalnosci(), QStringList{QStringLiteral("Rachunkowość")});
    EXPECT_EQ(dialog->kierunek(), QStringLiteral("Zarządzanie"));
    EXPECT_EQ(dialog->tryb(), QStringLiteral("Niestacjonarny"));
    EXPECT_EQ(dialog->plan(), QStringLiteral("2024/2025Rzeszów-MBA"));

    // Choosing "Wybierz" at the field level empties the specialisation list instead of keeping the
    // previous field's items.
    choose(dialog->kierunekList(), QStringLiteral("Wybierz"));
    EXPECT_EQ(dialog->specjalnosciList()->count(), 0);

    choose(dialog->kierunekList(), QStringLiteral("Zarządzanie"));
    dialog->specjalnosciList()->item(0)->setCheckState(Qt::Checked);
    // Changing the plan resets the mode and the field and rebuilds the lists below them. This also
    // drops the tick on "HR" made just before.
    choose(dialog->planList(), QStringLiteral("archiwum X-OLD"));
    EXPECT_EQ(dialog->tryb(), QStringLiteral("Wybierz"));
    EXPECT_EQ(itemsOf(dialog->kierunekList()), QStringList{QStringLiteral("Wybierz")});
    EXPECT_TRUE(dialog->specjalnosci().isEmpty());
}

} // namespace
