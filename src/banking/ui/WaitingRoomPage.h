#pragma once

#include "banking/WaitingRoom.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class QDateEdit;
class QPushButton;
class QTableView;
class TObiekty;
class TextTableModel;

// "Poczekalnia wpłat": the transfers of posted statements that no student
// was found for, each under the invoice number reserved for it. A transfer
// is assigned to a student and the charges it pays ("Przypisz"), or removed
// after a question ("Usuń"); "Drukuj raport" lists the transfers of a day.
// The list is read again each time the page comes into view.
class WaitingRoomPage : public QWidget
{
    Q_OBJECT

public:
    WaitingRoomPage(Database &database, const TObiekty &catalogue, QString userName, std::function<QDate()> today,
                    UserInteraction interaction = UserInteraction::standard(), QWidget *parent = nullptr);

    // Reads the rows again, keeping the selected row selected while it is there.
    void reload();

    QTableView *grid() const { return m_grid; }
    TextTableModel *rows() const { return m_rows; }
    // The id of the selected row; 0 without one.
    int selectedId() const;
    // Selects the row of the id; false when it is not listed.
    bool select(int rowId);

    QPushButton *assignButton() const { return m_assign; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *printButton() const { return m_print; }
    QDateEdit *reportDate() const { return m_reportDate; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateCommands();
    void assignSelected();
    void removeSelected();
    void printReport();

    Database &m_database;
    const TObiekty &m_catalogue;
    QString m_userName;
    std::function<QDate()> m_today;
    UserInteraction m_interaction;
    // The rows listed, in the grid's order.
    QList<WaitingRoom::Row> m_listed;
    TextTableModel *m_rows;
    QTableView *m_grid;
    QPushButton *m_assign;
    QPushButton *m_remove;
    QDateEdit *m_reportDate;
    QPushButton *m_print;
};
