#pragma once

#include "invoicing/InvoicePrinting.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QStringList>

#include <functional>

class Database;
class QWidget;

// The commands of the "Wpłaty" tab for the current student. Each shows its
// own refusals and failures and tells whether the account changed.
namespace PaymentCommands {

struct Context
{
    Database &database;
    int studentId = 0;
    QString userName;
    bool settled = false;
    // The monthly balance page's mode in which closed months may be changed.
    bool supervisor = false;
    std::function<QDate()> today;
    UserInteraction interaction;
    QWidget *parent = nullptr;
};

// "Dodaj...": "Nowa płatność:", then "Data " for the document's date and
// number. The new payment's id, 0 when nothing was added.
// `preselectedCharges` start chosen too.
int add(const Context &context, const QStringList &preselectedTitles, const QList<int> &preselectedCharges = {});
// "Zmień...": "Modyfikacja płatnosci".
bool change(const Context &context, int paymentId);
// "Usuń", after asking.
bool remove(const Context &context, int paymentId);
// "Zmień płatnika...": "Wybierz płatnika".
bool changeParties(const Context &context, int paymentId);
// "Obciążenia we wpłacie...": the charges the payment settles.
bool showCharges(const Context &context, int paymentId);
// "Wydrukuj fakturę lub notę", "Wydrukuj korektę/notę korekcyjną",
// "Wydrukuj duplikat...". Whether it printed.
bool print(const Context &context, int paymentId, InvoicePrinting::Document document, bool previousSurname);
// "Korekta": "Podstawa", then "Numer korekty". Whether a correction was issued.
bool correct(const Context &context, int paymentId);
// "Usuń korektę", after asking. Whether a correction was removed.
bool removeCorrection(const Context &context, int paymentId);

} // namespace PaymentCommands
