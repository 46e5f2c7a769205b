#pragma once

#include "charging/SemesterTuition.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTableView;
class TextTableModel;

// A table of per-semester tuition — monthly, per-semester and yearly amounts
// for semesters I–VI — edited row by row in "Wysokość czesnego" with
// "Dodaj", "Zmień" (also a double click) and "Usuń" (no question). Whose rows
// they are is up to the store.
class SemesterAmountsGrid : public QWidget
{
    Q_OBJECT

public:
    using Row = SemesterTuition::Row;

    // Where the rows live; every call may throw DatabaseError (shown to the user).
    struct Store
    {
        std::function<QList<Row>(int owner)> rows;
        std::function<int(const Row &row)> add; // the new row's id
        std::function<void(const Row &row)> change;
        std::function<void(int id)> remove;
    };

    SemesterAmountsGrid(const QStringList &headers, Store store, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // The rows of `owner` (a new row's `idspec`); -1: none, the commands disabled.
    void showOwner(int owner);

    QTableView *grid() const { return m_view; }
    TextTableModel *model() const { return m_model; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }

private:
    // Reads the rows again and selects the row `id`, else the first.
    void reload(int id);
    void add();
    void change();
    void remove();
    // The row of the selected line; null when none.
    const Row *current() const;
    void updateButtons();
    // Runs "Wysokość czesnego" on the row; the row as confirmed, or nothing.
    std::optional<Row> edit(const Row &row);
    // Runs a database operation; its failure is shown, not thrown.
    void write(const std::function<void()> &operation);

    Store m_store;
    UserInteraction m_interaction = UserInteraction::standard();
    int m_owner = -1;
    QList<Row> m_rows;
    TextTableModel *m_model;
    QTableView *m_view;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
};
