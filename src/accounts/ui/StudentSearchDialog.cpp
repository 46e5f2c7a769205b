/*
 * Builds the modal search dialog used to pick one student by surname or album number. Every change
 * of the text, the criterion or the status box runs search() again, which asks
 * StudentSearch::findForDialog for rows, fills the grid from them and selects the first row.
 * Selecting a row fills the details label through showDetails(). The caller reads the chosen row
 * with finds(), which maps the grid's current row to the same index in m_rows, so the grid rows
 * and m_rows must stay in step.
 */
#include "accounts/ui/StudentSearchDialog.h"

#include "accounts/ui/CommandErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order here must match the order of the cells built in search(), since both are indexed by
// the same column number.
const QStringList columns{QStringLiteral("Nazwisko"), QStringLiteral("Imię"), QStringLiteral("Numer albumu"),
                          QStringLiteral("Plan"), QStringLiteral("Tryb"), QStringLiteral("Kierunek"),
                          QStringLiteral("Specjalność"), QStringLiteral("Status")};

// Street, then the postal code and city after one space; trimmed() only strips outer whitespace,
// so the comma stays even when the street is empty.
QString address(const QString &street, const QString &code, const QString &city)
{
    return (street + QStringLiteral(", ") + code + u' ' + city).trimmed();
}

} // namespace

StudentSearchDialog::StudentSearchDialog(Database &database, bool onlyScholarships, QWidget *parent)
    : QDialog(parent)
    , m_search(std::make_unique<StudentSearch>(database))
    , m_onlyScholarships(onlyScholarships)
    , m_text(new QLineEdit(this))
    , m_criterion(new QComboBox(this))
    , m_status(new QCheckBox(QStringLiteral("Pokaż tylko osoby ze statusem \"student\""), this))
    , m_grid(new QTableWidget(0, int(columns.size()), this))
    , m_details(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Wyszukaj studenta"));
    // The validator rejects any text containing an apostrophe, so one can neither be typed nor
    // pasted into the field.
    m_text->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), m_text));
    // search() maps index 1 to NumerAlbumu and every other index to Nazwisko, so this order must
    // not change.
    m_criterion->addItems({QStringLiteral("Nazwisko"), QStringLiteral("Numer albumu")});
    m_status->setChecked(true);
    m_grid->setHorizontalHeaderLabels(columns);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_details->setTextFormat(Qt::PlainText);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines, one more than the three lines of text that showDetails() writes.
    m_details->setMinimumHeight(m_details->fontMetrics().height() * 4);

    auto *criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Wyszukaj:"), this));
    criteria->addWidget(m_text, 1);
    criteria->addWidget(new QLabel(QStringLiteral("Kryterium"), this));
    criteria->addWidget(m_criterion);

    auto *detailsBox = new QGroupBox(QStringLiteral("Dane szczegółowe"), this);
    auto *detailsLayout = new QVBoxLayout(detailsBox);
    detailsLayout->addWidget(m_details);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // OK stays disabled until a search returns at least one row; search() sets it again each time.
    m_ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(m_status);
    layout->addWidget(m_grid, 1);
    layout->addWidget(detailsBox);
    layout->addWidget(buttons);
    resize(820, 520);

    // Each of these three signals reruns the whole search; the index or state they carry is
    // ignored.
    connect(m_text, &QLineEdit::textChanged, this, &StudentSearchDialog::search);
    connect(m_criterion, &QComboBox::currentIndexChanged, this, &StudentSearchDialog::search);
    connect(m_status, &QCheckBox::toggled, this, &StudentSearchDialog::search);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &StudentSearchDialog::showDetails);
    // A double click accepts only when rows exist, so the caller never gets an accepted dialog
    // with finds() empty because of an empty grid.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_grid->rowCount() > 0)
            accept();
    });
}

StudentSearchDialog::~StudentSearchDialog() = default;

void StudentSearchDialog::search()
{
    const QString text = m_text->text();
    // Clearing first means an empty text or a failed query leaves an empty grid and OK disabled.
    m_rows.clear();
    if (!text.isEmpty()) {
        const auto criterion = m_criterion->currentIndex() == 1 ? StudentSearch::Criterion::NumerAlbumu
                                                                : StudentSearch::Criterion::Nazwisko;
        try {
            // Holding onlyScholarships forces the status restriction whether or not the box is
            // ticked.
            m_rows = m_search->findForDialog(text, criterion, m_status->isChecked() || m_onlyScholarships);
        } catch (const std::exception &failure) {
            // The error is shown and the method carries on with the empty list, so the grid is
            // emptied.
            CommandErrors::show(this, failure);
        }
    }
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const StudentSearch::DialogRow &found = m_rows.at(row);
        const QStringList cells{found.nazwisko, found.imie,     found.numerAlbumu, found.plan,
                                found.tryb,     found.kierunek, found.specjalnosc, found.status};
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_grid->resizeColumnsToContents();
    m_ok->setEnabled(!m_rows.isEmpty());
    // Selecting row 0 fires itemSelectionChanged; showDetails() is also called directly below, so
    // the label follows the new rows even when no selection signal fires, as with no rows.
    if (!m_rows.isEmpty())
        m_grid->selectRow(0);
    showDetails();
}

std::optional<StudentSearch::DialogRow> StudentSearchDialog::finds() const
{
    const int row = m_grid->currentRow();
    // Guards the -1 of no current row as well as any row beyond m_rows.
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void StudentSearchDialog::showDetails()
{
    const auto row = finds();
    if (!row) {
        m_details->clear();
        return;
    }
    m_details->setText(
        QStringLiteral("Adres zameldowania: %1\nAdres korespondencyjny: %2\nGrupa językowa: %3    Grupa konwersatoryjna: %4")
            .arg(address(row->adresZameldowania, row->kodZameldowania, row->miastoZameldowania),
                 address(row->adresKor, row->kodKor, row->miastoKor), row->grupaJezykowa, row->grupaKonwersatoryjna));
}
