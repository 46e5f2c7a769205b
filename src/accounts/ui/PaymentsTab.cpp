#include "accounts/ui/PaymentsTab.h"

#include "accounts/PaymentDetails.h"
#include "accounts/ui/CommandErrors.h"
#include "core/PolishDates.h"
#include "ui/MarkupListWidget.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

const QString missingAdd = QStringLiteral("dodawanie wpłat (okno „Nowa płatność:”)");

} // namespace

PaymentsTab::PaymentsTab(Database &database, QWidget *parent)
    : AccountListTab(QStringLiteral("Dokument wpłaty"), missingAdd, parent)
    , m_database(database)
    , m_document(new QLabel(details()))
    , m_number(new QLabel(details()))
    , m_documentDate(new QLabel(details()))
    , m_paymentDate(new QLabel(details()))
    , m_issueDate(new QLabel(details()))
    , m_form(new QLabel(details()))
    , m_payer(new QLabel(details()))
    , m_recipient(new QLabel(details()))
    , m_tranche(new QLabel(details()))
    , m_term(new QLabel(details()))
{
    list()->setObjectName(QStringLiteral("ListaWplat"));
    auto *form = new QFormLayout(details());
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Dokument:"), m_document);
    form->addRow(QStringLiteral("Numer:"), m_number);
    form->addRow(QStringLiteral("Data dokumentu:"), m_documentDate);
    form->addRow(QStringLiteral("Data zapłaty:"), m_paymentDate);
    form->addRow(QStringLiteral("Data wystawienia:"), m_issueDate);
    form->addRow(QStringLiteral("Forma płatności:"), m_form);
    form->addRow(QStringLiteral("Płatnik:"), m_payer);
    form->addRow(QStringLiteral("Odbiorca:"), m_recipient);
    form->addRow(QStringLiteral("Transza:"), m_tranche);
    form->addRow(QString(), m_term);
    for (QLabel *label : {m_document, m_payer, m_recipient, m_tranche})
        label->setWordWrap(true);
    details()->setMinimumWidth(300);

    connect(list(), &MarkupListWidget::selectedIdChanged, this, &PaymentsTab::showDetails);
}

void PaymentsTab::showDetails(int idw)
{
    PaymentDetails details;
    if (idw != 0)
        CommandErrors::run(this, [&] { details = PaymentDetails::read(m_database, idw); });
    this->details()->setVisible(details.idw != 0);
    if (details.idw == 0)
        return;
    m_document->setText(details.documentCaption);
    m_number->setText(details.documentNumber);
    m_documentDate->setText(PolishDates::dateInWords(details.documentDate));
    m_paymentDate->setText(PolishDates::dateInWords(details.paymentDate));
    m_issueDate->setText(PolishDates::dateInWords(details.issueDate));
    m_form->setText(details.form);
    m_payer->setText(details.payer.isEmpty() ? QStringLiteral("Student") : details.payer);
    m_recipient->setText(details.recipient.isEmpty() ? QStringLiteral("-") : details.recipient);
    m_tranche->setText(details.tranche);
    m_term->setText(details.term);
}
