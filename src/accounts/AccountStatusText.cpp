/*
 * Chooses the status label. When the archive flag and a valid date are both set, the label is the
 * financial-archive text with its end date; otherwise it is the status name looked up by index.
 */
#include "accounts/AccountStatusText.h"

#include "core/PolishDates.h"
#include "core/SqlValue.h"

#include <iterator>

std::optional<QString> AccountStatusText::statusName(int status)
{
    static const char *const names[] = {"",          "Archiwum",  "Urlop dziekański",     "Absolwent",
                                        "eRekrutacja", "Absolwent bez dyplomu", "Zawieszony w prawach",
                                        "Rezygnacja", "Skreślenie"};
    // The check is against the table's size, so adding a name extends the valid statuses with no
    // other change.
    if (status < 0 || status >= int(std::size(names)))
        return std::nullopt;
    return QString::fromUtf8(names[status]);
}

AccountStatusText AccountStatusText::of(const QVariant &status, const QVariant &zaleglosci,
                                        const QVariant &doKiedyZaleglosci)
{
    const QDate until = SqlValue::toDate(doKiedyZaleglosci);
    // With the flag set but no valid date, the plain status name is shown instead.
    if (SqlValue::toBool(zaleglosci) && until.isValid())
        return AccountStatusText{QStringLiteral("Archiwum finansowe do ") + PolishDates::dateInWords(until), true};
    // value_or turns an unknown status into an empty label.
    return AccountStatusText{statusName(status.toInt()).value_or(QString()), false};
}
