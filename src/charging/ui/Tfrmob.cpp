/*
 * Collects either one charge or a monthly series of charges. ask() loads the charge titles and
 * currencies and returns nothing if either read fails; otherwise it runs the dialog and returns
 * its Entry. Two radio buttons switch between a single-charge section and a series section.
 * updateState() enables only the active section and keeps OK disabled until that section's title
 * and amount are non-blank. accept() reads the amount, title and date from whichever section is
 * active into m_entry.
 */
#include "charging/ui/Tfrmob.h"

#include "core/DatabaseError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both date fields start on the day passed in and share the same day.month.year format with a
// calendar popup.
QDateEdit *datePicker(const QDate &today, QWidget *parent)
{
    auto *picker = new QDateEdit(today, parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

QLineEdit *amountEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

Tfrmob::Tfrmob(const QList<ChargeFormChoices::Currency> &currencies, const QStringList &titles, const QDate &today,
               QWidget *parent)
    : QDialog(parent)
    , m_single(new QRadioButton(QStringLiteral("Jedno obciążenie"), this))
    , m_series(new QRadioButton(QStringLiteral("Seria obciążeń"), this))
    , m_amount(amountEdit(this))
    , m_date(datePicker(today, this))
    , m_title(new QComboBox(this))
    , m_first(datePicker(today, this))
    , m_count(new QSpinBox(this))
    , m_template(new QLineEdit(QStringLiteral("Czesne - rata z $m $r"), this))
    , m_seriesAmount(amountEdit(this))
    , m_currency(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Obciazenia"));
    m_title->setEditable(true);
    m_title->addItems(titles);
    // Clears the edit text so the first stored title is not preselected; the titles stay in the
    // drop-down, and free text is also accepted.
    m_title->setCurrentText(QString());
    m_title->setMinimumContentsLength(30);
    // A series covers one to 120 months, with twelve as the default.
    m_count->setRange(1, 120);
    m_count->setValue(12);
    for (const ChargeFormChoices::Currency &currency : currencies)
        m_currency->addItem(currency.name, currency.lcid);
    // When the database offers no currency, a single fallback entry is added, so the currency
    // combo is never empty.
    if (m_currency->count() == 0)
        m_currency->addItem(QStringLiteral("PLN"), 1045);
    m_single->setChecked(true);

    auto *single = new QFormLayout;
    single->addRow(QStringLiteral("Czesne"), m_amount);
    single->addRow(QStringLiteral("Data"), m_date);
    single->addRow(QStringLiteral("Tytuł:"), m_title);

    // Explains the placeholders of the title template. This dialog does not substitute them; it
    // passes the template on as typed.
    auto *legend = new QLabel(QStringLiteral("$n - kolejny numer\n$m - numer miesiąca\n$r - numer roku"), this);
    legend->setStyleSheet(QStringLiteral("color: #505a64;"));
    auto *series = new QFormLayout;
    series->addRow(QStringLiteral("Od:"), m_first);
    series->addRow(QStringLiteral("Ile miesięcy:"), m_count);
    series->addRow(QStringLiteral("Format tytułu:"), m_template);
    series->addRow(QString(), legend);
    series->addRow(QStringLiteral("Kwota:"), m_seriesAmount);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfrmob::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfrmob::reject);

    auto *currency = new QFormLayout;
    currency->addRow(QStringLiteral("Waluta"), m_currency);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_single);
    layout->addLayout(single);
    layout->addSpacing(8);
    layout->addWidget(m_series);
    layout->addLayout(series);
    layout->addSpacing(8);
    layout->addLayout(currency);
    layout->addWidget(buttons);

    // Toggling fires for both the button turned off and the one turned on, so each switch
    // refreshes the state twice with the same outcome.
    for (QRadioButton *mode : {m_single, m_series})
        connect(mode, &QRadioButton::toggled, this, &Tfrmob::updateState);
    for (QLineEdit *field : {m_amount, m_template, m_seriesAmount})
        connect(field, &QLineEdit::textChanged, this, &Tfrmob::updateState);
    connect(m_title, &QComboBox::currentTextChanged, this, &Tfrmob::updateState);
    // Single mode was checked before these connections existed, so this first call sets the
    // initial enabling; m_ok must already be assigned here.
    updateState();
    m_amount->setFocus();
}

std::optional<Tfrmob::Entry> Tfrmob::ask(Database &database, const QDate &today, const UserInteraction &interaction,
                                         QWidget *parent)
{
    QStringList titles;
    QList<ChargeFormChoices::Currency> currencies;
    try {
        titles = ChargeFormChoices::chargeTitles(database);
        currencies = ChargeFormChoices::currencies(database);
    } catch (const DatabaseError &error) {
        interaction.warn(parent, QStringLiteral("Obciazenia"), error.serverText());
        return std::nullopt;
    }
    Tfrmob dialog(currencies, titles, today, parent);
    dialog.setInteraction(interaction);
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}

void Tfrmob::updateState()
{
    const bool series = m_series->isChecked();
    for (QWidget *field : std::initializer_list<QWidget *>{m_amount, m_date, m_title})
        field->setEnabled(!series);
    for (QWidget *field : std::initializer_list<QWidget *>{m_first, m_count, m_template, m_seriesAmount})
        field->setEnabled(series);
    // The check reads the active section only, so a blank single title does not block a series.
    const QString title = series ? m_template->text() : m_title->currentText();
    const QString amount = series ? m_seriesAmount->text() : m_amount->text();
    m_ok->setEnabled(!title.trimmed().isEmpty() && !amount.trimmed().isEmpty());
}

void Tfrmob::accept()
{
    const bool series = m_series->isChecked();
    // Only the active section's amount is parsed; text left in the other section is ignored.
    const std::optional<Money> amount = Money::parse((series ? m_seriesAmount : m_amount)->text());
    if (!amount) {
        m_interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
        return;
    }
    m_entry.series = series;
    m_entry.amount = *amount;
    m_entry.title = series ? m_template->text() : m_title->currentText();
    m_entry.lcid = m_currency->currentData().toInt();
    m_entry.date = series ? m_first->date() : m_date->date();
    // A single charge always records a count of 1, whatever the spin box holds.
    m_entry.count = series ? m_count->value() : 1;
    QDialog::accept();
}
