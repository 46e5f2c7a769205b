/*
 * Reads a bank statement file, has StatementAnalysis turn its transfers into StatementRecords,
 * lets the user correct, drop or file single records as "other", and then hands them all to
 * StatementPosting at once. load() fills the state the other methods share: m_records,
 * m_statementDate, m_registerId, m_total and m_nextInvoiceNumber. It then checks whether the month
 * is closed and whether the next invoice number is usable. After every change, showRecords() and
 * updateCommands() redraw the list, the detail lines and the button states from that state.
 * clear() empties it before each analysis and after a successful posting.
 */
#include "banking/ui/Twyciag.h"

#include "accounts/ui/CommandErrors.h"
#include "banking/StatementAnalysis.h"
#include "banking/StatementError.h"
#include "banking/StatementFile.h"
#include "banking/StatementPosting.h"
#include "banking/StatementRecordMarkup.h"
#include "banking/StatementRegisters.h"
#include "banking/StatementReports.h"
#include "banking/ui/Tprzypisanie.h"
#include "core/PolishDates.h"
#include "invoicing/DocumentNumbering.h"
#include "ui/MarkupListWidget.h"
#include "ui/ProgressWindow.h"
#include "ui/ReportPrinting.h"
#include "ui/TypedAmount.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString confirmation = QStringLiteral("Potwierdzenie");

} // namespace

// Every child widget is parented to the dialog, so Qt deletes them with it. The constructor ends
// with clear(), so all commands start disabled until a statement is loaded.
Twyciag::Twyciag(Context context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_file(new QLineEdit(this))
    , m_browse(new QPushButton(QStringLiteral("..."), this))
    , m_newFormat(new QCheckBox(QStringLiteral("Nowa wersja wyciągów"), this))
    , m_load(new QPushButton(QStringLiteral("Wczytaj"), this))
    , m_date(new QLabel(this))
    , m_number(new QLabel(this))
    , m_closedMonth(new QLabel(QStringLiteral("Miesiąc zamknięty"), this))
    , m_list(new MarkupListWidget(this))
    , m_details(new MarkupListWidget(this))
    , m_value(new QPushButton(this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_other(new QPushButton(QStringLiteral("Inne"), this))
    , m_post(new QPushButton(QStringLiteral("Wprowdź do bazy"), this))
    , m_report(new QPushButton(QStringLiteral("Drukuj raport"), this))
{
    setWindowTitle(QStringLiteral("Wyciąg"));
    // The new statement format is the default each time the window opens.
    m_newFormat->setChecked(true);
    m_closedMonth->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    m_number->setStyleSheet(QStringLiteral("color: #b00000;"));
    QFont bold = m_date->font();
    bold.setBold(true);
    m_date->setFont(bold);
    m_value->setFlat(true);
    m_value->setCursor(Qt::PointingHandCursor);
    m_value->setToolTip(QStringLiteral("Kliknij, aby zmienić wartość wyciągu"));
    m_details->setSelectionMode(QAbstractItemView::NoSelection);
    m_details->setFocusPolicy(Qt::NoFocus);
    // The five detail lines without a scroll bar.
    m_details->setFixedHeight(5 * (m_details->fontMetrics().height() + 8) + 2 * m_details->frameWidth());

    auto *file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Wczytaj wyciąg:"), this));
    file->addWidget(m_file, 1);
    file->addWidget(m_browse);
    file->addWidget(m_load);
    file->addWidget(m_newFormat);

    auto *state = new QHBoxLayout;
    state->addWidget(m_date);
    state->addSpacing(24);
    state->addWidget(new QLabel(QStringLiteral("Wartość wyciągu:"), this));
    state->addWidget(m_value);
    state->addStretch(1);
    state->addWidget(m_number);
    state->addWidget(m_closedMonth);

    auto *commands = new QHBoxLayout;
    for (QPushButton *command : {m_change, m_remove, m_other})
        commands->addWidget(command);
    commands->addStretch(1);
    // The OK button is a local widget, not a member, because it only ever closes the window.
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    for (QPushButton *command : {m_post, m_report, ok})
        commands->addWidget(command);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addLayout(state);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_details);
    layout->addLayout(commands);
    resize(1100, 720);

    connect(m_browse, &QPushButton::clicked, this, &Twyciag::chooseFile);
    connect(m_load, &QPushButton::clicked, this, [this] { load(m_file->text()); });
    connect(m_list, &MarkupListWidget::selectedIdChanged, this, [this] {
        showDetails();
        updateCommands();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Twyciag::change);
    connect(m_change, &QPushButton::clicked, this, &Twyciag::change);
    connect(m_remove, &QPushButton::clicked, this, &Twyciag::removeRecord);
    connect(m_other, &QPushButton::clicked, this, &Twyciag::fileAsOther);
    connect(m_post, &QPushButton::clicked, this, &Twyciag::post);
    connect(m_report, &QPushButton::clicked, this, &Twyciag::printReport);
    connect(m_value, &QPushButton::clicked, this, &Twyciag::editValue);
    // OK goes through reject(), so it asks the same unposted-statement question as Escape and
    // closing the window, and the dialog never returns Accepted.
    connect(ok, &QPushButton::clicked, this, &Twyciag::reject);
    clear();
}

void Twyciag::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Wczytaj wyciąg:"), m_file->text(),
                                                      QStringLiteral("Pliki wyciągów CSV (*.csv)"));
    if (!path.isEmpty())
        m_file->setText(path);
}

void Twyciag::clear()
{
    m_records.clear();
    m_statementDate = {};
    m_registerId = 0;
    m_total = {};
    m_monthClosed = false;
    m_numberProblem.clear();
    m_date->clear();
    m_number->clear();
    m_closedMonth->hide();
    m_value->setText(StatementRecordMarkup::amountText(Money()));
    m_value->setEnabled(false);
    showRecords(-1);
}

void Twyciag::load(const QString &path)
{
    // A blank path, or one that is not an existing file, is ignored without any message.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    StatementAnalysis::Result result;
    try {
        const StatementFile file = StatementFile::read(path);
        // The check comes before clear(), so a file without transfers leaves the previously loaded
        // statement on screen.
        if (!file.hasTransfers()) {
            m_context.interaction.inform(this, windowTitle(), StatementAnalysis::noTransfersText());
            return;
        }
        // From this point, an analysis that throws leaves the window empty rather than showing the
        // previous statement.
        clear();
        // The progress window lives only inside the try block, so it is gone before any warning or
        // message box appears.
        ProgressWindow progress(QStringLiteral("Analiza wyciągu"), QStringLiteral("System analizuje żądany wyciąg...."),
                                this);
        result = StatementAnalysis(m_context.database, m_context.userName)
                     .analyse(file, m_newFormat->isChecked(),
                              [&progress](int done, int total) { progress.progress(done, total); });
    } catch (const StatementError &refusal) {
        m_context.interaction.warn(this, CommandErrors::caption, refusal.text());
        return;
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
        return;
    }
    m_records = result.records;
    m_statementDate = result.statementDate;
    m_registerId = result.registerId;
    m_total = result.total;
    m_nextInvoiceNumber = result.nextInvoiceNumber;
    m_date->setText(QStringLiteral("Data wyciagu: ") + m_statementDate.toString(QStringLiteral("yyyy-MM-dd")));
    m_value->setText(StatementRecordMarkup::amountText(m_total));
    m_value->setEnabled(true);
    // If this check throws, whatever it assigned before the failure stays, and anything else keeps
    // the value clear() gave it: month open, no number problem.
    CommandErrors::run(this, m_context.interaction, [this] {
        DocumentNumbering numbering(m_context.database, m_context.userName);
        // A non-empty refusal text means the statement's month is closed; updateCommands() then
        // keeps "Zmień" disabled.
        m_monthClosed = !numbering.closedMonthRefusal(m_statementDate).isEmpty();
        // Any text returned here is shown in red next to the date and blocks "Wprowdź do bazy"
        // until a new load.
        m_numberProblem = numbering.check(DocumentKind::Invoice, m_nextInvoiceNumber, m_statementDate, 0,
                                          DocumentNumbering::MonthCheck::Skipped, DocumentNumbering::Mode::Normal);
    });
    m_closedMonth->setVisible(m_monthClosed);
    m_number->setText(m_numberProblem);
    showRecords(0);
    // The analysis messages come only after the list is filled, so each box appears over the
    // finished list.
    for (const QString &message : result.messages())
        m_context.interaction.inform(this, windowTitle(), message);
}

// List ids are record positions plus one, which keeps 0 free. A `selected` of -1, or one past the
// end, leaves nothing selected. For example, showRecords(0) after removing the only record selects
// nothing.
void Twyciag::showRecords(int selected)
{
    QList<MarkupRow> rows;
    for (int i = 0; i < m_records.size(); ++i)
        rows.append(StatementRecordMarkup::line(m_records.at(i), i + 1));
    m_list->setRows(rows);
    if (selected >= 0 && selected < m_records.size())
        m_list->selectId(selected + 1);
    showDetails();
    updateCommands();
}

int Twyciag::selectedIndex() const
{
    // Reverses the position-plus-one ids, so id 3 gives index 2. An id of 0 gives -1, which every
    // caller treats as no selection.
    return m_list->selectedId() - 1;
}

void Twyciag::showDetails()
{
    const int index = selectedIndex();
    m_details->setRows(index >= 0 && index < m_records.size() ? StatementRecordMarkup::details(m_records.at(index))
                                                               : QList<MarkupRow>());
}

void Twyciag::updateCommands()
{
    const bool selected = selectedIndex() >= 0;
    // Editing an assignment is refused in a closed month, but removing a record or filing it as
    // other still works.
    m_change->setEnabled(selected && !m_monthClosed);
    m_remove->setEnabled(selected);
    m_other->setEnabled(selected);
    // Posting needs at least one record, no invoice number problem and a non-negative next invoice
    // number.
    m_post->setEnabled(!m_records.isEmpty() && m_numberProblem.isEmpty() && m_nextInvoiceNumber >= 0);
    m_report->setEnabled(!m_records.isEmpty());
}

void Twyciag::change()
{
    const int index = selectedIndex();
    if (index < 0 || m_monthClosed)
        return;
    // Collects the charge ids chosen by every other record of the statement. The selected record's
    // own charges are left out, so it can keep them.
    QSet<int> taken;
    for (int i = 0; i < m_records.size(); ++i) {
        if (i != index)
            for (const int id : m_records.at(i).chargeIds)
                taken.insert(id);
    }
    Tprzypisanie window(m_context, m_records.at(index), m_statementDate, taken, this);
    // Only an accepted window with an Assigned or WaitingRoom outcome replaces the record; the
    // replaced record stays selected.
    if (m_context.interaction.run(window) != QDialog::Accepted || window.outcome() == Tprzypisanie::Outcome::Cancelled)
        return;
    m_records[index] = window.record();
    showRecords(index);
}

void Twyciag::removeRecord()
{
    const int index = selectedIndex();
    if (index < 0
        || !m_context.interaction.ask(this, confirmation,
                                      QStringLiteral("Czy na pewno chcesz usunąć tę wpłatę?\nJeśli klikniesz przycisk "
                                                     "TAK nie zostanie ona\nodnotowana w systemie i bilans miesięczny "
                                                     "nie będzie się zgadzał.")))
        return;
    // The record is dropped only from this list; nothing is written to the database, which is why
    // the question warns that the monthly balance will not match.
    m_records.removeAt(index);
    showRecords(0);
}

void Twyciag::fileAsOther()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    // The transfer is written to the database as "other" first. The record leaves the list only if
    // that succeeds, so a failure keeps it listed.
    if (!CommandErrors::run(this, m_context.interaction, [this, index] {
            StatementPosting(m_context.database, m_context.userName)
                .fileAsOther(m_statementDate, m_records.at(index).transfer);
        }))
        return;
    m_records.removeAt(index);
    showRecords(0);
}

void Twyciag::post()
{
    StatementPosting posting(m_context.database, m_context.userName);
    // The records are checked for a refusal before the database is touched at all.
    const QString refusal = StatementPosting::refusal(m_records);
    if (!refusal.isEmpty()) {
        m_context.interaction.warn(this, CommandErrors::caption, refusal);
        return;
    }
    bool again = false;
    // A failure while checking for an earlier posting stops here. A date posted before needs an
    // extra confirmation before the usual one.
    if (!CommandErrors::run(this, m_context.interaction, [&] { again = posting.postedBefore(m_statementDate); }))
        return;
    if (again
        && !m_context.interaction.ask(this, confirmation, StatementPosting::postedBeforeQuestion(m_statementDate)))
        return;
    if (!m_context.interaction.ask(this, confirmation, QStringLiteral("Czy na pewno chcesz wprowadzić dane do bazy?")))
        return;
    StatementPosting::Result result;
    try {
        ProgressWindow progress(QStringLiteral("Zapisywanie w bazie"), QStringLiteral("Orvenda zapisuje wpłaty w bazie...."),
                                this);
        // The invoices of the payments are numbered from m_nextInvoiceNumber as load() found it.
        result = posting.post(m_statementDate, m_records, m_nextInvoiceNumber,
                              [&progress](int done, int total) { progress.progress(done, total); });
    } catch (const StatementError &refused) {
        m_context.interaction.warn(this, CommandErrors::caption, refused.text());
        return;
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption,
                                   QStringLiteral("Wyciąg NIE został wprowadzony do bazy: ")
                                       + CommandErrors::textOf(error));
        return;
    }
    QString summary = QStringLiteral("Wyciąg został wprowadzony do bazy.\nWpłaty: %1, do poczekalni: %2.")
                          .arg(result.payments.size())
                          .arg(result.parked.size());
    // Students whose balance could not be recalculated do not undo the posting; only their count
    // is added to the summary.
    if (!result.balanceFailures.isEmpty())
        summary += QStringLiteral("\nSalda %1 studentów nie udało się przeliczyć (zapisano w dzienniku błędów).")
                       .arg(result.balanceFailures.size());
    m_context.interaction.inform(this, QStringLiteral("Wpłaty"), summary);
    // clear() resets the date, so the posted statement's date is put back while the list and the
    // buttons stay empty. Because clear() leaves posting disabled, closing afterwards asks
    // nothing.
    const QDate posted = m_statementDate;
    clear();
    m_statementDate = posted;
}

void Twyciag::printReport()
{
    if (m_records.isEmpty())
        return;
    ReportPrinting::preview(StatementReports::statement(m_statementDate, m_records), this, m_context.interaction);
}

void Twyciag::editValue()
{
    // A register id of 0, as clear() leaves it, means there is no statement register row to
    // update.
    if (m_registerId == 0)
        return;
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("Wartość"));
    prompt.setLabelText(QStringLiteral("Wartość wyciągu:"));
    prompt.setInputMode(QInputDialog::TextInput);
    // The prompt starts with the current total in Polish form with two decimals.
    prompt.setTextValue(m_total.toPolishString(2));
    if (m_context.interaction.run(prompt) != QDialog::Accepted)
        return;
    // typedAmount gives no value for text it cannot read as an amount, and nothing is then saved.
    const std::optional<Money> value = typedAmount(prompt.textValue());
    if (!value) {
        m_context.interaction.warn(this, QStringLiteral("Wartość"), QStringLiteral("Niepoprawna kwota."));
        return;
    }
    // The value is stored in the main register table first; the total and the button caption
    // change only if that succeeds.
    if (CommandErrors::run(this, m_context.interaction, [&] {
            StatementRegisters(m_context.database, m_context.userName)
                .setValue(StatementRegisters::main().table, m_registerId, *value);
        })) {
        m_total = *value;
        m_value->setText(StatementRecordMarkup::amountText(m_total));
    }
}

void Twyciag::reject()
{
    // The question is asked only while posting is enabled. So an empty list, a posted statement or
    // one with an invoice number problem closes without asking.
    if (m_post->isEnabled()
        && !m_context.interaction.ask(this, confirmation,
                                      QStringLiteral("Wyciąg nie został wprowadzony do bazy.\nCzy na pewno chcesz "
                                                     "zamknąć to okno, bez zapisywania zmian?")))
        return;
    QDialog::reject();
}
