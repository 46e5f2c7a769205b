/*
 * Builds the payments tab on top of AccountListTab. The list's context menu and a "Faktury..."
 * menu button hold the actions; apart from adding, each action only emits a signal with the
 * selected payment id and leaves the work to whatever connects to it. When the list's selection
 * changes, showDetails reads the payment into the detail labels and caches its form, document and
 * correction flags, which updateCommands uses to enable the actions. The correction group shows
 * the payment's correction, and editing its dates writes them at once and reads the details again.
 */
#include "accounts/ui/PaymentsTab.h"

#include "accounts/PaymentDetails.h"
#include "accounts/ui/CommandErrors.h"
#include "core/CurrencyFormat.h"
#include "core/PolishDates.h"
#include "invoicing/CorrectionDates.h"
#include "ui/MarkupListWidget.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Payments in this form can be changed or removed only in supervisor mode; it is compared with
// PaymentDetails::form.
const QString compensation = QStringLiteral("Kompensata");

} // namespace

// Every widget and action is created here with a parent, so Qt owns and deletes them; the detail
// labels hang under details() and the correction fields under the group box.
PaymentsTab::PaymentsTab(Database &database, QWidget *parent)
    : AccountListTab(QStringLiteral("Dokument wpłaty"), QString(), parent)
    , m_database(database)
    , m_addAction(new QAction(QStringLiteral("Dodaj..."), this))
    , m_change(new QAction(QStringLiteral("Zmień..."), this))
    , m_remove(new QAction(QStringLiteral("Usuń"), this))
    , m_parties(new QAction(QStringLiteral("Zmień płatnika..."), this))
    , m_charges(new QAction(QStringLiteral("Obciążenia we wpłacie..."), this))
    , m_documents(new QPushButton(QStringLiteral("Faktury..."), this))
    , m_printInvoice(new QAction(QStringLiteral("Wydrukuj fakturę lub notę"), this))
    , m_printCorrection(new QAction(QStringLiteral("Wydrukuj korektę/notę korekcyjną"), this))
    , m_printDuplicate(new QAction(QStringLiteral("Wydrukuj duplikat..."), this))
    , m_previousSurname(new QAction(QStringLiteral("Poprzednie nazwisko"), this))
    , m_correct(new QAction(QStringLiteral("Korekta"), this))
    , m_removeCorrection(new QAction(QStringLiteral("Usuń korektę"), this))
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
    , m_correction(new QGroupBox(QStringLiteral("Korekta/Uznanie"), details()))
    , m_correctionIssued(new QDateEdit(m_correction))
    , m_correctionPaidOut(new QDateEdit(m_correction))
    , m_correctionReason(new QLabel(m_correction))
    , m_correctionMethod(new QLabel(m_correction))
    , m_correctionRemarks(new QLabel(m_correction))
    , m_correctionTotal(new QLabel(m_correction))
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
    auto *correction = new QFormLayout(m_correction);
    correction->addRow(QStringLiteral("Data wystawienia:"), m_correctionIssued);
    correction->addRow(QStringLiteral("Data zapłaty:"), m_correctionPaidOut);
    // The payout row starts hidden; showCorrection shows it only when the correction has a valid
    // payout date.
    correction->setRowVisible(m_correctionPaidOut, false);
    correction->addRow(QStringLiteral("Podstawa korekty:"), m_correctionReason);
    correction->addRow(QStringLiteral("Sposób zapłaty:"), m_correctionMethod);
    correction->addRow(QStringLiteral("Uwagi:"), m_correctionRemarks);
    correction->addRow(QStringLiteral("Kwota korekty:"), m_correctionTotal);
    // Plain text keeps stored correction texts from being read as rich-text markup.
    for (QLabel *label : {m_correctionReason, m_correctionMethod, m_correctionRemarks, m_correctionTotal})
        label->setTextFormat(Qt::PlainText);
    for (QLabel *label : {m_correctionReason, m_correctionRemarks})
        label->setWordWrap(true);
    for (QDateEdit *field : {m_correctionIssued, m_correctionPaidOut}) {
        field->setCalendarPopup(true);
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // Both date fields share one slot; storeCorrectionDate tells them apart by the pointer
        // captured here.
        connect(field, &QDateEdit::dateChanged, this, [this, field] { storeCorrectionDate(field); });
    }
    form->addRow(m_correction);
    for (QLabel *label : {m_document, m_payer, m_recipient, m_tranche})
        label->setWordWrap(true);
    details()->setMinimumWidth(300);

    // With ActionsContextMenu, the actions added to the list become its right-click menu.
    list()->setContextMenuPolicy(Qt::ActionsContextMenu);
    list()->addActions({m_addAction, m_change, m_remove, m_parties, m_charges});

    auto *documentsMenu = new QMenu(m_documents);
    documentsMenu->addActions({m_printInvoice, m_printCorrection, m_printDuplicate});
    documentsMenu->addSeparator();
    documentsMenu->addActions({m_correct, m_removeCorrection});
    documentsMenu->addSeparator();
    documentsMenu->addAction(m_previousSurname);
    // Being checkable, its state is read in the print lambda each time a print is requested.
    m_previousSurname->setCheckable(true);
    m_documents->setMenu(documentsMenu);
    addCommand(m_documents);
    // The three print actions share this lambda and differ only in the Document they pass.
    const auto print = [this](InvoicePrinting::Document document) {
        emit printRequested(selectedPayment(), document, m_previousSurname->isChecked());
    };
    connect(m_printInvoice, &QAction::triggered, this, [print] { print(InvoicePrinting::Document::Invoice); });
    connect(m_printCorrection, &QAction::triggered, this, [print] { print(InvoicePrinting::Document::Correction); });
    connect(m_printDuplicate, &QAction::triggered, this, [print] { print(InvoicePrinting::Document::Duplicate); });
    connect(m_correct, &QAction::triggered, this, [this] { emit correctionRequested(selectedPayment()); });
    connect(m_removeCorrection, &QAction::triggered, this,
            [this] { emit correctionRemovalRequested(selectedPayment()); });

    // Every change of selection reads the new payment's details, or clears them for id 0.
    connect(list(), &MarkupListWidget::selectedIdChanged, this, &PaymentsTab::showDetails);
    connect(list(), &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click with no payment selected emits nothing.
        if (const int id = selectedPayment())
            emit chargesRequested(id);
    });
    // "Dodaj..." just clicks the inherited add button, so adding takes the same path as the
    // button.
    connect(m_addAction, &QAction::triggered, addButton(), &QPushButton::click);
    connect(m_change, &QAction::triggered, this, [this] { emit changeRequested(selectedPayment()); });
    connect(m_remove, &QAction::triggered, this, [this] { emit removeRequested(selectedPayment()); });
    connect(m_parties, &QAction::triggered, this, [this] { emit partiesRequested(selectedPayment()); });
    connect(m_charges, &QAction::triggered, this, [this] { emit chargesRequested(selectedPayment()); });
    // With no selection, every action that updateCommands sets starts disabled.
    updateCommands();
}

void PaymentsTab::setSupervisor(bool supervisor)
{
    m_supervisor = supervisor;
    // Supervisor mode may lift the block on changing or removing compensation payments.
    updateCommands();
}

void PaymentsTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    AccountListTab::setAddCommands(state);
    // After the base class updates the add button, the menu's add action follows its enabled
    // state.
    m_addAction->setEnabled(addButton()->isEnabled());
}

int PaymentsTab::selectedPayment() const
{
    return list()->selectedId();
}

void PaymentsTab::updateCommands()
{
    // Every command needs a selection. Change and remove also need supervisor mode or a form other
    // than compensation; invoice and duplicate printing need a document caption; correction
    // printing and removal need an existing correction; "Korekta" needs the payment to be
    // correctable. For example, a "Kompensata" payment outside supervisor mode disables "Zmień..."
    // and "Usuń" while "Zmień płatnika..." stays enabled.
    const bool selected = selectedPayment() != 0;
    for (QAction *action : {m_change, m_remove})
        action->setEnabled(selected && (m_supervisor || m_selectedForm != compensation));
    m_parties->setEnabled(selected);
    m_charges->setEnabled(selected);
    m_printInvoice->setEnabled(selected && m_selectedHasDocument);
    m_printDuplicate->setEnabled(selected && m_selectedHasDocument);
    m_printCorrection->setEnabled(selected && m_selectedHasCorrection);
    m_correct->setEnabled(selected && m_selectedCorrectable);
    m_removeCorrection->setEnabled(selected && m_selectedHasCorrection);
}

void PaymentsTab::showDetails(int idw)
{
    PaymentDetails details;
    // A failed read is shown by CommandErrors::run and leaves details with its default-constructed
    // values.
    if (idw != 0)
        CommandErrors::run(this, [&] { details = PaymentDetails::read(m_database, idw); });
    this->details()->setVisible(details.idw != 0);
    // The cached flags are set before the early return, so with no payment the commands are
    // disabled from the same values.
    m_selectedForm = details.form;
    m_selectedHasDocument = !details.documentCaption.isEmpty();
    m_selectedHasCorrection = details.hasCorrection;
    m_selectedCorrectable = details.correctable;
    updateCommands();
    if (details.idw == 0)
        return;
    m_document->setText(details.documentCaption);
    m_number->setText(details.documentNumber);
    m_documentDate->setText(PolishDates::dateInWords(details.documentDate));
    m_paymentDate->setText(PolishDates::dateInWords(details.paymentDate));
    m_issueDate->setText(PolishDates::dateInWords(details.issueDate));
    m_form->setText(details.form);
    // An empty payer is shown as "Student", an empty recipient as "-".
    m_payer->setText(details.payer.isEmpty() ? QStringLiteral("Student") : details.payer);
    m_recipient->setText(details.recipient.isEmpty() ? QStringLiteral("-") : details.recipient);
    m_tranche->setText(details.tranche);
    m_term->setText(details.term);
    showCorrection(idw);
}

void PaymentsTab::showCorrection(int idw)
{
    std::optional<CorrectionDates::Shown> shown;
    // The correction is read separately; a failure leaves shown empty, and the group is hidden.
    CommandErrors::run(this, [&] { shown = CorrectionDates(m_database).of(idw); });
    m_correction->setVisible(shown.has_value());
    if (!shown)
        return;
    // Blocking signals keeps these setDate calls from firing storeCorrectionDate, which would
    // write the same dates back and call showDetails, and so showCorrection, again.
    const QSignalBlocker quietIssued(m_correctionIssued);
    const QSignalBlocker quietPaidOut(m_correctionPaidOut);
    m_correctionIssued->setDate(shown->issued);
    // A correction not paid out has no payout date to change here.
    static_cast<QFormLayout *>(m_correction->layout())->setRowVisible(m_correctionPaidOut, shown->paidOut.isValid());
    m_correctionPaidOut->setDate(shown->paidOut);
    // A credit note's dates are changed with its payment.
    for (QDateEdit *field : {m_correctionIssued, m_correctionPaidOut})
        field->setReadOnly(!shown->datesEditable());
    m_correctionReason->setText(shown->reason);
    m_correctionMethod->setText(shown->method);
    m_correctionRemarks->setText(shown->remarks);
    // The total is optional; without it the label is empty, otherwise it is formatted with the
    // correction's lcid.
    m_correctionTotal->setText(shown->total ? CurrFormatFromLCID(shown->lcid, *shown->total) : QString());
}

void PaymentsTab::storeCorrectionDate(QDateEdit *field)
{
    // The date is written for the payment selected now; with none selected there is nothing to
    // write.
    const int idw = selectedPayment();
    if (idw == 0)
        return;
    CommandErrors::run(this, [&] {
        CorrectionDates dates(m_database);
        if (field == m_correctionIssued)
            dates.setIssued(idw, field->date());
        else
            dates.setPaidOut(idw, field->date());
    });
    // Reading all the details again makes the fields show what the database holds, so after a
    // failed write the stored date returns.
    showDetails(idw);
}
