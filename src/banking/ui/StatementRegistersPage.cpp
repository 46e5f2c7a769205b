/*
 * Builds one tab per statement register. Each tab holds a read-only grid of that register's
 * statements for one year, plus its commands; the first tab also has a grid of statements whose
 * value disagrees with their payments. showYear reads every visible register and the mismatch
 * list. Each command acts on the selected row, found through its id in the view's listed rows, and
 * changed reads the view again afterwards. Stored statements open in a viewer whose document loads
 * nothing from outside, and which prints with page numbers.
 */
#include "banking/ui/StatementRegistersPage.h"

#include "accounts/ui/CommandErrors.h"
#include "core/AccountDisplay.h"
#include "core/CurrencyFormat.h"
#include "ui/BusyCursor.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"
#include "ui/TypedAmount.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>


namespace {

const QString confirmation = QStringLiteral("Potwierdzenie");
const QString valueCaption = QStringLiteral("Wartość");

// Day and month always take two digits, so every date in the grid has the same width.
QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString amountText(Money amount)
{
    return CurrFormatFromLCID(defaultCurrencyLcid, amount);
}

// The look the bank's statement pages had from their own style sheet, which
// is not loaded.
const QString statementStyle = QStringLiteral(
    "body { font-family: 'Arial', 'DejaVu Sans'; font-size: 9pt; }"
    "table { border-collapse: collapse; }"
    "th, td { border: 1px solid #808080; padding: 2px 4px; vertical-align: top; }"
    "th { background-color: #e8e8e8; }");

// The older statements hold the bank's HTML page, not always from its first line.
bool looksLikeHtml(const QString &text)
{
    // The expression is built once for all calls. It accepts blanks after the bracket and needs a
    // word boundary after the tag name: "< TD>" and "<p class=x>" match, while "<trade" and
    // "<pressed" do not.
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(html|body|table|tr|td|p|br|div|pre|font|h[1-6])\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The whole text is searched, not just its start, because the page may come after other lines.
    return tag.match(text).hasMatch();
}

// A stored statement as a document that loads nothing it names: no image,
// style sheet or frame, on the network or on a disk (the base document would
// read a local file itself when no one else supplies it).
class StatementDocument : public QTextDocument
{
public:
    StatementDocument(const QString &text, bool plain, QObject *parent = nullptr)
        : QTextDocument(parent)
    {
        // The style sheet is set before the text is parsed, because a default style sheet applies
        // to HTML read after it.
        setDefaultStyleSheet(statementStyle);
        if (plain)
            setPlainText(text);
        else
            setHtml(text);
    }

protected:
    // Every resource request gets an empty value, so images, style sheets and frames named by the
    // page stay empty.
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// The document on the printer's pages, each with "Strona n z m" at its foot.
void printWithPageNumbers(QTextDocument &document, QPrinter &printer)
{
    QPainter painter(&printer);
    // If the printer could not be started, nothing is printed.
    if (!painter.isActive())
        return;
    // The layout uses the printer's own metrics so that the text measures the same as it prints.
    document.documentLayout()->setPaintDevice(&printer);
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFont footerFont(QStringList{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")}, 8);
    // Two lines of footer font are kept free at the foot of each page. For example, with a paint
    // rect 4800 pixels high and a 50-pixel line, the body is 4700 pixels high.
    const qreal footerHeight = QFontMetricsF(footerFont, &printer).height() * 2;
    const QSizeF body(paper.width(), paper.height() - footerHeight);
    document.setPageSize(body);
    // Pages are counted only after the page size is set, since the page size drives the layout.
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        // Page n is the band of the one tall layout that starts at n times the body height. With a
        // body 4700 high, page index 1 covers 4700 to 9400; it is moved up by 4700 and clipped to
        // that band.
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        // The painter is restored before the footer, so the footer is drawn in page coordinates,
        // unclipped, below the body.
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), body.width(), footerHeight), Qt::AlignCenter,
                         QStringLiteral("Strona %1 z %2").arg(page + 1).arg(pages));
    }
}

// "Pokaż": the stored statement for reading and printing, in a viewer that
// runs nothing and follows no link.
class StatementTextDialog : public QDialog
{
public:
    // A CSV statement is always shown as plain text. Any other text is read as HTML only when
    // looksLikeHtml finds a tag in it. The text and that choice are kept so that print can build
    // its own document.
    StatementTextDialog(const StatementRegisters::Row &row, const QString &text, const UserInteraction &interaction,
                        QWidget *parent)
        : QDialog(parent)
        , m_interaction(interaction)
        , m_text(text)
        // The bank's CSV file as it was read; the older statements are HTML pages.
        , m_plain(row.csvFormat || !looksLikeHtml(text))
        , m_browser(new QTextBrowser(this))
    {
        setWindowTitle(QStringLiteral("Wyciąg z dnia ") + dateText(row.date));
        // Links neither open in a browser nor replace the page when clicked.
        m_browser->setOpenExternalLinks(false);
        m_browser->setOpenLinks(false);
        // A page to read, not a field to type in: no focus colour.
        m_browser->setProperty("ownFocusHandling", true);
        m_browser->setDocument(new StatementDocument(m_text, m_plain, m_browser));
        auto *print = new QPushButton(QStringLiteral("Drukuj"), this);
        auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(print);
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_browser, 1);
        layout->addLayout(buttons);
        resize(900, 680);
        connect(print, &QPushButton::clicked, this, &StatementTextDialog::print);
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
    }

private:
    void print()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(windowTitle());
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Drukuj"));
        if (m_interaction.run(dialog) != QDialog::Accepted)
            return;
        // Laid out anew for the paper, the one on the screen left as it is.
        StatementDocument paper(m_text, m_plain);
        printWithPageNumbers(paper, printer);
    }

    UserInteraction m_interaction;
    QString m_text;
    bool m_plain;
    QTextBrowser *m_browser;
};

// "Wprowadzony": the statement's payments are posted (reading it already sets `byl`).
TextTableModel::Row gridRow(const StatementRegisters::Row &row)
{
    // The statement id becomes the grid row's id, which selected uses to find the row again. A
    // statement without a value shows an empty cell.
    return {row.id,
            {dateText(row.date), row.value ? amountText(*row.value) : QString(), row.remarks, row.number,
             AccountDisplay::yesNo(row.posted)}};
}

} // namespace

// All views are appended before the first tab is built. buildTab takes each view's index from its
// address in m_views, and the lambdas look views up by that index when they run.
StatementRegistersPage::StatementRegistersPage(Database &database, QString userName, UserInteraction interaction,
                                               QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_userName(std::move(userName))
    , m_interaction(std::move(interaction))
    , m_tabs(new QTabWidget(this))
    , m_status(new QLabel(this))
{
    const QList<StatementRegisters::Register> &registers = StatementRegisters::all();
    m_views.reserve(registers.size());
    for (const StatementRegisters::Register &source : registers)
        m_views.append(RegisterView{source, {}, nullptr, nullptr, nullptr, nullptr, nullptr});
    for (qsizetype index = 0; index < m_views.size(); ++index) {
        const bool main = index == 0;
        m_tabs->addTab(buildTab(m_views[index], main), m_views[index].source.caption);
        // The other registers belong to the university's other accounts.
        m_tabs->setTabVisible(int(index), main);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_status);
}

QWidget *StatementRegistersPage::buildTab(RegisterView &view, bool main)
{
    auto *tab = new QWidget(m_tabs);
    view.rows = new TextTableModel({QStringLiteral("Data"), QStringLiteral("Wartość"), QStringLiteral("Uwagi"),
                                    QStringLiteral("Numer"), QStringLiteral("Wprowadzony")},
                                   {1}, tab);
    view.grid = ReadOnlyGrid::create(view.rows, tab);
    // The remarks take the room the other columns leave.
    view.grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    view.remove = new QPushButton(QStringLiteral("Usuń"), tab);
    if (main) {
        view.show = new QPushButton(QStringLiteral("Pokaż"), tab);
        view.changeValue = new QPushButton(QStringLiteral("Zmień wartość"), tab);
    }

    auto *commands = new QHBoxLayout;
    // The commands a register lacks are null and are skipped, so a secondary tab shows only Usuń.
    for (QPushButton *command : {view.show, view.changeValue, view.remove}) {
        if (command)
            commands->addWidget(command);
    }
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(view.grid, 3);
    layout->addLayout(commands);

    // Only the first tab builds the mismatch grid, so m_mismatches and m_mismatchGrid belong to
    // it.
    if (main) {
        m_mismatches = new TextTableModel({QStringLiteral("Data"), QStringLiteral("Wartość"),
                                           QStringLiteral("Suma wpłat")},
                                          {1, 2}, tab);
        m_mismatchGrid = ReadOnlyGrid::create(m_mismatches, tab);
        auto *caption = new QLabel(QStringLiteral("Niezgodne wyciągi"), tab);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        layout->addSpacing(6);
        layout->addWidget(caption);
        layout->addWidget(m_mismatchGrid, 1);
    }

    // The view's place in m_views: the list keeps its size, the index stays good.
    const qsizetype index = &view - m_views.data();
    connect(view.grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, index] { updateCommands(m_views.at(index)); });
    connect(view.rows, &QAbstractItemModel::modelReset, this, [this, index] { updateCommands(m_views.at(index)); });
    connect(view.remove, &QPushButton::clicked, this, [this, index] { remove(m_views[index]); });
    if (main) {
        connect(view.show, &QPushButton::clicked, this, [this, index] { showStatement(m_views[index]); });
        connect(view.grid, &QTableView::doubleClicked, this, [this, index] { showStatement(m_views[index]); });
        connect(view.changeValue, &QPushButton::clicked, this, [this, index] { changeValue(m_views[index]); });
    }
    updateCommands(view);
    return tab;
}

void StatementRegistersPage::showYear(int year)
{
    m_year = year;
    // The status is repainted at once because the reads below block the event loop; a plain
    // setText would not show until they end.
    m_status->setText(QStringLiteral("Pobieram wyciągi..."));
    m_status->repaint();
    {
        // The busy cursor is scoped so that it ends before the status line is cleared.
        BusyCursor busy;
        for (qsizetype index = 0; index < m_views.size(); ++index) {
            if (m_tabs->isTabVisible(int(index)))
                load(m_views[index]);
        }
        loadMismatches();
    }
    m_status->clear();
}

void StatementRegistersPage::load(RegisterView &view)
{
    QList<StatementRegisters::Row> listed;
    // A failed read leaves view.listed empty instead of keeping the previous rows, so no command
    // can act on a statement that is no longer shown.
    const bool read = CommandErrors::run(this, m_interaction, [&] {
        listed = StatementRegisters(m_database, m_userName).rows(view.source.table, m_year);
    });
    view.listed = read ? listed : QList<StatementRegisters::Row>{};
    QList<TextTableModel::Row> texts;
    texts.reserve(view.listed.size());
    for (const StatementRegisters::Row &row : std::as_const(view.listed))
        texts.append(gridRow(row));
    view.rows->setRows(std::move(texts));
    // An empty year keeps the widths the columns had.
    if (view.rows->rowCount() > 0)
        view.grid->resizeColumnsToContents();
}

void StatementRegistersPage::loadMismatches()
{
    QList<StatementRegisters::Mismatch> found;
    // The result is not checked: on failure, found stays empty and the mismatch grid is cleared.
    CommandErrors::run(this, m_interaction,
                       [&] { found = StatementRegisters(m_database, m_userName).mismatches(); });
    QList<TextTableModel::Row> texts;
    texts.reserve(found.size());
    for (const StatementRegisters::Mismatch &day : std::as_const(found))
        texts.append({0, {dateText(day.date), amountText(day.value), amountText(day.sum)}});
    m_mismatches->setRows(std::move(texts));
    if (m_mismatches->rowCount() > 0)
        m_mismatchGrid->resizeColumnsToContents();
}

const StatementRegisters::Row *StatementRegistersPage::selected(const RegisterView &view) const
{
    // Only the first selected row counts, and its model id is matched against view.listed. The
    // pointer returned points into view.listed and is valid only until the next load replaces that
    // list.
    const QModelIndexList chosen = view.grid->selectionModel()->selectedRows();
    if (chosen.isEmpty())
        return nullptr;
    const int id = view.rows->idAt(chosen.first().row());
    for (const StatementRegisters::Row &row : view.listed) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

void StatementRegistersPage::updateCommands(const RegisterView &view)
{
    const bool chosen = selected(view) != nullptr;
    for (QPushButton *command : {view.show, view.changeValue, view.remove}) {
        if (command)
            command->setEnabled(chosen);
    }
}

void StatementRegistersPage::showStatement(RegisterView &view)
{
    const StatementRegisters::Row *row = selected(view);
    if (!row)
        return;
    QString text;
    if (!CommandErrors::run(this, m_interaction, [&] {
            BusyCursor busy;
            text = StatementRegisters(m_database, m_userName).storedText(view.source.table, row->id);
        }))
        return;
    // Text made only of blanks counts as missing and is reported instead of opening an empty
    // viewer.
    if (text.trimmed().isEmpty()) {
        m_interaction.inform(this, view.source.caption, QStringLiteral("Ten wyciąg nie ma zapisanej treści."));
        return;
    }
    StatementTextDialog dialog(*row, text, m_interaction, this);
    m_interaction.run(dialog);
}

void StatementRegistersPage::changeValue(RegisterView &view)
{
    const StatementRegisters::Row *row = selected(view);
    if (!row)
        return;
    // The id is copied now because changed reloads view.listed, which would leave row pointing
    // into a replaced list.
    const int id = row->id;
    QInputDialog prompt(this);
    prompt.setWindowTitle(valueCaption);
    prompt.setLabelText(QStringLiteral("Wartość wyciągu:"));
    prompt.setInputMode(QInputDialog::TextInput);
    // The prompt is filled with the current value in Polish notation with two decimals, or left
    // empty when the statement has none.
    prompt.setTextValue(row->value ? row->value->toPolishString(2) : QString());
    if (m_interaction.run(prompt) != QDialog::Accepted)
        return;
    const std::optional<Money> value = typedAmount(prompt.textValue());
    // Text that typedAmount cannot read is warned about, and nothing is stored.
    if (!value) {
        m_interaction.warn(this, valueCaption, QStringLiteral("Niepoprawna kwota."));
        return;
    }
    CommandErrors::run(this, m_interaction,
                       [&] { StatementRegisters(m_database, m_userName).setValue(view.source.table, id, *value); });
    // The view is read again whether or not the update went through, so the grid shows what the
    // database holds.
    changed(view, id);
}

void StatementRegistersPage::remove(RegisterView &view)
{
    const StatementRegisters::Row *row = selected(view);
    if (!row)
        return;
    const int id = row->id;
    if (!m_interaction.ask(this, confirmation, QStringLiteral("Czy na pewno chcesz usunąć ten wyciąg z rejestru?")))
        return;
    CommandErrors::run(this, m_interaction,
                       [&] { StatementRegisters(m_database, m_userName).remove(view.source.table, id); });
    // After a removal the id is no longer listed, so no row is selected again.
    changed(view, id);
}

void StatementRegistersPage::changed(RegisterView &view, int selectedId)
{
    BusyCursor busy;
    load(view);
    // The mismatch list belongs to the main tab, so only changes there read it again.
    if (&view == &m_views.first())
        loadMismatches();
    // Each row whose id matches is selected; when none matches, nothing is selected here.
    for (int row = 0; row < view.rows->rowCount(); ++row) {
        if (view.rows->idAt(row) == selectedId)
            view.grid->selectRow(row);
    }
}
