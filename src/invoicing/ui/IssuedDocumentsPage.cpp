/*
 * Lists the accounting documents and pro-forma invoices issued in a period, in two
 * IssuedDocumentsTab tabs. The visible tab can be saved as an xlsx workbook or previewed as a
 * report. Each document type has a static column table that drives both the tab's headings and its
 * row cells. tabOf builds the tab from the headings, and cellsOf builds the function the tab calls
 * with document ids to read full rows. refresh fetches both listings for the period and filters
 * and gives each tab its listing and reading function. The tab reads details later and reports a
 * failure through readFailed. pageShown sets the period to the current year, on the first showing
 * only.
 */
#include "invoicing/ui/IssuedDocumentsPage.h"

#include "accounts/ui/CommandErrors.h"
#include "core/AccountDisplay.h"
#include "invoicing/IssuedDocuments.h"
#include "invoicing/IssuedDocumentsReport.h"
#include "invoicing/IssuedDocumentsReportLayout.h"
#include "invoicing/ui/IssuedDocumentsTab.h"
#include "ui/BusyCursor.h"
#include "ui/ReportPrinting.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

using AccountingDocument = IssuedDocuments::AccountingDocument;
using ProForma = IssuedDocuments::ProForma;

// A column of a document list: its heading and width in the workbook and
// the typed value, from which the grid's text comes. Amounts are in the
// row's currency and aligned right.
template <typename Row>
struct Column
{
    // A heading name and a width, used for the workbook column and the tab's header.
    XlsxTable::Column heading;
    // Turns a document into its typed cell; the grid text and the workbook value both come from
    // it.
    std::function<XlsxTable::Cell(const Row &)> value;
    // Marks a money column; tabOf passes its index on to the tab.
    bool amount = false;
};

const QList<Column<AccountingDocument>> &accountingColumns()
{
    using R = AccountingDocument;
    // Built once on first use and shared by every refresh. The accounting number becomes a qint64
    // cell.
    static const QList<Column<R>> columns = {
        {{QStringLiteral("Numer"), 8}, [](const R &r) { return qint64(r.numer); }},
        {{QStringLiteral("Student"), 40}, [](const R &r) { return r.parties.student; }},
        {{QStringLiteral("Płatnik"), 30}, [](const R &r) { return r.parties.platnik; }},
        {{QStringLiteral("Odbiorca"), 30}, [](const R &r) { return r.parties.odbiorca; }},
        {{QStringLiteral("Tytułem"), 40}, [](const R &r) { return r.tytulem; }},
        {{QStringLiteral("Kwota"), 14}, [](const R &r) { return r.kwota; }, true},
        {{QStringLiteral("Sposób"), 12}, [](const R &r) { return r.sposob; }},
        {{QStringLiteral("Data zapłaty"), 12}, [](const R &r) { return r.dataZaplaty; }},
        {{QStringLiteral("Data"), 12}, [](const R &r) { return r.data; }},
        {{QStringLiteral("Data wystawienia"), 16}, [](const R &r) { return r.dataWystawienia; }},
    };
    return columns;
}

const QList<Column<ProForma>> &proFormaColumns()
{
    using R = ProForma;
    // In this table "Zapłacona" shows the paid flag through AccountDisplay::yesNo.
    static const QList<Column<R>> columns = {
        {{QStringLiteral("Numer"), 18}, [](const R &r) { return r.numer; }},
        {{QStringLiteral("Student"), 40}, [](const R &r) { return r.parties.student; }},
        {{QStringLiteral("Płatnik"), 30}, [](const R &r) { return r.parties.platnik; }},
        {{QStringLiteral("Odbiorca"), 30}, [](const R &r) { return r.parties.odbiorca; }},
        {{QStringLiteral("Wartość"), 14}, [](const R &r) { return r.wartosc; }, true},
        {{QStringLiteral("Sposób"), 12}, [](const R &r) { return r.sposob; }},
        {{QStringLiteral("Data"), 12}, [](const R &r) { return r.data; }},
        {{QStringLiteral("Zapłacona"), 10}, [](const R &r) { return AccountDisplay::yesNo(r.zaplacona); }},
        {{QStringLiteral("Data zapłaty"), 12}, [](const R &r) { return r.dataZaplaty; }},
    };
    return columns;
}

template <typename Row>
IssuedDocumentsTab *tabOf(const QString &caption, const QList<Column<Row>> &columns, QWidget *parent)
{
    // Headings keep the table's order, and amounts collects the positions of money columns. For
    // the accounting table that is only index 5, "Kwota"; for pro-forma it is index 4, "Wartość".
    QList<XlsxTable::Column> headings;
    QList<int> amounts;
    for (qsizetype index = 0; index < columns.size(); ++index) {
        headings.append(columns.at(index).heading);
        if (columns.at(index).amount)
            amounts.append(int(index));
    }
    return new IssuedDocumentsTab(caption, headings, amounts, parent);
}

// The documents read in full and set out in the columns.
template <typename Row>
IssuedDocumentsTab::ReadCells cellsOf(const QList<Column<Row>> &columns,
                                      std::function<QList<Row>(const QList<int> &ids)> readDocuments)
{
    // columns and readDocuments are captured by value, so the returned function stays usable after
    // refresh returns.
    return [columns, readDocuments](const QList<int> &ids) {
        QList<IssuedDocumentsTab::Cells> rows;
        // One Cells entry per document, in the order readDocuments returns them, each with its
        // currency and one cell per column.
        for (const Row &document : readDocuments(ids)) {
            // emplaceBack returns a reference to the new element, which is then filled in place.
            IssuedDocumentsTab::Cells &row = rows.emplaceBack();
            row.currency = document.currency;
            row.cells.reserve(columns.size());
            for (const Column<Row> &column : columns)
                row.cells.append(column.value(document));
        }
        return rows;
    };
}

QDateEdit *datePicker(QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

} // namespace

IssuedDocumentsPage::IssuedDocumentsPage(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_chooseFile([](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz"), QString(),
                                            QStringLiteral("Skoroszyt programu Excel (*.xlsx)"));
    })
    , m_from(datePicker(this))
    , m_to(datePicker(this))
    , m_onlyWithTerm(new QCheckBox(QStringLiteral("Tylko z terminem płatności"), this))
    , m_hidePaid(new QCheckBox(QStringLiteral("Ukryj opłacone"), this))
    , m_show(new QPushButton(QStringLiteral("Pokaż"), this))
    , m_search(new QLineEdit(this))
    , m_tabs(new QTabWidget(this))
    , m_accounting(tabOf(QStringLiteral("Faktury księgowe"), accountingColumns(), m_tabs))
    , m_proForma(tabOf(QStringLiteral("Faktury pro-forma"), proFormaColumns(), m_tabs))
    , m_save(new QPushButton(QStringLiteral("Zapisz..."), this))
    , m_print(new QPushButton(QStringLiteral("Drukuj raport"), this))
{
    m_tabs->addTab(m_accounting, QStringLiteral("Faktury księgowe"));
    m_tabs->addTab(m_proForma, QStringLiteral("Faktury pro-forma"));

    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Od:"), this));
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("Do:"), this));
    period->addWidget(m_to);
    period->addSpacing(12);
    period->addWidget(m_onlyWithTerm);
    period->addWidget(m_hidePaid);
    period->addWidget(m_show);
    period->addStretch(1);
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Wyszukaj fakturę:"), this));
    search->addWidget(m_search);
    search->addStretch(1);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_save);
    commands->addWidget(m_print);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(period);
    layout->addLayout(search);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(commands);

    connect(m_show, &QPushButton::clicked, this, &IssuedDocumentsPage::refresh);
    connect(m_onlyWithTerm, &QCheckBox::toggled, this, &IssuedDocumentsPage::refresh);
    connect(m_hidePaid, &QCheckBox::toggled, this, &IssuedDocumentsPage::refresh);
    // Typing searches only the visible tab; switching tabs does not repeat the search.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { visibleTab()->locate(text); });
    connect(m_save, &QPushButton::clicked, this, &IssuedDocumentsPage::saveVisible);
    connect(m_print, &QPushButton::clicked, this, &IssuedDocumentsPage::printVisible);
    for (IssuedDocumentsTab *tab : {m_accounting, m_proForma}) {
        // studentChosen from either tab is forwarded unchanged.
        connect(tab, &IssuedDocumentsTab::studentChosen, this, &IssuedDocumentsPage::studentChosen);
        // The grid reads while it paints: the message waits until it is done.
        connect(tab, &IssuedDocumentsTab::readFailed, this, &IssuedDocumentsPage::readFailed, Qt::QueuedConnection);
    }
}

void IssuedDocumentsPage::pageShown()
{
    // Only the first showing sets the period and the tab; later showings keep what the user chose.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Year Y gives the period 1 January Y to 31 December Y.
    const int year = m_today().year();
    m_from->setDate(QDate(year, 1, 1));
    m_to->setDate(QDate(year, 12, 31));
    m_tabs->setCurrentWidget(m_accounting);
}

IssuedDocumentsTab *IssuedDocumentsPage::visibleTab() const
{
    // Any current widget other than the pro-forma tab counts as the accounting tab.
    return m_tabs->currentWidget() == m_proForma ? m_proForma : m_accounting;
}

void IssuedDocumentsPage::refresh()
{
    BusyCursor busy;
    // Both tabs are cleared before the queries run, so a failed refresh leaves them empty rather
    // than showing the old period.
    clearTabs();
    // The period is remembered for printVisible even if the queries then fail.
    m_listedFrom = m_from->date();
    m_listedTo = m_to->date();
    try {
        IssuedDocuments documents(m_database);
        auto accounting = documents.accountingDocuments(m_from->date(), m_to->date(), m_onlyWithTerm->isChecked());
        auto proForma = documents.proFormaInvoices(m_from->date(), m_to->date(), m_hidePaid->isChecked());
        // The reading lambdas capture the database by reference and create an IssuedDocuments on
        // each call, so the database must outlive the tabs' use of them.
        Database &database = m_database;
        // Each listing is moved into its tab together with the function that reads details by id.
        m_accounting->setListing(std::move(accounting),
                                 cellsOf<AccountingDocument>(accountingColumns(), [&database](const QList<int> &ids) {
                                     return IssuedDocuments(database).accountingDetails(ids);
                                 }));
        m_proForma->setListing(std::move(proForma),
                               cellsOf<ProForma>(proFormaColumns(), [&database](const QList<int> &ids) {
                                   return IssuedDocuments(database).proFormaDetails(ids);
                               }));
    } catch (const std::exception &error) {
        m_interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
}

void IssuedDocumentsPage::clearTabs()
{
    for (IssuedDocumentsTab *tab : {m_accounting, m_proForma})
        tab->clear();
}

void IssuedDocumentsPage::readFailed(const QString &message)
{
    // A failed detail read empties both tabs before the warning, so no half-read grid stays on
    // screen.
    clearTabs();
    m_interaction.warn(this, CommandErrors::caption, message);
}

void IssuedDocumentsPage::saveVisible()
{
    QString path = m_chooseFile(this);
    if (path.isEmpty())
        return;
    // The extension is added when it is missing, compared without regard to case: "report" becomes
    // "report.xlsx", while "REPORT.XLSX" stays as it is.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    try {
        BusyCursor busy;
        // The workbook comes from the visible tab only.
        visibleTab()->workbook().save(path);
    } catch (const std::exception &error) {
        m_interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
}

void IssuedDocumentsPage::printVisible()
{
    // Before the first "Pokaż" the lists are empty, of the period in the fields.
    const QDate from = m_listedFrom.isValid() ? m_listedFrom : m_from->date();
    const QDate to = m_listedTo.isValid() ? m_listedTo : m_to->date();
    ReportLayout layout;
    try {
        BusyCursor busy;
        IssuedDocumentsReport report(m_database);
        // The report uses the visible tab's listing with the period it was listed for.
        const IssuedDocuments::Listing &listing = visibleTab()->listing();
        layout = IssuedDocumentsReportLayout::layout(visibleTab() == m_proForma
                                                         ? report.proFormaInvoices(listing, from, to)
                                                         : report.accountingDocuments(listing, from, to));
    } catch (const std::exception &error) {
        m_interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
        return;
    }
    // The preview runs outside the try block, and only after a layout was built.
    ReportPrinting::preview(layout, this, m_interaction);
}
