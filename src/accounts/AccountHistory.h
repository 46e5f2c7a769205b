#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Database;

// The two journals of a student's account: the change history
// (`historiaorvenda`, what was edited, date only) and the event history
// (`historia`, account-wide events, date and time). Entries are only appended.
class AccountHistory
{
public:
    struct Change
    {
        QString kto;
        QDate data;
        QString co;
    };

    static constexpr int eventTextLength = 250;

    // An amount as change-history entries write it: no trailing zeros and a
    // decimal comma ("250", "1234,5").
    static QString amountText(Money amount);

    // `userName` is the display name of the logged-in user.
    AccountHistory(Database &database, QString userName);

    // Called after each change-history entry, so that a shown history can be
    // read again. It must not throw: the entry is written by then.
    void setChangeListener(std::function<void(int studentId)> listener) { m_changeListener = std::move(listener); }

    // Appends a change-history entry for the student. Throws DatabaseError:
    // the caller's operation must not go on as if it had been recorded.
    void Historia(int studentId, const QString &co, const QString &powod = {});
    // Appends an event-history entry, the text cut to its first 250
    // characters. Never throws: a failure is ignored.
    void DodajHis(const QString &zdarzenie, int studentId) noexcept;

    // The student's change history by date, for the history tab.
    QList<Change> changes(int studentId);

private:
    Database &m_database;
    QString m_userName;
    std::function<void(int studentId)> m_changeListener;
};
