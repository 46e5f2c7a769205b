#pragma once

#include "invoicing/ProFormaInvoices.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

// The account tab "Faktury Pro-forma": the student's pro-forma invoices with
// "Dodaj...", "Zmień..." (the dialog "Faktura pro-forma"), "Usuń" after a
// question, "Drukuj", and "Wystaw fakturę", which makes out the invoice of a
// paid pro-forma as a new payment ("&Nową...") or binds it to an invoice the
// student already has ("&Do istniejącej...").
class ProFormaTab : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        Database &database;
        QString userName;
        std::function<QDate()> today;
        UserInteraction interaction;
    };

    explicit ProFormaTab(Context context, QWidget *parent = nullptr);

    // Shows the student's pro-formas (0: none); throws DatabaseError, leaving the list empty.
    void setStudent(int studentId);
    int studentId() const { return m_studentId; }
    // Reads the list again, keeping the selected pro-forma selected; throws DatabaseError.
    void reload();
    // The selected pro-forma's id; 0 when none is selected.
    int currentProFormaId() const;
    // Selects the pro-forma; whether it is listed.
    bool select(int proFormaId);
    // The pro-formas listed, in the order of the grid (newest first).
    const QList<ProForma> &proFormas() const { return m_rows; }

    QTableWidget *grid() const { return m_grid; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *invoiceButton() const { return m_invoice; }
    QAction *newInvoiceAction() const { return m_newInvoice; }
    QAction *existingInvoiceAction() const { return m_existingInvoice; }

signals:
    // "&Nową..." found charges that add up to the pro-forma's value without
    // matching its lines: the payment dialog is to open with these charges
    // chosen, and once it records the payment, ProFormaInvoices::markIssued
    // marks the pro-forma paid (then reload() shows it so).
    void paymentDialogRequested(int proFormaId, QList<int> chargeIds);
    // A payment was created or a pro-forma bound to one: the account's
    // lists are to be read again, the payment selected.
    void accountChanged(int paymentId);

private:
    void showRows(int currentId);
    const ProForma *chosen() const;
    void updateButtons();
    QDateTime now() const;
    void add();
    void change();
    void remove();
    // The pro-forma layout, after the print dialog.
    void print();
    void invoiceAsNew();
    void bindToExisting();

    Context m_context;
    ProFormaInvoices m_invoices;
    int m_studentId = 0;
    QList<ProForma> m_rows;
    QTableWidget *m_grid;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_print;
    QPushButton *m_invoice;
    QMenu *m_invoiceMenu;
    QAction *m_newInvoice;
    QAction *m_existingInvoice;
};
