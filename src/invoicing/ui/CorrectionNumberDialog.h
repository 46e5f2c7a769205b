#pragma once

#include "invoicing/Corrections.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Numer korekty": the number of a new correction, proposed as the next of
// its kind's sequence and checked as it is typed; the label under it tells
// why a number cannot be used. OK only for a whole number ≥ 0 without one.
class CorrectionNumberDialog : public QDialog
{
    Q_OBJECT

public:
    struct Options
    {
        DocumentKind kind = DocumentKind::Correction;
        int studentId = 0;
        QDate today;
        DocumentNumbering::Mode mode = DocumentNumbering::Mode::Normal;
    };

    CorrectionNumberDialog(Corrections &corrections, const Options &options, QWidget *parent = nullptr);

    int number() const;
    // Proposes the next number again (after another workstation took one).
    void proposeNumber();

    QLineEdit *numberField() const { return m_number; }
    QLabel *warning() const { return m_warning; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    // Closes only with a number that may be used.
    void accept() override;

private:
    void checkNumber();

    Corrections &m_corrections;
    Options m_options;
    QLineEdit *m_number;
    QLabel *m_warning;
    QPushButton *m_ok;
};
