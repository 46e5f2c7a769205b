/*
 * Edits one existing instalment. ask() first loads the currency list and builds the dialog only if
 * that succeeds, then runs it and returns the edited copy when accepted. The form is seeded from
 * the instalment given, and OK stays disabled while the amount or title is blank. accept() parses
 * the amount before copying the fields into the kept instalment, so instalment() reflects the
 * edits only after a successful accept.
 */
#include "charging/ui/Tfrmczesne.h"

#include "core/DatabaseError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Tfrmczesne::Tfrmczesne(const QList<ChargeFormChoices::Currency> &currencies, const Instalment &instalment,
                       QWidget *parent)
    : QDialog(parent)
    , m_amount(new QLineEdit(instalment.czesne.toPolishString(), this))
    , m_date(new QDateEdit(instalment.data.isValid() ? instalment.data : QDate::currentDate(), this))
    , m_title(new QLineEdit(instalment.tytul, this))
    , m_currency(new QComboBox(this))
    , m_instalment(instalment)
{
    setWindowTitle(QStringLiteral("Czesne"));
    m_amount->setAlignment(Qt::AlignRight);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_title->setMinimumWidth(m_title->fontMetrics().averageCharWidth() * 40);
    for (const ChargeFormChoices::Currency &currency : currencies)
        m_currency->addItem(currency.name, currency.lcid);
    // An lcid missing from the list leaves the combo on its first entry. With no currencies at all
    // the combo is empty, and accept later stores 0, because an invalid QVariant converts to 0.
    const int current = m_currency->findData(instalment.lcid);
    if (current >= 0)
        m_currency->setCurrentIndex(current);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfrmczesne::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfrmczesne::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Czesne"), m_amount);
    layout->addRow(QStringLiteral("Data"), m_date);
    layout->addRow(QStringLiteral("Tytuł:"), m_title);
    layout->addRow(QStringLiteral("Waluta"), m_currency);
    layout->addRow(buttons);

    const auto updateOk = [this] {
        m_ok->setEnabled(!m_amount->text().trimmed().isEmpty() && !m_title->text().trimmed().isEmpty());
    };
    connect(m_amount, &QLineEdit::textChanged, this, updateOk);
    connect(m_title, &QLineEdit::textChanged, this, updateOk);
    // Runs once so the button state matches the prefilled text before any edit.
    updateOk();
}

std::optional<Tfrmczesne::Instalment> Tfrmczesne::ask(Database &database, const Instalment &instalment,
                                                      const UserInteraction &interaction, QWidget *parent)
{
    QList<ChargeFormChoices::Currency> currencies;
    try {
        currencies = ChargeFormChoices::currencies(database);
    } catch (const DatabaseError &error) {
        interaction.warn(parent, QStringLiteral("Czesne"), error.serverText());
        return std::nullopt;
    }
    Tfrmczesne dialog(currencies, instalment, parent);
    // Set before running, so a failed parse in accept() warns through the same interaction that
    // runs the dialog.
    dialog.setInteraction(interaction);
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.instalment();
}

void Tfrmczesne::accept()
{
    const std::optional<Money> amount = Money::parse(m_amount->text());
    // A bad amount keeps the dialog open, with every field as typed and the kept instalment
    // untouched.
    if (!amount) {
        m_interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
        return;
    }
    m_instalment.czesne = *amount;
    m_instalment.data = m_date->date();
    m_instalment.tytul = m_title->text();
    m_instalment.lcid = m_currency->currentData().toInt();
    QDialog::accept();
}
