/*
 * Builds the new-payment dialog around a ChargeChooser, which lists the student's charges and
 * carries their tools, with the form of payment, document kind and payment term fields below it.
 * Each change of the chosen charges runs selectionChanged, which asks PaymentEntry for the sum and
 * currency of the chosen ids, shows it and enables OK only when something is chosen on an account
 * that is not settled. The constructor loads the student's charges and preselects those whose list
 * text contains one of the given titles. The getters read the fields as they currently stand.
 */
#include "accounts/ui/NewPaymentDialog.h"

#include "accounts/ChargeEdits.h"
#include "accounts/PaymentEntry.h"
#include "accounts/ui/ChargeChooser.h"
#include "accounts/ui/CommandErrors.h"
#include "core/CurrencyFormat.h"
#include "ui/MarkupListWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// "Rodzaj dokumentu:" in the order of the list.
const QList<std::pair<QString, DocumentKind>> &documentKinds()
{
    // kind() maps the combo's index into this list, so the captions added to m_kind come in this
    // order and the two must stay in step.
    static const QList<std::pair<QString, DocumentKind>> kinds{{QStringLiteral("Faktura"), DocumentKind::Invoice},
                                                               {QStringLiteral("Nota"), DocumentKind::Note},
                                                               {QStringLiteral("Uznanie"), DocumentKind::Credit}};
    return kinds;
}

} // namespace

NewPaymentDialog::NewPaymentDialog(Context context, const QStringList &preselected, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_charges(new ChargeChooser({m_context.database, m_context.userName, m_context.today, m_context.interaction}, this))
    , m_amount(new QLabel(this))
    , m_method(new QComboBox(this))
    , m_kind(new QComboBox(this))
    , m_term(new QCheckBox(QStringLiteral("Faktura z terminem płatności"), this))
    , m_days(new QSpinBox(this))
    , m_interest(new QPushButton(QStringLiteral("Za odsetki"), this))
{
    setWindowTitle(QStringLiteral("Nowa płatność:"));
    QFont bold = m_amount->font();
    bold.setBold(true);
    m_amount->setFont(bold);
    m_method->addItems({QStringLiteral("Przelew"), QStringLiteral("Gotówka"), QStringLiteral("Kompensata")});
    for (const auto &[caption, kind] : documentKinds())
        m_kind->addItem(caption);
    m_days->setRange(0, 365);
    m_days->setSuffix(QStringLiteral(" dni"));
    // The days field starts disabled to match the unchecked term box; the toggled connection below
    // keeps them in step.
    m_days->setEnabled(false);

    m_charges->addTool(m_interest);
    auto *settled = new QLabel(QStringLiteral("Konto rozliczone"), this);
    settled->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    // On a settled account the red label shows and, further down, the chooser's tools are hidden.
    settled->setVisible(m_context.settled);

    auto *term = new QHBoxLayout;
    term->addWidget(m_term);
    term->addWidget(m_days);
    term->addStretch(1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kwota:"), m_amount);
    fields->addRow(QStringLiteral("Form płatności:"), m_method);
    fields->addRow(QStringLiteral("Rodzaj dokumentu:"), m_kind);
    fields->addRow(term);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_charges, 1);
    layout->addWidget(settled, 0, Qt::AlignRight);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    m_charges->setToolsVisible(!m_context.settled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_term, &QCheckBox::toggled, m_days, &QSpinBox::setEnabled);
    connect(m_charges, &ChargeChooser::chosenChanged, this, &NewPaymentDialog::selectionChanged);
    // The interest charge is made as of the current moment from the clock, not from
    // m_context.today, and the work is passed to the chooser's edit.
    connect(m_interest, &QPushButton::clicked, this, [this] {
        m_charges->edit([this] {
            ChargeEdits(m_context.database, m_context.userName)
                .interestCharge(m_context.studentId, QDateTime::currentDateTime());
        });
    });

    // Must run before the preselection loop, which reads the list this fills.
    m_charges->setStudent(m_context.studentId);
    MarkupListWidget *list = m_charges->list();
    QList<int> chosen;
    // Each row is tested against every nonempty title by substring, taking the charge id from the
    // item's Qt::UserRole data; for example {"Czesne"} picks every row whose text contains
    // "Czesne", and a row matching two titles adds its id twice.
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        for (const QString &title : preselected) {
            if (!title.isEmpty() && text.contains(title))
                chosen.append(list->item(row)->data(Qt::UserRole).toInt());
        }
    }
    m_charges->choose(chosen);
    // Run by hand so the sum and OK button are right even if choose emits no chosenChanged.
    selectionChanged();
}

MarkupListWidget *NewPaymentDialog::chargeList() const
{
    return m_charges->list();
}

QPushButton *NewPaymentDialog::splitButton() const
{
    return m_charges->splitButton();
}

QPushButton *NewPaymentDialog::amountButton() const
{
    return m_charges->amountButton();
}

QPushButton *NewPaymentDialog::removeButton() const
{
    return m_charges->removeButton();
}

QPushButton *NewPaymentDialog::addButton() const
{
    return m_charges->addButton();
}

QList<int> NewPaymentDialog::chargeIds() const
{
    return m_charges->chargeIds();
}

void NewPaymentDialog::choose(const QList<int> &chargeIds)
{
    m_charges->choose(chargeIds);
}

DocumentKind NewPaymentDialog::kind() const
{
    // With no current item the index is -1 and QList::value gives a default pair.
    return documentKinds().value(m_kind->currentIndex()).second;
}

QString NewPaymentDialog::method() const
{
    return m_method->currentText();
}

bool NewPaymentDialog::withTerm() const
{
    return m_term->isChecked();
}

int NewPaymentDialog::termDays() const
{
    // 0 whenever the term box is unchecked, whatever the spin box holds.
    return m_term->isChecked() ? m_days->value() : 0;
}

void NewPaymentDialog::selectionChanged()
{
    const QList<int> chosen = chargeIds();
    // With nothing chosen the label shows 0 zł without asking the database.
    QString sum = QStringLiteral("0 zł");
    if (!chosen.isEmpty()) {
        try {
            const PaymentEntry::Selection selection =
                PaymentEntry(m_context.database, m_context.userName).selection(chosen);
            sum = CurrFormatFromLCID(selection.currency, selection.sum);
        } catch (const std::exception &error) {
            sum = CommandErrors::textOf(error);
        }
    }
    m_amount->setText(sum);
    m_ok->setEnabled(!chosen.isEmpty() && !m_context.settled);
}
