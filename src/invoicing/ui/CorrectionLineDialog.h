#pragma once

#include "invoicing/Corrections.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Tytuł na fakturze": one charge of a correction, before and after. The
// quantity after correction (0 or 1) can be changed only while the amount
// after correction is still the amount before, and the amount only while the
// quantity is 1, so the line is corrected in quantity or in amount.
class CorrectionLineDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CorrectionLineDialog(const Corrections::Line &line, QWidget *parent = nullptr);

    // The line with the values typed; valid once the dialog was accepted.
    Corrections::Line line() const;

    QLineEdit *amountBeforeField() const { return m_amountBefore; }
    QLineEdit *quantityBeforeField() const { return m_quantityBefore; }
    QSpinBox *quantityAfterField() const { return m_quantityAfter; }
    QLineEdit *amountAfterField() const { return m_amountAfter; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    // Closes only with a line that may be written.
    void accept() override;

private:
    void evaluate();

    Corrections::Line m_line;
    QLineEdit *m_amountBefore;
    QLineEdit *m_quantityBefore;
    QSpinBox *m_quantityAfter;
    QLineEdit *m_amountAfter;
    QPushButton *m_ok;
};
