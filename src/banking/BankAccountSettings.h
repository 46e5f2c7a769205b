#pragma once

#include <QString>

#include <array>

class QSettings;

// The institution's account numbers, from the group "KontaBankowe" of the
// settings store:
//
//   Prefiks0, Prefiks1, Prefiks2
//                    the 12-digit prefixes of the individual numbers of
//                    account kinds 0, 1 and 2: the bank's sort code and four
//                    digits of the institution's virtual-account range
//   WycofanyNumerRozliczeniowy
//                    the retired 8-digit sort code; stored numbers carrying it
//                    are generated anew
//   KontoVeltrana, KontoFrydekMistek, KontoPraga
//                    the fixed accounts of plans in those cities, whole with
//                    their country code, as stored on the student
//   KontoVeltranaBezKraju, KontoFrydekMistekBezKraju, KontoPragaBezKraju
//                    the same without the country code
struct BankAccountSettings
{
    struct FixedAccount
    {
        QString city;
        QString withCountryCode;
        QString withoutCountryCode;
    };

    std::array<QString, 3> prefixes; // of kinds 0, 1 and 2
    QString retiredSortCode;
    std::array<FixedAccount, 3> fixedAccounts;

    // The fixed account of a plan's city; null when the city has none.
    const FixedAccount *fixedAccountOf(const QString &city) const;

    static BankAccountSettings read(const QSettings &store);
    // From the installation's settings store.
    static BankAccountSettings read();
    static QString prefixKey(int kind);
};
