/*
 * Runs the search page: a change of the text, the status box or an attached filter list calls
 * search(). search() sorts the text with StudentSearch::classify into nothing to do, a scanned
 * album number opened at once, or a query whose rows replace the model. Ticking the Premium box
 * loads the premium change list instead. After loading, showRows() selects the first row, shows
 * the hint only when nothing was found and sizes the columns. The event filter on the field, grid
 * and viewport handles Enter, the apostrophe, arrow keys and resizing, and studentChosen carries
 * the id of the opened row.
 */
#include "accounts/ui/StudentSearchPanel.h"

#include "accounts/StudentSearch.h"
#include "accounts/ui/StudentSearchModel.h"
#include "core/DatabaseError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>

StudentSearchPanel::StudentSearchPanel(Database &database, bool onlyScholarships, QWidget *parent)
    : QWidget(parent)
    , m_search(std::make_unique<StudentSearch>(database))
    , m_onlyScholarships(onlyScholarships)
    , m_text(new QLineEdit(this))
    , m_status(new QCheckBox(QStringLiteral("Pokaż tylko osoby ze statusem \"student\""), this))
    , m_premium(new QCheckBox(QStringLiteral("Pokaż tylko ze zmianami w pakiecie Premium"), this))
    , m_grid(new QTableView(this))
    , m_model(new StudentSearchModel(this))
    , m_hint(new QLabel(QStringLiteral("Nie znalazłeś osoby? Spróbuj wyszukać przy wyłączonym przełączniku powyżej. "), this))
{
    m_text->setObjectName(QStringLiteral("szukaj"));
    m_text->setMinimumWidth(280);
    // The field, the grid and the grid's viewport all pass their events to eventFilter(): keys
    // from the first two, resizes from the viewport.
    m_text->installEventFilter(this);
    m_status->setChecked(true);
    m_hint->setStyleSheet(QStringLiteral("color: #a03000;"));
    // Hidden until a search or the premium list returns no rows.
    m_hint->hide();

    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    // Row height is the font's line height plus 8 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    // Asks for the width of its headers, so that none is cut and an empty grid needs
    // no scrolling, but lets a narrow window scroll it instead of growing.
    m_grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);

    auto *field = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Nazwisko lub numer albumu:"), this);
    caption->setBuddy(m_text);
    field->addWidget(caption);
    field->addWidget(m_text);
    field->addStretch(1);
    // The boxes below the field keep the page narrow enough for a small screen.
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(m_status);
    boxes->addSpacing(16);
    boxes->addWidget(m_premium);
    boxes->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(field);
    layout->addLayout(boxes);
    layout->addWidget(m_hint);
    layout->addWidget(m_grid, 1);

    connect(m_text, &QLineEdit::textChanged, this, &StudentSearchPanel::search);
    connect(m_status, &QCheckBox::toggled, this, &StudentSearchPanel::search);
    // Only ticking loads the premium list; unticking leaves those rows in the grid until the next
    // search.
    connect(m_premium, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            showPremium();
    });
    // openRow() checks the row, so a double click on an empty area does nothing.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
}

StudentSearchPanel::~StudentSearchPanel() = default;

void StudentSearchPanel::attachFilters(QComboBox *status, QComboBox *city, QComboBox *branch)
{
    m_statusFilter = status;
    m_cityFilter = city;
    m_branchFilter = branch;
    // Null lists are skipped; the QPointer members become null if a list is destroyed, and
    // filters() checks for that.
    for (QComboBox *filter : {status, city, branch})
        if (filter)
            connect(filter, &QComboBox::currentIndexChanged, this, &StudentSearchPanel::search);
}

StudentSearch::Filters StudentSearchPanel::filters() const
{
    const auto chosen = [](const QComboBox *filter) {
        // Index 0 means every value and gives an empty string; any later index gives that item's
        // text.
        return filter && filter->currentIndex() > 0 ? filter->currentText() : QString();
    };
    return {chosen(m_statusFilter), chosen(m_cityFilter), chosen(m_branchFilter)};
}

void StudentSearchPanel::focusText()
{
    m_text->setFocus(Qt::OtherFocusReason);
}

void StudentSearchPanel::search()
{
    const QString text = m_text->text();
    const StudentSearch::Action action = StudentSearch::classify(text);
    // Ignore leaves the field and the grid as they are.
    if (action == StudentSearch::Action::Ignore)
        return;
    try {
        if (action == StudentSearch::Action::OpenAlbum) {
            // A scanned album number opens the student at once; an id of 0 means no student has
            // that album number, so nothing is emitted and the grid is not touched.
            const int id = m_search->studentWithAlbum(StudentSearch::scannedAlbum(text));
            if (id != 0)
                emit studentChosen(id);
            return;
        }
        // Holding onlyScholarships forces the status restriction whether or not the box is ticked.
        m_model->setRows(m_search->find(text, m_status->isChecked() || m_onlyScholarships, filters()));
    } catch (const DatabaseError &failure) {
        // On failure the grid keeps its earlier rows and showRows() is skipped.
        QMessageBox::critical(this, QStringLiteral("Błąd"), failure.serverText());
        return;
    }
    showRows();
}

void StudentSearchPanel::showPremium()
{
    try {
        m_model->setRows(m_search->premiumChanges());
    } catch (const DatabaseError &failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), failure.serverText());
        return;
    }
    showRows();
}

void StudentSearchPanel::showRows()
{
    m_hint->setVisible(m_model->rowCount() == 0);
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);
    measureColumns();
    fitColumns();
}

void StudentSearchPanel::measureColumns()
{
    // resizeColumnsToContents() fits headers and rows; the widths are kept so that fitColumns()
    // can refit on every resize without measuring again.
    m_grid->resizeColumnsToContents();
    const QHeaderView *header = m_grid->horizontalHeader();
    m_contentWidths.clear();
    for (int column = 0; column < header->count(); ++column)
        m_contentWidths << header->sectionSize(column);
}

void StudentSearchPanel::fitColumns()
{
    QList<int> widths = m_contentWidths;
    // Spare is the viewport width minus the summed content widths; for 1000 and 880 it is 120, so
    // first name and surname get 60 each, and for a spare of 7 they get 3 and 4. With no spare,
    // the columns keep their content widths and the grid scrolls.
    const int spare = m_grid->viewport()->width() - std::accumulate(widths.cbegin(), widths.cend(), 0);
    if (spare > 0) {
        widths[StudentSearchModel::Imie] += spare / 2;
        widths[StudentSearchModel::Nazwisko] += spare - spare / 2;
    }
    QHeaderView *header = m_grid->horizontalHeader();
    for (int column = 0; column < widths.size(); ++column)
        header->resizeSection(column, widths.at(column));
}

void StudentSearchPanel::openRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    emit studentChosen(m_model->rows().at(row).id);
}

bool StudentSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The first resize can come before any search, so widths are measured lazily here; returning
    // false lets the viewport handle the resize as usual.
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        if (m_contentWidths.isEmpty())
            measureColumns();
        fitColumns();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The apostrophe is swallowed in the field, on top of nothing else keeping it out here.
        if (watched == m_text && key->text() == QStringLiteral("'"))
            return true;
        // Enter in the field or the grid opens the current row, or row 0 when there is none;
        // openRow() ignores an empty model, and the key is consumed either way.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QModelIndex current = m_grid->currentIndex();
            openRow(current.isValid() ? current.row() : 0);
            return true;
        }
        // Up or Down with rows moves focus into the grid; returning false still lets the field
        // handle the key.
        if (watched == m_text && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && m_model->rowCount() > 0) {
            m_grid->setFocus();
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}
