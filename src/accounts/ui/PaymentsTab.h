#pragma once

#include "accounts/ui/AccountListTab.h"

class Database;
class QLabel;

// The "Wpłaty" tab of the account page: the coloured payments list and the
// details of the selected payment.
class PaymentsTab : public AccountListTab
{
    Q_OBJECT

public:
    PaymentsTab(Database &database, QWidget *parent = nullptr);

private:
    void showDetails(int idw);

    Database &m_database;
    QLabel *m_document;
    QLabel *m_number;
    QLabel *m_documentDate;
    QLabel *m_paymentDate;
    QLabel *m_issueDate;
    QLabel *m_form;
    QLabel *m_payer;
    QLabel *m_recipient;
    QLabel *m_tranche;
    QLabel *m_term;
};
