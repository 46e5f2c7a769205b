/*
 * Drives one list of a student's unpaid charges. Selecting a row loads that charge's fields
 * through ChargeDetails. Leaving a field, or choosing a tranche, writes back only what was edited.
 * The command buttons remove, copy and paste charges through ChargeEdits. m_chargeId and
 * m_chargeStudentId pin the charge being shown, so text typed before the student changes is saved
 * against the student it was loaded for. setAddCommands sets m_editable, which saving, removing
 * and pasting check first. updateCommands must follow any change of selection, student,
 * editability or remembered copy. Writes that succeed emit chargeChanged, and edits run through
 * edit also emit balanceChanged.
 */
#include "accounts/ui/ChargesTab.h"

#include "accounts/ChargeDetails.h"
#include "accounts/ui/CommandErrors.h"
#include "invoicing/ui/InvoiceTitleCommand.h"
#include "ui/MarkupListWidget.h"
#include "ui/TypedAmount.h"
#include "ui/UserInteraction.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// The due-date field shows this day as an empty field: a charge without a due date.
const QDate noDueDate(1900, 1, 1);

// Caption of the confirmation question that remove asks before deleting.
const QString removalCaption = QStringLiteral("Usunięcie obciążenia");

// Chooses which of the two pictures drawnIcon paints.
enum class Picture { Copy, Paste };

// The pictures of the copy and paste buttons: two sheets, and a sheet on a clipboard.
QIcon drawnIcon(Picture picture)
{
    // Painted at 32×32; imageButton shows it at 24×24, so Qt scales it down.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    // A white rectangle ruled every 4 px, starting 5 px below its top, stopping 2 px above its
    // bottom and inset 3 px on each side. For example, a sheet with top 2.5 and height 20 gets
    // lines at 7.5, 11.5, 15.5 and 19.5, because 23.5 fails the test y < 20.5.
    const auto sheet = [&painter](const QRectF &frame) {
        painter.setBrush(Qt::white);
        painter.drawRect(frame);
        for (qreal y = frame.top() + 5; y < frame.bottom() - 2; y += 4)
            painter.drawLine(QPointF(frame.left() + 3, y), QPointF(frame.right() - 3, y));
    };
    if (picture == Picture::Copy) {
        // The second sheet is drawn after the first, so it covers the first sheet's lower right
        // part.
        sheet(QRectF(3.5, 2.5, 16, 20));
        sheet(QRectF(12.5, 9.5, 16, 20));
    } else {
        // The board is painted first, then the clip over it, then the sheet last so it hides part
        // of the board.
        painter.setBrush(QColor(0xC8, 0x96, 0x5A));
        painter.drawRoundedRect(QRectF(3.5, 4.5, 20, 25), 2, 2);
        painter.setBrush(QColor(0x9A, 0x9A, 0x9A));
        painter.drawRoundedRect(QRectF(9.5, 1.5, 8, 6), 1, 1);
        sheet(QRectF(12.5, 11.5, 17, 19));
    }
    return QIcon(pixmap);
}

// The button is owned by `parent`; its icon is painted rather than loaded from a file.
QToolButton *imageButton(Picture picture, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(drawnIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    return button;
}

} // namespace

// The fields are children of details(), so they show and hide with it. "Usuń", copy and paste are
// children of the tab itself and are placed through addCommand.
ChargesTab::ChargesTab(Kind kind, Database &database, QWidget *parent)
    : AccountListTab(QStringLiteral("Obciążenie"), QString(), parent)
    , m_kind(kind)
    , m_database(database)
    , m_title(new QLineEdit(details()))
    , m_amount(new QLineEdit(details()))
    , m_due(new QDateEdit(details()))
    , m_trancheName(new QLabel(details()))
    , m_trancheChoice(new QComboBox(details()))
    , m_setTranche(new QPushButton(QStringLiteral("Przypisz transzę"), details()))
    , m_invoiceTitle(new QPushButton(QStringLiteral("Tytuł na fakturze..."), details()))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_copy(imageButton(Picture::Copy, QStringLiteral("Kopiuj obciążenie"), this))
    , m_paste(imageButton(Picture::Paste, QStringLiteral("Wklej obciążenie"), this))
{
    list()->setObjectName(kind == Kind::Zaleglosci ? QStringLiteral("ListaZaleglosci") : QStringLiteral("ListaObciazen"));
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A date equal to the minimum is displayed as the special value text, a blank. A charge
    // without a due date therefore shows an empty field, and shownDue turns it back into an
    // invalid QDate.
    m_due->setMinimumDate(noDueDate);
    m_due->setSpecialValueText(QStringLiteral(" "));
    m_amount->setAlignment(Qt::AlignRight);

    auto *form = new QFormLayout(details());
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Tytuł:"), m_title);
    form->addRow(QStringLiteral("Kwota:"), m_amount);
    form->addRow(QStringLiteral("Termin płatności:"), m_due);
    // On "Zaległości" the tranche is only shown as text. On "Obciążenia" a choice plus a button
    // applies it.
    if (kind == Kind::Zaleglosci) {
        form->addRow(QStringLiteral("Transza:"), m_trancheName);
        m_trancheChoice->hide();
        m_setTranche->hide();
    } else {
        auto *tranche = new QHBoxLayout;
        tranche->addWidget(m_trancheChoice, 1);
        tranche->addWidget(m_setTranche);
        form->addRow(QStringLiteral("Transza:"), tranche);
        m_trancheName->hide();
    }
    // The empty label places the button under the fields, in the field column.
    form->addRow(QString(), m_invoiceTitle);
    details()->setMinimumWidth(320);
    addCommand(m_remove);
    // Copy and paste exist only on "Obciążenia"; on "Zaległości" the buttons are created but
    // hidden.
    if (kind == Kind::Obciazenia) {
        addCommand(m_copy);
        addCommand(m_paste);
    } else {
        m_copy->hide();
        m_paste->hide();
    }
    // The real day by default; setToday replaces it.
    m_today = [] { return QDate::currentDate(); };

    // Both slots follow the selection, and Qt calls them in connection order: the details are
    // loaded before the buttons are updated.
    connect(list(), &MarkupListWidget::selectedIdChanged, this, &ChargesTab::showDetails);
    connect(list(), &MarkupListWidget::selectedIdChanged, this, &ChargesTab::updateCommands);
    connect(m_title, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_amount, &QLineEdit::editingFinished, this, &ChargesTab::saveFields);
    // QDateEdit has no modified flag like QLineEdit, so any date change marks the due date as
    // edited. showDetails blocks this signal while it loads a charge.
    connect(m_due, &QDateEdit::dateChanged, this, [this] { m_dueEdited = true; });
    connect(m_due, &QDateEdit::editingFinished, this, &ChargesTab::saveFields);
    connect(m_setTranche, &QPushButton::clicked, this, &ChargesTab::saveTranche);
    connect(m_invoiceTitle, &QPushButton::clicked, this, [this] {
        // Without editing rights or a shown charge, the invoice-title button does nothing.
        if (m_editable && m_chargeId != 0)
            InvoiceTitleCommand::run(m_database, m_chargeId, m_interaction, this);
    });
    connect(m_remove, &QPushButton::clicked, this, &ChargesTab::remove);
    connect(m_copy, &QToolButton::clicked, this, &ChargesTab::copy);
    connect(m_paste, &QToolButton::clicked, this, &ChargesTab::paste);
    // Nothing is selected and m_editable starts false, so "Usuń", copy and paste all start
    // disabled.
    updateCommands();
}

void ChargesTab::setStudent(int studentId)
{
    // Only the commands follow here. m_chargeStudentId keeps the student of the charge still on
    // screen until showDetails runs again.
    m_studentId = studentId;
    updateCommands();
}

void ChargesTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    AccountListTab::setAddCommands(state);
    // The fields are disabled along with the flag, so nothing can be typed in that saveFields
    // would then refuse.
    m_editable = state.enabled;
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_title, m_amount, m_due, m_trancheChoice, m_setTranche, m_invoiceTitle})
        field->setEnabled(state.enabled);
    const QString blocked = AccountCommands::blockedReason(state);
    // When editing is blocked, the tooltip gives the reason. On "Zaległości" with nothing blocked,
    // the reason is empty and there is no tooltip. Otherwise it explains the Shift variant.
    m_remove->setToolTip(!blocked.isEmpty() || m_kind == Kind::Zaleglosci
                             ? blocked
                             : QStringLiteral("Z wciśniętym klawiszem Shift: wszystkie obciążenia z listy"));
    updateCommands();
}

void ChargesTab::updateCommands()
{
    const bool selected = list()->selectedId() != 0;
    m_remove->setEnabled(m_editable && selected);
    // Copying needs only a selection, so a charge can be copied from an account that cannot be
    // edited. Pasting needs editing rights, a student and a remembered charge.
    m_copy->setEnabled(selected);
    m_paste->setEnabled(m_editable && m_studentId != 0 && m_remembered.has_value());
}

QDate ChargesTab::shownDue() const
{
    return m_due->date() == noDueDate ? QDate() : m_due->date();
}

void ChargesTab::showDetails(int chargeId)
{
    // Another charge or another student is about to be shown: what was typed
    // into the fields of this one is kept, as if the field had been left.
    if (chargeId != m_chargeId)
        saveFields();
    // If reading throws, CommandErrors::run shows the failure and `details` keeps its
    // default-constructed value.
    ChargeDetails details;
    QList<ChargeDetails::Tranche> tranches;
    if (chargeId != 0) {
        CommandErrors::run(this, m_interaction, [&] {
            details = ChargeDetails::read(m_database, chargeId);
            // Tranche choices are only read on "Obciążenia", for a charge that was actually found.
            if (m_kind == Kind::Obciazenia && details.id != 0)
                tranches = ChargeDetails::trancheChoices(m_database, details.trancheId);
        });
    }
    // A charge that was not found leaves m_chargeId at 0, so there is nothing to save, and the
    // fields are hidden.
    m_chargeId = details.id;
    // The charge belongs to the student current at load time; saveFields and saveTranche write
    // against this id.
    m_chargeStudentId = m_studentId;
    this->details()->setVisible(details.id != 0);
    if (details.id == 0)
        return;
    // The blockers keep loading from counting as the user's edit: the due date's dateChanged would
    // otherwise set m_dueEdited.
    const QSignalBlocker quietTitle(m_title);
    const QSignalBlocker quietAmount(m_amount);
    const QSignalBlocker quietDue(m_due);
    // setText also clears the field's modified flag, so a freshly loaded title or amount is not
    // saved back.
    m_title->setText(details.title);
    m_amount->setText(details.amount.toPolishString());
    m_due->setDate(details.due.isValid() ? details.due : noDueDate);
    m_dueEdited = false;
    m_trancheName->setText(details.trancheName);
    // When no choice matches the charge's tranche, the combo keeps the first item it was given as
    // current.
    m_trancheChoice->clear();
    for (const ChargeDetails::Tranche &tranche : tranches) {
        m_trancheChoice->addItem(tranche.name, tranche.id);
        if (tranche.id == details.trancheId)
            m_trancheChoice->setCurrentIndex(m_trancheChoice->count() - 1);
    }
}

void ChargesTab::saveFields()
{
    // Called both when a field is left and from showDetails before switching. It does nothing
    // unless something was edited.
    if (!m_editable || m_chargeId == 0 || (!m_title->isModified() && !m_amount->isModified() && !m_dueEdited))
        return;
    bool written = false;
    CommandErrors::run(this, m_interaction, [this, &written] {
        // The stored charge is read again, so fields the user did not touch are written back
        // unchanged.
        const ChargeDetails stored = ChargeDetails::read(m_database, m_chargeId);
        // typedAmount yields nothing for text that is not a valid amount.
        const std::optional<Money> amount = m_amount->isModified() ? typedAmount(m_amount->text()) : stored.amount;
        // On a bad amount the stored amount is restored and nothing is saved. A pending title or
        // due-date edit keeps its flag and is written at the next save.
        if (!amount) {
            m_interaction.warn(this, CommandErrors::caption, QStringLiteral("Niepoprawna kwota."));
            m_amount->setText(stored.amount.toPolishString());
            m_amount->setModified(false);
            return;
        }
        // Only what the user edited is written; the rest stays as stored.
        const QString title = m_title->isModified() ? m_title->text() : stored.title;
        const QDate due = m_dueEdited ? shownDue() : stored.due;
        // Saved against m_chargeStudentId, not m_studentId, which may already be another student.
        ChargeDetails::save(m_database, m_chargeStudentId, m_chargeId, title, *amount, due);
        m_title->setModified(false);
        m_amount->setModified(false);
        m_dueEdited = false;
        written = true;
    });
    // If the save throws, `written` stays false and the modified flags stay set, so the edits are
    // tried again later.
    if (written)
        emit chargeChanged();
}

void ChargesTab::saveTranche()
{
    if (!m_editable || m_chargeId == 0)
        return;
    if (CommandErrors::run(this, m_interaction, [this] {
            // The combo's item data is the tranche id that showDetails stored with each name.
            ChargeDetails::setTranche(m_database, m_chargeStudentId, m_chargeId, m_trancheChoice->currentData().toInt());
        }))
        emit chargeChanged();
}

void ChargesTab::remove()
{
    // Shift is read at the moment of the click, and counts only on "Obciążenia".
    const bool all = m_kind == Kind::Obciazenia && QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    // The selected row's id is used, not m_chargeId, so the removal follows the list's selection.
    const int chargeId = list()->selectedId();
    if (!m_editable || m_studentId == 0 || chargeId == 0)
        return;
    const QString question = all ? QStringLiteral("Czy na pewno chcesz usunąć obciążenia z konta?")
                                 : QStringLiteral("Czy na pewno chcesz usunąć to obciążenie z konta?");
    if (!m_interaction.ask(this, removalCaption, question))
        return;
    edit([this, all, chargeId](ChargeEdits &edits) {
        if (all)
            edits.removeAllUnpaid(m_studentId);
        else
            edits.remove(chargeId, m_studentId);
    });
}

void ChargesTab::copy()
{
    const int chargeId = list()->selectedId();
    if (chargeId == 0)
        return;
    CommandErrors::run(this, m_interaction, [this, chargeId] {
        // When remember yields nothing, the previous copy is kept. The copy survives a change of
        // student, which is what lets it be pasted into another account.
        if (std::optional<ChargeEdits::Remembered> charge = ChargeEdits(m_database, m_userName).remember(chargeId, m_studentId))
            m_remembered = std::move(charge);
    });
    // Refreshed so the paste button reflects the new copy.
    updateCommands();
}

void ChargesTab::paste()
{
    if (!m_editable || m_studentId == 0 || !m_remembered)
        return;
    // The pasted charge is dated against m_today, which tests replace.
    edit([this](ChargeEdits &edits) { edits.paste(m_studentId, *m_remembered, m_today()); });
}

void ChargesTab::edit(const std::function<void(ChargeEdits &edits)> &change)
{
    // The user name given here signs the edit.
    ChargeEdits edits(m_database, m_userName);
    CommandErrors::run(this, m_interaction, [&] { change(edits); });
    // Both signals fire even after a failed edit, so the list and balance show what is actually
    // stored.
    emit chargeChanged();
    emit balanceChanged();
}
