/*
 * Generates a student's serial charges from the command line. The plan comes from
 * StudentChargeGeneration for the chosen moment, a history entry is recorded, the plan is written,
 * and one result line follows per written charge. Refusals from charge generation become
 * BatchFailure carrying the generator's own text.
 */
#include "batch/ChargesCommand.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "charging/ChargeGenerationError.h"
#include "charging/StudentChargeGeneration.h"
#include "datamodule/TdaneDB.h"

namespace ChargesCommand {

namespace {

QDateTime moment(const BatchArguments &arguments)
{
    // Read before the database is opened, so a malformed --today is refused as a usage error
    // without opening it; without --today the current date and time are used.
    const QDate today = arguments.date(QStringLiteral("today"));
    return today.isValid() ? today.startOfDay() : QDateTime::currentDateTime();
}

} // namespace

void generate(BatchSession &session, const BatchArguments &arguments)
{
    // The table declares --student but does not require it, so its presence is checked here.
    if (!arguments.isSet(QStringLiteral("student")))
        throw BatchUsageError(QStringLiteral("Polecenie charges generate wymaga opcji --student."));
    const int studentId = arguments.number(QStringLiteral("student"));
    const QDateTime now = moment(arguments);

    Database &database = session.database();
    AccountHistory history(database, session.userName());
    BalanceEngine balance(database);
    balance.setUserName(session.userName());
    StudentChargeGeneration generation(database, session.data().Obiekty(), history, balance);
    QList<qint64> ids;
    StudentChargePlan plan;
    try {
        plan = generation.plan(studentId, now);
        // The history entry comes after planning and before writing, so a refused plan leaves no
        // entry, while a refused write can follow an entry already made.
        history.Historia(studentId, StudentChargeGeneration::historyEntry);
        ids = generation.write(plan, arguments.isSet(QStringLiteral("replace-unpaid")));
    } catch (const ChargeGenerationError &refused) {
        throw BatchFailure(refused.text());
    }

    // Each returned id is paired with the planned charge at the same index, so write must return
    // the ids in plan order; the count of lines follows the ids, not the plan.
    for (qsizetype index = 0; index < ids.size(); ++index) {
        const GeneratedCharge &charge = plan.charges.at(index);
        JsonLinesWriter::Line line;
        // The due moment is reported as a date only, and generated is always true.
        line.add("id", ids.at(index))
            .add("title", charge.zaCo)
            .add("amount", charge.kwota)
            .add("currency", charge.lcid)
            .add("due", charge.dataWymagalnosci.date())
            .add("generated", true);
        session.out().write(line);
    }
}

} // namespace ChargesCommand
