#pragma once

#include "accounts/StudentSearch.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class StudentSearchModel;

// The search page's widgets: the text field "Nazwisko lub numer albumu:",
// the status and "Premium" check boxes, the result grid and the hint shown
// when nothing was found. Searches on every change of the text.
class StudentSearchPanel : public QWidget
{
    Q_OBJECT

public:
    // `onlyScholarships`: the user holds "Tylko stypendia" and sees active students only.
    StudentSearchPanel(Database &database, bool onlyScholarships, QWidget *parent = nullptr);
    ~StudentSearchPanel() override;

    QLineEdit *textField() const { return m_text; }
    QCheckBox *statusBox() const { return m_status; }
    QCheckBox *premiumBox() const { return m_premium; }
    QTableView *grid() const { return m_grid; }
    QLabel *hint() const { return m_hint; }
    StudentSearchModel *model() const { return m_model; }

    // The page's lists "Status", "Miasto" and "Oddział" (any may be null),
    // whose first item means every one: the search narrows to the chosen
    // names and runs again when a choice changes.
    void attachFilters(QComboBox *status, QComboBox *city, QComboBox *branch);
    StudentSearch::Filters filters() const;

    // Puts the cursor into the text field (the page was shown).
    void focusText();
    // Runs the search for the text in the field.
    void search();

signals:
    // The user chose a student (Enter, a double click, or a scanned album number).
    void studentChosen(int studentId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPremium();
    void openRow(int row);
    void showRows();
    // Every column as wide as its header and the rows shown; the width the
    // grid has to spare goes to the first names and surnames.
    void measureColumns();
    void fitColumns();

    std::unique_ptr<StudentSearch> m_search;
    bool m_onlyScholarships;
    QLineEdit *m_text;
    QCheckBox *m_status;
    QCheckBox *m_premium;
    QTableView *m_grid;
    StudentSearchModel *m_model;
    QLabel *m_hint;
    QPointer<QComboBox> m_statusFilter;
    QPointer<QComboBox> m_cityFilter;
    QPointer<QComboBox> m_branchFilter;
    QList<int> m_contentWidths;
};
