/*
 * Drives the account page header through its widgets to check the payout account numbers it
 * generates, regenerates and lets the user edit. The constructor commits bank prefix settings
 * before any page is opened. Each test then opens the page on the first student, acts through
 * combo boxes and buttons, and compares the stored studenci column with the header text.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/AccountHeaderPanel.h"
#include "accounts/ui/ElidedLabel.h"
#include "banking/ui/PayoutAccountDialog.h"
#include "core/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// Kowalski (album 100) is shown first and has no account number yet.
class AccountNumbersOnPageTest : public AccountPageTest
{
protected:
    AccountNumbersOnPageTest()
    {
        // Committed in the constructor so the page reads these values when open() builds the first
        // number.
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("KontaBankowe/Prefiks1"), QStringLiteral("109010147771"));
        store->setValue(QStringLiteral("KontaBankowe/Prefiks2"), QStringLiteral("102055587772"));
        store->setValue(QStringLiteral("KontaBankowe/WycofanyNumerRozliczeniowy"), QStringLiteral("10205558"));
        SettingsStore::commit(*store);
    }

    // The label's fullText is compared, not the text the ElidedLabel shows.
    QString shownNumber() const { return page->header()->kontoWplaty()->fullText(); }

    static constexpr const char *kind1Number = "PL41 1090 1014 7771 0000 0000 0100";
    static constexpr const char *kind2Number = "PL72 1020 5558 7772 0000 0000 0100";
};

TEST_F(AccountNumbersOnPageTest, AStudentShownWithoutANumberGetsOneAndAnotherKindGivesAnotherAtOnce)
{
    open({});
    EXPECT_EQ(column("konto", first).toString(), QString::fromLatin1(kind1Number));
    EXPECT_EQ(shownNumber(), QString::fromLatin1(kind1Number));

    QComboBox *kind = page->header()->accountKind();
    // setCurrentIndex alone does not emit activated, so the test emits it to stand for the user's
    // choice.
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_EQ(column("konto", first).toString(), QString::fromLatin1(kind2Number));
    EXPECT_EQ(shownNumber(), QString::fromLatin1(kind2Number));
    EXPECT_EQ(kind->currentIndex(), 2);

    // For index 6 the stored konto is expected to be cleared and the header to show <Brak>
    // followed by the kind's name.
    kind->setCurrentIndex(6);
    emit kind->activated(6);
    EXPECT_EQ(column("konto", first).toString(), QString());
    EXPECT_TRUE(shownNumber().startsWith(QStringLiteral("<Brak> – Rodzaj konta „Konto Uzbekistan USD”")))
        << shownNumber().toStdString();
}

TEST_F(AccountNumbersOnPageTest, GenerujNoweGivesTheNextKeyDigitAndSaysWhenNoneIsLeft)
{
    open({});
    MessageBoxCatcher boxes;
    // The first click sets kadd to 1 with no message box and leaves the shown number unchanged.
    page->header()->newAccountNumberButton()->click();
    EXPECT_EQ(column("kadd", first).toInt(), 1);
    EXPECT_EQ(shownNumber(), QString::fromLatin1(kind1Number));
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // second and eight new students with album 100 take kadd 1 through 9, so the next click must
    // show the range message and leave kadd at 1.
    db->execute(QStringLiteral("update studenci set kadd = 1 where ID = :i"), {{QStringLiteral("i"), second}});
    for (int digit = 2; digit <= 9; ++digit) {
        db->execute(QStringLiteral("insert into studenci (Imie, Nazwisko, NumerAlbumu, status, kadd) "
                                   "values ('Ewa', 'Lis', '100', 0, :k)"),
                    {{QStringLiteral("k"), digit}});
    }
    page->header()->newAccountNumberButton()->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.first().text.contains(QStringLiteral("od 1 do 9"))) << boxes.boxes.first().text.toStdString();
    EXPECT_EQ(column("kadd", first).toInt(), 1);
}

TEST_F(AccountNumbersOnPageTest, ZmienKontoWarnsAboutAWrongNumberAndStoresItInBlocks)
{
    open({});
    const struct
    {
        const char *typed;
        const char *verdict;
        bool accepted;
        const char *stored;
    } cases[] = {
        {"61109010140000071219812875", "Numer konta NIE JEST poprawny", true, "61 1090 1014 0000 0712 1981 2875"},
        {"61109010140000071219812874", "Numer konta poprawny", false, "61 1090 1014 0000 0712 1981 2875"},
        {"61109010140000071219812874", "Numer konta poprawny", true, "61 1090 1014 0000 0712 1981 2874"},
        {"", "", true, ""},
    };
    // Cases run in order on the same student: an accepted number is stored even when marked wrong,
    // a rejected dialog keeps the previous number, and an accepted empty entry clears it so the
    // header shows <Brak>.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString verdict;
        UserInteraction interaction = UserInteraction::standard();
        // Stands in for the dialog: it types the case's number, records the verdict label and then
        // accepts or rejects.
        interaction.run = [&](QDialog &dialog) {
            auto &payout = dynamic_cast<PayoutAccountDialog &>(dialog);
            payout.numberField()->setText(QString::fromLatin1(c.typed));
            verdict = payout.verdictLabel()->text();
            return c.accepted ? QDialog::Accepted : QDialog::Rejected;
        };
        page->setInteraction(interaction);

        page->header()->changePayoutAccountButton()->click();

        EXPECT_EQ(verdict, QString::fromLatin1(c.verdict));
        EXPECT_EQ(column("KontoBankowe", first).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(page->header()->kontoWyplaty()->fullText(),
                  *c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("<Brak>"));
    }
}

} // namespace
