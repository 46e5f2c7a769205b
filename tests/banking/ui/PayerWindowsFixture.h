#pragma once

#include "charging/ChargingFixture.h"
#include "charging/ui/ScriptedUser.h"

#include "banking/Payers.h"
#include "banking/ui/PayerDialog.h"
#include "banking/ui/PayerList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// Four payers, a student, and a user who fills the dialog "Płatnik" when
// told what to type and is asked nothing.
class PayerWindowsFixture : public ChargingFixture
{
protected:
    PayerWindowsFixture()
    {
        for (const char *name : {"Alfa S.A.", "Żabka Polska Sp. z o.o.", "Beta sp. j.", "alfred Kowalski"})
            ids.append(Payers(*db).add({0, QString::fromUtf8(name), QStringLiteral("ul. Długa 5"), QString(),
                                        QStringLiteral("00-950"), QStringLiteral("Warszawa")}));
        student = int(insert(QStringLiteral("studenci"),
                             {{"Imie", QStringLiteral("Łucja")}, {"Nazwisko", QStringLiteral("Świątek")},
                              {"AdresZameldowania", QStringLiteral("ul. Polna 3")},
                              {"KodZameldowania", QStringLiteral("30-001")},
                              {"MiastoZameldowania", QStringLiteral("Kraków")}}));
        user.answer = std::nullopt; // no payer command asks anything
    }

    // "Płatnik" gets this name typed over the one shown and is confirmed.
    void typeName(const QString &nazwa)
    {
        user.fill = filling<PayerDialog>([nazwa](PayerDialog &dialog) { dialog.nameField()->setText(nazwa); });
    }

    // Runs a chooser through `script`, which ends it with its buttons (or
    // leaves it rejected); the dialogs it opens go to the user.
    template <typename Chooser>
    UserInteraction driving(std::function<void(Chooser &)> script)
    {
        UserInteraction interaction = user.interaction();
        interaction.run = [script, nested = interaction.run](QDialog &dialog) {
            if (auto *chooser = qobject_cast<Chooser *>(&dialog)) {
                script(*chooser);
                return dialog.result();
            }
            return nested(dialog);
        };
        return interaction;
    }

    static QStringList names(const PayerList &list)
    {
        QStringList result;
        for (int row = 0; row < list.grid()->model()->rowCount(); ++row)
            result.append(list.grid()->model()->index(row, 0).data().toString());
        return result;
    }

    static QString current(const PayerList &list)
    {
        const std::optional<Payer> payer = list.currentPayer();
        return payer ? payer->nazwa : QString();
    }

    QList<int> ids;
    int student = 0;
    ScriptedUser user;
};
