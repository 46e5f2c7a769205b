#pragma once

#include "core/MarkupRow.h"
#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class Database;

// The coloured lists of the account page's tabs, built as rows of mark-up
// with the id of the payment or charge each row stands for.
class AccountLists
{
public:
    // A charge falls due on the first working day on or after its due date.
    using WorkingDay = std::function<QDate(const QDate &)>;

    static constexpr std::uint32_t black = 0x000000;
    static constexpr std::uint32_t green = 0x008000;
    static constexpr std::uint32_t blue = 0xFF0000;

    // Reports the progress of a list being built: rows done of all rows.
    using Progress = std::function<void(int done, int total)>;

    explicit AccountLists(Database &database);

    // "Wpłaty": every payment by booking date and title.
    QList<MarkupRow> payments(int studentId, const Progress &progress = {});
    // "Zaległości": unpaid charges whose first working day on or after the
    // due date is `today` or earlier, by due date.
    QList<MarkupRow> arrears(int studentId, const QDate &today, const WorkingDay &workingDay,
                             const Progress &progress = {});
    // "Obciążenia": every unpaid charge, due or not, by due date.
    QList<MarkupRow> charges(int studentId, const Progress &progress = {});

    // The background of a payment's row, by its title: the tuition of the
    // first three and the last three months of the year, other tuition, or
    // anything else.
    static std::uint32_t paymentBackground(const QString &title);

private:
    struct Charge
    {
        int id = 0;
        QString title;
        Money amount;
        QVariant lcid;
        QDate due;
    };
    QList<Charge> unpaidCharges(int studentId);
    static MarkupRow chargeRow(const Charge &charge);

    Database &m_database;
};
