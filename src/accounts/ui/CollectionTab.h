#pragma once

#include "accounts/DemandRecords.h"

#include <QVariant>
#include <QWidget>

#include <functional>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

// The collection tab "Windykacja": the student's payment-demand records and
// the student's "Nie drukuj na liście do dnia:" date.
class CollectionTab : public QWidget
{
    Q_OBJECT

public:
    // Asks the user for a record's date and amount; false on cancel.
    using Editor = std::function<bool(QDateTime &data, Money &naKwote)>;

    CollectionTab(Database &database, QWidget *parent = nullptr);

    // `lcid`: the student's currency, the one the records' amounts are in.
    void setStudent(int studentId, const QVariant &lcid);
    // Replaces the dialog "Wezwanie" (tests).
    void setEditor(Editor editor) { m_editor = std::move(editor); }
    // The moment a new record is dated with (tests).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QTableWidget *grid() const { return m_grid; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }
    QCheckBox *noPrintBox() const { return m_noPrint; }
    QDateEdit *noPrintDate() const { return m_noPrintDate; }

    void reload();

private:
    void add();
    void change();
    void remove();
    void saveNoPrint();
    int currentRecordId() const;

    DemandRecords m_records;
    int m_studentId = 0;
    QVariant m_lcid;
    QList<DemandRecords::Record> m_rows;
    Editor m_editor;
    std::function<QDateTime()> m_clock;
    QTableWidget *m_grid;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QCheckBox *m_noPrint;
    QDateEdit *m_noPrintDate;
};
