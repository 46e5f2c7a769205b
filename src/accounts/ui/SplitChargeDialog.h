#pragma once

#include "core/Money.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

// "Rozbij obiążenie": a charge's amount in two parts. The first is typed and
// never above the whole; the second is always the rest. OK needs both above zero.
class SplitChargeDialog : public QDialog
{
    Q_OBJECT

public:
    // The first part, or nothing when the user cancels.
    static std::optional<Money> ask(Money whole, const UserInteraction &interaction, QWidget *parent);

    explicit SplitChargeDialog(Money whole, QWidget *parent = nullptr);

    // The first part typed; nothing while the field holds no amount from 0 to the whole.
    std::optional<Money> first() const;

    QLineEdit *firstField() const { return m_first; }
    QLineEdit *secondField() const { return m_second; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    // Refused while OK is disabled.
    void accept() override;

private:
    void showSecond();

    Money m_whole;
    QLineEdit *m_first;
    QLineEdit *m_second;
    QPushButton *m_ok;
};
