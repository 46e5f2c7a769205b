#include "accounts/ui/PaymentsTab.h"

#include "accounts/PaymentDetails.h"
#include "core/AccountDisplay.h"
#include "core/DatabaseError.h"
#include "ui/MarkupListWidget.h"
#include "ui/PendingCommand.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString missingAdd = QStringLiteral("dodawanie wpłat (okno „Nowa płatność:”)");

} // namespace

PaymentsTab::PaymentsTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_list(new MarkupListWidget(this))
    , m_details(new QGroupBox(QStringLiteral("Dokument wpłaty"), this))
    , m_document(new QLabel(m_details))
    , m_documentDate(new QLabel(m_details))
    , m_paymentDate(new QLabel(m_details))
    , m_issueDate(new QLabel(m_details))
    , m_form(new QLabel(m_details))
    , m_payer(new QLabel(m_details))
    , m_recipient(new QLabel(m_details))
    , m_tranche(new QLabel(m_details))
    , m_term(new QLabel(m_details))
    , m_settled(new QLabel(QStringLiteral("Konto rozliczone"), this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
{
    m_list->setObjectName(QStringLiteral("ListaWplat"));
    auto *form = new QFormLayout(m_details);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Dokument:"), m_document);
    form->addRow(QStringLiteral("Data dokumentu:"), m_documentDate);
    form->addRow(QStringLiteral("Data zapłaty:"), m_paymentDate);
    form->addRow(QStringLiteral("Data wystawienia:"), m_issueDate);
    form->addRow(QStringLiteral("Forma płatności:"), m_form);
    form->addRow(QStringLiteral("Płatnik:"), m_payer);
    form->addRow(QStringLiteral("Odbiorca:"), m_recipient);
    form->addRow(QStringLiteral("Transza:"), m_tranche);
    form->addRow(QString(), m_term);
    for (QLabel *label : {m_payer, m_recipient, m_tranche})
        label->setWordWrap(true);
    m_details->setMinimumWidth(300);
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

    connect(m_list, &MarkupListWidget::selectedIdChanged, this, &PaymentsTab::showDetails);
}

void PaymentsTab::setRows(const QList<MarkupRow> &rows)
{
    const int selected = m_list->selectedId();
    m_list->setRows(rows);
    if (selected != 0)
        m_list->selectId(selected);
}

void PaymentsTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    m_settled->setVisible(state.settledLabelVisible);
    PendingCommand::markGated(*m_add, state.enabled, AccountCommands::blockedReason(state), missingAdd);
}

void PaymentsTab::showDetails(int idw)
{
    PaymentDetails details;
    if (idw != 0) {
        try {
            details = PaymentDetails::read(m_database, idw);
        } catch (const DatabaseError &) {
            details = {};
        }
    }
    m_details->setVisible(details.idw != 0);
    if (details.idw == 0)
        return;
    m_document->setText(details.documentNumber.isEmpty() ? details.documentKind
                                                         : details.documentKind + QStringLiteral(" nr ") + details.documentNumber);
    m_documentDate->setText(AccountDisplay::longDate(details.documentDate));
    m_paymentDate->setText(AccountDisplay::longDate(details.paymentDate));
    m_issueDate->setText(AccountDisplay::longDate(details.issueDate));
    m_form->setText(details.form);
    m_payer->setText(details.payer.isEmpty() ? QStringLiteral("Student") : details.payer);
    m_recipient->setText(details.recipient.isEmpty() ? QStringLiteral("-") : details.recipient);
    m_tranche->setText(details.tranche);
    m_term->setText(details.term);
}
