#pragma once

#include "app/NavigationCommand.h"

#include <QList>
#include <QWidget>

class QPushButton;
class QToolButton;
class QVBoxLayout;

// The navigation bar on the left of the main window: the groups "Czesne" and
// "Narzędzia" with one button per command, and "&Koniec" below them.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    // Adds the button of a command to its group; `id` comes back with the
    // button's commandTriggered().
    void addCommand(int id, const NavigationCommand &command, bool enabled);
    // Takes the command's button off the bar.
    void removeCommand(const QString &caption);

    // The buttons in bar order, each with the id it was added with.
    QList<QToolButton *> buttons() const;
    QToolButton *button(const QString &caption) const;
    int idOf(const QToolButton *button) const;
    QPushButton *quitButton() const { return m_quit; }

signals:
    void commandTriggered(int id);
    void quitRequested();

private:
    QVBoxLayout *m_czesne;
    QVBoxLayout *m_narzedzia;
    QPushButton *m_quit;
};
