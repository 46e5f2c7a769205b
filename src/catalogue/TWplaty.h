#pragma once

#include "catalogue/TBaza.h"

#include <QDateTime>

class TObciazenia;

// Creates and removes payments together with their documents.
class TWplaty : public TBaza
{
public:
    enum class Removal { Removed, NotFound, Failed };

    TWplaty(Database &database, TObciazenia &obciazenia, QString userName);

    // The logged-in user, who signs the documents and error rows written from now on.
    void setUserName(const QString &userName) { m_userName = userName; }

    // -1.0000 when there is no such payment.
    Money GetKwota(int idw) const;

    // Creates the payment, its fields and its document in one transaction and
    // returns the new payment's id. On any failure nothing is left behind,
    // the error goes to errorLog and the result is -1 — except when another
    // workstation has taken the document's number meanwhile: that throws
    // DocumentNumberTaken, for the window to propose a number again. `status`
    // is the kind of document ("K", "N", "U"); anything else is an invoice.
    int Dodaj(int idstudenta, int numerf, const QDateTime &data, const QString &sposob, const QString &zaco,
              int lcid, int idtranszy, Money kwota, bool zterminem, int termin, const QString &status);
    // The writes of Dodaj inside the caller's transaction, for a caller that
    // writes more with the payment (the links of its charges). Throws
    // DatabaseError or DocumentNumberTaken; the caller rolls back.
    int DodajWTransakcji(int idstudenta, int numerf, const QDateTime &data, const QString &sposob,
                         const QString &zaco, int lcid, int idtranszy, Money kwota, bool zterminem, int termin,
                         const QString &status);
    // Removes the student's payment, frees its charges and deletes its
    // documents, all or nothing. A payment of another student is not touched.
    Removal Usun(int idwplaty, int idstudenta);

    // Titles are cut to this many characters in the payment and its document.
    static constexpr int titleLength = 250;

private:
    void LogFailure(const QString &operation, const std::exception &failure);

    TObciazenia &m_obciazenia;
    QString m_userName;
};
