/*
 * Builds the four-level cascade of plan, mode, field and specialisation lists over TObiekty.
 * refill fills a list with signals blocked and leaves it at "Wybierz"; a change of any list runs
 * chosen, which refills every lower list and emits changed. Identifiers are looked up by the
 * chosen name together with the names above it.
 */
#include "catalogue/ui/StudyLevelSelectors.h"

#include "catalogue/TObiekty.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
const QString wybierz = QStringLiteral("Wybierz");
}

StudyLevelSelectors::StudyLevelSelectors(TObiekty &obiekty, QWidget *parent)
    : QWidget(parent)
    , m_obiekty(obiekty)
{
    const char *captions[] = {"Plan:", "Tryb:", "Kierunek:", "Specjalność:"};
    // Two levels a row, so that long names fit a small screen.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    for (int level = Plan; level <= Specjalnosc; ++level) {
        auto *list = new QComboBox(this);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(16);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_lists[level] = list;
        auto *caption = new QLabel(QString::fromUtf8(captions[level]), this);
        caption->setBuddy(list);
        // Level 2 (Kierunek), for example, lands in row 1 with its caption in column 0 and its
        // list in column 1; columns 1 and 3 take the spare width.
        const int row = level / 2;
        const int column = (level % 2) * 2;
        layout->addWidget(caption, row, column);
        layout->addWidget(list, row, column + 1);
        connect(list, &QComboBox::currentIndexChanged, this, [this, level] { chosen(Level(level)); });
    }
    // All four lists exist by now, which reload needs because chosen(Plan) refills the three lower
    // ones.
    reload();
}

void StudyLevelSelectors::reload()
{
    refill(Plan);
    // refill fires no signal, so the cascade below the plans is started by hand.
    chosen(Plan);
}

void StudyLevelSelectors::choose(const QStringList &names)
{
    // Each setCurrentIndex runs chosen, which refills the next list before the loop searches it,
    // so the names must go from the plan downwards.
    for (int level = Plan; level <= Specjalnosc && level < names.size(); ++level) {
        const int found = m_lists[level]->findText(names[level]);
        // findText gives -1 for a missing name and 0 for "Wybierz"; either ends the walk and
        // leaves the deeper levels at "Wybierz".
        if (found <= 0)
            return;
        m_lists[level]->setCurrentIndex(found);
    }
}

QComboBox *StudyLevelSelectors::list(Level level) const
{
    return m_lists[level];
}

QString StudyLevelSelectors::name(Level level) const
{
    // Index 0 always holds "Wybierz", so it reads as no choice.
    return m_lists[level]->currentIndex() > 0 ? m_lists[level]->currentText() : QString();
}

QString StudyLevelSelectors::plan() const
{
    return name(Plan);
}

QString StudyLevelSelectors::tryb() const
{
    return name(Tryb);
}

QString StudyLevelSelectors::kierunek() const
{
    return name(Kierunek);
}

QString StudyLevelSelectors::specjalnosc() const
{
    return name(Specjalnosc);
}

int StudyLevelSelectors::planId() const
{
    return plan().isEmpty() ? -1 : m_obiekty.Plany.GetID(plan());
}

int StudyLevelSelectors::trybId() const
{
    return tryb().isEmpty() ? -1 : m_obiekty.Tryby.GetID(tryb(), plan());
}

int StudyLevelSelectors::kierunekId() const
{
    return kierunek().isEmpty() ? -1 : m_obiekty.Kierunki.GetID(kierunek(), tryb(), plan());
}

int StudyLevelSelectors::specjalnoscId() const
{
    return specjalnosc().isEmpty() ? -1 : m_obiekty.Specjalnosci.GetID(specjalnosc(), kierunek(), plan(), tryb());
}

void StudyLevelSelectors::refill(Level level)
{
    QStringList names;
    switch (level) {
    case Plan:
        m_obiekty.Plany.GetListaPlanow(names);
        break;
    case Tryb:
        if (!plan().isEmpty())
            m_obiekty.Tryby.GetListaTrybow(plan(), names);
        break;
    case Kierunek:
        if (!tryb().isEmpty())
            m_obiekty.Kierunki.GetListaKierunkow(tryb(), planId(), names);
        break;
    case Specjalnosc:
        if (!kierunek().isEmpty())
            m_obiekty.Specjalnosci.GetListaSpecjalnosci(kierunek(), trybId(), names);
        break;
    }
    QComboBox *list = m_lists[level];
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(wybierz);
        list->addItems(names);
        list->setCurrentIndex(0);
    }
}

void StudyLevelSelectors::chosen(Level level)
{
    // Each refill reads the level just above, so only the first list below the changed one gets
    // entries; the rest hold "Wybierz" alone.
    for (int below = level + 1; below <= Specjalnosc; ++below)
        refill(Level(below));
    emit changed(level);
}
