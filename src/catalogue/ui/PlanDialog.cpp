/*
 * Edits a study plan's name, city, level and season. The constructor fills the city and level
 * lists from TPlan, each item carrying its identifier as data, setPlan selects the items matching
 * a stored plan, and the getters turn the current selections back into identifiers.
 */
#include "catalogue/ui/PlanDialog.h"

#include "catalogue/TPlan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

PlanDialog::PlanDialog(const TPlan &plany, QWidget *parent)
    : QDialog(parent)
    , m_nazwa(new QLineEdit(this))
    , m_miasto(new QComboBox(this))
    , m_poziom(new QComboBox(this))
    , m_sezon(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Plan studiów"));
    m_nazwa->setObjectName(QStringLiteral("nazwa"));
    m_miasto->setObjectName(QStringLiteral("miasto"));
    m_poziom->setObjectName(QStringLiteral("poziom"));
    m_sezon->setObjectName(QStringLiteral("sezon"));
    m_nazwa->setMinimumWidth(260);
    // setPlan and idMiasta work on this item data, so setPlan finds a plan's city only if the list
    // was built from the same TPlan.
    for (const TPlan::City &city : plany.Miasta())
        m_miasto->addItem(city.miasto, city.id);
    for (const TPlan::Level &level : plany.Poziomy())
        m_poziom->addItem(level.nazwa, level.idps);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nazwa planu:"), m_nazwa);
    layout->addRow(QStringLiteral("Miasto:"), m_miasto);
    layout->addRow(QStringLiteral("Poziom studiów:"), m_poziom);
    layout->addRow(QStringLiteral("Sezon:"), m_sezon);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

void PlanDialog::setPlan(const TPlan &plany, int IDPlanu)
{
    m_nazwa->setText(plany.GetNazwa(IDPlanu));
    // findData gives -1 for an identifier not in the list, which leaves the combo box with no
    // selection rather than a wrong one.
    m_miasto->setCurrentIndex(m_miasto->findData(plany.GetidMiasta(IDPlanu)));
    m_poziom->setCurrentIndex(m_poziom->findData(plany.GetPoziomStudiow(IDPlanu)));
    m_sezon->setText(plany.GetSezon(IDPlanu));
}

QString PlanDialog::nazwa() const
{
    return m_nazwa->text();
}

int PlanDialog::idMiasta() const
{
    return m_miasto->currentIndex() < 0 ? -1 : m_miasto->currentData().toInt();
}

int PlanDialog::poziomStudiow() const
{
    // With no level chosen the result falls back to 1, unlike idMiasta, which gives -1.
    return m_poziom->currentIndex() < 0 ? 1 : m_poziom->currentData().toInt();
}

QString PlanDialog::sezon() const
{
    return m_sezon->text().trimmed();
}
