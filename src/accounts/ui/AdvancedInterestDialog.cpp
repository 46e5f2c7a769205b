/*
 * Edits one student's interest settings in a modal form. The constructor loads the stored values
 * into m_values and copies them into the widgets, and tuitionEdited keeps the author field in step
 * while a tuition override is typed. accept turns the widgets back into values, saves them and
 * only then closes. Nothing is written on Cancel or while a field holds no amount.
 */
#include "accounts/ui/AdvancedInterestDialog.h"

#include "accounts/ui/CommandErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// The settings are loaded in the initializer list, before any widget exists, so a read failure
// escapes the constructor and no dialog is built.
AdvancedInterestDialog::AdvancedInterestDialog(Database &database, int studentId, QString userName, QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_studentId(studentId)
    , m_userName(std::move(userName))
    , m_values(StudentInterestSettings(database).load(studentId))
    , m_od(new QCheckBox(QStringLiteral("Nalicz odsetki"), this))
    , m_ileu(new QLineEdit(this))
    , m_kind(new QComboBox(this))
    , m_zmiana(new QCheckBox(QStringLiteral("Zmiana salda"), this))
    , m_jakiesaldo(new QLineEdit(this))
    , m_powod(new QLineEdit(this))
    , m_kto(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Zaawansowane"));
    m_kind->addItems(StudentInterestSettings::interestKinds());

    m_od->setChecked(m_values.od);
    m_ileu->setText(m_values.ileu.toPolishString());
    m_kind->setCurrentIndex(m_values.jakieodsetki);
    m_zmiana->setChecked(m_values.zmiana);
    if (m_values.jakiesaldo)
        m_jakiesaldo->setText(m_values.jakiesaldo->toPolishString());
    m_powod->setText(m_values.powodzmiany);
    m_kto->setText(m_values.ktozmienil);
    // textEdited fires only when the user types, not on setText, so filling the fields above does
    // not run tuitionEdited.
    connect(m_jakiesaldo, &QLineEdit::textEdited, this, &AdvancedInterestDialog::tuitionEdited);

    auto *layout = new QFormLayout(this);
    layout->addRow(m_od);
    layout->addRow(QStringLiteral("Odsetki do umorzenia:"), m_ileu);
    layout->addRow(QStringLiteral("Rodzaj odsetek:"), m_kind);
    layout->addRow(m_zmiana);
    layout->addRow(QStringLiteral("Wysokość czesnego do zapłaty"), m_jakiesaldo);
    layout->addRow(QStringLiteral("Powód zmiany wysokości:"), m_powod);
    layout->addRow(QStringLiteral("Osoba wprowadzająca zmiany:"), m_kto);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AdvancedInterestDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdvancedInterestDialog::reject);
    layout->addRow(buttons);
}

QString AdvancedInterestDialog::interestKindText() const
{
    return StudentInterestSettings::interestKindText(m_kind->currentIndex());
}

void AdvancedInterestDialog::tuitionEdited()
{
    // Mirrors the override into m_values as it is typed: an empty field clears it, a parsable
    // amount sets it, and a half-typed entry that does not parse leaves the values untouched. The
    // author field is then refreshed from whatever setJakieSaldo left in ktozmienil.
    const QString text = m_jakiesaldo->text().trimmed();
    const std::optional<Money> tuition = text.isEmpty() ? std::nullopt : Money::parse(text);
    if (!text.isEmpty() && !tuition)
        return; // not an amount yet
    StudentInterestSettings::setJakieSaldo(m_values, tuition, m_userName);
    m_kto->setText(m_values.ktozmienil);
}

std::optional<StudentInterestSettings::Values> AdvancedInterestDialog::enteredValues()
{
    StudentInterestSettings::Values values = m_values;
    const QString ileuText = m_ileu->text().trimmed();
    // An empty remission field means zero, but an empty tuition field means no override. The
    // remission field is checked first, so only the first bad field is reported and focused.
    const std::optional<Money> ileu = ileuText.isEmpty() ? Money() : Money::parse(ileuText);
    const QString tuitionText = m_jakiesaldo->text().trimmed();
    const std::optional<Money> tuition = tuitionText.isEmpty() ? std::nullopt : Money::parse(tuitionText);
    QLineEdit *wrong = !ileu ? m_ileu : (!tuitionText.isEmpty() && !tuition) ? m_jakiesaldo : nullptr;
    if (wrong) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("\"%1\" nie jest poprawną kwotą.").arg(wrong->text()));
        wrong->setFocus();
        return std::nullopt;
    }
    values.od = m_od->isChecked();
    values.ileu = *ileu;
    values.jakieodsetki = m_kind->currentIndex();
    values.zmiana = m_zmiana->isChecked();
    values.powodzmiany = m_powod->text();
    values.ktozmienil = m_kto->text();
    StudentInterestSettings::setJakieSaldo(values, tuition, m_userName);
    return values;
}

void AdvancedInterestDialog::accept()
{
    const std::optional<StudentInterestSettings::Values> values = enteredValues();
    if (!values)
        return;
    // When the save fails, run gives false and the dialog stays open with the typed values.
    // m_values is replaced only after a successful save.
    if (!CommandErrors::run(this, [this, &values] { StudentInterestSettings(m_database).save(m_studentId, *values); }))
        return;
    m_values = *values;
    QDialog::accept();
}
