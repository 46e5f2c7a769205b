#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The status label of the account page.
struct AccountStatusText
{
    QString text;
    // The financial-archive text is shown in a smaller font than a status.
    bool small = false;

    // The label for a student's `status` (null counts as 0), or, when the
    // student is in the financial archive (`zaleglosci` true with a
    // `DoKiedyZaleglosci`), "Archiwum finansowe do " and the date. A status
    // the program does not know shows nothing rather than the label of the
    // student shown before.
    static AccountStatusText of(const QVariant &status, const QVariant &zaleglosci, const QVariant &doKiedyZaleglosci);
    // The name of status 0–8 ("" for an active student); nothing for other values.
    static std::optional<QString> statusName(int status);
};
