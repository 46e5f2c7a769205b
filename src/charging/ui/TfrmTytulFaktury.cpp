/*
 * Shows a charge's description as selectable read-only text above a line edit prefilled with its
 * invoice wording, and returns whatever the edit holds. The caller reads tytulFaktury() after the
 * dialog closes, and the text comes back as typed whether the dialog was accepted or cancelled.
 */
#include "charging/ui/TfrmTytulFaktury.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmTytulFaktury::TfrmTytulFaktury(const QString &zaCo, const QString &tytulFaktury, QWidget *parent)
    : QDialog(parent)
    , m_wording(new QLineEdit(tytulFaktury, this))
{
    setWindowTitle(QStringLiteral("Tytuł obciążenia na fakturze"));
    auto *title = new QLabel(zaCo, this);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Widens the edit to about fifty average characters of its own font, so the width follows the
    // font size.
    m_wording->setMinimumWidth(m_wording->fontMetrics().averageCharWidth() * 50);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Opis obciążenia"), title);
    layout->addRow(QStringLiteral("Drukuj na fakturze jako"), m_wording);
    layout->addRow(buttons);
}

QString TfrmTytulFaktury::tytulFaktury() const
{
    return m_wording->text();
}
