#pragma once

#include "invoicing/DocumentNumbering.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "Data ": the payment date and the number of the payment's document. The
// number is proposed for the date and checked as it is typed; the label
// under it tells why a number cannot be used.
class Tfrmdata2 : public QDialog
{
    Q_OBJECT

public:
    struct Options
    {
        DocumentKind kind = DocumentKind::Invoice;
        int studentId = 0;
        // The statement import checks no student's month.
        DocumentNumbering::MonthCheck monthCheck = DocumentNumbering::MonthCheck::Student;
        DocumentNumbering::Mode mode = DocumentNumbering::Mode::Normal;
    };

    Tfrmdata2(DocumentNumbering &numbering, const Options &options, const QDate &date, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }

    QDate date() const;
    int number() const;

    QDateEdit *dateField() const { return m_date; }
    QLineEdit *numberField() const { return m_number; }
    QLabel *warning() const { return m_warning; }
    QPushButton *okButton() const { return m_ok; }
    // "Następny numer": proposes again.
    void proposeNumber();

public slots:
    void accept() override;

private:
    void checkNumber();

    DocumentNumbering &m_numbering;
    Options m_options;
    UserInteraction m_interaction = UserInteraction::standard();
    QDateEdit *m_date;
    QLineEdit *m_number;
    QLabel *m_warning;
    QPushButton *m_ok;
};
