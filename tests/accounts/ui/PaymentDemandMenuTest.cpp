/*
 * Checks that the four payment-demand actions of the account header sit, in order, on the
 * "Płatności" button's menu, and that one of them stops at the missing template. The interaction's
 * warn is replaced so that it collects "caption: text". The file chooser only counts its calls and
 * returns an empty path.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/AccountHeaderPanel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The payment-demand commands of the "Płatności" drop-down, for the current
// student; with no templates installed each one stops at the missing template.
TEST_F(AccountPageTest, PaymentDemandCommandsStandOnThePaymentsDropDown)
{
    open({QStringLiteral("Modyfikacja")});
    QStringList messages;
    UserInteraction interaction = UserInteraction::standard();
    interaction.warn = [&messages](QWidget *, const QString &caption, const QString &text) {
        messages.append(caption + QStringLiteral(": ") + text);
    };
    page->setInteraction(interaction);
    int chooserCalls = 0;
    page->setDemandFileChooser([&chooserCalls](QWidget *, const QString &) {
        ++chooserCalls;
        return QString();
    });

    QStringList captions;
    for (const QAction *action : page->header()->demandActions()) {
        // Each demand action must also be an entry of the button's drop-down menu.
        EXPECT_TRUE(page->header()->paymentsButton()->menu()->actions().contains(action));
        captions.append(action->text());
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Generuj wezwanie do zapłaty..."),
                                     QStringLiteral("Generuj wezwanie do zapłaty bez dopisku ..."),
                                     QStringLiteral("Generuj ostateczne wezwanie do zapłaty..."),
                                     QStringLiteral("Generuj ostateczne wezwanie do zapłaty bez dopisku...")}));

    // The third action, the final demand with its note, warns before asking for any file and
    // writes no WezwaniaStudenci row.
    page->header()->demandActions()[2]->trigger();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Wezwanie: Nie znaleziono dokumentu MS Word do wydruku.")});
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from WezwaniaStudenci")).toInt(), 0);
}

} // namespace
