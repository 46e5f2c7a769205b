#pragma once

#include "ui/UserInteraction.h"

#include <QDate>

class Database;
class QWidget;

// "Korekta" and "Usuń korektę" of the account page's document menu.
namespace CorrectionCommand {

// The correction of the payment's invoice or interest note, dated `today`:
// "Podstawa" (the reason and the corrected lines), then "Numer korekty".
// Nothing is written until the number is confirmed. Whether one was issued;
// a refusal or failure is shown. `supervisor`: the monthly balance page's
// mode, in which the number is not checked against closed months and gaps.
bool issue(Database &database, int studentId, int paymentId, const QString &userName, bool supervisor,
           const QDate &today, const UserInteraction &interaction, QWidget *parent);

// The payment's correction removed, after asking. Whether one was.
bool remove(Database &database, int paymentId, const QString &userName, const UserInteraction &interaction,
            QWidget *parent);

} // namespace CorrectionCommand
