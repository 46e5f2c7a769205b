#pragma once

#include "core/Money.h"
#include "ui/TextTableModel.h"

#include <QDate>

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

    enum Column { Data, Tytul, Czesne };

    explicit InstalmentGrid(int commands, QWidget *parent = nullptr);

    // An instalment as the grid shows it: the amount in the row's own currency.
    static TextTableModel::Row row(int id, const QDate &data, const QString &tytul, Money czesne, int lcid);
    void setRows(QList<TextTableModel::Row> rows);
    // Commands are offered only while a scheme is chosen.
    void setAvailable(bool available);
    // The id of the selected instalment; 0 when none.
    int currentId() const;

    TextTableModel *model() const { return m_model; }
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

    TextTableModel *m_model;
    QTableView *m_view;
    QList<std::pair<Command, QPushButton *>> m_buttons;
    bool m_available = false;
};
