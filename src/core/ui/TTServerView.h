#pragma once

#include <QDialog>

class QTabWidget;

// The window "Połączenie z bazą danych": one page of connection settings
// per database the program uses.
class TTServerView : public QDialog
{
    Q_OBJECT

public:
    explicit TTServerView(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createTabs();

    QTabWidget *m_tabs;
    bool m_tabsScheduled = false;
};
