/*
 * Builds the left-hand bar from two vertical layouts under styled headers, a stretch and the quit
 * row at the bottom. addCommand puts one tool button into the layout of the command's group,
 * stores the command id on it as a dynamic property and re-emits its click as
 * commandTriggered(id). buttons() walks both layouts in bar order. button(), removeCommand() and
 * idOf() work on that list and on the stored property, so the bar keeps no id table of its own.
 */
#include "app/NavigationBar.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Dynamic property under which each button carries its command id; addCommand writes it and idOf
// reads it back.
const char *const IdProperty = "navigationId";

QLabel *groupHeader(const QString &text, QWidget *parent)
{
    auto *header = new QLabel(text, parent);
    // This object name is what the "#groupHeader" rule of the bar's style sheet selects.
    header->setObjectName(QStringLiteral("groupHeader"));
    return header;
}

} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_czesne(new QVBoxLayout)
    , m_narzedzia(new QVBoxLayout)
    , m_quit(new QPushButton(QStringLiteral("&Koniec"), this))
{
    setObjectName(QStringLiteral("navigationBar"));
    // A plain QWidget subclass paints the style sheet's "#navigationBar" background only with this
    // attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#navigationBar { background: #e8eef5; border-right: 1px solid #c5d0dc; }"
        "#groupHeader { background: #1f4e79; color: white; font-weight: bold; padding: 5px 8px; }"
        "QToolButton { border: none; padding: 5px 8px; text-align: left; color: #1b2733; }"
        "QToolButton:hover:enabled { background: #d3e2f2; }"
        "QToolButton:disabled { color: #9aa3ad; }"));
    setFixedWidth(190);

    // Both groups stack their buttons with no spacing, plus a small gap below each group.
    for (QVBoxLayout *group : {m_czesne, m_narzedzia}) {
        group->setContentsMargins(0, 2, 0, 8);
        group->setSpacing(0);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    layout->addWidget(groupHeader(QStringLiteral("Czesne"), this));
    layout->addLayout(m_czesne);
    layout->addWidget(groupHeader(QStringLiteral("Narzędzia"), this));
    layout->addLayout(m_narzedzia);
    // The stretch takes all spare height, so the quit row always sits at the bottom of the bar.
    layout->addStretch(1);
    auto *quitRow = new QHBoxLayout;
    quitRow->setContentsMargins(8, 0, 8, 0);
    quitRow->addWidget(m_quit);
    layout->addLayout(quitRow);

    connect(m_quit, &QPushButton::clicked, this, &NavigationBar::quitRequested);
}

void NavigationBar::addCommand(int id, const NavigationCommand &command, bool enabled)
{
    auto *button = new QToolButton(this);
    button->setText(command.caption);
    button->setIcon(TileIcon::icon(command.icon));
    button->setIconSize({24, 24});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    button->setEnabled(enabled);
    button->setProperty(IdProperty, id);
    // The lambda captures `id` by value, so each button reports the id it was added with.
    connect(button, &QToolButton::clicked, this, [this, id] { emit commandTriggered(id); });
    (command.group == NavigationCommand::Group::Czesne ? m_czesne : m_narzedzia)->addWidget(button);
}

void NavigationBar::removeCommand(const QString &caption)
{
    // button() gives nullptr for an unknown caption, and deleting nullptr does nothing. With
    // duplicate captions only the first in bar order goes, and Qt takes a destroyed widget out of
    // its layout.
    delete button(caption);
}

QList<QToolButton *> NavigationBar::buttons() const
{
    QList<QToolButton *> result;
    for (QVBoxLayout *group : {m_czesne, m_narzedzia}) {
        for (int i = 0; i < group->count(); ++i) {
            // Layout items that hold no widget, or a widget that is not a QToolButton, give null
            // here and are skipped.
            if (auto *tool = qobject_cast<QToolButton *>(group->itemAt(i)->widget()))
                result << tool;
        }
    }
    return result;
}

QToolButton *NavigationBar::button(const QString &caption) const
{
    for (QToolButton *tool : buttons()) {
        // The caption must match the button text exactly, for example "Studenci [F1]"; the first
        // match in bar order wins.
        if (tool->text() == caption)
            return tool;
    }
    return nullptr;
}

int NavigationBar::idOf(const QToolButton *button) const
{
    // A button without the property reads as 0, the same as the id of "Studenci [F1]".
    return button->property(IdProperty).toInt();
}
