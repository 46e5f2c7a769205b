/*
 * A dialog that shows a charge's own title read-only beside an editable list of the titles in use;
 * once it is accepted, the caller reads the chosen or typed title through tytulFaktury().
 */
#include "invoicing/ui/TfrmTytulNaFakturze.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmTytulNaFakturze::TfrmTytulNaFakturze(const QString &zaCo, const QString &tytulFaktura,
                                         const QStringList &titlesInUse, QWidget *parent)
    : QDialog(parent)
    , m_original(new QLineEdit(zaCo, this))
    , m_newValue(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Tytuł na fakturze"));
    m_original->setReadOnly(true);
    // About fifty average characters wide, so that a long title shows whole.
    m_original->setMinimumWidth(m_original->fontMetrics().averageCharWidth() * 50);
    m_newValue->setEditable(true);
    // Typed text is not added to the list, so the list keeps only the titles passed in.
    m_newValue->setInsertPolicy(QComboBox::NoInsert);
    m_newValue->addItems(titlesInUse);
    // On an editable combo box, the current title is shown even when it is not among the list's
    // items.
    m_newValue->setCurrentText(tytulFaktura);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Oryginalna wartość"), m_original);
    layout->addRow(QStringLiteral("Nowa wartość"), m_newValue);
    layout->addRow(buttons);
}

QString TfrmTytulNaFakturze::tytulFaktury() const
{
    // The text as typed, untrimmed; it may be empty.
    return m_newValue->currentText();
}
