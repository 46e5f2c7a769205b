/*
 * Edits one per-semester tuition row: the semester is picked from SemesterTuition::semesters and
 * the three amounts are shown in Polish money format. Amounts are parsed only on OK, and m_row is
 * overwritten only once all three parse, so after a cancel or a refused entry row() still returns
 * the row the dialog was given.
 */
#include "charging/ui/TfrmCzesneSemestr.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmCzesneSemestr::TfrmCzesneSemestr(const SemesterTuition::Row &row, QWidget *parent)
    : QDialog(parent)
    , m_semester(new QComboBox(this))
    , m_row(row)
{
    setWindowTitle(QStringLiteral("Wysokość czesnego"));
    m_semester->addItems(SemesterTuition::semesters);
    // A semester missing from the list makes indexOf return -1, and qMax turns that into index 0,
    // so the combo always shows a semester; an empty semestr, for example, shows the first one.
    m_semester->setCurrentIndex(qMax(0, int(SemesterTuition::semesters.indexOf(row.semestr))));

    const char *captions[] = {"Cz. miesięczne", "Cz. semestralne", "Cz. roczne"};
    // The index pairs the caption, the value and the field: 0 is monthly, 1 is semester and 2 is
    // yearly, and accept() writes them back in that order.
    const Money values[] = {row.czesneM, row.czesneS, row.czesneR};
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Semestr"), m_semester);
    for (int field = 0; field < 3; ++field) {
        m_amounts[field] = new QLineEdit(values[field].toPolishString(), this);
        m_amounts[field]->setAlignment(Qt::AlignRight);
        layout->addRow(QString::fromUtf8(captions[field]), m_amounts[field]);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCzesneSemestr::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmCzesneSemestr::reject);
    layout->addRow(buttons);
}

void TfrmCzesneSemestr::accept()
{
    Money values[3];
    for (int field = 0; field < 3; ++field) {
        // A blank field is no tuition of that kind.
        const QString text = m_amounts[field]->text().trimmed();
        const std::optional<Money> value = text.isEmpty() ? Money() : Money::parse(text);
        // The first bad field stops the loop and keeps the dialog open with focus on that field;
        // m_row is untouched because values are copied into it only after the loop.
        if (!value) {
            m_interaction.warn(this, windowTitle(), QStringLiteral("Niepoprawna kwota."));
            m_amounts[field]->setFocus();
            return;
        }
        values[field] = *value;
    }
    m_row.semestr = m_semester->currentText();
    m_row.czesneM = values[0];
    m_row.czesneS = values[1];
    m_row.czesneR = values[2];
    QDialog::accept();
}
