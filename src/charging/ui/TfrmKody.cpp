/*
 * Manages promotion codes. The top grid lists the codes from PromotionCodes, the "Wybrany kod"
 * group edits the current code's active and numbered flags and its number range, and the lower
 * grid lists the students with that code from PromotionCodesUsage. Every write runs through
 * attempt(), which turns PromotionCodeError and DatabaseError into warnings. A successful write is
 * followed by reload(), which rereads all codes into m_rows, keeping them in the grid's row order,
 * and selects the code again by idk. Text entry and file opening are swappable functions that
 * default to QInputDialog and QDesktopServices.
 */
#include "charging/ui/TfrmKody.h"

#include "core/DatabaseError.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString caption = QStringLiteral("Kody promocyjne");
const QString codeQuestion = QStringLiteral("Podaj kod promocyjny");

// Every column is sized to its contents except `stretched`, which takes the rest of the width:
// column 0 (the code) in the codes grid and column 1 (the surname) in the students grid.
QTableView *grid(TextTableModel *model, int stretched, QWidget *parent)
{
    QTableView *view = ReadOnlyGrid::create(model, parent);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(stretched, QHeaderView::Stretch);
    return view;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *created = new QPushButton(text, parent);
    // Return in a number field stores the number; it must not press a command as well.
    created->setAutoDefault(false);
    return created;
}

QSpinBox *numberField(QWidget *parent)
{
    auto *field = new QSpinBox(parent);
    // These limits bound both ends of a numbered code's range, and the spin box clamps typed
    // numbers into them.
    field->setRange(0, 999999);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

} // namespace

TfrmKody::TfrmKody(Database &database, QWidget *parent)
    : QDialog(parent)
    , m_promotionCodes(database)
    , m_usageOf(database)
    , m_askText([](QWidget *parent, const QString &caption, const QString &label,
                   const QString &initial) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, caption, label, QLineEdit::Normal, initial, &ok);
        return ok ? std::optional(text) : std::nullopt;
    })
    , m_open([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
    , m_codeRows(new TextTableModel({QStringLiteral("Kod"), QStringLiteral("Aktywny"), QStringLiteral("Numerowany")},
                                    {}, this))
    , m_studentRows(new TextTableModel({QStringLiteral("Imię"), QStringLiteral("Nazwisko"),
                                        QStringLiteral("Numer albumu"), QStringLiteral("Data eRekrutacji")},
                                       {}, this))
    , m_codes(grid(m_codeRows, 0, this))
    , m_students(grid(m_studentRows, 1, this))
    , m_add(button(QStringLiteral("Dodaj..."), this))
    , m_change(button(QStringLiteral("Zmień..."), this))
    , m_remove(button(QStringLiteral("Usuń"), this))
    , m_copy(button(QStringLiteral("Kopiuj"), this))
    , m_usage(button(QStringLiteral("Pokaż użycie"), this))
    , m_active(new QCheckBox(QStringLiteral("Aktywny"), this))
    , m_numbered(new QCheckBox(QStringLiteral("Numerowany"), this))
    , m_fromCaption(new QLabel(QStringLiteral("Numer od:"), this))
    , m_from(numberField(this))
    , m_toCaption(new QLabel(QStringLiteral("do:"), this))
    , m_to(numberField(this))
    , m_save(button(QStringLiteral("Zapisz"), this))
    , m_rangeLine(new QLabel(this))
    , m_close(button(QStringLiteral("Zamknij"), this))
{
    setWindowTitle(caption);
    m_fromCaption->setBuddy(m_from);
    m_toCaption->setBuddy(m_to);
    // The dialog keeps its shape when an unnumbered code hides the line.
    QSizePolicy keepPlace = m_rangeLine->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_rangeLine->setSizePolicy(keepPlace);

    auto *commands = new QVBoxLayout;
    for (QPushButton *command : {m_add, m_change, m_remove, m_copy, m_usage})
        commands->addWidget(command);
    commands->addStretch(1);
    auto *upper = new QHBoxLayout;
    upper->addWidget(m_codes, 1);
    upper->addLayout(commands);

    auto *range = new QHBoxLayout;
    range->addWidget(m_fromCaption);
    range->addWidget(m_from);
    range->addSpacing(8);
    range->addWidget(m_toCaption);
    range->addWidget(m_to);
    range->addSpacing(8);
    range->addWidget(m_save);
    range->addStretch(1);
    auto *flags = new QHBoxLayout;
    flags->addWidget(m_active);
    flags->addSpacing(16);
    flags->addWidget(m_numbered);
    flags->addStretch(1);
    auto *chosen = new QGroupBox(QStringLiteral("Wybrany kod"), this);
    auto *chosenLayout = new QVBoxLayout(chosen);
    chosenLayout->addLayout(flags);
    chosenLayout->addLayout(range);
    chosenLayout->addWidget(m_rangeLine);

    auto *closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper, 3);
    layout->addWidget(chosen);
    layout->addWidget(new QLabel(QStringLiteral("Studenci z tym kodem:"), this));
    layout->addWidget(m_students, 2);
    layout->addLayout(closing);
    // The starting size follows the font: 90 average character widths wide and 36 lines tall.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().lineSpacing() * 36);

    // Only a change of the codes grid's current row runs showCurrent; reload blocks this signal
    // and calls showCurrent itself.
    connect(m_codes->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmKody::showCurrent);
    connect(m_add, &QPushButton::clicked, this, &TfrmKody::add);
    connect(m_change, &QPushButton::clicked, this, &TfrmKody::change);
    connect(m_remove, &QPushButton::clicked, this, &TfrmKody::remove);
    connect(m_copy, &QPushButton::clicked, this, &TfrmKody::copy);
    connect(m_usage, &QPushButton::clicked, this, &TfrmKody::showUsage);
    // A toggle writes straight to the database, so showCurrent blocks these signals when it sets
    // the boxes from a stored row.
    connect(m_active, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(&PromotionCodes::setActive, checked); });
    connect(m_numbered, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(&PromotionCodes::setNumbered, checked); });
    // valueChanged only refreshes the enabled states and the range preview. The range is written
    // on editingFinished or "Zapisz", and storeRange skips unchanged values, so after the first
    // write has reloaded the row a second trigger does nothing.
    for (QSpinBox *field : {m_from, m_to}) {
        connect(field, &QSpinBox::valueChanged, this, &TfrmKody::updateStates);
        connect(field, &QSpinBox::editingFinished, this, &TfrmKody::storeRange);
    }
    connect(m_save, &QPushButton::clicked, this, &TfrmKody::storeRange);
    connect(m_close, &QPushButton::clicked, this, &TfrmKody::accept);

    // No idk is given, so the first code becomes current unless some code has idk 0.
    reload(0);
}

// "Zamknij", Escape and closing the window all end in done(), so the shown range is stored on
// every way out.
void TfrmKody::done(int result)
{
    storeRange();
    QDialog::done(result);
}

std::optional<PromotionCodes::Row> TfrmKody::current() const
{
    // currentIndex gives row -1 when nothing is selected; the bounds check returns nothing in that
    // case.
    const int row = m_codes->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void TfrmKody::reload(int idk)
{
    QList<PromotionCodes::Row> rows;
    // When reading fails, m_rows and the grid keep their old contents and showCurrent is not run.
    if (!attempt([&] { rows = m_promotionCodes.rows(); }))
        return;
    m_rows = std::move(rows);
    QList<TextTableModel::Row> cells;
    int chosen = 0;
    for (const PromotionCodes::Row &row : std::as_const(m_rows)) {
        // chosen stays 0 when idk is not found, such as after a removal, so the first row is
        // selected.
        if (row.idk == idk)
            chosen = int(cells.size());
        cells.append({row.idk, {row.kod, yesNo(row.active), yesNo(row.numerowany)}});
    }
    {
        // With the selection signal blocked, setRows and selectRow do not run showCurrent halfway;
        // it runs once below, against the new m_rows.
        const QSignalBlocker quiet(m_codes->selectionModel());
        m_codeRows->setRows(std::move(cells));
        if (!m_rows.isEmpty())
            m_codes->selectRow(chosen);
    }
    showCurrent();
}

void TfrmKody::showCurrent()
{
    const std::optional<PromotionCodes::Row> row = current();
    {
        const QSignalBlocker quietActive(m_active);
        const QSignalBlocker quietNumbered(m_numbered);
        m_active->setChecked(row && row->active);
        m_numbered->setChecked(row && row->numerowany);
    }
    // The number fields need no blocker: setValue does not emit editingFinished, and valueChanged
    // only runs updateStates.
    m_from->setValue(row ? row->nod : 0);
    m_to->setValue(row ? row->ndo : 0);
    // m_studentsOf holds the code whose students are shown, so reloading after a flag change does
    // not query them again, while a renamed code does.
    if (!row) {
        m_studentsOf.reset();
        m_studentRows->setRows({});
    } else if (m_studentsOf != row->kod) {
        showStudents(row->kod);
    }
    updateStates();
}

void TfrmKody::showStudents(const QString &kod)
{
    QList<PromotionCodesUsage::Student> students;
    // A failed query shows its warning and leaves an empty table.
    attempt([&] { students = m_usageOf.students(kod); });
    QList<TextTableModel::Row> cells;
    cells.reserve(students.size());
    for (const PromotionCodesUsage::Student &student : std::as_const(students))
        cells.append({0,
                      {student.imie, student.nazwisko, student.numerAlbumu,
                       student.dataE.toString(QStringLiteral("dd.MM.yyyy"))}});
    m_studentRows->setRows(std::move(cells));
    m_studentsOf = kod;
}

void TfrmKody::updateStates()
{
    const std::optional<PromotionCodes::Row> row = current();
    const bool numbered = row && row->numerowany;
    using Widgets = std::initializer_list<QWidget *>;
    // The commands and flags need a current code; the number fields and "Zapisz" need a numbered
    // one.
    for (QWidget *needsCode : Widgets{m_change, m_remove, m_copy, m_usage, m_active, m_numbered})
        needsCode->setEnabled(row.has_value());
    for (QWidget *needsNumbers : Widgets{m_fromCaption, m_from, m_toCaption, m_to, m_save})
        needsNumbers->setEnabled(numbered);
    m_rangeLine->setVisible(numbered);
    // The preview uses the values shown in the fields, not the stored ones, so it follows typing
    // before anything is stored; row is dereferenced only when numbered, which implies a row
    // exists.
    m_rangeLine->setText(numbered ? PromotionCodes::rangeLine(row->kod, m_from->value(), m_to->value()) : QString());
}

void TfrmKody::add()
{
    const std::optional<QString> typed = m_askText(this, QStringLiteral("Nowy kod"), codeQuestion, QString());
    int idk = 0;
    // idk is set only when add succeeds, and reload then makes the new code current.
    if (typed && attempt([&] { idk = m_promotionCodes.add(*typed); }))
        reload(idk);
}

void TfrmKody::change()
{
    const std::optional<PromotionCodes::Row> row = current();
    if (!row)
        return;
    const std::optional<QString> typed = m_askText(this, QStringLiteral("Zmień kod"), codeQuestion, row->kod);
    // The same idk stays current, and the changed kod differs from m_studentsOf, so its students
    // are read again.
    if (typed && attempt([&] { m_promotionCodes.change(row->idk, *typed); }))
        reload(row->idk);
}

void TfrmKody::remove()
{
    const std::optional<PromotionCodes::Row> row = current();
    if (!row)
        return;
    // The code below the removed one becomes current, or the one above at the end.
    const int position = m_codes->currentIndex().row();
    // With codes A, B and C, removing B (position 1) selects C and removing C (position 2) selects
    // B; removing the only code gives 0, and reload then selects the first of whatever remains.
    const int neighbour = position + 1 < m_rows.size() ? m_rows.at(position + 1).idk
                        : position > 0                 ? m_rows.at(position - 1).idk
                                                       : 0;
    // If removal fails, nothing is reloaded and the selection stays where it was.
    if (attempt([&] { m_promotionCodes.remove(row->idk); }))
        reload(neighbour);
}

void TfrmKody::copy()
{
    const std::optional<PromotionCodes::Row> row = current();
    if (!row)
        return;
    const std::optional<QString> typed =
        m_askText(this, QStringLiteral("Kopiuj kod"), QStringLiteral("Podaj nowy kod promocyjny"), QString());
    int idk = 0;
    // The current code is copied under the typed text; "Gotowe" is shown only after the copy
    // succeeded and became current.
    if (!typed || !attempt([&] { idk = m_promotionCodes.copy(row->kod, *typed); }))
        return;
    reload(idk);
    m_interaction.inform(this, caption, QStringLiteral("Gotowe"));
}

void TfrmKody::showUsage()
{
    const std::optional<PromotionCodes::Row> row = current();
    if (!row)
        return;
    QString path;
    // saveLines writes a file and returns its path; the opener runs only when saving succeeded,
    // and the warning shows the path with native separators.
    if (attempt([&] { path = m_usageOf.saveLines(row->kod, row->numerowany); }) && !m_open(path))
        m_interaction.warn(this, caption,
                           QStringLiteral("Nie można otworzyć pliku %1.").arg(QDir::toNativeSeparators(path)));
}

// The setter is a pointer to a member, so one function serves both checkboxes.
void TfrmKody::storeFlag(void (PromotionCodes::*setter)(int, bool), bool value)
{
    const std::optional<PromotionCodes::Row> row = current();
    if (!row)
        return;
    // On failure the box already shows the user's toggle, so showCurrent resets it to the stored
    // value.
    if (attempt([&] { (m_promotionCodes.*setter)(row->idk, value); }))
        reload(row->idk);
    else
        showCurrent();
}

void TfrmKody::storeRange()
{
    const std::optional<PromotionCodes::Row> row = current();
    // Writes only for a numbered code whose shown range differs from the stored one: stored 1..100
    // and shown 1..100 writes nothing, while shown 1..150 calls setRange(idk, 1, 150).
    if (!row || !row->numerowany || (m_from->value() == row->nod && m_to->value() == row->ndo))
        return;
    if (attempt([&] { m_promotionCodes.setRange(row->idk, m_from->value(), m_to->value()); }))
        reload(row->idk);
}

// Only these two exception types are caught and shown; any other exception reaches the caller.
bool TfrmKody::attempt(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const PromotionCodeError &error) {
        m_interaction.warn(this, caption, error.text());
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
    }
    return false;
}
