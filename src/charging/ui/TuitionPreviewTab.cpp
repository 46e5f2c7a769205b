/*
 * Lists the students of a level with their balance and charge total, and below them the charges of
 * the current student. Double-clicking a student emits studentChosen with their id. "Zapisz" asks
 * for a file through m_chooseFile and exports the students held in m_shown, so the export always
 * matches the last listing. showLevel replaces m_shown and the student grid, and a change of
 * current row refreshes the charge grid.
 */
#include "charging/ui/TuitionPreviewTab.h"

#include "core/AccountDisplay.h"
#include "core/DatabaseError.h"
#include "core/XlsxTable.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString caption = QStringLiteral("Podgląd");

// Columns sized to their content with the last one stretched; the constructor then moves the
// stretch to another column.
QTableView *grid(TextTableModel *model, QWidget *parent)
{
    QTableView *view = ReadOnlyGrid::create(model, parent);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

QString plainAmount(Money amount)
{
    // Student amounts carry no lcid, so an empty QVariant is passed where the charge rows pass
    // their own lcid.
    return AccountDisplay::amount(amount, QVariant());
}

} // namespace

TuitionPreviewTab::TuitionPreviewTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_chooseFile([](QWidget *parent) {
        QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz"), QString(),
                                                    QStringLiteral("Skoroszyt programu Excel (*.xlsx)"));
        // Adds the extension when it is missing, e.g. "raport" becomes "raport.xlsx", while
        // "A.XLSX" is kept as it is; a cancelled dialog stays empty.
        if (!path.isEmpty() && !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
            path += QStringLiteral(".xlsx");
        return path;
    })
    , m_studentRows(new TextTableModel({QStringLiteral("Id"), QStringLiteral("Imię"), QStringLiteral("Nazwisko"),
                                        QStringLiteral("Saldo"), QStringLiteral("Suma obciążeń")},
                                       {0, 3, 4}, this))
    , m_chargeRows(new TextTableModel({QStringLiteral("Tytuł"), QStringLiteral("Kwota"), QStringLiteral("Termin"),
                                       QStringLiteral("Zapłacone")},
                                      {1}, this))
    , m_students(grid(m_studentRows, this))
    , m_charges(grid(m_chargeRows, this))
    , m_save(new QPushButton(QStringLiteral("Zapisz"), this))
{
    // The stretch moves from the last column to "Nazwisko" (column 2) for students and to "Tytuł"
    // (column 0) for charges.
    m_students->horizontalHeader()->setStretchLastSection(false);
    m_students->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_charges->horizontalHeader()->setStretchLastSection(false);
    m_charges->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_students);
    splitter->addWidget(m_charges);
    // Extra height is split 3:2 between the students and the charges.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_save);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter, 1);
    layout->addLayout(commands);

    // Connected to the view's selection model, so any change of current student refreshes the
    // charges.
    connect(m_students->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TuitionPreviewTab::showCharges);
    connect(m_students, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // A row with id 0 emits nothing.
        if (const int id = m_studentRows->idAt(index.row()))
            emit studentChosen(id);
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        const QString path = m_chooseFile(this);
        if (!path.isEmpty())
            save(path);
    });
    m_save->setEnabled(false);
}

void TuitionPreviewTab::showLevel(const StudentsOfLevel::Level &level)
{
    try {
        // On error m_shown is cleared, so the grid, the button and the export all show nothing.
        m_shown = StudentsOfLevel(m_database).students(level);
    } catch (const DatabaseError &error) {
        m_shown.clear();
        m_interaction.warn(this, caption, error.serverText());
    }
    QList<TextTableModel::Row> rows;
    rows.reserve(m_shown.size());
    for (const StudentsOfLevel::Student &student : m_shown)
        rows.append({student.id,
                     {QString::number(student.id), student.imie, student.nazwisko, plainAmount(student.saldo),
                      plainAmount(student.sumaObciazen)}});
    m_studentRows->setRows(std::move(rows));
    m_save->setEnabled(!m_shown.isEmpty());
    // Selecting row 0 usually refreshes the charges; the explicit call below also covers an empty
    // list and any case in which no change of current row is signalled.
    if (!m_shown.isEmpty())
        m_students->selectRow(0);
    showCharges();
}

void TuitionPreviewTab::showCharges()
{
    // A row id of 0, meaning no student, leaves the charge grid empty.
    const int studentId = m_studentRows->idAt(m_students->currentIndex().row());
    QList<TextTableModel::Row> rows;
    if (studentId != 0) {
        try {
            for (const StudentsOfLevel::Charge &charge : StudentsOfLevel(m_database).charges(studentId))
                rows.append({charge.id,
                             {charge.zaCo, AccountDisplay::amount(charge.kwota, charge.lcid),
                              charge.dataWymagalnosci.toString(QStringLiteral("dd.MM.yyyy")),
                              charge.zaplacone ? QStringLiteral("Tak") : QStringLiteral("Nie")}});
        } catch (const DatabaseError &error) {
            m_interaction.warn(this, caption, error.serverText());
        }
    }
    m_chargeRows->setRows(std::move(rows));
}

void TuitionPreviewTab::save(const QString &filePath)
{
    XlsxTable table(QStringLiteral("Studenci"), {{QStringLiteral("Id"), 8},
                                                 {QStringLiteral("Imię"), 16},
                                                 {QStringLiteral("Nazwisko"), 24},
                                                 {QStringLiteral("Saldo"), 14},
                                                 {QStringLiteral("Suma obciążeń"), 16}});
    // Writes raw values (the id as qint64 and the Money amounts) instead of the grid's display
    // text.
    for (const StudentsOfLevel::Student &student : m_shown)
        table.addRow({qint64(student.id), student.imie, student.nazwisko, student.saldo, student.sumaObciazen});
    try {
        table.save(filePath);
    } catch (const XlsxTable::Error &error) {
        // Only XlsxTable::Error is turned into a warning; other exceptions propagate.
        m_interaction.warn(this, caption, QString::fromUtf8(error.what()));
    }
}
