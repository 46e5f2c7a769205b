#include "accounts/ui/NewPaymentDialog.h"

#include "accounts/AccountLists.h"
#include "accounts/ChargeEdits.h"
#include "accounts/PaymentEntry.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/SplitChargeDialog.h"
#include "catalogue/TObciazenia.h"
#include "charging/ui/ManualChargeCommand.h"
#include "core/CurrencyFormat.h"
#include "ui/MarkupListWidget.h"
#include "ui/TypedAmount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString removalCaption = QStringLiteral("Usunięcie obciążenia");

// "Rodzaj dokumentu:" in the order of the list.
const QList<std::pair<QString, DocumentKind>> &documentKinds()
{
    static const QList<std::pair<QString, DocumentKind>> kinds{{QStringLiteral("Faktura"), DocumentKind::Invoice},
                                                               {QStringLiteral("Nota"), DocumentKind::Note},
                                                               {QStringLiteral("Uznanie"), DocumentKind::Credit}};
    return kinds;
}

} // namespace

NewPaymentDialog::NewPaymentDialog(Context context, const QStringList &preselected, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_charges(new MarkupListWidget(this))
    , m_amount(new QLabel(this))
    , m_method(new QComboBox(this))
    , m_kind(new QComboBox(this))
    , m_term(new QCheckBox(QStringLiteral("Faktura z terminem płatności"), this))
    , m_days(new QSpinBox(this))
    , m_split(new QPushButton(QStringLiteral("Rozbij"), this))
    , m_changeAmount(new QPushButton(QStringLiteral("Kwota"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_interest(new QPushButton(QStringLiteral("Za odsetki"), this))
{
    setWindowTitle(QStringLiteral("Nowa płatność:"));
    m_charges->setSelectionMode(QAbstractItemView::MultiSelection);
    m_charges->setMinimumSize(420, 220);
    QFont bold = m_amount->font();
    bold.setBold(true);
    m_amount->setFont(bold);
    m_method->addItems({QStringLiteral("Przelew"), QStringLiteral("Gotówka"), QStringLiteral("Kompensata")});
    for (const auto &[caption, kind] : documentKinds())
        m_kind->addItem(caption);
    m_days->setRange(0, 365);
    m_days->setSuffix(QStringLiteral(" dni"));
    m_days->setEnabled(false);

    auto *commands = new QVBoxLayout;
    for (QPushButton *command : {m_split, m_changeAmount, m_remove, m_add, m_interest})
        commands->addWidget(command);
    commands->addStretch(1);
    auto *settled = new QLabel(QStringLiteral("Konto rozliczone"), this);
    settled->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    settled->setVisible(m_context.settled);
    commands->addWidget(settled);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(m_charges, 1);
    chooser->addLayout(commands);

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
    layout->addLayout(chooser, 1);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    if (m_context.settled) {
        for (QPushButton *command : {m_split, m_changeAmount, m_remove, m_add, m_interest})
            command->hide();
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_term, &QCheckBox::toggled, m_days, &QSpinBox::setEnabled);
    connect(m_charges, &QListWidget::itemSelectionChanged, this, &NewPaymentDialog::selectionChanged);
    // The row commands act on the current row, which moves without changing the selection too.
    connect(m_charges, &QListWidget::currentRowChanged, this, &NewPaymentDialog::selectionChanged);
    connect(m_split, &QPushButton::clicked, this, &NewPaymentDialog::split);
    connect(m_changeAmount, &QPushButton::clicked, this, &NewPaymentDialog::changeAmount);
    connect(m_remove, &QPushButton::clicked, this, &NewPaymentDialog::removeCharge);
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (ManualChargeCommand::run(m_context.database, m_context.studentId, m_context.userName, m_context.today(),
                                     m_context.interaction, this))
            reload();
    });
    connect(m_interest, &QPushButton::clicked, this, [this] {
        edit([this] {
            ChargeEdits(m_context.database, m_context.userName)
                .interestCharge(m_context.studentId, QDateTime::currentDateTime());
        });
    });

    reload();
    for (int row = 0; row < m_charges->count(); ++row) {
        const QString text = m_charges->item(row)->text();
        for (const QString &title : preselected) {
            if (!title.isEmpty() && text.contains(title))
                m_charges->item(row)->setSelected(true);
        }
    }
    selectionChanged();
}

QList<int> NewPaymentDialog::chargeIds() const
{
    return m_charges->selectedIds();
}

DocumentKind NewPaymentDialog::kind() const
{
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
    return m_term->isChecked() ? m_days->value() : 0;
}

void NewPaymentDialog::reload()
{
    const QList<int> chosen = chargeIds();
    try {
        m_charges->setRows(AccountLists(m_context.database).charges(m_context.studentId));
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    const QSignalBlocker quiet(m_charges);
    for (int row = 0; row < m_charges->count(); ++row) {
        if (chosen.contains(m_charges->item(row)->data(Qt::UserRole).toInt()))
            m_charges->item(row)->setSelected(true);
    }
    selectionChanged();
}

void NewPaymentDialog::selectionChanged()
{
    const QList<int> chosen = chargeIds();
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
    for (QPushButton *command : {m_split, m_changeAmount, m_remove})
        command->setEnabled(!chosen.isEmpty() && currentChargeId() != 0);
    m_ok->setEnabled(!chosen.isEmpty() && !m_context.settled);
}

int NewPaymentDialog::currentChargeId() const
{
    const QListWidgetItem *current = m_charges->currentItem();
    return current && current->isSelected() ? current->data(Qt::UserRole).toInt() : 0;
}

void NewPaymentDialog::edit(const std::function<void()> &change)
{
    try {
        change();
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    reload();
}

void NewPaymentDialog::split()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0)
        return;
    const std::optional<Money> first =
        SplitChargeDialog::ask(TObciazenia(m_context.database).GetKwota(chargeId), m_context.interaction, this);
    if (!first)
        return;
    edit([this, chargeId, first] {
        ChargeEdits(m_context.database, m_context.userName)
            .split(chargeId, m_context.studentId, *first, m_context.today());
    });
}

void NewPaymentDialog::changeAmount()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0)
        return;
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("Kwota"));
    prompt.setLabelText(QStringLiteral("Nowa kwota"));
    prompt.setInputMode(QInputDialog::TextInput);
    if (m_context.interaction.run(prompt) != QDialog::Accepted)
        return;
    const std::optional<Money> amount = typedAmount(prompt.textValue());
    if (!amount || *amount <= Money()) {
        m_context.interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
        return;
    }
    edit([this, chargeId, amount] {
        ChargeEdits(m_context.database, m_context.userName)
            .setAmount(chargeId, m_context.studentId, *amount, m_context.today());
    });
}

void NewPaymentDialog::removeCharge()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0
        || !m_context.interaction.ask(this, removalCaption,
                                      QStringLiteral("Czy na pewno chcesz usunąć to obciążenie z konta?")))
        return;
    edit([this, chargeId] { ChargeEdits(m_context.database, m_context.userName).remove(chargeId, m_context.studentId); });
}
