#pragma once

#include "banking/Payer.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

// "Płatnik": a payer's name, address, tax number, postal code and city, as
// typed (nothing is checked).
class PayerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PayerDialog(const Payer &payer, QWidget *parent = nullptr);

    // The payer as edited, keeping its `idplatnika`; nothing on "Anuluj".
    static std::optional<Payer> ask(const Payer &payer, const UserInteraction &interaction, QWidget *parent);

    Payer payer() const;

    QLineEdit *nameField() const { return m_nazwa; }
    QLineEdit *addressField() const { return m_adres; }
    QLineEdit *taxNumberField() const { return m_nip; }
    QLineEdit *postalCodeField() const { return m_kod; }
    QLineEdit *cityField() const { return m_miasto; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    int m_idplatnika;
    QLineEdit *m_nazwa;
    QLineEdit *m_adres;
    QLineEdit *m_nip;
    QLineEdit *m_kod;
    QLineEdit *m_miasto;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
