#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

struct StatementTransfer;

// What a transfer tells about the student who paid: a number (an album
// number, a student's or an outside system's id, a contract number) with
// the key digit of the virtual account, or the payer's name.
//
// "Nowa wersja wyciągów" (new format): the counterparty names a virtual
// account, "Rachunek wirtualny" (the key: the last six of its digits, key
// digit 0) or "Na rachunek wirtualny:" (the key digit and the key in nine
// characters after the account's first 24); otherwise the counterparty
// itself is the key. Old format: the word after "ID=" and one character
// (a letter such as "S") in the title.
//
// The key is accepted when, upper-cased, with ".,;-" and the words NUMER,
// ALBUMU, ALBUM, INDEKSU, INDEKS and NR blanked and what precedes a "|"
// dropped, its first word, or else its last, is a whole number; that word
// becomes the key. Otherwise the payer's first two name words after the
// account number (the counterparty's first 27 characters) are looked up as
// first name and surname, then the other way round; exactly one student
// makes the student's id the key. Nothing recognised leaves the key "0",
// which finds no student.
struct StudentKey
{
    // The id of the one student with this first name and surname (given
    // upper-cased), 0 when none or several.
    using NameLookup = std::function<int(const QString &firstName, const QString &surname)>;

    // The key as it stands in the transfer, before the number check.
    struct Written
    {
        QString key;
        int keyDigit = 0;
    };

    static StudentKey of(const StatementTransfer &transfer, bool newFormat, const NameLookup &byName);

    static Written written(const QString &counterparty, const QString &title, bool newFormat);
    // The number word the key carries; nothing when it carries none. A whole
    // number is made of the digits 0–9 and fits the program's integers (ids
    // and album numbers), so a 26-digit account number is none.
    static std::optional<QString> number(const QString &key);
    // The payer's first name and surname as the counterparty gives them
    // after the account number, upper-cased; nothing without two words.
    static std::optional<std::pair<QString, QString>> payerName(const QString &counterparty);

    // The number recognised, a student's id found by name, or "0".
    QString key = QStringLiteral("0");
    // The virtual account's key digit (`studenci.kadd`).
    int keyDigit = 0;
    // The key read as an integer when it was recognised as a number; else 0.
    int album = 0;
    // The number check or the name recognised the key.
    bool recognised = false;
    // The key is the id of the student found by the payer's name.
    bool foundByName = false;

    // The key read as an integer; 0 (nothing recognised) finds no student.
    qint64 value() const { return key.toLongLong(); }
};
