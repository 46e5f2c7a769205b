/*
 * Builds the markup the statement window shows for one import record: a list line whose leading
 * marker and colours say what was recognised, and five detail lines below the list. line() picks
 * one of three layouts in a fixed order: parked first, then assigned by hand, then the
 * recognised-or-not form. details() and the statement report format amounts the same way, through
 * amountText().
 */
#include "banking/StatementRecordMarkup.h"

namespace StatementRecordMarkup {

namespace {

constexpr std::uint32_t green = 0x0000AA00;
constexpr std::uint32_t red = 0x000000CF;
constexpr std::uint32_t amountColour = 0x00FF7000;
constexpr std::uint32_t titleColour = 0x00333333;
constexpr std::uint32_t blue = 0x00FF0000;
constexpr std::uint32_t black = 0x00000000;

// Packs the runs with the row's id; the detail rows leave the id at 0.
MarkupRow row(QList<MarkupRun> runs, int id = 0)
{
    MarkupRow result;
    result.runs = std::move(runs);
    result.id = id;
    return result;
}

} // namespace

QString amountText(Money amount)
{
    return amount.toPolishString(2) + QStringLiteral(" zł");
}

MarkupRow line(const StatementRecord &record, int id)
{
    // The amount is padded with a blank on each side so it stands apart from the runs next to it.
    const QString amount = u' ' + amountText(record.amount) + u' ';
    // Parked is tested before assignedByHand, so a parked record shows POCZEKALNIA whichever way
    // it was assigned.
    if (record.parked())
        return row({{QStringLiteral("[OK/OK] ")},
                    {QStringLiteral("POCZEKALNIA"), blue, true},
                    {amount, amountColour},
                    {record.transfer.counterparty, titleColour}},
                   id);
    if (record.assignedByHand)
        return row({{QStringLiteral("[OK/OK] ")},
                    {record.studentName, green, true},
                    {amount, blue},
                    {record.transfer.title, black}},
                   id);
    const bool found = record.hasStudent();
    // Each half of the marker is bold only when it signals a gap. A student found but no charges
    // gives "[OK/BRAK WPŁATY] " with only the second half bold.
    return row({{found ? QStringLiteral("[OK/") : QStringLiteral("[SPRAWDŹ/"), black, !found},
                {record.hasCharges() ? QStringLiteral("OK] ") : QStringLiteral("BRAK WPŁATY] "), black,
                 !record.hasCharges()},
                {record.transfer.counterparty, found ? green : red, true},
                {amount, amountColour},
                {record.transfer.title, titleColour}},
               id);
}

QList<MarkupRow> details(const StatementRecord &record)
{
    // Trimmed so that a record with an empty album ends without a trailing blank.
    const QString who = (record.studentName + u' ' + record.album).trimmed();
    return {row({{who, record.hasStudent() ? green : red, true}}),
            row({{amountText(record.amount), blue}}),
            row({{u'(' + record.chargeTitles + u')', record.hasCharges() ? green : red}}),
            row({{record.transfer.counterparty, black}}),
            row({{record.transfer.title, black}})};
}

} // namespace StatementRecordMarkup
