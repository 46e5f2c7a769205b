/*
 * Shows the correction lines in a read-only grid, one row per line, next to a field for the
 * correction's reason, and lets the user replace the selected line through CorrectionLineDialog.
 * The dialog keeps its own list of lines in m_lines. changeLine overwrites one entry and showLine
 * redraws only that row, so grid rows and list entries match by index. Nothing is stored here: the
 * caller reads reason() and lines() once the dialog is accepted. Both "Zmień" and a double click
 * on a cell lead to changeLine, which works on the grid's current row.
 */
#include "invoicing/ui/CorrectionReasonDialog.h"

#include "core/CurrencyFormat.h"
#include "invoicing/ui/CorrectionLineDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column order of the grid. ColumnCount comes last and gives the number of columns the table is
// built with, so any new column goes before it.
enum Column { Title, Amount, QuantityAfter, AmountAfter, ColumnCount };

} // namespace

// The table is created with one row per line from the start, so showLine only fills rows that
// already exist.
CorrectionReasonDialog::CorrectionReasonDialog(const QList<Corrections::Line> &lines, QWidget *parent)
    : QDialog(parent)
    , m_lines(lines)
    , m_reason(new QLineEdit(this))
    , m_grid(new QTableWidget(int(lines.size()), ColumnCount, this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
{
    setWindowTitle(QStringLiteral("Podstawa"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Tytuł"), QStringLiteral("Kwota"),
                                       QStringLiteral("Ilość po korekcie"), QStringLiteral("Kwota po korekcie")});
    // Cells are never edited in place. A line changes only through CorrectionLineDialog, so the
    // grid always shows what m_lines holds.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    m_grid->setMinimumSize(560, 180);
    for (int row = 0; row < m_lines.size(); ++row)
        showLine(row);
    // Only the numeric columns are fitted to their contents; Title was set to stretch and takes
    // the remaining width.
    for (int column : {Amount, QuantityAfter, AmountAfter})
        m_grid->resizeColumnToContents(column);
    // Selecting the first row gives changeLine a current row. With no lines there is nothing to
    // select, and "Zmień" stays disabled.
    if (!m_lines.isEmpty())
        m_grid->selectRow(0);
    m_change->setEnabled(!m_lines.isEmpty());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // OK goes straight to QDialog::accept, so the reason field is not checked before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *reason = new QFormLayout;
    reason->addRow(QStringLiteral("Podstawa korekty:"), m_reason);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_change);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(reason);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    layout->addWidget(buttons);

    connect(m_change, &QPushButton::clicked, this, &CorrectionReasonDialog::changeLine);
    // cellDoubleClicked passes a row and a column, which changeLine ignores; it works on the
    // grid's current row instead.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &CorrectionReasonDialog::changeLine);
}

QString CorrectionReasonDialog::reason() const
{
    return m_reason->text();
}

void CorrectionReasonDialog::showLine(int row)
{
    const Corrections::Line &line = m_lines.at(row);
    // Each call puts new items into the row's cells. setItem on an occupied cell replaces the old
    // item, so redrawing a row does not pile up items.
    const auto cell = [this, row](int column, const QString &text, bool number) {
        auto *item = new QTableWidgetItem(text);
        if (number)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, column, item);
    };
    cell(Title, line.title, false);
    // Both amounts are formatted with the line's own lcid, so each line shows its amounts in its
    // own currency format.
    cell(Amount, CurrFormatFromLCID(line.lcid, line.amount), true);
    cell(QuantityAfter, QString::number(line.quantityAfter), true);
    cell(AmountAfter, CurrFormatFromLCID(line.lcid, line.amountAfter), true);
}

void CorrectionReasonDialog::changeLine()
{
    // currentRow is -1 when no row is current, for example in an empty grid; the bounds check then
    // makes changeLine do nothing.
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_lines.size())
        return;
    CorrectionLineDialog dialog(m_lines.at(row), this);
    // A cancelled line dialog leaves both m_lines and the grid unchanged.
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    // The edited line replaces the stored one before the row is redrawn, so showLine reads the new
    // values.
    m_lines[row] = dialog.line();
    showLine(row);
}
