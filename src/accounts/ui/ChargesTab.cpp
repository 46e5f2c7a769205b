#include "accounts/ui/ChargesTab.h"

#include "accounts/ChargeDetails.h"
#include "core/CurrencyFormat.h"
#include "core/DatabaseError.h"
#include "ui/MarkupListWidget.h"
#include "ui/PendingCommand.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString missingAdd = QStringLiteral("dodawanie obciążeń (okno „Nowe obciążenie”)");

} // namespace

ChargesTab::ChargesTab(Kind kind, Database &database, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_database(database)
    , m_list(new MarkupListWidget(this))
    , m_details(new QGroupBox(QStringLiteral("Obciążenie"), this))
    , m_title(new QLineEdit(m_details))
    , m_amount(new QLineEdit(m_details))
    , m_due(new QDateEdit(m_details))
    , m_trancheName(new QLabel(m_details))
    , m_trancheChoice(new QComboBox(m_details))
    , m_setTranche(new QPushButton(QStringLiteral("Przypisz transzę"), m_details))
    , m_settled(new QLabel(QStringLiteral("Konto rozliczone"), this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
{
    m_list->setObjectName(kind == Kind::Zaleglosci ? QStringLiteral("ListaZaleglosci") : QStringLiteral("ListaObciazen"));
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_amount->setAlignment(Qt::AlignRight);

    auto *form = new QFormLayout(m_details);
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
    m_details->setMinimumWidth(320);
    m_details->hide();

    m_settled->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    m_settled->hide();
    PendingCommand::mark(*m_add, missingAdd);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_add);
    commands->addWidget(m_settled);
    commands->addStretch(1);

    auto *side = new QVBoxLayout;
    side->addWidget(m_details);
    side->addStretch(1);

    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 3);
    body->addLayout(side, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(commands);

    connect(m_list, &MarkupListWidget::selectedIdChanged, this, &ChargesTab::showDetails);
    connect(m_title, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_amount, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_setTranche, &QPushButton::clicked, this, &ChargesTab::saveTranche);
}

void ChargesTab::setRows(const QList<MarkupRow> &rows)
{
    const int selected = m_list->selectedId();
    m_list->setRows(rows);
    if (selected != 0)
        m_list->selectId(selected);
}

void ChargesTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    m_editable = state.enabled;
    m_settled->setVisible(state.settledLabelVisible);
    PendingCommand::markGated(*m_add, state.enabled, AccountCommands::blockedReason(state), missingAdd);
    for (QWidget *field : std::initializer_list<QWidget *>{m_title, m_amount, m_due, m_trancheChoice, m_setTranche})
        field->setEnabled(state.enabled);
}

void ChargesTab::showDetails(int chargeId)
{
    ChargeDetails details;
    QList<ChargeDetails::Tranche> tranches;
    if (chargeId != 0) {
        try {
            details = ChargeDetails::read(m_database, chargeId);
            if (m_kind == Kind::Obciazenia && details.id != 0)
                tranches = ChargeDetails::trancheChoices(m_database, details.trancheId);
        } catch (const DatabaseError &) {
            details = {};
        }
    }
    m_chargeId = details.id;
    m_details->setVisible(details.id != 0);
    if (details.id == 0)
        return;
    const QSignalBlocker quietTitle(m_title);
    const QSignalBlocker quietAmount(m_amount);
    m_title->setText(details.title);
    m_amount->setText(details.amount.toPolishString());
    m_due->setDate(details.due);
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
    if (!m_editable || m_chargeId == 0 || (!m_title->isModified() && !m_amount->isModified()))
        return;
    const ChargeDetails stored = ChargeDetails::read(m_database, m_chargeId);
    const std::optional<Money> amount = m_amount->isModified() ? Money::parse(m_amount->text()) : stored.amount;
    if (!amount) {
        QMessageBox::warning(this, QStringLiteral("Błąd"), QStringLiteral("Niepoprawna kwota."));
        m_amount->setText(stored.amount.toPolishString());
        return;
    }
    m_title->setModified(false);
    m_amount->setModified(false);
    try {
        ChargeDetails::save(m_database, m_studentId, m_chargeId, m_title->text(), *amount, m_due->date());
    } catch (const DatabaseError &failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), failure.serverText());
        return;
    }
    emit chargeChanged();
}

void ChargesTab::saveTranche()
{
    if (!m_editable || m_chargeId == 0)
        return;
    try {
        ChargeDetails::setTranche(m_database, m_studentId, m_chargeId, m_trancheChoice->currentData().toInt());
    } catch (const DatabaseError &failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), failure.serverText());
        return;
    }
    emit chargeChanged();
}
