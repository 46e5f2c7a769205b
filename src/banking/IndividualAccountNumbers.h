#pragma once

#include "banking/BankAccountSettings.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class Database;

// "Generuj nowe" when the key digits 1 to 9 are all taken.
class KeyDigitsTaken : public std::runtime_error
{
public:
    explicit KeyDigitsTaken(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The student's individual account number for payments (`konto`): made
// from the album number after the prefix of the account kind, or the fixed
// account of the plan's city, and stored with the country code. The key
// digit (`kadd`) tells apart students who share an album number; the bank
// carries it in the virtual account, not in the number.
class IndividualAccountNumbers
{
public:
    // The number without its country code, or why none can be made; both
    // empty for a student without an album number.
    struct Outcome
    {
        QString number;
        QString refusal;
        // Student rows were written (a number, a kind, or the reset).
        bool changed = false;
    };

    using CityOfPlan = std::function<QString(int plan)>;

    IndividualAccountNumbers(Database &database, CityOfPlan cityOfPlan);

    // Makes the number of a student who has none; a stored number is
    // returned as it is. The first call of a session, and the first after
    // the retired sort code changed, resets the numbers carrying it.
    Outcome generate(int studentId, const BankAccountSettings &settings);
    // "Rodzaj konta": a kind other than the stored one replaces the number
    // with one of the new kind; nothing when the kind is the stored one.
    std::optional<Outcome> changeKind(int studentId, int kind, const BankAccountSettings &settings);
    // "Generuj nowe": the smallest key digit from 1 to 9 that no student with
    // the same album number has, and the number made again. Throws
    // KeyDigitsTaken when there is none.
    Outcome renewKeyDigit(int studentId, const BankAccountSettings &settings);

    // Empties the numbers that carry the retired sort code and gives their
    // students kind 1, so that they get a current number; numbers of kind 2
    // ("Wpłaty w Euro"), whose prefix carries that code, are kept. The
    // number of students reset.
    int resetRetired(const BankAccountSettings &settings);

private:
    Outcome make(int studentId, const BankAccountSettings &settings);

    Database &m_database;
    CityOfPlan m_cityOfPlan;
    std::optional<QString> m_resetFor; // the retired sort code last reset
};
