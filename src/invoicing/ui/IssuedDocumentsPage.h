#pragma once

#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class IssuedDocumentsTab;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Wystawione faktury": the accounting documents and the pro-forma invoices
// of a period, each on its tab with its sum; a document found by the
// beginning of its number, the visible list saved as an Excel workbook or
// printed as a report (shown in the print preview first), and a double click
// opening the student's account.
class IssuedDocumentsPage : public QWidget
{
    Q_OBJECT

public:
    explicit IssuedDocumentsPage(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Asks where to save the workbook; an empty name cancels (tests answer in place of the user).
    void setFileChooser(std::function<QString(QWidget *parent)> chooser) { m_chooseFile = std::move(chooser); }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The page is shown from the navigation: the first time, the period is
    // the current year and the accounting documents are in front.
    void pageShown();

    QDateEdit *fromDate() const { return m_from; }
    QDateEdit *toDate() const { return m_to; }
    QCheckBox *onlyWithPaymentTerm() const { return m_onlyWithTerm; }
    QCheckBox *hidePaid() const { return m_hidePaid; }
    QPushButton *showButton() const { return m_show; }
    QLineEdit *searchField() const { return m_search; }
    QTabWidget *tabs() const { return m_tabs; }
    IssuedDocumentsTab *accountingTab() const { return m_accounting; }
    IssuedDocumentsTab *proFormaTab() const { return m_proForma; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *printButton() const { return m_print; }

signals:
    void studentChosen(int studentId);

private:
    void refresh();
    void clearTabs();
    void readFailed(const QString &message);
    void saveVisible();
    void printVisible();
    IssuedDocumentsTab *visibleTab() const;

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QString(QWidget *)> m_chooseFile;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    bool m_shownBefore = false;
    // The period of the lists shown, as the date fields gave it at "Pokaż".
    QDate m_listedFrom;
    QDate m_listedTo;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QCheckBox *m_onlyWithTerm;
    QCheckBox *m_hidePaid;
    QPushButton *m_show;
    QLineEdit *m_search;
    QTabWidget *m_tabs;
    IssuedDocumentsTab *m_accounting;
    IssuedDocumentsTab *m_proForma;
    QPushButton *m_save;
    QPushButton *m_print;
};
