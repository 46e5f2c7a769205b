#pragma once

#include "accounts/StudentSearch.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The dialog "Wyszukaj studenta": finds a student by surname or album number
// for a window that needs one (statement assignment, scholarship groups).
// The caller takes the chosen row after OK.
class StudentSearchDialog : public QDialog
{
    Q_OBJECT

public:
    StudentSearchDialog(Database &database, bool onlyScholarships, QWidget *parent = nullptr);
    ~StudentSearchDialog() override;

    // The current row of the result ("finds"); nothing without rows.
    std::optional<StudentSearch::DialogRow> finds() const;

    QLineEdit *textField() const { return m_text; }
    QComboBox *criterion() const { return m_criterion; }
    QCheckBox *statusBox() const { return m_status; }
    QTableWidget *grid() const { return m_grid; }
    QLabel *details() const { return m_details; }
    QPushButton *okButton() const { return m_ok; }

    void search();

private:
    void showDetails();

    std::unique_ptr<StudentSearch> m_search;
    bool m_onlyScholarships;
    QList<StudentSearch::DialogRow> m_rows;
    QLineEdit *m_text;
    QComboBox *m_criterion;
    QCheckBox *m_status;
    QTableWidget *m_grid;
    QLabel *m_details;
    QPushButton *m_ok;
};
