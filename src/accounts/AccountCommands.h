#pragma once

#include "accounts/AccountHistory.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class Database;

// The commands of the account page's header that change the student's row,
// each saved at once. Event-history entries are signed by the logged-in user.
class AccountCommands
{
public:
    // Which add commands the payments, arrears and charges tabs offer.
    struct AddCommands
    {
        bool enabled = false;
        bool settledLabelVisible = false;
    };
    // A settled account offers none and shows "Konto rozliczone"; otherwise
    // they need "Modyfikacja".
    static AddCommands addCommands(bool settled, bool mayModify);
    // Why the add commands are not offered: "Konto rozliczone" or the missing permission.
    static QString blockedReason(const AddCommands &state);

    AccountCommands(Database &database, const QString &userName);

    // "Konto rozliczone" (true) and "Odblokuj" (false).
    void setSettled(int studentId, bool settled);
    // "Zaległości finansowe": moves the student into the financial archive
    // for a month from `now`, or back out of it. The event is recorded in the
    // event history, whose failure does not stop the move.
    void toggleFinancialArchive(int studentId, const QDateTime &now);
    // The invoice button; the new value of `ChceFakture`.
    bool toggleInvoice(int studentId);
    // The auto-invoice link; the new value of `StudentNeedInv`.
    bool toggleAutoInvoice(int studentId);
    // "Ustawione": the premium changes are accepted.
    void acceptPremium(int studentId);
    // "Zmień konto": the payout account as typed, in blocks, correct or not.
    void setPayoutAccount(int studentId, const QString &typed);
    // "Nazwa specjalności drukowana na fakturze".
    void setPrintedSpecialisation(int studentId, const QString &name);
    // "WYKAZANE WSZYSTKIE DODATKOWE USŁUGI": the person who listed them is
    // the user when ticked, nobody when unticked; a change of an already set
    // person is written to the event history.
    void setAdditionalServices(int studentId, bool ticked, const QString &previousPerson);
    // The question asked before replacing an already set person; empty when
    // none is set (nothing to ask).
    QString additionalServicesQuestion(bool ticked, const QString &previousPerson) const;

    // Gives an account row its defaults: account kind 1 when empty or 0, the
    // invoice preferences false when null. Whether anything was saved.
    bool repairDefaults(int studentId, const QVariant &rodzajKonta, const QVariant &studentNeedInv,
                        const QVariant &chceFakture);
    // Makes sure every month with a payment of the student has its row in
    // `MiesiaceStudenci`; the number of months added.
    int addPaymentMonths(int studentId);

    static const QString additionalServicesCaption;

private:
    Database &m_database;
    QString m_userName;
    AccountHistory m_history;
};
