#pragma once

#include "charging/ChargeFormChoices.h"
#include "charging/ManualCharge.h"
#include "ui/UserInteraction.h"

#include <QDialog>

class ChargeTemplates;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Nowe obciążenie": a charge typed by hand or taken from a template
// ("Z wzorca:"), optionally kept as a template. "Usuń" deletes the chosen
// template at once, whether the dialog is confirmed or not.
class TfrmNoweObciazenie : public QDialog
{
    Q_OBJECT

public:
    struct Entry
    {
        ManualCharge::Charge charge; // the title as typed
        bool addToTemplates = false;
        // The template shown under "Z wzorca:", "Brak" for none.
        QString shownTemplate;
    };

    static const QString noTemplate;

    // `initial` fills the fields; its currency is chosen when offered, else the first.
    TfrmNoweObciazenie(ChargeTemplates &templates, const QList<ChargeFormChoices::Currency> &currencies,
                       const QStringList &titles, const QStringList &templateTitles,
                       const ManualCharge::Charge &initial, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Valid after the dialog was accepted.
    Entry entry() const { return m_entry; }

    QLineEdit *amountField() const { return m_amount; }
    QDateEdit *dateField() const { return m_date; }
    QComboBox *currencyField() const { return m_currency; }
    QComboBox *titleField() const { return m_title; }
    QComboBox *templateField() const { return m_template; }
    QPushButton *removeTemplateButton() const { return m_removeTemplate; }
    QCheckBox *addToTemplatesBox() const { return m_addToTemplates; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    void templateChosen(int index);
    void removeTemplate();
    void chooseCurrency(int lcid);

    ChargeTemplates &m_templates;
    UserInteraction m_interaction = UserInteraction::standard();
    QLineEdit *m_amount;
    QDateEdit *m_date;
    QComboBox *m_currency;
    QComboBox *m_title;
    QComboBox *m_template;
    QPushButton *m_removeTemplate;
    QCheckBox *m_addToTemplates;
    QPushButton *m_ok;
    Entry m_entry;
};
