/*
 * Lets the user print the debt letter, save it as a PDF or mail the PDF already written, choosing
 * with three radio buttons. OK goes through confirm, which prints or saves according to the choice
 * and closes the dialog only if that step finished. With the mail choice, OK closes the dialog
 * directly. Mailing happens separately through "Wyślij" in a panel that is visible only while the
 * mail choice is checked. The mail options are loaded in the constructor and saved in done, which
 * every close passes through. The password is kept in a function-local static shared by every
 * dialog during the run.
 */
#include "invoicing/ui/DebtLetterDialog.h"

#include "invoicing/MailSettings.h"
#include "invoicing/OfficePdfConverter.h"
#include "reports/ReportError.h"
#include "reports/render/ReportPdf.h"
#include "ui/ReportPrinting.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString caption = QStringLiteral("Wezwanie do zapłaty");

// Typed once, kept until the program ends.
QString &typedPassword()
{
    // A local static: one string for the whole process, created on the first call, so a later
    // dialog starts with the last password typed.
    static QString password;
    return password;
}

} // namespace

DebtLetterDialog::DebtLetterDialog(Context context, int studentId, DebtLetter letter, QString pdfPath,
                                   QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_studentId(studentId)
    , m_letter(std::move(letter))
    , m_pdfPath(std::move(pdfPath))
    , m_print(new QRadioButton(QStringLiteral("Wydrukuj"), this))
    , m_pdf(new QRadioButton(QStringLiteral("Zapisz do PDF"), this))
    , m_mail(new QRadioButton(QStringLiteral("Wyślij mailem"), this))
    , m_panel(new QWidget(this))
    , m_subject(new QLineEdit(m_panel))
    , m_body(new QPlainTextEdit(m_panel))
    , m_sender(new QLineEdit(m_panel))
    , m_password(new QLineEdit(m_panel))
    , m_showAttachment(new QPushButton(QStringLiteral("Pokaż załącznik"), m_panel))
    , m_send(new QPushButton(QStringLiteral("Wyślij"), m_panel))
    , m_sent(new QLabel(QStringLiteral("Wiadomość wysłana"), m_panel))
{
    setWindowTitle(caption);
    m_print->setChecked(true);

    // The options are loaded once per dialog; the user's edits are saved only in done.
    const DebtLetterMailing::Options saved = DebtLetterMailing::Options::load(DebtLetterMailing::Options::file());
    m_subject->setText(saved.subject);
    m_body->setPlainText(saved.body);
    m_sender->setText(saved.sender);
    m_password->setEchoMode(QLineEdit::Password);
    // Filled from the kept password, so a second letter in the same run needs no retyping.
    m_password->setText(typedPassword());
    m_body->setMinimumSize(420, 140);
    // The confirmation label stays hidden until a send succeeds.
    m_sent->setVisible(false);
    QFont bold = m_sent->font();
    bold.setBold(true);
    m_sent->setFont(bold);

    auto *to = new QLabel(m_letter.email, m_panel);
    to->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Do"), to);
    form->addRow(QStringLiteral("Temat"), m_subject);
    form->addRow(QStringLiteral("Treść"), m_body);
    form->addRow(QStringLiteral("Adres e-mail"), m_sender);
    form->addRow(QStringLiteral("Hasło"), m_password);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_showAttachment);
    commands->addStretch(1);
    commands->addWidget(m_sent);
    commands->addWidget(m_send);
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 6, 0, 0);
    panelLayout->addLayout(form);
    panelLayout->addLayout(commands);
    // Hidden at start because print is the checked choice; the toggled connection below shows the
    // panel when mail is chosen.
    m_panel->setVisible(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // accepted goes to confirm rather than accept, so the dialog can stay open when printing fails
    // or the file choice is cancelled.
    connect(buttons, &QDialogButtonBox::accepted, this, &DebtLetterDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_print);
    choices->addWidget(m_pdf);
    choices->addWidget(m_mail);
    choices->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_panel, 1);
    layout->addWidget(buttons);
    // A fixed-size constraint makes the dialog shrink and grow as the mail panel is hidden and
    // shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // toggled carries the checked state, so the panel is visible exactly while the mail choice is
    // checked.
    connect(m_mail, &QRadioButton::toggled, m_panel, &QWidget::setVisible);
    connect(m_showAttachment, &QPushButton::clicked, this, [this] { m_context.openFile(m_pdfPath); });
    connect(m_send, &QPushButton::clicked, this, &DebtLetterDialog::send);
}

DebtLetterMailing::Options DebtLetterDialog::options() const
{
    // The sender address is trimmed; the subject and body are kept exactly as typed.
    return {m_subject->text(), m_body->toPlainText(), m_sender->text().trimmed()};
}

void DebtLetterDialog::send()
{
    // The password is kept before anything can fail, so it is remembered even after a failed send.
    typedPassword() = m_password->text();
    QFile file(m_pdfPath);
    // The attachment is the PDF written before the dialog opened. If the file cannot be read, the
    // send stops and a warning shows the path and the reason.
    if (!file.open(QIODevice::ReadOnly)) {
        m_context.interaction.warn(this, caption,
                                   QStringLiteral("Nie udało się wysłać maila\nNie można odczytać pliku %1: %2")
                                       .arg(m_pdfPath, file.errorString()));
        return;
    }
    DebtLetterMailing mailing(m_context.database, m_context.userName, MailSettings::read());
    // While the mailing waits, events other than user input are processed, so the window repaints
    // but no click reaches it.
    mailing.setWhileWaiting([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // The dialog is disabled during the send; both outcomes below enable it again.
    setEnabled(false);
    try {
        mailing.send(m_studentId, m_letter.email, options(), m_password->text(), file.readAll());
        setEnabled(true);
        // After a success, the attachment button gives way to the "Wiadomość wysłana" label, and
        // the dialog stays open.
        m_showAttachment->setVisible(false);
        m_sent->setVisible(true);
    } catch (const std::exception &failure) {
        setEnabled(true);
        m_context.interaction.warn(this, caption,
                                   QStringLiteral("Nie udało się wysłać maila\n") +
                                       QString::fromStdString(failure.what()));
    }
}

void DebtLetterDialog::confirm()
{
    try {
        // With the mail choice checked, neither branch runs and OK simply closes the dialog.
        if (m_print->isChecked()) {
            ReportPrinting::print(m_letter.layout(), this, m_context.interaction);
        } else if (m_pdf->isChecked()) {
            const QString chosen = m_context.chooseFile(this);
            // An empty name means the save dialog was cancelled: nothing is written and the dialog
            // stays open.
            if (chosen.isEmpty())
                return;
            // The letter is rendered again from m_letter rather than copied from the temporary
            // PDF.
            ReportPdf::write(m_letter.layout(), OfficePdfConverter::pdfPathOf(chosen));
        }
    } catch (const ReportError &failure) {
        // A ReportError is shown and keeps the dialog open; accept is reached only after the
        // chosen action finished.
        m_context.interaction.warn(this, caption, failure.text());
        return;
    }
    accept();
}

void DebtLetterDialog::done(int result)
{
    // Every close passes through done, whether by OK, Cancel or the window's close button, so the
    // mail options are saved even when the dialog is cancelled.
    options().save(DebtLetterMailing::Options::file());
    QDialog::done(result);
}
