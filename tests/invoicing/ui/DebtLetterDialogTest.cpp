/*
 * Tests the two ways DebtLetterDialog hands out a debt letter: saving it as a PDF under a chosen
 * name, and mailing it through an SmtpStandIn server. The fixture writes the letter's PDF once.
 * dialog() then builds a fresh dialog whose file chooser returns chosenFile, and whose opened
 * paths and warnings are recorded in opened and messages. configureServer writes the mail settings
 * through SettingsStore without any password, so the password only ever comes from the dialog's
 * field.
 */
#include "../InvoicePrintFixture.h"

#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "invoicing/DebtLetterMailing.h"
#include "invoicing/ui/DebtLetterDialog.h"
#include "reports/render/ReportPdf.h"
#include "support/PdfText.h"
#include "support/SmtpStandIn.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString account = QStringLiteral("jan.kasjer@uczelnia.example");
const QString password = QStringLiteral("Moje-hasło7");

// The letter of a student without overdue charges, its PDF written, the
// user's part played by the members below.
class DebtLetterDialogTest : public InvoicePrintFixture
{
protected:
    DebtLetterDialogTest()
    {
        letter.studentName = QStringLiteral("Żaneta Wiśniewska");
        letter.email = QStringLiteral("zaneta@poczta.example");
        pdfPath = m_folder.filePath(QStringLiteral("document.pdf"));
        // The dialog receives this file's path; the mail test expects it attached under its own
        // name.
        ReportPdf::write(letter.layout(), pdfPath);
        interaction = UserInteraction::standard();
        // Warnings are kept as caption|text, so the tests can match both parts in one string.
        interaction.warn = [this](QWidget *, const QString &caption, const QString &text) {
            messages.append(caption + u'|' + text);
        };
    }

    std::unique_ptr<DebtLetterDialog> dialog()
    {
        // An empty chosenFile acts as a cancelled save dialog.
        DebtLetterDialog::Context context{*db, QStringLiteral("Jan Kasjer"), interaction,
                                          [this](QWidget *) { return chosenFile; },
                                          [this](const QString &path) { opened.append(path); }};
        return std::make_unique<DebtLetterDialog>(std::move(context), student, letter, pdfPath);
    }

    void configureServer(const SmtpStandIn &server)
    {
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("Poczta/Host"), QStringLiteral("localhost"));
        store->setValue(QStringLiteral("Poczta/Port"), QString::number(server.port()));
        store->setValue(QStringLiteral("Poczta/Account"), QStringLiteral("kwestura@uczelnia.example"));
        store->setValue(QStringLiteral("Poczta/CaFile"), server.certificateFile());
        // Nothing is stored until commit, and no Poczta/Password key is ever set.
        SettingsStore::commit(*store);
    }

    QTemporaryDir m_folder;
    DebtLetter letter;
    QString pdfPath;
    UserInteraction interaction;
    QString chosenFile;
    QStringList opened;
    QStringList messages;
};

} // namespace

TEST_F(DebtLetterDialogTest, SavedAsPdfUnderTheChosenNameWithItsExtension)
{
    auto window = dialog();
    // Printing is the choice a new dialog starts with.
    EXPECT_TRUE(window->printChoice()->isChecked());
    window->pdfChoice()->setChecked(true);

    chosenFile.clear();
    window->open();
    window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(window->isVisible()); // the save dialog was cancelled

    // The .txt extension is replaced, so the PDF is expected as zadluzenie.pdf.
    chosenFile = m_folder.filePath(QStringLiteral("zadluzenie.txt"));
    window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(pdfText(m_folder.filePath(QStringLiteral("zadluzenie.pdf"))).contains(QStringLiteral("Zadłużenie")));
}

TEST_F(DebtLetterDialogTest, MailPanelSendsAndRemembersItsOptionsButNotThePassword)
{
    SmtpStandIn server(account, password);
    configureServer(server);
    {
        auto window = dialog();
        EXPECT_TRUE(window->mailPanel()->isHidden());
        window->mailChoice()->setChecked(true);
        EXPECT_FALSE(window->mailPanel()->isHidden());
        window->subjectField()->setText(QStringLiteral("Zaległe opłaty"));
        window->bodyField()->setPlainText(QStringLiteral("Dzień dobry,\nprosimy o wpłatę."));
        window->senderField()->setText(account);
        // A wrong password comes first, so the failure path runs before the successful send.
        window->passwordField()->setText(QStringLiteral("złe"));
        window->showAttachmentButton()->click();
        EXPECT_EQ(opened, QStringList{pdfPath});

        window->sendButton()->click();
        // The failure reaches the user as a single warning, with the server's refusal text on its
        // second line.
        EXPECT_EQ(messages, QStringList{QStringLiteral("Wezwanie do zapłaty|Nie udało się wysłać maila\n"
                                                       "Serwer poczty odrzucił logowanie.")});
        EXPECT_TRUE(window->sentLabel()->isHidden());

        window->passwordField()->setText(password);
        window->sendButton()->click();
        EXPECT_FALSE(window->sentLabel()->isHidden());
        // After a successful send the attachment can no longer be shown.
        EXPECT_TRUE(window->showAttachmentButton()->isHidden());
        window->reject();
    }
    // The window is destroyed with its scope before the server and the options file are checked.
    ASSERT_EQ(server.received().size(), 1);
    // The attachment keeps the PDF's own file name.
    EXPECT_TRUE(server.received()[0].content.contains("filename=\"document.pdf\""));

    const QString optionsFile = DebtLetterMailing::Options::file();
    QFile file(optionsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved options must not contain the password's UTF-8 bytes.
    EXPECT_FALSE(file.readAll().contains(password.toUtf8()));

    // The next letter of this run: the options from the file, the password from memory.
    auto next = dialog();
    EXPECT_EQ(next->subjectField()->text(), QStringLiteral("Zaległe opłaty"));
    EXPECT_EQ(next->bodyField()->toPlainText(), QStringLiteral("Dzień dobry,\nprosimy o wpłatę."));
    EXPECT_EQ(next->senderField()->text(), account);
    EXPECT_EQ(next->passwordField()->text(), password);
}
