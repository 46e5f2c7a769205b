#pragma once

#include <QString>
#include <QStringView>

// Polish bank account numbers (NRB): two check digits followed by a 24-digit
// basic number, the check digits being those of the IBAN for country code PL
// (ISO 13616, ISO 7064 MOD 97-10).
namespace AccountNumber {

// Whether the text is made of the digits 0 to 9 only (and is not empty).
bool isDigits(QStringView text);

// The remainder modulo 97 of a string of digits of any length, read six
// digits at a time after the decimal text of the remainder so far.
int remainder97(QStringView digits);

// The two check digits of a 24-digit basic number ("02" to "98").
QString checkDigits(QStringView basicNumber);

// The 26-digit number: the check digits, then the basic number.
QString withCheckDigits(QStringView basicNumber);

// Whether the text, without its blanks, is 26 digits whose first two are the
// check digits of the other 24. Anything but digits and blanks is not.
bool isValid(QStringView text);

// Without its blanks: the first two characters, then blocks of four separated
// by single blanks (the last block may be shorter).
QString grouped(QStringView text);

} // namespace AccountNumber
