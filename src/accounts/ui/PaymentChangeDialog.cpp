/*
 * Builds the payment-change dialog as two groups, the payment and its document, with every field
 * filled from the given PaymentEntry::Change. change() starts from a copy of that original and
 * overwrites each shown field from the widgets, so members the dialog does not show keep their
 * stored values. The issue and payout dates are optional: a check box before each decides whether
 * it is kept or returned as an invalid QDate. accept refuses to close while the amount text does
 * not parse through typedAmount, warning through the dialog's UserInteraction.
 */
#include "accounts/ui/PaymentChangeDialog.h"

#include "accounts/ChargeDetails.h"
#include "accounts/ui/CommandErrors.h"
#include "ui/TypedAmount.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Any kind other than Note and Credit, Invoice included, is headed "FAKTURA".
QString headingOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Note:
        return QStringLiteral("NOTA ODSETKOWA");
    case DocumentKind::Credit:
        return QStringLiteral("NOTA UZNANIOWA");
    default:
        return QStringLiteral("FAKTURA");
    }
}

QDateEdit *dateField(const QDate &day, QWidget *parent)
{
    // An invalid date, such as an unset issue date, shows today instead so the field never starts
    // blank; whether it counts is decided by the box from optionalDate.
    auto *field = new QDateEdit(day.isValid() ? day : QDate::currentDate(), parent);
    field->setCalendarPopup(true);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return field;
}

// A date that may be left unset: a box before the field.
QHBoxLayout *optionalDate(QCheckBox *box, QDateEdit *field, const QDate &day)
{
    // The box starts checked only for a valid date and the field is enabled to match; toggling the
    // box then enables or disables the field.
    box->setChecked(day.isValid());
    field->setEnabled(day.isValid());
    QObject::connect(box, &QCheckBox::toggled, field, &QDateEdit::setEnabled);
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(field);
    row->addStretch(1);
    return row;
}

} // namespace

PaymentChangeDialog::PaymentChangeDialog(Database &database, const PaymentEntry::Change &payment, DocumentKind kind,
                                         QWidget *parent)
    : QDialog(parent)
    , m_original(payment)
    , m_heading(new QLabel(headingOf(kind), this))
    , m_amount(new QLineEdit(payment.amount.toPolishString(), this))
    , m_title(new QLineEdit(payment.title, this))
    , m_paymentDate(dateField(payment.paymentDate, this))
    , m_hasIssueDate(new QCheckBox(this))
    , m_issueDate(dateField(payment.issueDate, this))
    , m_term(new QCheckBox(QStringLiteral("Faktura z terminem płatności"), this))
    , m_days(new QSpinBox(this))
    , m_method(new QComboBox(this))
    , m_tranche(new QComboBox(this))
    , m_number(new QLineEdit(QString::number(payment.number), this))
    , m_documentDate(dateField(payment.documentDate, this))
    , m_bankAccount(new QLineEdit(payment.bankAccount, this))
    , m_basis(new QLineEdit(payment.basis, this))
    , m_hasPayoutDate(new QCheckBox(this))
    , m_payoutDate(dateField(payment.payoutDate, this))
    , m_form(new QLineEdit(payment.form, this))
    , m_remarks(new QPlainTextEdit(payment.remarks, this))
{
    setWindowTitle(QStringLiteral("Modyfikacja płatnosci"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    m_heading->setFont(headingFont);
    m_amount->setAlignment(Qt::AlignRight);
    m_title->setMaxLength(250);
    m_title->setMinimumWidth(380);
    // The validator holds the number within 0 to 999999 while typing; change() reads it with
    // toInt, which gives 0 for empty text.
    m_number->setValidator(new QIntValidator(0, 999999, m_number));
    m_number->setAlignment(Qt::AlignRight);
    m_days->setRange(0, 365);
    m_days->setSuffix(QStringLiteral(" dni"));
    m_days->setValue(payment.termDays);
    m_term->setChecked(payment.withTerm);
    // Enabled to match the term box; the connection below keeps them in step afterwards.
    m_days->setEnabled(payment.withTerm);
    connect(m_term, &QCheckBox::toggled, m_days, &QSpinBox::setEnabled);
    m_method->addItems({QStringLiteral("Przelew"), QStringLiteral("Gotówka"), QStringLiteral("Kompensata")});
    // A stored method that is not among the three items leaves the first, Przelew, selected.
    m_method->setCurrentText(payment.method);
    try {
        // Each tranche keeps its id as item data, which change() returns; on failure a single item
        // with the error text still carries the stored tranche id.
        for (const ChargeDetails::Tranche &tranche : ChargeDetails::trancheChoices(database, payment.trancheId))
            m_tranche->addItem(tranche.name, tranche.id);
    } catch (const std::exception &error) {
        m_tranche->addItem(CommandErrors::textOf(error), payment.trancheId);
    }
    // findData gives -1 when the stored id is not among the choices, and max then selects the
    // first item, whose id change() will return.
    m_tranche->setCurrentIndex(std::max(0, m_tranche->findData(payment.trancheId)));
    // Three lines of text plus 12 pixels for the frame and margins.
    m_remarks->setFixedHeight(m_remarks->fontMetrics().lineSpacing() * 3 + 12);

    auto *term = new QHBoxLayout;
    term->addWidget(m_term);
    term->addWidget(m_days);
    term->addStretch(1);
    auto *paymentGroup = new QGroupBox(QStringLiteral("Płatność"), this);
    auto *paymentFields = new QFormLayout(paymentGroup);
    paymentFields->addRow(QStringLiteral("Kwota:"), m_amount);
    paymentFields->addRow(QStringLiteral("Tytułem:"), m_title);
    paymentFields->addRow(QStringLiteral("Data zapłaty:"), m_paymentDate);
    paymentFields->addRow(QStringLiteral("Data wystawienia:"), optionalDate(m_hasIssueDate, m_issueDate, payment.issueDate));
    paymentFields->addRow(term);
    paymentFields->addRow(QStringLiteral("Forma płatności:"), m_method);
    paymentFields->addRow(QStringLiteral("Transza:"), m_tranche);

    auto *documentGroup = new QGroupBox(QStringLiteral("Dokument"), this);
    auto *documentFields = new QFormLayout(documentGroup);
    documentFields->addRow(m_heading);
    documentFields->addRow(QStringLiteral("Numer:"), m_number);
    documentFields->addRow(QStringLiteral("Data:"), m_documentDate);
    documentFields->addRow(QStringLiteral("Konto:"), m_bankAccount);
    documentFields->addRow(QStringLiteral("Podstawa korekty:"), m_basis);
    documentFields->addRow(QStringLiteral("Data wypłaty:"),
                           optionalDate(m_hasPayoutDate, m_payoutDate, payment.payoutDate));
    documentFields->addRow(QStringLiteral("Sposób zapłaty:"), m_form);
    documentFields->addRow(QStringLiteral("Uwagi:"), m_remarks);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // Wired to this class's accept, not QDialog's, so OK runs the amount check first.
    connect(buttons, &QDialogButtonBox::accepted, this, &PaymentChangeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *groups = new QHBoxLayout;
    groups->addWidget(paymentGroup);
    groups->addWidget(documentGroup);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

bool PaymentChangeDialog::amountValid() const
{
    return typedAmount(m_amount->text()).has_value();
}

PaymentEntry::Change PaymentChangeDialog::change() const
{
    // Copying the original first keeps every member that no field below sets.
    PaymentEntry::Change change = m_original;
    // value_or keeps the stored amount when the text does not parse, because change() can be
    // called without accept having checked it.
    change.amount = typedAmount(m_amount->text()).value_or(m_original.amount);
    change.title = m_title->text();
    change.paymentDate = m_paymentDate->date();
    // An unchecked box gives an invalid QDate, meaning no issue date.
    change.issueDate = m_hasIssueDate->isChecked() ? m_issueDate->date() : QDate();
    change.withTerm = m_term->isChecked();
    // Days count only with the term box checked; otherwise 0 is returned.
    change.termDays = m_term->isChecked() ? m_days->value() : 0;
    change.method = m_method->currentText();
    change.trancheId = m_tranche->currentData().toInt();
    // Empty text gives 0, which the validator allows.
    change.number = m_number->text().toInt();
    change.documentDate = m_documentDate->date();
    change.bankAccount = m_bankAccount->text();
    change.basis = m_basis->text();
    change.payoutDate = m_hasPayoutDate->isChecked() ? m_payoutDate->date() : QDate();
    change.form = m_form->text();
    change.remarks = m_remarks->toPlainText();
    return change;
}

void PaymentChangeDialog::accept()
{
    if (!amountValid()) {
        m_interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
        // The dialog stays open with the cursor back in the amount field.
        m_amount->setFocus();
        return;
    }
    QDialog::accept();
}
