#pragma once

#include "accounts/StudentMonths.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QTableWidget;

// The account tab "Miesiące": the student's months with payments, whether
// each is closed ("TAK"/"NIE"), and the commands that close and open them.
// The list is read again after every command.
class StudentMonthsTab : public QWidget
{
    Q_OBJECT

public:
    StudentMonthsTab(StudentMonths &months, QWidget *parent = nullptr);

    // Reads the student's months; throws DatabaseError. The commands need "Modyfikacja".
    void setStudent(int studentId, bool mayModify);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *closeAllButton() const { return m_closeAll; }

private:
    // Throws DatabaseError.
    void reload();
    void showRows(int currentIdms);
    std::optional<StudentMonths::Month> chosenMonth() const;
    void updateButtons();
    // Runs a command on the student's months and reads the list again, also when the command failed.
    void command(const std::function<void()> &change);

    StudentMonths &m_months;
    int m_studentId = 0;
    bool m_mayModify = false;
    QList<StudentMonths::Month> m_rows;
    QTableWidget *m_grid;
    QPushButton *m_close;
    QPushButton *m_open;
    QPushButton *m_closeAll;
};
