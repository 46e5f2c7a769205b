/*
 * Lets the user pick one incidental scheme by its description from a combo box, and maps the pick
 * back to the scheme's idi through a copy of the list kept for that lookup. With an empty list the
 * combo and OK are disabled and a notice is shown instead, so the dialog can only be cancelled.
 */
#include "charging/ui/TfrmWybierzSchemat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmWybierzSchemat::TfrmWybierzSchemat(const QList<IncidentalSchemes::Scheme> &schemes, QWidget *parent)
    : QDialog(parent)
    , m_schemes(schemes)
    , m_scheme(new QComboBox(this))
    , m_noSchemes(new QLabel(QStringLiteral("Nie ma żadnego schematu obciążeń incydentalnych."), this))
{
    setWindowTitle(QStringLiteral("Wybierz schemat"));
    for (const IncidentalSchemes::Scheme &scheme : schemes)
        m_scheme->addItem(scheme.opis);
    // Keeps the combo at least thirty characters wide, however short the descriptions are.
    m_scheme->setMinimumContentsLength(30);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmWybierzSchemat::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmWybierzSchemat::reject);

    const bool any = !schemes.isEmpty();
    m_scheme->setEnabled(any);
    m_ok->setEnabled(any);
    m_noSchemes->setVisible(!any);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wybierz schemat do naliczenia"), this));
    layout->addWidget(m_scheme);
    layout->addWidget(m_noSchemes);
    layout->addWidget(buttons);
}

int TfrmWybierzSchemat::chosenIdi() const
{
    const QString chosen = m_scheme->currentText();
    for (const IncidentalSchemes::Scheme &scheme : m_schemes) {
        if (scheme.opis == chosen)
            return scheme.idi;
    }
    // Reached when no description equals the current text, as with an empty list.
    return 0;
}
