/*
 * A dialog with two tabs, one for each side of a document (payer and recipient). buildSide builds
 * both tabs from the same parts: a student/other radio pair, a role combo and a PayerList. The
 * Side structs keep these widgets for parties() and updateState. ask constructs the dialog, passes
 * the interaction on, and only then calls load, so errors raised while reading payers are shown
 * through that interaction. parties() reads the radios, lists and combos into ids and roles.
 * updateState runs on every radio or row change and decides whether OK is enabled and whether the
 * add-student button is shown.
 */
#include "banking/ui/DocumentPartiesDialog.h"

#include "accounts/ui/CommandErrors.h"
#include "banking/PartyRoles.h"
#include "banking/Payers.h"
#include "banking/ui/PayerList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {


} // namespace

// m_addStudent is created in the initializer list because buildSide receives it as the payer tab's
// command.
DocumentPartiesDialog::DocumentPartiesDialog(Database &database, int studentId, const Parties &preselected,
                                             QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_studentId(studentId)
    , m_preselected(preselected)
    , m_tabs(new QTabWidget(this))
    , m_addStudent(new QPushButton(QStringLiteral("Dodaj studenta do listy płatników>>"), this))
{
    setWindowTitle(QStringLiteral("Wybierz płatnika"));
    resize(780, 520);

    // Shown and hidden with the choice of the student, without moving the list.
    QSizePolicy keepsItsPlace = m_addStudent->sizePolicy();
    // Keeping the size while hidden stops the payer tab's layout from shifting each time the
    // button appears or disappears.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_addStudent->setSizePolicy(keepsItsPlace);

    auto *payerTab = new QWidget(m_tabs);
    // Only the payer tab gets the add-student command; the recipient tab passes nullptr.
    m_payer = buildSide(QStringLiteral("Kto płaci:"), QStringLiteral("Inny płatnik"), preselected.payer, PartyRoles::Platnik,
                        m_addStudent, payerTab);
    auto *recipientTab = new QWidget(m_tabs);
    m_recipient = buildSide(QStringLiteral("Kto jest odbiorcą:"), QStringLiteral("Inny odbiorca"),
                            preselected.recipient, PartyRoles::Odbiorca, nullptr, recipientTab);
    m_tabs->addTab(payerTab, QStringLiteral("Płatnik"));
    m_tabs->addTab(recipientTab, QStringLiteral("Odbiorca"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DocumentPartiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DocumentPartiesDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);

    // Both lists show the same payers: what one changes, the other shows.
    connect(m_payer.list, &PayerList::payersChanged, m_recipient.list, &PayerList::reload);
    connect(m_recipient.list, &PayerList::payersChanged, m_payer.list, &PayerList::reload);
    connect(m_addStudent, &QPushButton::clicked, this, &DocumentPartiesDialog::addStudentAsPayer);
    // Only the "other" button is connected. Both radios sit in one group box and are exclusive, so
    // choosing the student also toggles "other".
    for (const Side *side : {&m_payer, &m_recipient}) {
        connect(side->other, &QRadioButton::toggled, this, &DocumentPartiesDialog::updateState);
        connect(side->list, &PayerList::currentChanged, this, &DocumentPartiesDialog::updateState);
    }
    m_tabs->setCurrentIndex(0);
    // Runs before load while the lists are still empty. At this point OK is enabled only when both
    // sides start on the student.
    updateState();
}

std::optional<DocumentPartiesDialog::Parties> DocumentPartiesDialog::ask(Database &database, int studentId,
                                                                         const Parties &preselected,
                                                                         const UserInteraction &interaction,
                                                                         QWidget *parent)
{
    DocumentPartiesDialog dialog(database, studentId, preselected, parent);
    dialog.setInteraction(interaction);
    // Both lists are reloaded before either one selects, because select looks the id up among the
    // loaded rows.
    dialog.load();
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.parties();
}

DocumentPartiesDialog::Side DocumentPartiesDialog::buildSide(const QString &whoCaption, const QString &otherCaption,
                                                             const Party &preselected, int ownRole,
                                                             QWidget *command, QWidget *tab)
{
    Side side;
    side.student = new QRadioButton(QStringLiteral("Student"), tab);
    side.other = new QRadioButton(otherCaption, tab);
    side.role = new QComboBox(tab);
    side.list = new PayerList(m_database, QStringLiteral("Lista płatników:"), tab);
    side.role->addItems(PartyRoles::titles());
    // A role outside the titles falls back to the side's own role. For example, -1 becomes Platnik
    // on the payer tab.
    const bool knownRole = preselected.role >= 0 && preselected.role < PartyRoles::titles().size();
    side.role->setCurrentIndex(knownRole ? preselected.role : ownRole);
    (preselected.idplatnika != 0 ? side.other : side.student)->setChecked(true);

    auto *who = new QGroupBox(whoCaption, tab);
    auto *choices = new QHBoxLayout(who);
    choices->addWidget(side.student);
    choices->addWidget(side.other);
    auto *roleLabel = new QLabel(QStringLiteral("Tytuł"), tab);
    roleLabel->setBuddy(side.role);
    auto *top = new QHBoxLayout;
    top->addWidget(who);
    top->addSpacing(16);
    top->addWidget(roleLabel);
    top->addWidget(side.role);
    top->addStretch(1);
    // The command is aligned to the bottom so it lines up with the list below it.
    if (command)
        top->addWidget(command, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(side.list, 1);
    return side;
}

void DocumentPartiesDialog::setInteraction(const UserInteraction &interaction)
{
    m_interaction = interaction;
    m_payer.list->setInteraction(interaction);
    m_recipient.list->setInteraction(interaction);
}

void DocumentPartiesDialog::load()
{
    // An empty list reloads with a current row of -1, which showPayers clamps to row 0. A
    // preselected id that is 0 or unknown therefore leaves the first payer current.
    m_payer.list->reload();
    m_recipient.list->reload();
    m_payer.list->select(m_preselected.payer.idplatnika);
    m_recipient.list->select(m_preselected.recipient.idplatnika);
}

DocumentPartiesDialog::Parties DocumentPartiesDialog::parties() const
{
    const auto partyOf = [](const Side &side) {
        // The list's current payer counts only while "other" is checked; in every other case the
        // id is 0, meaning the student.
        const std::optional<Payer> payer = side.other->isChecked() ? side.list->currentPayer() : std::nullopt;
        return Party{payer ? payer->idplatnika : 0, side.role->currentIndex()};
    };
    return {partyOf(m_payer), partyOf(m_recipient)};
}

void DocumentPartiesDialog::addStudentAsPayer()
{
    std::optional<int> added;
    try {
        // Returns nothing when the student does not exist; exceptions are shown as warnings and
        // leave the lists untouched.
        added = Payers(m_database).addStudent(m_studentId);
    } catch (const std::exception &error) {
        m_interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
        return;
    }
    if (!added) {
        m_interaction.warn(this, CommandErrors::caption, QStringLiteral("Student nie istnieje."));
        return;
    }
    // Both lists reload here because this path does not go through payersChanged. The new payer
    // becomes current only on the payer tab, and the radio choice is left as it is.
    m_payer.list->reload();
    m_recipient.list->reload();
    m_payer.list->select(*added);
}

void DocumentPartiesDialog::updateState()
{
    // The button is shown only while the payer tab is on the student.
    m_addStudent->setVisible(m_payer.student->isChecked());
    bool complete = true;
    for (const Side *side : {&m_payer, &m_recipient}) {
        const bool other = side->other->isChecked();
        // Choosing the student disables the grid and the search of that side's list.
        side->list->setChoosable(other);
        // A side on "other" with no current payer keeps OK disabled. Otherwise parties() would
        // return 0 there, which means the student.
        complete = complete && (!other || side->list->currentPayer().has_value());
    }
    // Another party than the student needs a current payer.
    m_ok->setEnabled(complete);
}
