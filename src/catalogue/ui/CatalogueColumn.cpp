/*
 * Shows one level of the study structure as a list with buttons. fill replaces the entries with
 * sorted ones, keeps each id in the item's Qt::UserRole, restores the requested choice and emits
 * chosen once. A choice made by the user, or through choose, emits chosen through
 * currentRowChanged. The buttons are re-enabled after every change: Dodaj depends on the parent
 * flag, and Zmień and Usuń depend on whether an entry is chosen.
 */
#include "catalogue/ui/CatalogueColumn.h"

#include "ui/FlowLayout.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CatalogueColumn::CatalogueColumn(const QString &title, bool removable, QWidget *parent)
    : QGroupBox(title, parent)
    , m_list(new QListWidget(this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
{
    // On a narrow page the buttons wrap rather than widen the window.
    auto *buttons = new FlowLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_change);
    if (removable) {
        m_remove = new QPushButton(QStringLiteral("Usuń"), this);
        buttons->addWidget(m_remove);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Every change of the current row updates the buttons and then tells the page to refill the
    // levels below.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        updateButtons();
        emit chosen();
    });
    updateButtons();
}

void CatalogueColumn::fill(QList<Entry> entries, int currentId)
{
    // localeAwareCompare orders names by the user's locale, so Polish letters sort where readers
    // expect them.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    // Blocks the currentRowChanged signals raised by clear and setCurrentRow, so that chosen is
    // emitted exactly once below, even when the row number stays the same.
    QSignalBlocker blocker(m_list);
    m_list->clear();
    int current = -1;
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.name, m_list);
        item->setToolTip(entry.name);
        // currentId reads the id back from this role.
        item->setData(Qt::UserRole, entry.id);
        if (entry.dimmed)
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        // Remembers the row whose id equals currentId; with the default -1, or an id that is not
        // listed, the result is no choice.
        if (entry.id == currentId)
            current = m_list->count() - 1;
    }
    m_list->setCurrentRow(current);
    blocker.unblock();
    updateButtons();
    emit chosen();
}

void CatalogueColumn::clear()
{
    // An empty fill leaves no choice, disables Zmień and Usuń and still emits chosen.
    fill({});
}

void CatalogueColumn::setParentChosen(bool chosen)
{
    m_parentChosen = chosen;
    updateButtons();
}

int CatalogueColumn::currentId() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

QString CatalogueColumn::currentName() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

QStringList CatalogueColumn::names() const
{
    QStringList result;
    for (int row = 0; row < m_list->count(); ++row)
        result.append(m_list->item(row)->text());
    return result;
}

bool CatalogueColumn::choose(const QString &name)
{
    // The match is exact and case-sensitive; with duplicate names the first one is taken.
    const QList<QListWidgetItem *> found = m_list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // When this changes the row, currentRowChanged emits chosen.
    m_list->setCurrentItem(found.first());
    return true;
}

void CatalogueColumn::updateButtons()
{
    const bool entryChosen = m_list->currentItem() != nullptr;
    // m_parentChosen starts true, so a column that never gets a parent keeps Dodaj enabled.
    m_add->setEnabled(m_parentChosen);
    m_change->setEnabled(entryChosen);
    if (m_remove)
        m_remove->setEnabled(entryChosen);
}
