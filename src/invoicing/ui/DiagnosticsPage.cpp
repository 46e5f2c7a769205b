/*
 * Builds the diagnostics page from three group boxes and runs their database tasks. The tasks
 * check the document numbers of one year and kind, renumber a kind from a chosen day, and list
 * tuition charge gaps. Each task runs inside attempt, which turns a DatabaseError into a warning
 * with the server's text and returns false. Results are therefore shown only after the work has
 * finished. The busy cursor is scoped to each task's lambda. Every message goes through
 * m_interaction, which setInteraction can replace.
 */
#include "invoicing/ui/DiagnosticsPage.h"

#include "core/DatabaseError.h"
#include "invoicing/DocumentKind.h"
#include "invoicing/DocumentRenumbering.h"
#include "invoicing/NumberingDiagnostics.h"
#include "invoicing/TuitionChargeGaps.h"
#include "ui/BusyCursor.h"
#include "ui/PendingCommand.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both kind lists are filled the same way: each item stores its kind as an int in the item data,
// which chosenKind reads back.
QComboBox *kindList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (DocumentKind kind : DocumentKinds::listed())
        list->addItem(DocumentKinds::label(kind), int(kind));
    return list;
}

DocumentKind chosenKind(const QComboBox *list)
{
    // Casts the stored int back to the kind, so it relies on each item carrying the data kindList
    // added.
    return DocumentKind(list->currentData().toInt());
}

} // namespace

DiagnosticsPage::DiagnosticsPage(Database &database, const QString &server, const QString &databaseName,
                                 const QDate &today, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_year(new QComboBox(this))
    , m_checkKind(kindList(this))
    , m_check(new QPushButton(QStringLiteral("Sprawdź"), this))
    , m_largest(new QLabel(this))
    , m_missing(new QListWidget(this))
    , m_repeated(new QListWidget(this))
    , m_renumberKind(kindList(this))
    , m_from(new QDateEdit(today, this))
    , m_first(new QLineEdit(QStringLiteral("1"), this))
    , m_renumber(new QPushButton(QStringLiteral("Start"), this))
    , m_gaps(new QPushButton(QStringLiteral("Start"), this))
    , m_gapList(new QListWidget(this))
{
    // Years run from today's year down to 2005, newest first, so the first entry, and therefore
    // the default, is the current year.
    for (int year = today.year(); year >= 2005; --year)
        m_year->addItem(QString::number(year));
    m_from->setCalendarPopup(true);
    m_from->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The field is limited to about twelve average characters wide.
    m_first->setMaximumWidth(fontMetrics().averageCharWidth() * 12);

    auto *connection = new QLabel(QStringLiteral("Serwer: %1    Baza: %2").arg(server, databaseName), this);
    connection->setStyleSheet(QStringLiteral("color: #505a64;"));

    auto *numbers = new QGroupBox(QStringLiteral("Numerfy faktur"), this);
    auto *numbersForm = new QFormLayout;
    numbersForm->addRow(QStringLiteral("Rok:"), m_year);
    numbersForm->addRow(QStringLiteral("Rodzaj:"), m_checkKind);
    numbersForm->addRow(QString(), m_check);
    numbersForm->addRow(QStringLiteral("Największy numer:"), m_largest);
    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Brakujące numery"), numbers), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Numery powtarzajace się"), numbers), 0, 1);
    lists->addWidget(m_missing, 1, 0);
    lists->addWidget(m_repeated, 1, 1);
    auto *numbersLayout = new QVBoxLayout(numbers);
    numbersLayout->addLayout(numbersForm);
    numbersLayout->addLayout(lists, 1);

    auto *renumbering = new QGroupBox(QStringLiteral("Numerowanie faktur"), this);
    auto *renumberingForm = new QFormLayout(renumbering);
    renumberingForm->addRow(QStringLiteral("Rodzaj:"), m_renumberKind);
    renumberingForm->addRow(QStringLiteral("Od dnia:"), m_from);
    renumberingForm->addRow(QStringLiteral("Numer pierwszgo dokumentu:"), m_first);
    renumberingForm->addRow(QString(), m_renumber);

    auto *charges = new QGroupBox(QStringLiteral("Spójność obciążeń"), this);
    auto *print = new QPushButton(QStringLiteral("Drukuj"), charges);
    PendingCommand::mark(*print, QStringLiteral("okno raportu"));
    auto *chargeCommands = new QHBoxLayout;
    chargeCommands->addWidget(m_gaps);
    chargeCommands->addWidget(print);
    chargeCommands->addStretch(1);
    auto *chargesLayout = new QVBoxLayout(charges);
    chargesLayout->addLayout(chargeCommands);
    chargesLayout->addWidget(m_gapList, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(renumbering);
    left->addWidget(charges, 1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(numbers, 1);
    groups->addLayout(left, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(connection);
    layout->addLayout(groups, 1);

    connect(m_check, &QPushButton::clicked, this, &DiagnosticsPage::check);
    connect(m_renumber, &QPushButton::clicked, this, &DiagnosticsPage::renumber);
    connect(m_gaps, &QPushButton::clicked, this, &DiagnosticsPage::findGaps);
}

void DiagnosticsPage::check()
{
    NumberingDiagnostics::Report report;
    // The report comes back through the captured reference. If attempt fails, the function returns
    // before any widget is touched, and the previous results stay on screen.
    if (!attempt([&] {
            // The busy cursor lives only inside the lambda, so it is gone before any message box
            // appears.
            const BusyCursor busy;
            // The year is taken from the combo's text; every entry is a number added in the
            // constructor.
            report = NumberingDiagnostics(m_database).check(m_year->currentText().toInt(), chosenKind(m_checkKind));
        }))
        return;
    m_largest->setText(QString::number(report.largest));
    m_missing->clear();
    // Missing numbers arrive as ints and are converted one by one; repeated entries are already
    // strings and are added in one call.
    for (int number : std::as_const(report.missing))
        m_missing->addItem(QString::number(number));
    m_repeated->clear();
    m_repeated->addItems(report.repeated);
    // The report decides between an information box and a warning; both show the report's message.
    if (report.consistent())
        m_interaction.inform(this, QStringLiteral("Dane poprawne"), report.message());
    else
        m_interaction.warn(this, QStringLiteral("Bład"), report.message());
}

void DiagnosticsPage::renumber()
{
    const DocumentKind kind = chosenKind(m_renumberKind);
    const QDate from = m_from->date();
    // The first number is parsed before the question, so the question shows the number that will
    // actually be used.
    const int first = DocumentRenumbering::firstNumber(m_first->text());
    // Renumbering changes stored documents, so it runs only after the user confirms.
    if (!m_interaction.ask(this, QStringLiteral("Numerowanie faktur"), DocumentRenumbering::question(kind, from, first)))
        return;
    // The finished message appears only when attempt reports success.
    if (attempt([&] {
            const BusyCursor busy;
            DocumentRenumbering(m_database).renumber(kind, from, first);
        }))
        m_interaction.inform(this, QStringLiteral("Numerowanie faktur"), DocumentRenumbering::finishedMessage());
}

void DiagnosticsPage::findGaps()
{
    QList<TuitionChargeGaps::Gap> gaps;
    if (!attempt([&] {
            const BusyCursor busy;
            gaps = TuitionChargeGaps(m_database).find();
        }))
        return;
    // On failure the previous list stays; on success it is replaced as a whole.
    m_gapList->clear();
    for (const TuitionChargeGaps::Gap &gap : std::as_const(gaps))
        m_gapList->addItem(gap.listLine());
}

// Only DatabaseError is caught; any other exception leaves attempt and reaches the caller.
bool DiagnosticsPage::attempt(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, QStringLiteral("Błąd"), error.serverText());
        return false;
    }
}
