#pragma once

#include "ui/UserInteraction.h"

class Database;
class QWidget;

// "Korekta" and "Usuń korektę" of the account page's document menu.
namespace CorrectionCommand {

// The correction of the payment's invoice or interest note: "Podstawa"
// (the reason and the corrected lines), then "Numer korekty". Whether one
// was issued; a refusal or failure is shown.
bool issue(Database &database, int studentId, int paymentId, const QString &userName, bool supervisor,
           const UserInteraction &interaction, QWidget *parent);

// The payment's correction removed. Whether one was.
bool remove(Database &database, int studentId, int paymentId, const QString &userName,
            const UserInteraction &interaction, QWidget *parent);

} // namespace CorrectionCommand
