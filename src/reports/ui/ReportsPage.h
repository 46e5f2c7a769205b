#pragma once

#include <QDate>
#include <QWidget>

class Database;
class JpkTab;
class QTabWidget;

// The reports page of the main window: each report on its tab.
class ReportsPage : public QWidget
{
    Q_OBJECT

public:
    ReportsPage(Database &database, const QDate &today, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    JpkTab *jpkTab() const { return m_jpk; }

private:
    QTabWidget *m_tabs;
    JpkTab *m_jpk;
};
