/*
 * Matches a bank statement's transfers to students and to the charges they pay. It first records
 * the statement in `Wyciagi` and proposes the next invoice number. Each transfer is then keyed to
 * a student, and its charges are picked, with the ids already chosen shared across transfers.
 * Finally it warns about payments dated before existing ones.
 */
#include "banking/StatementAnalysis.h"

#include "banking/ChargePicking.h"
#include "banking/StatementError.h"
#include "banking/StatementFile.h"
#include "banking/StatementStudents.h"
#include "banking/StudentKey.h"
#include "core/Database.h"
#include "core/SqlValue.h"
#include "invoicing/DocumentNumbering.h"

#include <QSet>

#include <utility>

QStringList StatementAnalysis::Result::messages() const
{
    // Term-invoice notices come first, then the older-payment warning.
    QStringList all = termInvoiceNotices;
    if (!olderPaymentWarning.isEmpty())
        all.append(olderPaymentWarning);
    return all;
}

StatementAnalysis::StatementAnalysis(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

StatementAnalysis::Result StatementAnalysis::analyse(const StatementFile &file, bool newFormat,
                                                     const Progress &progress)
{
    // A file without transfers is refused before anything is written.
    if (!file.hasTransfers())
        throw StatementError(noTransfersText());

    Result result;
    result.statementDate = file.date();
    result.total = file.total();
    // The invoice number is proposed for the statement's date before any row is written.
    result.nextInvoiceNumber = DocumentNumbering(m_database, m_userName).proposal(DocumentKind::Invoice,
                                                                                  result.statementDate);
    result.registerId = writeRegisterRow(file);

    StatementStudents students(m_database);
    ChargePicking picking(m_database);
    // The lookup refers to `students`, which outlives the loop that uses it.
    const StudentKey::NameLookup byName = [&students](const QString &firstName, const QString &surname) {
        return students.idByName(firstName, surname);
    };
    // Shared across transfers so that two transfers of one statement never pay the same charge.
    QSet<int> taken;            // charges chosen by the transfers so far
    QSet<int> noticedStudents;  // told about their invoices with a payment term
    const QList<StatementTransfer> &transfers = file.transfers();
    for (const StatementTransfer &transfer : transfers) {
        StatementRecord record;
        record.transfer = transfer;
        record.amount = transfer.amount;
        const StudentKey key = StudentKey::of(transfer, newFormat, byName);
        record.keyRecognised = key.recognised;
        if (const std::optional<StatementStudents::Student> student = students.find(key)) {
            record.studentId = student->id;
            record.studentName = student->name();
            record.album = student->album;
            // A student is noticed once, however many of their transfers the file holds.
            if (!noticedStudents.contains(student->id) && students.hasTermPayment(student->id)) {
                noticedStudents.insert(student->id);
                result.termInvoiceNotices.append(
                    QStringLiteral("Na wyciagu jest wpłata studenta %1, który miał wcześniej wystawioną fakturę "
                                   "z terminem płatności.")
                        .arg(record.studentName));
            }
            // Charges are picked only for a recognised student. A record without a student keeps
            // no charges.
            const ChargePicking::Choice choice = picking.pick(student->id, transfer.amount, taken);
            if (!choice.isEmpty()) {
                record.chargeIds = choice.chargeIds;
                record.chargeTitles = choice.titles.join(QStringLiteral("; "));
                for (int id : choice.chargeIds)
                    taken.insert(id);
            }
        }
        result.records.append(record);
        // Progress is reported after each record as (done, total), and only if a callback was
        // given.
        if (progress)
            progress(int(result.records.size()), int(transfers.size()));
    }
    result.olderPaymentWarning = olderPaymentWarning(file.earliestDate());
    return result;
}

int StatementAnalysis::writeRegisterRow(const StatementFile &file)
{
    const QDate day = file.date();
    // The half-open range [day, day + 1) matches rows of that day whatever their time.
    const QVariantHash dayRange{{QStringLiteral("d"), day}, {QStringLiteral("next"), day.addDays(1)}};
    Transaction transaction(m_database);
    // The earliest row of that day is reused, so analysing a day's statement again updates that
    // row rather than adding a new one.
    const QVariant existing = m_database.scalar(
        QStringLiteral("select top 1 idwyciagu from Wyciagi where data>=:d and data<:next order by data, idwyciagu"),
        dayRange);
    int id = 0;
    if (existing.isNull()) {
        id = int(m_database.insertReturningId(
            QStringLiteral("insert into Wyciagi (data, csv, wyciag, wartosc, uwagi, spr, byl, numer, [new]) "
                           "values (:d, :csv, '', :w, '', 1, 1, '0', 1)"),
            {{QStringLiteral("d"), day},
             {QStringLiteral("csv"), file.text()},
             {QStringLiteral("w"), QVariant::fromValue(file.total())}}));
    } else {
        id = existing.toInt();
        // On reuse only the value is updated. The stored text of the earlier file stays.
        m_database.execute(QStringLiteral("update Wyciagi set wartosc=:w where idwyciagu=:id"),
                           {{QStringLiteral("w"), QVariant::fromValue(file.total())}, {QStringLiteral("id"), id}});
    }
    transaction.commit();
    return id;
}

QString StatementAnalysis::olderPaymentWarning(const QDate &earliest)
{
    // Takes the latest payment in the calendar year of the file's earliest transfer. A year
    // without payments gives an invalid date and no warning.
    const QDate latest = SqlValue::toDate(
        m_database.scalar(QStringLiteral("select max(data) from wplaty where data>=:from and data<:to"),
                          {{QStringLiteral("from"), QDate(earliest.year(), 1, 1)},
                           {QStringLiteral("to"), QDate(earliest.year() + 1, 1, 1)}}));
    // The warning is given only when the system already holds a payment later than the file's
    // earliest transfer.
    if (!latest.isValid() || latest <= earliest)
        return {};
    return QStringLiteral("W pliku jest przynajmniej jedna wpłata, której data jest wcześniejsza od najstarszej "
                          "wpłaty w systemie (%1)\nSpowoduje to problemy z numeracją faktur.")
        .arg(latest.toString(QStringLiteral("yyyy-MM-dd")));
}
