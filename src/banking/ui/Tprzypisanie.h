#pragma once

#include "banking/StatementAssignment.h"
#include "banking/StatementRecord.h"
#include "banking/ui/StatementWindowContext.h"

#include <QDate>
#include <QDialog>
#include <QSet>

#include <optional>

class ChargeChooser;
class MarkupListWidget;
class QLabel;
class QPushButton;

// "Przypisanie wpływu": a transfer assigned by hand to a student and the
// charges it pays, whose sum must equal the money received. Used for a
// transfer of a statement being imported and for a transfer waiting in the
// waiting room. The charges can be changed on the spot, or generated.
class Tprzypisanie : public QDialog
{
    Q_OBJECT

public:
    using Context = StatementWindowContext;

    // What the window ended with.
    enum class Outcome { Cancelled, Assigned, WaitingRoom };

    // `record`: the transfer with its student and charges so far; `date`
    // the statement's (or the waiting-room row's) date, whose month must be
    // open; `taken` the charges other transfers of the statement chose.
    Tprzypisanie(Context context, const StatementRecord &record, const QDate &date, const QSet<int> &taken,
                 QWidget *parent = nullptr);

    // "Do poczekalni" is offered for a transfer of a statement only.
    void setWaitingRoomOffered(bool offered);

    // After "OK": the record assigned; after "Do poczekalni": parked.
    Outcome outcome() const { return m_outcome; }
    const StatementRecord &record() const { return m_record; }

    void loadStudent(int studentId);

    ChargeChooser *charges() const { return m_charges; }
    QLabel *studentLabel() const { return m_student; }
    QLabel *sumLabel() const { return m_sum; }
    QLabel *settledLabel() const { return m_settled; }
    QLabel *closedMonthLabel() const { return m_closedMonth; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *generateButton() const { return m_generate; }
    QPushButton *waitingRoomButton() const { return m_waitingRoom; }
    QPushButton *okButton() const { return m_ok; }

private:
    void updateState();
    void search();
    void generate();
    void confirm();

    Context m_context;
    StatementRecord m_record;
    QDate m_date;
    QSet<int> m_taken;
    std::optional<StatementAssignment::Student> m_loaded;
    Outcome m_outcome = Outcome::Cancelled;
    MarkupListWidget *m_details;
    QLabel *m_student;
    QLabel *m_plan;
    QLabel *m_recruited;
    ChargeChooser *m_charges;
    QLabel *m_sum;
    QLabel *m_settled;
    QLabel *m_closedMonth;
    QPushButton *m_search;
    QPushButton *m_generate;
    QPushButton *m_waitingRoom;
    QPushButton *m_ok;
};
