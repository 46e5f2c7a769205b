#pragma once

#include "banking/StatementRegisters.h"
#include "ui/UserInteraction.h"

#include <QWidget>

class Database;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TextTableModel;

// The statement registers of the "bilans" page, one tab per register of
// StatementRegisters::all(), each listing the statements of the year chosen
// on the page. Only the main register ("Wyciągi - konto podyplomowe") is
// shown; it can also show a stored statement ("Pokaż"), change a
// statement's value ("Zmień wartość"), and lists the statements whose
// transfer payments do not add up to their value ("Niezgodne wyciągi").
// Every register removes a statement after a question ("Usuń").
class StatementRegistersPage : public QWidget
{
    Q_OBJECT

public:
    // The widgets of one register's tab; the commands the register lacks are null.
    struct RegisterView
    {
        StatementRegisters::Register source;
        QList<StatementRegisters::Row> listed;
        TextTableModel *rows = nullptr;
        QTableView *grid = nullptr;
        QPushButton *show = nullptr;
        QPushButton *changeValue = nullptr;
        QPushButton *remove = nullptr;
    };

    StatementRegistersPage(Database &database, QString userName,
                           UserInteraction interaction = UserInteraction::standard(), QWidget *parent = nullptr);

    // Reads the statements of the year into the registers shown, and the
    // consistency list.
    void showYear(int year);
    int year() const { return m_year; }

    QTabWidget *tabs() const { return m_tabs; }
    // The main register's tab.
    const RegisterView &mainView() const { return m_views.first(); }
    QTableView *mismatchGrid() const { return m_mismatchGrid; }

private:
    QWidget *buildTab(RegisterView &view, bool main);
    void load(RegisterView &view);
    void loadMismatches();
    // The listed row selected in the view; null without one.
    const StatementRegisters::Row *selected(const RegisterView &view) const;
    void updateCommands(const RegisterView &view);
    void showStatement(RegisterView &view);
    void changeValue(RegisterView &view);
    void remove(RegisterView &view);
    // Reads the view and the consistency list again after a change, keeping the row selected.
    void changed(RegisterView &view, int selectedId);

    Database &m_database;
    QString m_userName;
    UserInteraction m_interaction;
    int m_year = 0;
    QTabWidget *m_tabs;
    QLabel *m_status;
    // In the order of StatementRegisters::all(); never resized, the tabs point into it.
    QList<RegisterView> m_views;
    TextTableModel *m_mismatches = nullptr;
    QTableView *m_mismatchGrid = nullptr;
};
