#pragma once

#include "app/TileIcon.h"

#include <QList>
#include <QString>

// One command of the navigation bar: a page to open (or the bank statement
// dialog), the permission that enables it and its function key.
struct NavigationCommand
{
    enum class Group { Czesne, Narzedzia };

    // The page the bar's "Wyciągi [F3]" button stands for: no page, the
    // bank statement dialog.
    static constexpr int StatementDialog = -1;

    QString caption;
    int page = StatementDialog;
    // Empty: the command is never enabled.
    QString permission;
    Group group = Group::Czesne;
    // 0 when the command has no function key.
    int key = 0;
    TileIcon::Kind icon = TileIcon::Kind::Students;

    bool opensStatementDialog() const { return page == StatementDialog; }

    // Every command of the bar in bar order, including those the main window
    // removes from the bar but keeps on their keys.
    static const QList<NavigationCommand> &all();
};
