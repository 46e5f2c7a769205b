/*
 * Tests InvoiceTitleCommand, which opens a TfrmTytulNaFakturze dialog for one charge and stores
 * the invoice title typed into it. The fixture adds two charges, keeps the first one's id and
 * reads its stored title back. interaction.run plays the user inside the shown dialog, and
 * warnings collects any warning text.
 */
#include "charging/ChargingFixture.h"

#include "invoicing/ui/InvoiceTitleCommand.h"
#include "invoicing/ui/TfrmTytulNaFakturze.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class InvoiceTitleCommandTest : public ChargingFixture
{
protected:
    InvoiceTitleCommandTest()
    {
        charge = int(insert(QStringLiteral("obciazenia"), {{"ZaCo", QStringLiteral("Czesne - rata z 10 2025")},
                                                           {"TytulFaktura", QStringLiteral("Usługa edukacyjna")}}));
        // This second charge's title must appear among the values the dialog offers.
        insert(QStringLiteral("obciazenia"), {{"ZaCo", QStringLiteral("Wpisowe")},
                                              {"TytulFaktura", QStringLiteral("Opłata wpisowa")}});
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
    }

    QString storedTitle()
    {
        return scalar(QStringLiteral("select TytulFaktura from obciazenia where IDObciazenia = :id"), {{"id", charge}})
            .toString();
    }

    int charge = 0;
    UserInteraction interaction = UserInteraction::standard();
    QStringList warnings;
};

TEST_F(InvoiceTitleCommandTest, TheDialogShowsTheChargeAndOkStoresTheNewValue)
{
    const struct
    {
        const char *typed;
        bool ok;
        bool stored;
        QString title;
    } cases[] = {
        {"Usługa szkoleniowa", true, true, "Usługa szkoleniowa"},
        {"Inna usługa", false, false, "Usługa szkoleniowa"},
        {"", true, true, ""},
    };
    // The cases run on one charge in order, so each starts from the title the previous case left;
    // the cancelled case still sees the first case's value.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = storedTitle();
        interaction.run = [&](QDialog &shown) {
            // A reference dynamic_cast throws std::bad_cast if any other kind of dialog is shown.
            auto &dialog = dynamic_cast<TfrmTytulNaFakturze &>(shown);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tytuł na fakturze"));
            EXPECT_EQ(dialog.originalField()->text(), QStringLiteral("Czesne - rata z 10 2025"));
            EXPECT_TRUE(dialog.originalField()->isReadOnly());
            // The field opens with the title currently stored.
            EXPECT_EQ(dialog.newValueField()->currentText(), before);
            QStringList offered;
            for (int i = 0; i < dialog.newValueField()->count(); ++i)
                offered.append(dialog.newValueField()->itemText(i));
            EXPECT_TRUE(offered.contains(QStringLiteral("Opłata wpisowa")));
            dialog.newValueField()->setEditText(QString::fromUtf8(c.typed));
            (c.ok ? dialog.okButton() : dialog.cancelButton())->click();
            return dialog.result();
        };

        // run returns true only when the dialog was accepted and the value stored; an empty text
        // is stored as well and reads back empty.
        EXPECT_EQ(InvoiceTitleCommand::run(*db, charge, interaction, nullptr), c.stored);
        EXPECT_EQ(storedTitle(), c.title);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

TEST_F(InvoiceTitleCommandTest, AChargeThatIsGoneIsReportedAndNothingOpens)
{
    bool opened = false;
    interaction.run = [&opened](QDialog &) {
        opened = true;
        return int(QDialog::Accepted);
    };
    // No charge has this id, so the command must warn and return false before opening anything.
    EXPECT_FALSE(InvoiceTitleCommand::run(*db, charge + 100, interaction, nullptr));
    EXPECT_FALSE(opened);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Obciążenie nie istnieje.")});
}

} // namespace
