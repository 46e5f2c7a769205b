#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Numer konta bankowego": the student's own account for payouts, with a
// line under it saying whether the number typed so far is correct. A wrong
// number is only warned about: "OK" keeps it as typed, in blocks.
class PayoutAccountDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PayoutAccountDialog(const QString &stored, QWidget *parent = nullptr);

    QString typed() const;

    QLineEdit *numberField() const { return m_number; }
    QLabel *verdictLabel() const { return m_verdict; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void judge();

    QLineEdit *m_number;
    QLabel *m_verdict;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
