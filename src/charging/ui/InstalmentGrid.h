#pragma once

#include "charging/ui/InstalmentTableModel.h"

#include <QWidget>

class QPushButton;
class QTableView;

// A grid of instalments with its commands. Which commands it has depends on
// the scheme family; they are reported by signals and carried out by the page.
class InstalmentGrid : public QWidget
{
    Q_OBJECT

public:
    enum Command { Dodaj = 1, Zmien = 2, Usun = 4, Kopiuj = 8, Wklej = 16, KopiujDo = 32 };

    explicit InstalmentGrid(int commands, QWidget *parent = nullptr);

    void setRows(QList<InstalmentTableModel::Row> rows);
    // Commands are offered only while a scheme is chosen.
    void setAvailable(bool available);
    // The id of the selected instalment; 0 when none.
    int currentId() const;

    InstalmentTableModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    QPushButton *button(Command command) const;

signals:
    void addRequested();
    void changeRequested(int id);
    void removeRequested(int id);
    void copyRequested();
    void pasteRequested();
    void copyToRequested();

private:
    void updateButtons();

    InstalmentTableModel *m_model;
    QTableView *m_view;
    QList<std::pair<Command, QPushButton *>> m_buttons;
    bool m_available = false;
};
