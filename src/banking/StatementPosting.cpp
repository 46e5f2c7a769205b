/*
 * Posts an analysed statement to the database inside one transaction. The refusal check requires
 * that no two ready records share a charge and that every transfer is either ready or parked.
 * Before the first write, a check pass confirms each payment month is open and each chosen charge
 * is the student's, unpaid, and covered by the amount, and it assigns consecutive invoice numbers
 * from the first one. The write pass turns parked records into `poczekalnia` rows and ready ones
 * into an interest note and/or an invoice payment that settles their charges, then stamps the
 * day's `Wyciagi` row with the first invoice number. Balances are recomputed after the commit, one
 * student at a time; failures are logged, not thrown.
 */
#include "banking/StatementPosting.h"

#include "accounts/BalanceEngine.h"
#include "accounts/PaymentEntry.h"
#include "banking/StatementError.h"
#include "catalogue/TObciazenia.h"
#include "catalogue/TWplaty.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumbering.h"

#include <QSet>
#include <QStringList>

namespace {

const QString method = QStringLiteral("Przelew");
const QString interestTitle = QStringLiteral("Odsetki");

// Every refusal from posting ends with this sentence, telling the user nothing was written.
QString notPosted(const QString &reason)
{
    return reason + QStringLiteral("\nWyciąg nie został wprowadzony do bazy.");
}

QString lineText(const StatementTransfer &transfer)
{
    // For example, "wiersz 7: 120,00 zł, Jan Kowalski" (`toPolishString` gives the amount);
    // simplified collapses the counterparty's whitespace.
    return QStringLiteral("wiersz %1: %2 zł, %3")
        .arg(transfer.line)
        .arg(transfer.amount.toPolishString(), transfer.counterparty.simplified());
}

// A charge as it is when the statement is posted.
struct Charge
{
    int id = 0;
    QString title;
    Money amount;
    int currency = defaultCurrencyLcid;
};

// What a ready record becomes: an interest note for the charges of
// interest, an invoice for the others.
struct PlannedPayment
{
    QList<Charge> interest;
    Money interestSum;
    QList<Charge> main;
    Money mainAmount;
    int number = 0; // of the invoice; 0 without one
};

int currencyOf(const QVariant &lcid)
{
    // A null, zero or negative lcid falls back to the default currency.
    return lcid.isNull() || lcid.toInt() <= 0 ? defaultCurrencyLcid : lcid.toInt();
}

// The record's charges, each the student's and unpaid, split into interest
// and the rest.
PlannedPayment planOf(SqlQuery &chargeQuery, const StatementRecord &record)
{
    PlannedPayment plan;
    for (int id : record.chargeIds) {
        chargeQuery.bind(QStringLiteral("c"), id).execute();
        // One prepared query is rebound for each charge; a missing row and another student's
        // charge are refused alike.
        if (!chargeQuery.next() || chargeQuery.toInt(0) != record.studentId)
            throw StatementError(notPosted(QStringLiteral("Obciążenie nr %1 wybrane dla wpłaty z wiersza %2 nie należy "
                                                          "do studenta %3.")
                                               .arg(id)
                                               .arg(record.transfer.line)
                                               .arg(record.studentName)));
        const Charge charge{id, chargeQuery.text(1), chargeQuery.money(2), currencyOf(chargeQuery.value(3))};
        const bool paid = chargeQuery.toBool(4);
        // The result is closed before the same prepared query is bound and executed again for the
        // next charge.
        chargeQuery.finish();
        if (paid)
            throw StatementError(notPosted(QStringLiteral("Obciążenie „%1” studenta %2 jest już opłacone.")
                                               .arg(charge.title, record.studentName)));
        if (StatementPosting::isInterest(charge.title)) {
            plan.interest.append(charge);
            plan.interestSum += charge.amount;
        } else {
            plan.main.append(charge);
        }
    }
    // The interest charges are paid in full first, and the rest goes to the main charges as one
    // sum whose parts are not compared with the charges' own amounts. For example, 1050 against 50
    // of interest leaves 1000. 40 against 50 (negative), or 60 against interest alone (10 with
    // nowhere to go), is refused.
    plan.mainAmount = record.amount - plan.interestSum;
    if (plan.mainAmount.isNegative() || (plan.main.isEmpty() && !plan.mainAmount.isZero()))
        throw StatementError(notPosted(QStringLiteral("Kwota wpłaty z wiersza %1 (%2 zł) nie odpowiada wybranym "
                                                      "obciążeniom z odsetkami (%3 zł). Przypisz ją ręcznie.")
                                           .arg(record.transfer.line)
                                           .arg(record.amount.toPolishString(), plan.interestSum.toPolishString())));
    return plan;
}

QString numberTaken(int number)
{
    return notPosted(QStringLiteral("Numer faktury %1 jest już zajęty przez inny dokument albo wpłatę w poczekalni.")
                         .arg(number));
}

// Settles the charges by the payment; refused when one was paid meanwhile.
void settle(TObciazenia &obciazenia, int paymentId, const StatementRecord &record, const QList<Charge> &charges)
{
    for (const Charge &charge : charges) {
        // Oplac returning false means another payment settled the charge after the check pass; the
        // throw leaves before the commit.
        if (!obciazenia.Oplac(charge.id, paymentId, record.studentId))
            throw StatementError(notPosted(QStringLiteral("Obciążenie „%1” studenta %2 jest już opłacone.")
                                               .arg(charge.title, record.studentName)));
    }
}

QVariantHash dayOf(const QDate &date)
{
    // A half-open day, [date, date + 1), so rows carrying a time within that day match.
    return {{QStringLiteral("od"), date}, {QStringLiteral("do"), date.addDays(1)}};
}

} // namespace

StatementPosting::StatementPosting(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

bool StatementPosting::isInterest(const QString &chargeTitle)
{
    // A case-insensitive substring, so "Odsetki za zwłokę" counts as interest.
    return chargeTitle.contains(interestTitle, Qt::CaseInsensitive);
}

QString StatementPosting::refusal(const QList<StatementRecord> &records)
{
    // Only ready records are compared; the message names the student of the second record that
    // chose an already chosen charge.
    QSet<int> chosen;
    for (const StatementRecord &record : records) {
        if (!record.readyToPost())
            continue;
        for (int id : record.chargeIds) {
            if (chosen.contains(id))
                return QStringLiteral("Błąd wpłat dla studenta ") + record.studentName;
            chosen.insert(id);
        }
    }
    QStringList waiting;
    for (const StatementRecord &record : records) {
        // Parked records pass; any other record that is not ready is listed by its line.
        if (!record.readyToPost() && !record.parked())
            waiting.append(lineText(record.transfer));
    }
    if (waiting.isEmpty())
        return {};
    return QStringLiteral("Nie wszystkie wpłaty z wyciągu są przypisane. Przypisz je studentom, przenieś do "
                          "poczekalni, zapisz jako inne albo usuń z wyciągu:\n")
           + waiting.join(u'\n');
}

bool StatementPosting::postedBefore(const QDate &statementDate)
{
    // A register row counts as posted only when its number is set and is not '' or '0', so the row
    // written when the statement was read does not count.
    return !m_database
                .scalar(QStringLiteral("select top 1 idwyciagu from Wyciagi where data >= :od and data < :do "
                                       "and isnull(numer,'') not in ('', '0')"),
                        dayOf(statementDate))
                .isNull();
}

QString StatementPosting::postedBeforeQuestion(const QDate &statementDate)
{
    return QStringLiteral("Wyciąg z dnia %1 został już wprowadzony do bazy. Czy na pewno chcesz wprowadzić go "
                          "ponownie?")
        .arg(statementDate.toString(QStringLiteral("dd.MM.yyyy")));
}

StatementPosting::Result StatementPosting::post(const QDate &statementDate, const QList<StatementRecord> &records,
                                                int firstInvoiceNumber, const Progress &progress)
{
    const QString refused = refusal(records);
    if (!refused.isEmpty())
        throw StatementError(refused);
    // Checked before the transaction opens, so this refusal costs nothing.
    if (firstInvoiceNumber <= 0)
        throw StatementError(notPosted(QStringLiteral("Numer pierwszej faktury musi być liczbą większą od zera.")));

    // Progress covers two phases of records.size() steps each: the writes, then the balances.
    const int steps = 2 * int(records.size());
    Result result;
    QList<int> students; // whose balances are recomputed, in record order
    QSet<int> studentSet;
    try {
        Transaction transaction(m_database);
        DocumentNumbering numbering(m_database, m_userName);

        // Everything is checked before the first write: a refusal leaves the
        // transaction as empty as it began.
        QList<PlannedPayment> plans(records.size());
        {
            SqlQuery chargeQuery = m_database.prepare(QStringLiteral(
                "select IDStudenta, ZaCo, Kwota, lcid, Zaplacone from obciazenia where IDObciazenia= :c"));
            int number = firstInvoiceNumber;
            // Each calendar month is asked about once, keyed as year*12+month; March 2024 gives
            // 24291.
            QSet<int> monthsChecked;
            for (qsizetype i = 0; i < records.size(); ++i) {
                const StatementRecord &record = records.at(i);
                if (record.parked()) {
                    // Parked records also take an invoice number, checked against the statement
                    // date. With a first number of 100 and records [invoice, parked, interest
                    // only, invoice], the numbers are 100, 101, none (0) and 102.
                    if (numbering.exists(DocumentKind::Invoice, number, statementDate) || numbering.reserved(number))
                        throw StatementError(numberTaken(number));
                    plans[i].number = number++;
                    continue;
                }
                const QDate paid = record.transfer.date;
                const int month = paid.year() * 12 + paid.month();
                if (!monthsChecked.contains(month)) {
                    const QString closed = numbering.closedMonthRefusal(paid);
                    if (!closed.isEmpty())
                        throw StatementError(closed);
                    monthsChecked.insert(month);
                }
                plans[i] = planOf(chargeQuery, record);
                // A record with interest charges only takes no invoice number.
                if (plans[i].main.isEmpty())
                    continue;
                // Ready records are checked against their own transfer date, not the statement's.
                if (numbering.exists(DocumentKind::Invoice, number, paid) || numbering.reserved(number))
                    throw StatementError(numberTaken(number));
                plans[i].number = number++;
            }
        }

        TObciazenia obciazenia(m_database);
        TWplaty wplaty(m_database, obciazenia, m_userName);
        for (qsizetype i = 0; i < records.size(); ++i) {
            const StatementRecord &record = records.at(i);
            const PlannedPayment &plan = plans.at(i);
            const int line = record.transfer.line;
            if (record.parked()) {
                // The new row's id and its reserved number go into the result.
                const int id = int(m_database.insertReturningId(
                    QStringLiteral("insert into poczekalnia (kwota, data, txt1, txt2, numer) "
                                   "values (:kwota, :data, :txt1, :txt2, :numer)"),
                    {{QStringLiteral("kwota"), QVariant::fromValue(record.amount)},
                     {QStringLiteral("data"), statementDate},
                     {QStringLiteral("txt1"), record.transfer.counterparty},
                     {QStringLiteral("txt2"), record.transfer.title},
                     {QStringLiteral("numer"), plan.number}}));
                result.parked.append({id, plan.number, record.amount, line});
            } else {
                // The payment is dated at the start of the transfer's booking day.
                const QDateTime paid = record.transfer.date.startOfDay();
                if (!plan.interest.isEmpty()) {
                    // The note's number is proposed here, during the write pass, from the note
                    // sequence of the transfer date; the check pass reserved none for it.
                    const int number = numbering.proposal(DocumentKind::Note, record.transfer.date);
                    const int id = wplaty.DodajWTransakcji(record.studentId, number, paid, method, interestTitle,
                                                           plan.interest.first().currency, 0, plan.interestSum, false,
                                                           0, DocumentKinds::status(DocumentKind::Note));
                    settle(obciazenia, id, record, plan.interest);
                    result.payments.append(
                        {id, record.studentId, number, DocumentKind::Note, plan.interestSum, interestTitle, line});
                }
                if (!plan.main.isEmpty()) {
                    QStringList titles;
                    for (const Charge &charge : plan.main)
                        titles.append(charge.title);
                    // The payment's title is built from all main charge titles and cut to the
                    // column's length.
                    const QString title = PaymentEntry::titleOf(titles).left(TWplaty::titleLength);
                    // The whole invoice is in the first main charge's currency.
                    const int id = wplaty.DodajWTransakcji(record.studentId, plan.number, paid, method, title,
                                                           plan.main.first().currency, 0, plan.mainAmount, false, 0,
                                                           DocumentKinds::status(DocumentKind::Invoice));
                    settle(obciazenia, id, record, plan.main);
                    result.payments.append(
                        {id, record.studentId, plan.number, DocumentKind::Invoice, plan.mainAmount, title, line});
                }
                // Each student is listed once, however many transfers they sent.
                if (!studentSet.contains(record.studentId)) {
                    studentSet.insert(record.studentId);
                    students.append(record.studentId);
                }
            }
            if (progress)
                progress(int(i) + 1, steps);
        }

        // The register row of the statement, made when it was read, takes
        // the first invoice number; a statement posted without being read
        // first gets its row here.
        QVariantHash day = dayOf(statementDate);
        const QString posted = QString::number(firstInvoiceNumber);
        day.insert(QStringLiteral("numer"), posted);
        // When no row of that day was updated, a row is inserted; its value sums every transfer,
        // the parked ones included.
        if (m_database.execute(QStringLiteral("update Wyciagi set numer= :numer where data >= :od and data < :do"),
                               day)
            == 0) {
            Money total;
            for (const StatementRecord &record : records)
                total += record.transfer.amount;
            m_database.execute(
                QStringLiteral("insert into Wyciagi (data, wyciag, wartosc, uwagi, spr, byl, numer, new, csv) "
                               "values (:data, '', :wartosc, '', 1, 1, :numer, 1, '')"),
                {{QStringLiteral("data"), statementDate},
                 {QStringLiteral("wartosc"), QVariant::fromValue(total)},
                 {QStringLiteral("numer"), posted}});
        }
        // Nothing is committed until every row above is written; any exception leaves before this.
        transaction.commit();
    } catch (const StatementError &) {
        // Refusals are rethrown unchanged so their own text reaches the user, instead of being
        // wrapped as a database error.
        throw;
    } catch (const DocumentNumberTaken &) {
        // Another workstation took a number between the check pass and the writes.
        throw StatementError(notPosted(QStringLiteral("Inne stanowisko nadało w tym czasie jeden z numerów faktur "
                                                      "wyciągu. Zaproponuj numer ponownie.")));
    } catch (const DatabaseError &error) {
        throw StatementError(notPosted(QStringLiteral("Błąd bazy danych: ") + error.serverText()));
    }

    // The balances after the commit: a student whose balance cannot be
    // recomputed keeps his payments; the failure goes to errorLog.
    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    ErrorLog log(m_database);
    log.setUserName(m_userName);
    for (qsizetype k = 0; k < students.size(); ++k) {
        const int student = students.at(k);
        try {
            engine.recompute(student);
        } catch (const std::exception &failure) {
            // A database error contributes its server text, and any other exception its what().
            const auto *databaseError = dynamic_cast<const DatabaseError *>(&failure);
            log.SaveErrorLog(QStringLiteral("Saldo studenta %1 po wprowadzeniu wyciągu: ").arg(student)
                                 + (databaseError ? databaseError->serverText() : QString::fromUtf8(failure.what())),
                             QStringLiteral("StatementPosting"));
            // This student's payments stay committed; only the balance is left as it was.
            result.balanceFailures.append(student);
        }
        if (progress)
            progress(int(records.size()) + int((k + 1) * records.size() / students.size()), steps);
    }
    // Ensures a final done == total call even when no student was recomputed, such as when all
    // records are parked and the loop never runs.
    if (progress)
        progress(steps, steps);
    return result;
}

void StatementPosting::fileAsOther(const QDate &statementDate, const StatementTransfer &transfer)
{
    // A single insert outside post's transaction, written at once; the third title is an empty
    // string.
    m_database.execute(QStringLiteral("insert into WyplatyZKonta (datawyciagu,kwota,tytul1,tytul2,tytul3,przypisane,ma) "
                                      "values (:d,:k,:t1,:t2,:t3,0,1)"),
                       {{QStringLiteral("d"), statementDate},
                        {QStringLiteral("k"), QVariant::fromValue(transfer.amount)},
                        {QStringLiteral("t1"), transfer.counterparty},
                        {QStringLiteral("t2"), transfer.title},
                        {QStringLiteral("t3"), QStringLiteral("")}});
}
