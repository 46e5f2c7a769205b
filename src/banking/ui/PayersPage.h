#pragma once

#include "ui/UserInteraction.h"

#include <QWidget>

class Database;
class PayerList;

// "Płatnicy": every payer, added, changed and deleted in place. The list is
// read again each time the page comes into view, so that it shows the
// payers other workstations added meanwhile.
class PayersPage : public QWidget
{
    Q_OBJECT

public:
    explicit PayersPage(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction);
    PayerList *list() const { return m_list; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    PayerList *m_list;
};
