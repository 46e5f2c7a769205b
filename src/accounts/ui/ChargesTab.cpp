#include "accounts/ui/ChargesTab.h"

#include "accounts/ChargeDetails.h"
#include "accounts/ui/CommandErrors.h"
#include "invoicing/ui/InvoiceTitleCommand.h"
#include "ui/MarkupListWidget.h"
#include "ui/UserInteraction.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The due-date field shows this day as an empty field: a charge without a due date.
const QDate noDueDate(1900, 1, 1);

} // namespace

ChargesTab::ChargesTab(Kind kind, Database &database, QWidget *parent)
    : AccountListTab(QStringLiteral("Obciążenie"), QString(), parent)
    , m_kind(kind)
    , m_database(database)
    , m_title(new QLineEdit(details()))
    , m_amount(new QLineEdit(details()))
    , m_due(new QDateEdit(details()))
    , m_trancheName(new QLabel(details()))
    , m_trancheChoice(new QComboBox(details()))
    , m_setTranche(new QPushButton(QStringLiteral("Przypisz transzę"), details()))
    , m_invoiceTitle(new QPushButton(QStringLiteral("Tytuł na fakturze..."), details()))
{
    list()->setObjectName(kind == Kind::Zaleglosci ? QStringLiteral("ListaZaleglosci") : QStringLiteral("ListaObciazen"));
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_due->setMinimumDate(noDueDate);
    m_due->setSpecialValueText(QStringLiteral(" "));
    m_amount->setAlignment(Qt::AlignRight);

    auto *form = new QFormLayout(details());
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Tytuł:"), m_title);
    form->addRow(QStringLiteral("Kwota:"), m_amount);
    form->addRow(QStringLiteral("Termin płatności:"), m_due);
    if (kind == Kind::Zaleglosci) {
        form->addRow(QStringLiteral("Transza:"), m_trancheName);
        m_trancheChoice->hide();
        m_setTranche->hide();
    } else {
        auto *tranche = new QHBoxLayout;
        tranche->addWidget(m_trancheChoice, 1);
        tranche->addWidget(m_setTranche);
        form->addRow(QStringLiteral("Transza:"), tranche);
        m_trancheName->hide();
    }
    form->addRow(QString(), m_invoiceTitle);
    details()->setMinimumWidth(320);

    connect(list(), &MarkupListWidget::selectedIdChanged, this, &ChargesTab::showDetails);
    connect(m_title, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_amount, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_due, &QDateEdit::dateChanged, this, [this] { m_dueEdited = true; });
    connect(m_due, &QDateEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_setTranche, &QPushButton::clicked, this, &ChargesTab::saveTranche);
    connect(m_invoiceTitle, &QPushButton::clicked, this, [this] {
        if (m_editable && m_chargeId != 0)
            InvoiceTitleCommand::run(m_database, m_chargeId, UserInteraction::standard(), this);
    });
}

void ChargesTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    AccountListTab::setAddCommands(state);
    m_editable = state.enabled;
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_title, m_amount, m_due, m_trancheChoice, m_setTranche, m_invoiceTitle})
        field->setEnabled(state.enabled);
}

QDate ChargesTab::shownDue() const
{
    return m_due->date() == noDueDate ? QDate() : m_due->date();
}

void ChargesTab::showDetails(int chargeId)
{
    // Another charge or another student is about to be shown: what was typed
    // into the fields of this one is kept, as if the field had been left.
    if (chargeId != m_chargeId)
        saveFields();
    ChargeDetails details;
    QList<ChargeDetails::Tranche> tranches;
    if (chargeId != 0) {
        CommandErrors::run(this, [&] {
            details = ChargeDetails::read(m_database, chargeId);
            if (m_kind == Kind::Obciazenia && details.id != 0)
                tranches = ChargeDetails::trancheChoices(m_database, details.trancheId);
        });
    }
    m_chargeId = details.id;
    m_chargeStudentId = m_studentId;
    this->details()->setVisible(details.id != 0);
    if (details.id == 0)
        return;
    const QSignalBlocker quietTitle(m_title);
    const QSignalBlocker quietAmount(m_amount);
    const QSignalBlocker quietDue(m_due);
    m_title->setText(details.title);
    m_amount->setText(details.amount.toPolishString());
    m_due->setDate(details.due.isValid() ? details.due : noDueDate);
    m_dueEdited = false;
    m_trancheName->setText(details.trancheName);
    m_trancheChoice->clear();
    for (const ChargeDetails::Tranche &tranche : tranches) {
        m_trancheChoice->addItem(tranche.name, tranche.id);
        if (tranche.id == details.trancheId)
            m_trancheChoice->setCurrentIndex(m_trancheChoice->count() - 1);
    }
}

void ChargesTab::saveFields()
{
    if (!m_editable || m_chargeId == 0 || (!m_title->isModified() && !m_amount->isModified() && !m_dueEdited))
        return;
    bool written = false;
    CommandErrors::run(this, [this, &written] {
        const ChargeDetails stored = ChargeDetails::read(m_database, m_chargeId);
        const std::optional<Money> amount = m_amount->isModified() ? Money::parse(m_amount->text()) : stored.amount;
        if (!amount) {
            QMessageBox::warning(this, CommandErrors::caption, QStringLiteral("Niepoprawna kwota."));
            m_amount->setText(stored.amount.toPolishString());
            m_amount->setModified(false);
            return;
        }
        // Only what the user edited is written; the rest stays as stored.
        const QString title = m_title->isModified() ? m_title->text() : stored.title;
        const QDate due = m_dueEdited ? shownDue() : stored.due;
        ChargeDetails::save(m_database, m_chargeStudentId, m_chargeId, title, *amount, due);
        m_title->setModified(false);
        m_amount->setModified(false);
        m_dueEdited = false;
        written = true;
    });
    if (written)
        emit chargeChanged();
}

void ChargesTab::saveTranche()
{
    if (!m_editable || m_chargeId == 0)
        return;
    if (CommandErrors::run(this, [this] {
            ChargeDetails::setTranche(m_database, m_chargeStudentId, m_chargeId, m_trancheChoice->currentData().toInt());
        }))
        emit chargeChanged();
}
