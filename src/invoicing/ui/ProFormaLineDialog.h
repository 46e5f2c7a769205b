#pragma once

#include "invoicing/ProFormaInvoices.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Pozycja faktury": a line of a pro-forma invoice, its description (typed
// or chosen from those already in use), quantity and unit amount; the value
// follows quantity × amount as either changes. "OK" waits for an amount.
class ProFormaLineDialog : public QDialog
{
    Q_OBJECT

public:
    // `lcid` is the currency the value is shown in.
    ProFormaLineDialog(const ProFormaLine &line, const QStringList &descriptions, int lcid,
                       QWidget *parent = nullptr);

    // The line as edited, keeping its id; nothing on "Anuluj".
    static std::optional<ProFormaLine> ask(const ProFormaLine &line, const QStringList &descriptions, int lcid,
                                           const UserInteraction &interaction, QWidget *parent);

    // The line with its value recomputed; the amount is zero while it is no number.
    ProFormaLine line() const;

    QComboBox *descriptionField() const { return m_description; }
    QSpinBox *quantityField() const { return m_quantity; }
    QLineEdit *amountField() const { return m_amount; }
    QLineEdit *valueField() const { return m_value; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

private:
    // Quantity × amount; nothing while the amount is no number (or the product is out of range).
    std::optional<Money> value() const;
    void updateValue();

    int m_id;
    int m_lcid;
    QComboBox *m_description;
    QSpinBox *m_quantity;
    QLineEdit *m_amount;
    QLineEdit *m_value;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
