#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;

// "Okres": a range of days with a prompt saying what it is for.
class PeriodDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString printPrompt;        // "Za jaki okres chcesz wydrukować obciążenia?"
    static const QString interestFreePrompt; // "Za jaki okres nie chcesz naliczać odsetek?"

    explicit PeriodDialog(QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    QString prompt() const;
    void setPeriod(const QDate &od, const QDate &to);
    QDate od() const;
    QDate to() const;

private:
    QLabel *m_prompt;
    QDateEdit *m_od;
    QDateEdit *m_do;
};
