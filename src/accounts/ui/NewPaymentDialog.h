#pragma once

#include "invoicing/DocumentKind.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>

class ChargeChooser;
class Database;
class MarkupListWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Nowa płatność:": the student's unpaid charges to settle, with the sum of
// those chosen, the form of payment, the kind of document and its payment
// term. The charges can be split, changed, deleted or added to here, and
// the accrued interest turned into a charge ("Za odsetki").
class NewPaymentDialog : public QDialog
{
    Q_OBJECT

public:
    struct Context
    {
        Database &database;
        int studentId = 0;
        QString userName;
        bool settled = false; // "Konto rozliczone": nothing can be paid
        std::function<QDate()> today;
        UserInteraction interaction;
    };

    // Charges whose title contains one of `preselected` start chosen.
    NewPaymentDialog(Context context, const QStringList &preselected, QWidget *parent = nullptr);

    QList<int> chargeIds() const;
    // Chooses exactly these charges.
    void choose(const QList<int> &chargeIds);
    DocumentKind kind() const;
    QString method() const;
    bool withTerm() const;
    int termDays() const;

    MarkupListWidget *chargeList() const;
    QLabel *amountLabel() const { return m_amount; }
    QComboBox *methodChoice() const { return m_method; }
    QComboBox *kindChoice() const { return m_kind; }
    QCheckBox *termBox() const { return m_term; }
    QSpinBox *termDaysField() const { return m_days; }
    QPushButton *splitButton() const;
    QPushButton *amountButton() const;
    QPushButton *removeButton() const;
    QPushButton *addButton() const;
    QPushButton *interestButton() const { return m_interest; }
    QPushButton *okButton() const { return m_ok; }

private:
    void selectionChanged();

    Context m_context;
    ChargeChooser *m_charges;
    QLabel *m_amount;
    QComboBox *m_method;
    QComboBox *m_kind;
    QCheckBox *m_term;
    QSpinBox *m_days;
    QPushButton *m_interest;
    QPushButton *m_ok;
};
