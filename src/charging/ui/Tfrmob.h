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
class QRadioButton;
class QSpinBox;

// "Obciazenia": one instalment, or a series of monthly ones whose titles are
// made from a template.
class Tfrmob : public QDialog
{
    Q_OBJECT

public:
    struct Entry
    {
        bool series = false;
        Money amount;
        // The title of one row, or the template of a series ("$n", "$m", "$r").
        QString title;
        int lcid = 1045;
        // The row's date, or the first date of a series.
        QDate date;
        // Rows of a series.
        int count = 1;
    };

    Tfrmob(const QList<ChargeFormChoices::Currency> &currencies, const QStringList &titles, const QDate &today,
           QWidget *parent = nullptr);

    // Reads the currencies and titles offered and runs the dialog; nothing when
    // cancelled or when they cannot be read (the user is told).
    static std::optional<Entry> ask(Database &database, const QDate &today, const UserInteraction &interaction,
                                    QWidget *parent);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Valid after the dialog was accepted.
    Entry entry() const { return m_entry; }

    QRadioButton *singleMode() const { return m_single; }
    QRadioButton *seriesMode() const { return m_series; }
    QLineEdit *amountField() const { return m_amount; }
    QComboBox *titleField() const { return m_title; }
    QDateEdit *dateField() const { return m_date; }
    QDateEdit *firstDateField() const { return m_first; }
    QSpinBox *countField() const { return m_count; }
    QLineEdit *templateField() const { return m_template; }
    QLineEdit *seriesAmountField() const { return m_seriesAmount; }
    QComboBox *currencyField() const { return m_currency; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    void updateState();

    UserInteraction m_interaction = UserInteraction::standard();
    QRadioButton *m_single;
    QRadioButton *m_series;
    QLineEdit *m_amount;
    QDateEdit *m_date;
    QComboBox *m_title;
    QDateEdit *m_first;
    QSpinBox *m_count;
    QLineEdit *m_template;
    QLineEdit *m_seriesAmount;
    QComboBox *m_currency;
    QPushButton *m_ok;
    Entry m_entry;
};
