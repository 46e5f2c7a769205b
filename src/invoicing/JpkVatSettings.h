#pragma once

#include <QString>

class QSettings;

// The taxpayer of the JPK_VAT file, from the group "JPK" of the settings
// store; every value is empty unless the installer writes it:
//
//   NIP           the taxpayer's tax number, ten digits ("525-000-00-00" is
//                 read as "5250000000")
//   PelnaNazwa    the taxpayer's full name
//   Email         the taxpayer's e-mail address; may stay empty
//   NazwaSystemu  the name of the system the data come from
struct JpkVatSettings
{
    QString nip;
    QString fullName;
    QString email;
    QString systemName;

    // Why no valid file can be written with these values (a missing value,
    // a malformed NIP or e-mail, a text too long); empty when one can.
    QString refusal() const;

    static JpkVatSettings read(const QSettings &store);
    // From the installation's settings store.
    static JpkVatSettings read();
};
