/*
 * The "Wezwanie" dialog: built from a record's moment and amount, read back through data() and
 * naKwote() after exec.
 */
#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

// The dialog "Wezwanie": the date and amount of a payment-demand record.
class DemandDialog : public QDialog
{
    Q_OBJECT

public:
    DemandDialog(const QDateTime &data, Money naKwote, QWidget *parent = nullptr);

    QDateTime data() const;
    Money naKwote() const;

    QDateEdit *dateField() const { return m_date; }
    QLineEdit *amountField() const { return m_amount; }
    QPushButton *okButton() const { return m_ok; }

private:
    // The given moment's time, which the dialog does not show.
    QTime m_time;
    QDateEdit *m_date;
    QLineEdit *m_amount;
    QPushButton *m_ok;
};
