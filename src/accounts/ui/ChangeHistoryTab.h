#pragma once

#include "accounts/AccountHistory.h"

#include <QWidget>

class QPushButton;
class QTableWidget;

// The account tab "Historia zmian": who changed what on the account, by date.
// "Pokaż szczegóły" stays disabled: an entry holds nothing beyond its row.
class ChangeHistoryTab : public QWidget
{
    Q_OBJECT

public:
    explicit ChangeHistoryTab(QWidget *parent = nullptr);

    void setChanges(const QList<AccountHistory::Change> &changes);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *detailsButton() const { return m_details; }

private:
    QTableWidget *m_grid;
    QPushButton *m_details;
};
