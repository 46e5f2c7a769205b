#pragma once

#include "accounts/AccountCommands.h"
#include "core/MarkupRow.h"

#include <QWidget>

class MarkupListWidget;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// A list tab of the account page: the coloured list, the details box of the
// selected row beside it and the "Dodaj..." command below, with the settled
// account's mark.
class AccountListTab : public QWidget
{
    Q_OBJECT

public:
    MarkupListWidget *list() const { return m_list; }
    QGroupBox *details() const { return m_details; }
    QPushButton *addButton() const { return m_add; }

    // Shows a freshly built list, keeping the selected row selected.
    void setRows(const QList<MarkupRow> &rows);
    // "Dodaj..." follows the account's add commands (settled, "Modyfikacja");
    // `missingAdd`, when not empty, names the window that adding still waits for.
    virtual void setAddCommands(const AccountCommands::AddCommands &state);

protected:
    AccountListTab(const QString &detailsTitle, const QString &missingAdd, QWidget *parent);

    // Puts a command of the tab into the row of "Dodaj...", after the commands already there.
    void addCommand(QWidget *command);

private:
    QString m_missingAdd;
    QHBoxLayout *m_commands;
    MarkupListWidget *m_list;
    QGroupBox *m_details;
    QLabel *m_settled;
    QPushButton *m_add;
};
