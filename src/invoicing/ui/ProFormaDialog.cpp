/*
 * Edits one stored pro-forma invoice in a modal dialog. edit() builds the dialog and calls load(),
 * which fills the fields and the line grid from ProFormaInvoices; the dialog's result then decides
 * whether a new pro-forma is kept. The line commands (add, change, remove) write to the store at
 * once through ProFormaLineDialog, then reloadLines() rereads the lines, reselects one and
 * refreshes the value and the buttons. The other fields are gathered by proForma() and written
 * only by accept(). m_proForma holds the loaded record, m_lines holds the lines in grid row order,
 * and the currency combo's item data gives the lcid that formats every amount.
 */
#include "invoicing/ui/ProFormaDialog.h"

#include "accounts/ui/AccountGrid.h"
#include "accounts/ui/CommandErrors.h"
#include "banking/PartyRoles.h"
#include "banking/ui/PayerPicker.h"
#include "core/CurrencyFormat.h"
#include "invoicing/ui/ProFormaLineDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The blank shown by "Data zapłaty" while the pro-forma has no payment date.
const QDate noPaymentDate(1900, 1, 1);

// Methods offered in the combo; load() adds a stored method outside this list as an extra item
// through chooseText.
const QStringList methods{QStringLiteral("Przelew"), QStringLiteral("Gotówka"), QStringLiteral("Karta")};

// A currency choice: the caption shown in the combo, and the number stored as that item's data and
// saved as the pro-forma's lcid.
struct Currency
{
    const char *name;
    int lcid;
};
// The combo follows this order, so the first entry is what the dialog shows until load() selects
// the stored lcid.
const Currency currencies[] = {{"Złoty", 1045}, {"Euro", 1031}, {"Dolar", 1033}};

// Both date fields are built alike, with a popup calendar and a day.month.year display.
QDateEdit *datePicker(QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

// Chooses the item with the text, adding it first when a stored value is none of the list's.
void chooseText(QComboBox &box, const QString &text)
{
    int index = box.findText(text);
    // Adding the item keeps the stored value visible and selected, so saving writes it back
    // unchanged instead of switching to the list's first item.
    if (index < 0) {
        box.addItem(text);
        index = box.count() - 1;
    }
    box.setCurrentIndex(index);
}

} // namespace

// Every widget is parented to the dialog, so Qt deletes it with the dialog. The buttons m_ok and
// m_cancel come from the button box below, and they must exist before the final updateButtons()
// call.
ProFormaDialog::ProFormaDialog(Context context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_number(new QLineEdit(this))
    , m_date(datePicker(this))
    , m_term(new QSpinBox(this))
    , m_method(new QComboBox(this))
    , m_paidOn(datePicker(this))
    , m_paid(new QCheckBox(QStringLiteral("Zaplacona"), this))
    , m_currency(new QComboBox(this))
    , m_value(new QLineEdit(this))
    , m_account(new QLineEdit(this))
    , m_partyTabs(new QTabWidget(this))
    , m_lineGrid(AccountGrid::create({QStringLiteral("Opis"), QStringLiteral("Ilość"), QStringLiteral("Kwota"),
                                      QStringLiteral("Wartość")},
                                     this))
    , m_addLine(new QPushButton(QStringLiteral("Dodaj..."), this))
    , m_changeLine(new QPushButton(QStringLiteral("Zmień..."), this))
    , m_removeLine(new QPushButton(QStringLiteral("Usuń"), this))
{
    setWindowTitle(QStringLiteral("Faktura pro-forma"));

    m_number->setReadOnly(true);
    // ClickFocus keeps the read-only number out of the Tab order while still letting it be clicked
    // and selected.
    m_number->setFocusPolicy(Qt::ClickFocus);
    // The payment term is a whole number of days from 0 to 999.
    m_term->setRange(0, 999);
    m_term->setAlignment(Qt::AlignRight);
    m_method->addItems(methods);
    // The minimum date doubles as "no payment date": QDateEdit shows its special value text (here
    // a single space) whenever the date equals the minimum, so the field looks empty.
    m_paidOn->setMinimumDate(noPaymentDate);
    m_paidOn->setSpecialValueText(QStringLiteral(" "));
    // The item data is the lcid; currentLcid() reads it back with toInt().
    for (const Currency &currency : currencies)
        m_currency->addItem(QString::fromUtf8(currency.name), currency.lcid);
    // The value is the sum of the lines and is recomputed by showValue(), so it takes neither
    // typing nor focus.
    m_value->setReadOnly(true);
    m_value->setFocusPolicy(Qt::NoFocus);
    m_value->setAlignment(Qt::AlignRight);
    // A whole account number in its printed groups, with the frame's room.
    m_account->setMinimumWidth(
        m_account->fontMetrics().horizontalAdvance(QStringLiteral("00 0000 0000 0000 0000 0000 0000")) + 16);

    // Puts the payment date and the paid box on one form row.
    auto *paid = new QHBoxLayout;
    paid->addWidget(m_paidOn);
    paid->addWidget(m_paid);
    paid->addStretch(1);

    auto *fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight);
    fields->addRow(QStringLiteral("Numer"), m_number);
    fields->addRow(QStringLiteral("Data wystawienia"), m_date);
    fields->addRow(QStringLiteral("Termin płatności (ilość dni):"), m_term);
    fields->addRow(QStringLiteral("Sposób płatności"), m_method);
    fields->addRow(QStringLiteral("Data zapłaty"), paid);
    fields->addRow(QStringLiteral("Waluta"), m_currency);
    fields->addRow(QStringLiteral("Wartosc"), m_value);
    fields->addRow(QStringLiteral("Rachunek odbiorcy"), m_account);

    // Both party tabs use the same builder. m_first is the "Nabywca" tab and m_second is
    // "Płatnik"; they match ProForma::first and ProForma::second in load() and proForma().
    auto *firstTab = new QWidget(m_partyTabs);
    auto *secondTab = new QWidget(m_partyTabs);
    m_first = buildParty(firstTab);
    m_second = buildParty(secondTab);
    m_partyTabs->addTab(firstTab, QStringLiteral("Nabywca"));
    m_partyTabs->addTab(secondTab, QStringLiteral("Płatnik"));

    auto *top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(m_partyTabs, 1);

    auto *lineCommands = new QVBoxLayout;
    lineCommands->addWidget(m_addLine);
    lineCommands->addWidget(m_changeLine);
    lineCommands->addWidget(m_removeLine);
    lineCommands->addStretch(1);
    auto *lines = new QHBoxLayout;
    lines->addWidget(m_lineGrid, 1);
    lines->addLayout(lineCommands);
    // All columns fit their contents except the description, which takes the remaining width.
    m_lineGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lineGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The grid is at least eight text lines tall.
    m_lineGrid->setMinimumHeight(m_lineGrid->fontMetrics().height() * 8);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    // Goes to the overridden accept(), which saves before closing. Reject only closes, and edit()
    // then removes a new pro-forma.
    connect(buttons, &QDialogButtonBox::accepted, this, &ProFormaDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProFormaDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Pozycje sprzedaży:"), this));
    layout->addLayout(lines, 1);
    layout->addWidget(buttons);

    // A currency change only reformats the amounts already read; it does not reread the lines.
    connect(m_currency, &QComboBox::currentIndexChanged, this, &ProFormaDialog::showValue);
    connect(m_addLine, &QPushButton::clicked, this, &ProFormaDialog::addLine);
    connect(m_changeLine, &QPushButton::clicked, this, &ProFormaDialog::changeLine);
    connect(m_removeLine, &QPushButton::clicked, this, &ProFormaDialog::removeLine);
    // A selection change re-evaluates whether "Zmień..." and "Usuń" apply.
    connect(m_lineGrid, &QTableWidget::itemSelectionChanged, this, &ProFormaDialog::updateButtons);
    // changeLine() ignores the cell's row and column and works on the current selection.
    connect(m_lineGrid, &QTableWidget::cellDoubleClicked, this, &ProFormaDialog::changeLine);
    // Before load() there are no lines, so OK, change and remove start disabled.
    updateButtons();
}

// Creates one party's widgets on the given tab and returns their pointers by value.
ProFormaDialog::PartyFields ProFormaDialog::buildParty(QWidget *tab)
{
    PartyFields fields;
    fields.title = new QComboBox(tab);
    // The title list comes from PartyRoles.
    fields.title->addItems(PartyRoles::titles());
    fields.name = new QLineEdit(tab);
    fields.address = new QLineEdit(tab);
    fields.postalCode = new QLineEdit(tab);
    fields.city = new QLineEdit(tab);
    fields.nip = new QLineEdit(tab);
    fields.insert = new QPushButton(QStringLiteral("Wstaw"), tab);
    // The name field is at least 40 average characters wide, and the postal code at most 10.
    fields.name->setMinimumWidth(fields.name->fontMetrics().averageCharWidth() * 40);
    fields.postalCode->setMaximumWidth(fields.postalCode->fontMetrics().averageCharWidth() * 10);

    auto *title = new QHBoxLayout;
    title->addWidget(fields.title);
    title->addStretch(1);
    title->addWidget(fields.insert);
    auto *place = new QHBoxLayout;
    place->addWidget(fields.postalCode);
    place->addWidget(new QLabel(QStringLiteral("Miasto"), tab));
    place->addWidget(fields.city, 1);

    auto *form = new QFormLayout(tab);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Tytuł"), title);
    form->addRow(QStringLiteral("Nazwa"), fields.name);
    form->addRow(QStringLiteral("Adres"), fields.address);
    form->addRow(QStringLiteral("Kod"), place);
    form->addRow(QStringLiteral("NIP"), fields.nip);

    // The lambda captures this tab's copy of the pointers, so each "Wstaw" fills only its own tab.
    connect(fields.insert, &QPushButton::clicked, this, [this, fields] { insertPayer(fields); });
    return fields;
}

// Runs a whole editing session for one pro-forma. If loading fails, the error is shown and a new
// record is removed, so no empty pro-forma is left behind. Accepted means accept() has already
// saved. On cancel, a new pro-forma is removed, while an existing one keeps any line changes made
// during the session, since those were written as they were edited.
bool ProFormaDialog::edit(Context context, int proFormaId, bool isNew, QWidget *parent)
{
    // Both are taken before `context` is moved into the dialog. The reference still names the same
    // store, and the interaction is copied.
    ProFormaInvoices &invoices = context.invoices;
    const UserInteraction interaction = context.interaction;
    ProFormaDialog dialog(std::move(context), parent);
    if (!CommandErrors::run(parent, interaction, [&] { dialog.load(proFormaId); })) {
        if (isNew)
            CommandErrors::run(parent, interaction, [&] { invoices.remove(proFormaId); });
        return false;
    }
    // An accepted result means the save succeeded, because accept() closes only after it.
    if (interaction.run(dialog) == QDialog::Accepted)
        return true;
    if (isNew)
        CommandErrors::run(parent, interaction, [&] { invoices.remove(proFormaId); });
    return false;
}

// Throws before touching any field when the id is unknown. m_proForma later serves as the base for
// proForma(), so fields the dialog does not edit, such as the id and the number, are saved as they
// were read.
void ProFormaDialog::load(int proFormaId)
{
    const std::optional<ProForma> stored = m_context.invoices.find(proFormaId);
    if (!stored)
        throw ProFormaRefused(QStringLiteral("Nie ma takiej faktury pro-forma."));
    m_proForma = *stored;
    m_number->setText(m_proForma.numberFull);
    m_date->setDate(m_proForma.date);
    m_term->setValue(m_proForma.termDays);
    chooseText(*m_method, m_proForma.method);
    // An invalid payment date is shown as the blank minimum date; proForma() maps it back.
    m_paidOn->setDate(m_proForma.paidOn.isValid() ? m_proForma.paidOn : noPaymentDate);
    m_paid->setChecked(m_proForma.paid);
    {
        // The blocker stops showValue() from running before the lines are read; reloadLines()
        // formats everything in this currency at the end.
        const QSignalBlocker quiet(m_currency);
        int index = m_currency->findData(m_proForma.lcid);
        if (index < 0) {
            // An lcid that is not in the list gets an item captioned with its number, so it stays
            // selected and is saved back as it was.
            m_currency->addItem(QString::number(m_proForma.lcid), m_proForma.lcid);
            index = m_currency->count() - 1;
        }
        m_currency->setCurrentIndex(index);
    }
    m_account->setText(m_proForma.account);
    showParty(m_first, m_proForma.first);
    showParty(m_second, m_proForma.second);
    // 0 names no particular line, so the first row is selected when there are lines. A read
    // failure propagates to edit().
    reloadLines(0);
}

void ProFormaDialog::showParty(const PartyFields &fields, const ProFormaParty &party)
{
    chooseText(*fields.title, party.title);
    fields.name->setText(party.name);
    fields.address->setText(party.address);
    fields.postalCode->setText(party.postalCode);
    fields.city->setText(party.city);
    fields.nip->setText(party.nip);
}

ProFormaParty ProFormaDialog::partyOf(const PartyFields &fields) const
{
    // The values follow the order title, name, address, postal code, city, NIP. Text fields are
    // trimmed; the title is taken as shown.
    return {fields.title->currentText(), fields.name->text().trimmed(), fields.address->text().trimmed(),
            fields.postalCode->text().trimmed(), fields.city->text().trimmed(), fields.nip->text().trimmed()};
}

// Fills the party's name, address, postal code, city and NIP from a chosen payer and leaves the
// title as it is.
void ProFormaDialog::insertPayer(const PartyFields &fields)
{
    std::optional<Payer> payer;
    // If the picker fails, the error is shown and nothing changes. Closing the picker without a
    // choice gives an empty optional and also changes nothing.
    if (!CommandErrors::run(this, m_context.interaction,
                            [&] { payer = PayerPicker::pick(m_context.database, m_context.interaction, this); })
        || !payer)
        return;
    fields.name->setText(payer->nazwa);
    fields.address->setText(payer->adres);
    fields.postalCode->setText(payer->kod);
    fields.city->setText(payer->miasto);
    fields.nip->setText(payer->nip);
}

int ProFormaDialog::currentLcid() const
{
    return m_currency->currentData().toInt();
}

ProForma ProFormaDialog::proForma() const
{
    ProForma shown = m_proForma;
    shown.date = m_date->date();
    shown.termDays = m_term->value();
    shown.method = m_method->currentText();
    // The blank minimum date is saved as an invalid date, meaning no payment date.
    shown.paidOn = m_paidOn->date() == noPaymentDate ? QDate() : m_paidOn->date();
    shown.paid = m_paid->isChecked();
    shown.lcid = currentLcid();
    shown.account = m_account->text().trimmed();
    shown.first = partyOf(m_first);
    shown.second = partyOf(m_second);
    Money sum;
    for (const ProFormaLine &line : m_lines)
        sum += line.value;
    shown.value = sum;
    return shown;
}

// Rereads every line of the pro-forma and rebuilds the grid, selecting the line whose id is
// currentLineId, or else the first row.
void ProFormaDialog::reloadLines(int currentLineId)
{
    try {
        m_lines = m_context.invoices.lines(m_proForma.id);
    } catch (...) {
        m_lines.clear();
        m_lineGrid->setRowCount(0);
        showValue();
        updateButtons();
        throw;
    }
    const int lcid = currentLcid();
    // The blocker stops itemSelectionChanged from calling updateButtons() for each row; it is
    // called once at the end.
    const QSignalBlocker quiet(m_lineGrid);
    m_lineGrid->clearSelection();
    m_lineGrid->setRowCount(int(m_lines.size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < m_lines.size(); ++row) {
        const ProFormaLine &line = m_lines.at(row);
        m_lineGrid->setItem(row, 0, AccountGrid::cell(line.description));
        m_lineGrid->setItem(row, 1, AccountGrid::cell(QString::number(line.quantity), right));
        // The unit amount and the value are formatted in the currency currently selected.
        m_lineGrid->setItem(row, 2, AccountGrid::cell(CurrFormatFromLCID(lcid, line.unitAmount), right));
        m_lineGrid->setItem(row, 3, AccountGrid::cell(CurrFormatFromLCID(lcid, line.value), right));
        if (line.id == currentLineId)
            m_lineGrid->selectRow(row);
    }
    // If no line had the requested id, falls back to the first row.
    if (AccountGrid::selectedRow(*m_lineGrid) < 0 && !m_lines.isEmpty())
        m_lineGrid->selectRow(0);
    showValue();
    updateButtons();
}

// Recomputes the total and reformats the two amount columns in the current currency, reusing the
// lines already read.
void ProFormaDialog::showValue()
{
    const int lcid = currentLcid();
    Money sum;
    for (const ProFormaLine &line : std::as_const(m_lines))
        sum += line.value;
    m_value->setText(CurrFormatFromLCID(lcid, sum));
    // The loop is bounded by both m_lines and the grid, so every row index is valid in each.
    for (int row = 0; row < m_lines.size() && row < m_lineGrid->rowCount(); ++row) {
        if (QTableWidgetItem *amount = m_lineGrid->item(row, 2))
            amount->setText(CurrFormatFromLCID(lcid, m_lines.at(row).unitAmount));
        if (QTableWidgetItem *value = m_lineGrid->item(row, 3))
            value->setText(CurrFormatFromLCID(lcid, m_lines.at(row).value));
    }
}

int ProFormaDialog::chosenLine() const
{
    const int row = AccountGrid::selectedRow(*m_lineGrid);
    // Returns a row index into m_lines, or -1 when nothing is selected or the selected row is past
    // the end of m_lines.
    return row >= 0 && row < m_lines.size() ? row : -1;
}

void ProFormaDialog::updateButtons()
{
    const bool hasLines = !m_lines.isEmpty();
    // Adding needs a stored pro-forma (an id other than 0), change and remove need a selected
    // line, and OK needs at least one line.
    m_addLine->setEnabled(m_proForma.id != 0);
    m_changeLine->setEnabled(hasLines && chosenLine() >= 0);
    m_removeLine->setEnabled(hasLines && chosenLine() >= 0);
    m_ok->setEnabled(hasLines);
}

// Asks for a new line with quantity 1, offering the descriptions already in use. It writes the
// line straight to the store and reloads with the new id selected.
void ProFormaDialog::addLine()
{
    if (m_proForma.id == 0)
        return;
    QStringList descriptions;
    // If the descriptions cannot be read, the error is shown and no line dialog opens.
    if (!CommandErrors::run(this, m_context.interaction,
                            [&] { descriptions = m_context.invoices.descriptionsInUse(); }))
        return;
    ProFormaLine fresh;
    fresh.quantity = 1;
    const std::optional<ProFormaLine> line =
        ProFormaLineDialog::ask(fresh, descriptions, currentLcid(), m_context.interaction, this);
    if (!line)
        return;
    // The add and the reload run as one command. A failed add skips the reload, and a failed
    // reload empties the grid through reloadLines().
    CommandErrors::run(this, m_context.interaction, [&] {
        const int id = m_context.invoices.addLine(m_proForma.id, *line);
        reloadLines(id);
    });
}

// Edits a copy of the selected line. ProFormaLineDialog keeps its id, so changeLine() overwrites
// that same stored line and the reload reselects it.
void ProFormaDialog::changeLine()
{
    const int row = chosenLine();
    if (row < 0)
        return;
    const ProFormaLine current = m_lines.at(row);
    QStringList descriptions;
    if (!CommandErrors::run(this, m_context.interaction,
                            [&] { descriptions = m_context.invoices.descriptionsInUse(); }))
        return;
    const std::optional<ProFormaLine> line =
        ProFormaLineDialog::ask(current, descriptions, currentLcid(), m_context.interaction, this);
    if (!line)
        return;
    CommandErrors::run(this, m_context.interaction, [&] {
        m_context.invoices.changeLine(m_proForma.id, *line);
        reloadLines(line->id);
    });
}

void ProFormaDialog::removeLine()
{
    const int row = chosenLine();
    if (row < 0)
        return;
    const int lineId = m_lines.at(row).id;
    // Chooses the line to select after removal: the one below, else the one above, else 0. For
    // example, with ids 7, 8 and 9, removing 8 selects 9, removing 9 selects 8, and removing the
    // only line leaves the grid empty with OK disabled.
    const int nextId = row + 1 < m_lines.size() ? m_lines.at(row + 1).id : row > 0 ? m_lines.at(row - 1).id : 0;
    CommandErrors::run(this, m_context.interaction, [&] {
        m_context.invoices.removeLine(m_proForma.id, lineId);
        reloadLines(nextId);
    });
}

void ProFormaDialog::accept()
{
    // This repeats the OK button's rule, so accept() reached by any route never saves a pro-forma
    // without lines.
    if (m_lines.isEmpty())
        return;
    // If the save fails, the error is shown and the dialog stays open with the user's edits.
    if (CommandErrors::run(this, m_context.interaction, [this] { m_context.invoices.save(proForma()); }))
        QDialog::accept();
}
