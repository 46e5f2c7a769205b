#pragma once

#include <QList>
#include <QString>

#include <optional>

class AccountHistory;
class Database;

// The months of a student in which there are payments (`MiesiaceStudenci`)
// and their closing, each change recorded in the change history.
class StudentMonths
{
public:
    struct Month
    {
        int idms = 0;
        int miesiac = 0;
        int rok = 0;
        bool zamkniety = false;
    };

    StudentMonths(Database &database, AccountHistory &history);

    // Newest first.
    QList<Month> months(int studentId);

    // Each throws DatabaseError and then leaves the month as it was.
    void closeMonth(int studentId, int idms);
    void openMonth(int studentId, int idms);
    // Closes every open month of the student, one history entry for each,
    // all or none; the number of months closed.
    int closeAll(int studentId);

    // "Zamknij miesiąc": with "Modyfikacja" and an open month selected.
    static bool canClose(bool mayModify, std::optional<bool> selectedMonthClosed);
    // "Otwórz miesiąc": with "Modyfikacja" and a closed month selected.
    static bool canOpen(bool mayModify, std::optional<bool> selectedMonthClosed);
    // "Zamknij wszystkie": with "Modyfikacja" and at least one open month.
    static bool canCloseAll(bool mayModify, const QList<Month> &months);

private:
    // Inside the caller's transaction.
    void setClosed(int studentId, int idms, bool closed, const QString &historyText);

    Database &m_database;
    AccountHistory &m_history;
};
