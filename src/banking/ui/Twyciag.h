/*
 * Declares the statement window: one load() entry point, the records it holds, and accessors to
 * its child widgets, which the dialog owns through Qt parenting. The private members keep the
 * loaded statement's state between calls. A register id of 0 means nothing is loaded, and a
 * non-empty number problem blocks posting. reject() is overridden so that every way of closing
 * passes through the question about an unposted statement.
 */
#pragma once

#include "banking/StatementRecord.h"
#include "banking/ui/StatementWindowContext.h"

#include <QDate>
#include <QDialog>


class MarkupListWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Wyciąg": a bank statement file read, each incoming transfer recognised
// as a student's payment of some charges, corrected by hand where needed,
// and then posted at once: the payments with their invoices, the parked
// transfers into the waiting room.
class Twyciag : public QDialog
{
    Q_OBJECT

public:
    using Context = StatementWindowContext;

    explicit Twyciag(Context context, QWidget *parent = nullptr);

    // "Wczytaj" of the file.
    void load(const QString &path);
    const QList<StatementRecord> &records() const { return m_records; }

    QLineEdit *fileField() const { return m_file; }
    QCheckBox *newFormatBox() const { return m_newFormat; }
    MarkupListWidget *list() const { return m_list; }
    MarkupListWidget *detailList() const { return m_details; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *closedMonthLabel() const { return m_closedMonth; }
    QPushButton *loadButton() const { return m_load; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *otherButton() const { return m_other; }
    QPushButton *postButton() const { return m_post; }
    QPushButton *reportButton() const { return m_report; }
    QPushButton *valueButton() const { return m_value; }

public slots:
    // QDialog calls reject() for Escape and for the close button, so both reach the question as
    // well.
    void reject() override;

private:
    void chooseFile();
    void showRecords(int selected);
    void showDetails();
    void updateCommands();
    void change();
    void removeRecord();
    void fileAsOther();
    void post();
    void printReport();
    void editValue();
    // -1 when no row of the list is selected.
    int selectedIndex() const;
    void clear();

    Context m_context;
    QList<StatementRecord> m_records;
    QDate m_statementDate;
    // Row of the statement register whose value editValue() changes; 0 until a statement is
    // loaded.
    int m_registerId = 0;
    Money m_total;
    // First invoice number for posting; a negative value keeps posting disabled.
    int m_nextInvoiceNumber = 0;
    // Text of the invoice-number check; empty when the number is usable.
    QString m_numberProblem;
    bool m_monthClosed = false;
    QLineEdit *m_file;
    QPushButton *m_browse;
    QCheckBox *m_newFormat;
    QPushButton *m_load;
    QLabel *m_date;
    QLabel *m_number;
    QLabel *m_closedMonth;
    MarkupListWidget *m_list;
    MarkupListWidget *m_details;
    QPushButton *m_value;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_other;
    QPushButton *m_post;
    QPushButton *m_report;
};
