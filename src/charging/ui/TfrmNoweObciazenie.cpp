/*
 * Collects one manual charge (amount, due date, currency, title and an optional template) and
 * returns it as an Entry after OK. Picking a template reads it through ChargeTemplates, replaces
 * the title, amount and currency, and disables "Dodaj do wzorca". "Usuń" deletes the chosen
 * template in the database at once and drops it from the list. Index 0 of the template combo is
 * noTemplate, and the template checks rely on that. Database errors while reading or removing a
 * template are shown as warnings and leave the title, amount and currency as they were.
 */
#include "charging/ui/TfrmNoweObciazenie.h"

#include "charging/ChargeTemplates.h"
#include "core/DatabaseError.h"
#include "ui/TypedAmount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// This value is both the first entry of the template combo and Entry::shownTemplate when no
// template is chosen.
const QString TfrmNoweObciazenie::noTemplate = QStringLiteral("Brak");

TfrmNoweObciazenie::TfrmNoweObciazenie(ChargeTemplates &templates, const QList<ChargeFormChoices::Currency> &currencies,
                                       const QStringList &titles, const QStringList &templateTitles,
                                       const ManualCharge::Charge &initial, QWidget *parent)
    : QDialog(parent)
    , m_templates(templates)
    , m_amount(new QLineEdit(initial.amount.toPolishString(), this))
    , m_date(new QDateEdit(initial.dueDate, this))
    , m_currency(new QComboBox(this))
    , m_title(new QComboBox(this))
    , m_template(new QComboBox(this))
    , m_removeTemplate(new QPushButton(QStringLiteral("Usuń"), this))
    , m_addToTemplates(new QCheckBox(QStringLiteral("Dodaj do wzorca"), this))
{
    setWindowTitle(QStringLiteral("Nowe obciążenie"));
    m_amount->setAlignment(Qt::AlignRight);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Each currency item carries its lcid as data, which chooseCurrency looks up and accept()
    // reads back with toInt().
    for (const ChargeFormChoices::Currency &currency : currencies)
        m_currency->addItem(currency.name, currency.lcid);
    // When no currencies are offered, a single fallback entry is added, so the combo is never
    // empty and currentData always holds a number.
    if (m_currency->count() == 0)
        m_currency->addItem(QStringLiteral("PLN"), 1045);
    chooseCurrency(initial.lcid);
    // The title combo is editable so a title not in the list can be typed; currentText returns the
    // typed text.
    m_title->setEditable(true);
    m_title->addItems(titles);
    m_title->setCurrentText(initial.title);
    m_title->setMinimumContentsLength(30);
    m_template->addItem(noTemplate);
    m_template->addItems(templateTitles);
    // The button starts disabled because index 0, noTemplate, is selected and there is nothing to
    // remove.
    m_removeTemplate->setEnabled(false);

    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(m_template, 1);
    templateRow->addWidget(m_removeTemplate);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmNoweObciazenie::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmNoweObciazenie::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Kwota obciążenia:"), m_amount);
    layout->addRow(QStringLiteral("Data wymagalności:"), m_date);
    layout->addRow(QStringLiteral("Waluta"), m_currency);
    layout->addRow(QStringLiteral("Tytuł"), m_title);
    layout->addRow(QStringLiteral("Z wzorca:"), templateRow);
    layout->addRow(QString(), m_addToTemplates);
    layout->addRow(buttons);

    // The combo is connected only after it is filled, so adding the first item, which makes index
    // 0 current, does not run templateChosen.
    connect(m_template, &QComboBox::currentIndexChanged, this, &TfrmNoweObciazenie::templateChosen);
    connect(m_removeTemplate, &QPushButton::clicked, this, &TfrmNoweObciazenie::removeTemplate);
    m_title->setFocus();
}

void TfrmNoweObciazenie::chooseCurrency(int lcid)
{
    // An lcid that is not offered makes findData return -1, and qMax turns that into the first
    // currency.
    m_currency->setCurrentIndex(qMax(0, m_currency->findData(lcid)));
}

void TfrmNoweObciazenie::templateChosen(int index)
{
    const bool chosen = index > 0;
    // A chosen template and "Dodaj do wzorca" exclude each other: the box is unchecked and
    // disabled while a template is chosen.
    if (chosen)
        m_addToTemplates->setChecked(false);
    m_addToTemplates->setEnabled(!chosen);
    m_removeTemplate->setEnabled(chosen);
    if (!chosen)
        return;
    try {
        // The template is looked up by its shown title; when none is found, the fields stay as
        // they are. The due date is never taken from a template.
        if (const std::optional<ChargeTemplates::Template> stored = m_templates.find(m_template->currentText())) {
            m_title->setCurrentText(stored->tytul);
            m_amount->setText(stored->kwota.toPolishString());
            chooseCurrency(stored->lcid);
        }
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, windowTitle(), error.serverText());
    }
}

void TfrmNoweObciazenie::removeTemplate()
{
    const int index = m_template->currentIndex();
    // Index 0 is noTemplate and has nothing to delete.
    if (index <= 0)
        return;
    try {
        m_templates.remove(m_template->currentText());
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, windowTitle(), error.serverText());
        return;
    }
    // Selecting noTemplate first runs templateChosen(0), which disables "Usuń" and enables the box
    // again; the removed item is then no longer current, so removing it does not move the
    // selection.
    m_template->setCurrentIndex(0);
    m_template->removeItem(index);
}

void TfrmNoweObciazenie::accept()
{
    // An amount that cannot be read keeps the dialog open with focus on the amount; m_entry is set
    // only after this check.
    const std::optional<Money> amount = typedAmount(m_amount->text());
    if (!amount) {
        m_interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
        m_amount->setFocus();
        return;
    }
    // The fields are stored in this order: title as typed, amount, the currency's lcid and due
    // date.
    m_entry.charge = {m_title->currentText(), *amount, m_currency->currentData().toInt(), m_date->date()};
    m_entry.addToTemplates = m_addToTemplates->isChecked();
    m_entry.shownTemplate = m_template->currentText();
    QDialog::accept();
}
