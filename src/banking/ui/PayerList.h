#pragma once

#include "banking/Payer.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <functional>
#include <optional>

class Database;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TextTableModel;

// The payers in a grid ("Nazwa", "Adres", "Kod", "Miasto", "NIP") with
// "Wyszukaj" and the commands "Dodaj...", "Zmień..." and "Usuń" acting on
// the current row, as the page "Płatnicy" and the payer choosers show them.
// While the list has rows one of them is current.
class PayerList : public QWidget
{
    Q_OBJECT

public:
    // `caption` is shown over the grid; none when empty.
    PayerList(Database &database, const QString &caption, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }

    // Reads the payers again; the current payer stays current while it is
    // listed, otherwise the row in its place does. A failure is shown.
    void reload();
    // Makes the payer current; whether it is listed.
    bool select(int idplatnika);
    // Nothing while the list is empty.
    std::optional<Payer> currentPayer() const;
    // The grid, its caption and "Wyszukaj" are enabled only while the list is
    // a choice; the commands stay as they are.
    void setChoosable(bool choosable);

    QTableView *grid() const { return m_grid; }
    QLabel *caption() const { return m_caption; }
    QLineEdit *searchField() const { return m_search; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }

signals:
    // A payer was added, changed or deleted through this list.
    void payersChanged();
    // Another row (or none) became current.
    void currentChanged();

private:
    void addPayer();
    void changePayer();
    void removePayer();
    // The first payer whose name begins with the text, in any letter case.
    void search(const QString &text);
    void showPayers(QList<Payer> payers, int currentRow);
    void selectRow(int row);
    int currentRow() const;
    int rowOf(int idplatnika) const;
    bool tryCommand(const std::function<void()> &command);

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    QList<Payer> m_payers;
    TextTableModel *m_rows;
    QTableView *m_grid;
    QLabel *m_caption = nullptr;
    QLabel *m_searchLabel;
    QLineEdit *m_search;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
};
