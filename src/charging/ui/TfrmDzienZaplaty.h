#pragma once

#include <QDialog>

class QSpinBox;

// "Dzień zapłaty": the new day of the month of the student's tuition payments.
class TfrmDzienZaplaty : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDzienZaplaty(QWidget *parent = nullptr);

    int day() const;
    QSpinBox *dayField() const { return m_day; }

private:
    QSpinBox *m_day;
};
