#pragma once

#include "charging/ChargeFormChoices.h"
#include "core/Money.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QDialog>

#include <optional>

class Database;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Czesne": edits one instalment — amount, date, title and currency.
class Tfrmczesne : public QDialog
{
    Q_OBJECT

public:
    struct Instalment
    {
        Money czesne;
        QDate data;
        QString tytul;
        int lcid = 1045;
    };

    Tfrmczesne(const QList<ChargeFormChoices::Currency> &currencies, const Instalment &instalment,
               QWidget *parent = nullptr);

    // Reads the currencies offered and runs the dialog on the instalment; nothing
    // when cancelled or when they cannot be read (the user is told).
    static std::optional<Instalment> ask(Database &database, const Instalment &instalment,
                                         const UserInteraction &interaction, QWidget *parent);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Valid after the dialog was accepted.
    Instalment instalment() const { return m_instalment; }

    QLineEdit *amountField() const { return m_amount; }
    QDateEdit *dateField() const { return m_date; }
    QLineEdit *titleField() const { return m_title; }
    QComboBox *currencyField() const { return m_currency; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    UserInteraction m_interaction = UserInteraction::standard();
    QLineEdit *m_amount;
    QDateEdit *m_date;
    QLineEdit *m_title;
    QComboBox *m_currency;
    QPushButton *m_ok;
    Instalment m_instalment;
};
