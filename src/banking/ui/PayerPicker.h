#pragma once

#include "banking/Payer.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class Database;
class PayerList;
class QPushButton;

// "Wybierz": a payer whose data a document is to copy, chosen from the
// payers, which can be added, changed and deleted on the way.
class PayerPicker : public QDialog
{
    Q_OBJECT

public:
    PayerPicker(Database &database, QWidget *parent = nullptr);

    // The payer current on "OK"; nothing on "Anuluj".
    static std::optional<Payer> pick(Database &database, const UserInteraction &interaction, QWidget *parent);

    void setInteraction(const UserInteraction &interaction);
    // Valid after the dialog was accepted.
    Payer chosen() const { return m_chosen; }

    PayerList *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

private:
    PayerList *m_list;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    Payer m_chosen;
};
