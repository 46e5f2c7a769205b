#pragma once

#include "catalogue/TBaza.h"

// Single charge rows, read and marked straight on the server.
class TObciazenia : public TBaza
{
public:
    explicit TObciazenia(Database &database);

    // -1.0000 when there is no such charge.
    Money GetKwota(int ido) const;
    // The text "-1" when there is no such charge.
    QString GetZaCo(int ido) const;
    // 1045 when there is no such charge or it has no currency.
    int Getlcid(int ido) const;

    // Ties the student's charge to the payment that settles it (flaga 1) or
    // frees it (0).
    void UstawObciazenie(int ido, int idw, int flaga, int idstudenta);
    // Settles the student's unpaid charge by the payment. False, with nothing
    // changed, when the charge is another student's or is paid already (also
    // when another workstation paid it a moment ago).
    bool Oplac(int ido, int idw, int idstudenta);
    // Releases every charge of the student tied to the payment: `zaplacone`
    // = flaga and no payment.
    void UstawDlaWplaty(int idw, int flaga, int idstudenta);
};
