/*
 * Turns statement records and waiting-room rows into report layouts: a heading band with the
 * title, followed by a table or by a box of lines. statement() lists each record under a running
 * number and adds a bold total row. waitingRoom() writes one paragraph per waiting-room row and,
 * unlike statement(), leaves page numbering off.
 */
#include "banking/StatementReports.h"

#include "banking/StatementRecordMarkup.h"

namespace StatementReports {

namespace {

ReportBand heading(const QString &title)
{
    // The heading is a single box holding the title in 14-point bold sans.
    ReportBox box;
    box.paragraphs = {{title, {ReportFont::Family::Sans, 14, true}}};
    return {{box}, 4};
}

QString day(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

ReportLayout statement(const QDate &statementDate, const QList<StatementRecord> &records)
{
    ReportLayout layout;
    layout.title = QStringLiteral("Raport z dnia ") + day(statementDate);
    layout.pageNumbers = true;
    layout.body.append(heading(layout.title));

    ReportTable table;
    table.font = {ReportFont::Family::Sans, 8};
    table.columns = {{QStringLiteral("Lp."), 8, Qt::AlignRight},
                     {QStringLiteral("Student"), 32, Qt::AlignLeft},
                     {QStringLiteral("Za co"), 40, Qt::AlignLeft},
                     {QStringLiteral("Kwota"), 22, Qt::AlignRight},
                     {QStringLiteral("Nadawca"), 0, Qt::AlignLeft},
                     {QStringLiteral("Tytuł"), 0, Qt::AlignLeft},
                     {QStringLiteral("Data"), 18, Qt::AlignHCenter}};
    Money total;
    int number = 0;
    for (const StatementRecord &record : records) {
        // The running number is incremented before use, so the first row is numbered 1.
        table.rows.append({{QString::number(++number), record.studentName, record.chargeTitles,
                            StatementRecordMarkup::amountText(record.amount), record.transfer.counterparty,
                            record.transfer.title, day(record.transfer.date)}});
        // The total adds up `record.amount`, which for a record assigned by hand is the sum of its
        // charges rather than the transfer's amount.
        total += record.amount;
    }
    // The total stands under the amounts.
    ReportRow sum{{QString(), QStringLiteral("Razem (%1)").arg(records.size()), QString(),
                   StatementRecordMarkup::amountText(total)}};
    sum.bold = true;
    table.rows.append(sum);
    layout.body.append(table);
    return layout;
}

ReportLayout waitingRoom(const QDate &date, const QList<WaitingRoom::Row> &rows)
{
    ReportLayout layout;
    layout.title = WaitingRoom::reportTitle(date);
    layout.body.append(heading(layout.title));
    ReportBox lines;
    // Each line is the amount, two blanks, the reserved number, three blanks and the date, all in
    // one paragraph.
    for (const WaitingRoom::Row &row : rows)
        lines.paragraphs.append({row.amount.toPolishString(2) + QStringLiteral(" zł  ") + QString::number(row.number)
                                     + QStringLiteral("   ") + day(row.date),
                                 {ReportFont::Family::Mono, 8}});
    layout.body.append(ReportBand{{lines}});
    return layout;
}

} // namespace StatementReports
