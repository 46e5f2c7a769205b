/*
 * Builds a bank statement CSV from a demo database. unpaidCharges loads the open charges due
 * within 31 days after the booking day, and generate turns random picks from them, plus payments
 * from unknown payers, into quoted CSV lines. Each pick names its student in one of four
 * counterparty and title forms. Random outgoing lines are mixed in, and a closing line sums only
 * the incoming amounts.
 */
#include "StatementFileGenerator.h"

#include "DemoNames.h"
#include "DemoRandom.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

struct Debt
{
    QString firstName;
    QString surname;
    QString album;
    int keyDigit = 0;
    Money amount;
    QString title;
};

// Wraps the text in quotes and doubles any quote inside, so commas stay within one field: a"b
// becomes "a""b".
QString csvField(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Keeps two leading digits, then adds groups of four separated by spaces; the last group is
// shorter when the rest of the length is not a multiple of four.
QString grouped(const QString &digits)
{
    QString text = digits.left(2);
    for (qsizetype at = 2; at < digits.size(); at += 4)
        text += QLatin1Char(' ') + digits.mid(at, 4);
    return text;
}

// An institution's virtual account for a student: the bank's sort code and
// range, then the key digit and the album number in the last eight digits.
QString virtualAccount(const Debt &debt)
{
    // Key digit 3 and album 12345 give the tail 30012345. Longer albums keep only their last seven
    // characters. Padding the tail to 12 makes 26 digits in all, which print as 2 digits and then
    // six groups of four.
    const QString tail = QString::number(debt.keyDigit) + debt.album.rightJustified(7, QLatin1Char('0')).right(7);
    return grouped(QStringLiteral("27") + QStringLiteral("10201026") + QStringLiteral("0000") + tail.rightJustified(12, QLatin1Char('0')));
}

QString payerAccount(DemoRandom &random)
{
    QString digits;
    for (int i = 0; i < 26; ++i)
        digits += QChar(QLatin1Char('0' + random.between(0, 9)));
    return digits;
}

// Picks rows where o.Zaplacone is null or 0, the due date is no later than bookedOn plus 31 days,
// the student's status is 0 and o.ZaCo does not start with '*'. Rows are ordered by due date, then
// by charge id.
QList<Debt> unpaidCharges(Database &database, QDate bookedOn)
{
    QList<Debt> debts;
    SqlQuery query = database.prepare(QStringLiteral(
        "select s.Imie, s.Nazwisko, s.NumerAlbumu, isnull(s.kadd, 0), o.Kwota, o.ZaCo "
        "from obciazenia o inner join studenci s on s.ID = o.IDStudenta "
        "where isnull(o.Zaplacone, 0) = 0 and o.DataWymagalnosci <= :dzien and s.status = 0 "
        "and o.ZaCo not like '*%' order by o.DataWymagalnosci, o.IDObciazenia"));
    query.bind("dzien", bookedOn.addDays(31)).execute();
    while (query.next())
        debts << Debt{query.text(0), query.text(1), query.text(2), query.toInt(3), query.money(4), query.text(5)};
    return debts;
}

} // namespace

QString StatementFileGenerator::generate(Database &database) const
{
    DemoRandom random(m_options.seed);
    const QList<Debt> debts = unpaidCharges(database, m_options.bookedOn);
    const QString day = m_options.bookedOn.toString(QStringLiteral("yyyy-MM-dd"));

    QStringList lines;
    lines << QStringLiteral("Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta");
    Money total;
    for (int i = 0; i < m_options.transfers; ++i) {
        QString counterparty;
        QString title;
        Money amount;
        // This branch is taken for every transfer when no charges are open. In that case
        // short-circuiting skips percent(7), so the draws that follow differ from the case where
        // charges exist.
        if (debts.isEmpty() || random.percent(7)) {
            const DemoPerson stranger = DemoNames::person(random);
            const DemoAddress address = DemoNames::address(random);
            counterparty = QStringLiteral("%1 %2 %3, %4, %5 %6")
                               .arg(payerAccount(random), stranger.firstName.toUpper(), stranger.surname.toUpper(),
                                    address.street, address.postalCode, address.town);
            title = QStringLiteral("Wpłata");
            amount = Money::fromWhole(random.between(1, 40) * 50);
        } else {
            const Debt &debt = debts.at(random.between(0, int(debts.size()) - 1));
            // When percent(5) holds, the transfer is a partial payment: a 480.00 charge with a
            // draw of 45 gives 216.00.
            amount = random.percent(5) ? debt.amount.multipliedByRatio(random.between(30, 90), 100).roundedToCents()
                                       : debt.amount;
            title = debt.title;
            const QString name = debt.firstName.toUpper() + QLatin1Char(' ') + debt.surname.toUpper();
            // Forms 0 and 1 keep the charge title and differ only in their prefix. Forms 2 and 3
            // are paid from a random account and put the album number into the title.
            switch (random.weighted({40, 25, 20, 15})) {
            case 0:
                counterparty = QStringLiteral("Rachunek wirtualny: %1 %2").arg(virtualAccount(debt), name);
                break;
            case 1:
                counterparty = QStringLiteral("Na rachunek wirtualny: %1 %2").arg(virtualAccount(debt), name);
                break;
            case 2:
                counterparty = QStringLiteral("%1 %2").arg(payerAccount(random), name);
                title = QStringLiteral("ID=S%1 %2").arg(debt.album, debt.title);
                break;
            default:
                counterparty = QStringLiteral("%1 %2").arg(payerAccount(random), name);
                title = QStringLiteral("%1 nr albumu %2").arg(debt.title, debt.album);
                break;
            }
        }
        // Only incoming amounts are added, so the outgoing lines below are left out of the closing
        // sum.
        total += amount;
        const QString description = QStringLiteral("Przelew przychodzący|%1|%2").arg(counterparty, title);
        lines << QStringLiteral("%1,%1,%2,%3,%4,PLN")
                     .arg(day, csvField(description), csvField(QStringLiteral("Przelew na rachunek")),
                          amount.toPlainString(2));
        // An occasional outgoing line of 100 to 3000 whole units, written with a leading minus.
        if (random.percent(3)) {
            lines << QStringLiteral("%1,%1,%2,%3,-%4,PLN")
                         .arg(day, csvField(QStringLiteral("Przelew wychodzący|Dostawca mediów|Opłata za energię")),
                              csvField(QStringLiteral("Przelew z rachunku")),
                              Money::fromWhole(random.between(100, 3000)).toPlainString(2));
        }
    }
    lines << QStringLiteral("Suma wpływów,,,,%1,PLN").arg(total.toPlainString(2));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
