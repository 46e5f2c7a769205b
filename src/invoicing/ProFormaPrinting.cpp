/*
 * Turns a stored pro-forma into an InvoicePrintout and lays it out with the shared invoice parts.
 * read fills the header from one `FakturaPro` row and the lines from `FakturaProPoz`, totalling
 * the lines itself. prepare calls read and then layout, and turns a missing row into a
 * ReportError.
 */
#include "invoicing/ProFormaPrinting.h"

#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/PolishDates.h"
#include "core/SqlQuery.h"
#include "invoicing/AmountInWords.h"
#include "invoicing/InvoiceLayoutParts.h"
#include "reports/ReportError.h"

namespace {

QString longDate(const QDate &date)
{
    return PolishDates::dateInWords(date) + QStringLiteral(" r.");
}

// The currencies the amount is written out in words for, and the currency
// word of the Polish words: none for the złoty, else its code.
bool hasWords(int lcid)
{
    return lcid == 1029 || lcid == 1031 || lcid == 1033 || lcid == 1045;
}

QString currencyWord(int lcid)
{
    // Returns the ISO code of the LCID's locale. The złoty yields an empty word, and every other
    // currency yields its code.
    const QString code = LocaleFromLCID(lcid).currencySymbol(QLocale::CurrencyIsoCode);
    return code == QLatin1String("PLN") ? QString() : code;
}

// A party block: the caption over the name, street, postal code with city
// and the tax number (an empty line without one).
InvoicePrintout::Party party(const QString &role, const QString &name, const QString &address,
                             const QString &postalCode, const QString &city, const QString &nip)
{
    // The postal code and city share one line, joined by a space, so when both are empty that line
    // holds a single space.
    return {InvoiceLayoutParts::partyCaption(role.trimmed()),
            {name.trimmed(), address.trimmed(), postalCode.trimmed() + u' ' + city.trimmed(),
             nip.trimmed().isEmpty() ? QString() : QStringLiteral("NIP: ") + nip.trimmed()}};
}

} // namespace

ProFormaPrinting::ProFormaPrinting(Database &database, SellerSettings seller, QString userName)
    : m_database(database)
    , m_seller(std::move(seller))
    , m_userName(std::move(userName))
{
}

std::optional<InvoicePrintout> ProFormaPrinting::read(int id)
{
    // The term is written before the select, so the printed term and due date match what the row
    // now holds. A row that already has a term is left untouched.
    m_database.execute(QStringLiteral("update FakturaPro set Termin=7 where idfp= :id and Termin is null"),
                       {{QStringLiteral("id"), id}});
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select numerFull, Data, Termin, Sposob, lcid, rachunek, tytul1, Nazwa, Adres, Kod, Miasto, NIP, "
        "tytul2, oNazwa, oAdres, oKod, oMiasto, oNIP from FakturaPro where idfp= :id"));
    query.bind(QStringLiteral("id"), id).execute();
    if (!query.next())
        return std::nullopt;
    InvoicePrintout printout;
    printout.seller = m_seller;
    const QDate issued = query.date(1);
    const int term = query.toInt(2);
    printout.title = QStringLiteral("Faktura proforma numer: ") + query.text(0).trimmed();
    printout.englishTitle = QStringLiteral("Pro-forma invoice");
    printout.placeAndDate = m_seller.placeOfIssue + QStringLiteral(", ") + longDate(issued);
    printout.deliveryDate = longDate(issued);
    // For example, with method "Przelew", term 7, and issue day D, this prints "Przelew - 7 dni ("
    // followed by day D+7 in words and ")".
    printout.paymentMethod = query.text(3).trimmed() + QStringLiteral(" - ") + QString::number(term)
                             + QStringLiteral(" dni (") + longDate(issued.addDays(term)) + u')';
    // A NULL or non-positive `lcid` falls back to defaultCurrencyLcid.
    printout.lcid = query.isNull(4) || query.toInt(4) <= 0 ? defaultCurrencyLcid : query.toInt(4);
    printout.accountLine = query.text(5).trimmed();
    printout.parties.append(
        party(query.text(6), query.text(7), query.text(8), query.text(9), query.text(10), query.text(11)));
    // The second party is printed only when `oNazwa` (column 13) is non-empty after trimming.
    if (!query.text(13).trimmed().isEmpty())
        printout.parties.append(
            party(query.text(12), query.text(13), query.text(14), query.text(15), query.text(16), query.text(17)));
    query.finish();

    // The lines come out in `idfpoz` order, and layout numbers them in that order.
    SqlQuery lines = m_database.prepare(
        QStringLiteral("select opis, ilosc, kwota, wartosc from FakturaProPoz where idfp= :id order by idfpoz"));
    lines.bind(QStringLiteral("id"), id).execute();
    while (lines.next()) {
        InvoicePrintout::Line line;
        line.description = lines.text(0);
        line.quantity = lines.toInt(1);
        line.unitAmount = lines.money(2);
        line.amount = lines.money(3);
        printout.lines.append(line);
        // The total is the sum of the lines read here, not the stored `Wartosc` column.
        printout.total += line.amount;
    }

    printout.amountCaption = QStringLiteral("Do zapłaty:");
    // Only the four listed LCIDs get the amount in words. For any other LCID, both word lines stay
    // empty.
    if (hasWords(printout.lcid)) {
        printout.words = liczbanaslownie(currencyWord(printout.lcid), printout.total);
        printout.englishWords = AmountInWordsEN(QString(), printout.total);
    }
    printout.showBank = printout.lcid == 1033;
    // Nothing is paid on a pro-forma, so the first half is always a zero amount. For example, a
    // złoty total of 1 500,00 prints the zero amount, a slash, and 1 500,00, both formatted for
    // that LCID.
    printout.paidLeft =
        CurrFormatFromLCID(printout.lcid, Money()) + u'/' + CurrFormatFromLCID(printout.lcid, printout.total);
    printout.issuer = m_seller.signatureOf(m_userName);
    return printout;
}

ProFormaPrinting::Prepared ProFormaPrinting::prepare(int id)
{
    std::optional<InvoicePrintout> printout = read(id);
    if (!printout)
        throw ReportError(QStringLiteral("Nie ma faktury pro-forma o identyfikatorze %1.").arg(id));
    ReportLayout laidOut = layout(*printout);
    return {std::move(*printout), std::move(laidOut)};
}

ReportLayout ProFormaPrinting::layout(const InvoicePrintout &printout)
{
    using namespace InvoiceLayoutParts;
    ReportTable lines;
    lines.columns = lineColumns();
    // Lines are numbered from 1 in the order of printout.lines.
    int number = 0;
    for (const InvoicePrintout::Line &line : printout.lines)
        lines.rows.append({lineCells(QString::number(++number), line.description, line.quantity, line.unitAmount,
                                     line.amount, printout.lcid)});
    return document(printout, lines);
}
