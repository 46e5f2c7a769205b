#pragma once

#include "accounts/AccountCommands.h"
#include "core/MarkupRow.h"

#include <QWidget>

class Database;
class MarkupListWidget;
class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

// The "Wpłaty" tab of the account page: the coloured payments list and the
// details of the selected payment.
class PaymentsTab : public QWidget
{
    Q_OBJECT

public:
    PaymentsTab(Database &database, QWidget *parent = nullptr);

    MarkupListWidget *list() const { return m_list; }
    QWidget *details() const { return m_details; }
    QPushButton *addButton() const { return m_add; }

    // Shows a freshly built list, keeping the selected payment selected.
    void setRows(const QList<MarkupRow> &rows);
    // The payments panel button follows the account's add commands.
    void setAddCommands(const AccountCommands::AddCommands &state);

private:
    void showDetails(int idw);

    Database &m_database;
    MarkupListWidget *m_list;
    QWidget *m_details;
    QLabel *m_document;
    QLabel *m_documentDate;
    QLabel *m_paymentDate;
    QLabel *m_issueDate;
    QLabel *m_form;
    QLabel *m_payer;
    QLabel *m_recipient;
    QLabel *m_tranche;
    QLabel *m_term;
    QLabel *m_settled;
    QPushButton *m_add;
};
