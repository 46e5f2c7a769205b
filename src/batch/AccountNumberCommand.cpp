/*
 * Batch commands for bank account numbers. check validates the operand and writes its verdict with
 * the grouped form as one JSON line, failing afterwards when the number is invalid. generate makes
 * an individual account number for an existing student from the bank account settings and a city
 * name taken from the plan catalogue, and prints it as a JSON line.
 */
#include "batch/AccountNumberCommand.h"

#include "banking/AccountNumber.h"
#include "banking/BankAccountSettings.h"
#include "banking/IndividualAccountNumbers.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "datamodule/TdaneDB.h"

namespace AccountNumberCommand {

void check(BatchSession &session, const BatchArguments &arguments)
{
    const QString &number = arguments.operand();
    const bool valid = AccountNumber::isValid(number);
    JsonLinesWriter::Line line;
    // The line is written before the failure is thrown, so the verdict appears in the output for
    // an invalid number too.
    line.add("verdict", valid ? "poprawny" : "niepoprawny").add("grouped", AccountNumber::grouped(number));
    session.out().write(line);
    if (!valid)
        throw BatchFailure(QStringLiteral("Numer konta NIE JEST poprawny"));
}

void generate(BatchSession &session, const BatchArguments &arguments)
{
    if (!arguments.isSet(QStringLiteral("student")))
        throw BatchUsageError(QStringLiteral("Polecenie account-number generate wymaga opcji --student."));
    const int studentId = arguments.number(QStringLiteral("student"));
    Database &database = session.database();
    // A missing student fails before any number is generated.
    if (database.scalar(QStringLiteral("select count(*) from studenci where ID = :id"), {{QStringLiteral("id"), studentId}})
            .toInt()
        == 0)
        throw BatchFailure(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId));

    const TPlan &plans = session.data().Obiekty().Plany;
    IndividualAccountNumbers numbers(database, [&plans](int plan) { return plans.GetNazwaMiasta(plan); });
    const IndividualAccountNumbers::Outcome outcome = numbers.generate(studentId, BankAccountSettings::read());
    if (!outcome.refusal.isEmpty())
        throw BatchFailure(outcome.refusal);
    // An empty number without a refusal means the student has no album number.
    if (outcome.number.isEmpty())
        throw BatchFailure(QStringLiteral("Student nie ma numeru albumu, więc nie ma też numeru konta."));

    JsonLinesWriter::Line line;
    // The konto column is read back as the database holds it after generation and printed next to
    // the generated number.
    line.add("student", studentId)
        .add("konto", database.scalar(QStringLiteral("select konto from studenci where ID = :id"),
                                      {{QStringLiteral("id"), studentId}})
                          .toString())
        .add("number", outcome.number);
    session.out().write(line);
}

} // namespace AccountNumberCommand
