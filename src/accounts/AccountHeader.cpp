/*
 * Turns a student's row, read column by column through a callback, into the texts and flags that
 * the account page's header shows. Each static helper formats one value, and of() calls them in
 * turn, so any helper can also be used alone. Nothing is kept between calls.
 */
#include "accounts/AccountHeader.h"

#include "core/PolishDates.h"
#include "core/SqlValue.h"

#include <QDateTime>

namespace {

// Dates before this moment are left out of the header. The test compares date and time, so 1
// January 2000 at 01:01:00 is still hidden.
const QDateTime earliestShownDate(QDate(2000, 1, 1), QTime(1, 1, 1));

} // namespace

QString AccountHeader::fullName(const QString &imie, const QString &drugieImie, const QString &nazwisko)
{
    // The blank after the first name is added even when a later part is empty, so a missing
    // surname leaves a trailing blank. Leading and trailing blanks are never trimmed.
    QString name = imie + u' ';
    if (!drugieImie.isEmpty())
        name += drugieImie + u' ';
    name += nazwisko;
    // The replace is repeated because one pass turns three blanks into two. For example, "Anna
    // Nowak" becomes "Anna  Nowak" and then "Anna Nowak".
    while (name.contains(QStringLiteral("  ")))
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    return name;
}

QString AccountHeader::headerDate(const QVariant &value)
{
    const QDateTime moment = SqlValue::toDateTime(value);
    // An invalid moment and a date before the cutoff both give an empty text.
    if (!moment.isValid() || moment < earliestShownDate)
        return {};
    return PolishDates::dateInWords(moment.date());
}

QString AccountHeader::invoiceButtonText(bool chceFakture)
{
    return chceFakture ? QStringLiteral("WYSŁAĆ fakturę") : QStringLiteral("NIE wysyłać faktury");
}

QString AccountHeader::autoInvoiceText(bool studentNeedInv)
{
    return studentNeedInv ? QStringLiteral("Automatycznie wysyłaj faktury")
                          : QStringLiteral("Nie wysyłaj automatycznie faktur");
}

QString AccountHeader::interestKindText(const QVariant &jakieOdsetki)
{
    // A NULL or non-numeric value converts to 0 and so reads as contractual interest. Values other
    // than 0 and 1 show nothing.
    switch (jakieOdsetki.toInt()) {
    case 0:
        return QStringLiteral("Odsetki umowne (karne)");
    case 1:
        return QStringLiteral("Odsetki ustawowe");
    default:
        return {};
    }
}

QString AccountHeader::accountNumber(const QString &number)
{
    // Only a number made of blanks counts as no number. A real number with surrounding blanks is
    // returned untrimmed.
    return number.trimmed().isEmpty() ? QStringLiteral("<Brak>") : number;
}

AccountHeader AccountHeader::of(const Column &value, const CatalogueNames &names)
{
    // Column names are converted from Latin-1, so they must stay plain ASCII.
    const auto text = [&value](const char *column) { return value(QString::fromLatin1(column)).toString(); };
    const auto flag = [&value](const char *column) { return SqlValue::toBool(value(QString::fromLatin1(column))); };

    AccountHeader header;
    header.name = fullName(text("imie"), text("drugieimie"), text("nazwisko"));
    header.email = text("e-mail");
    header.catalogue = names;
    header.specjalnoscHint = text("specjalnosc2");
    header.numerAlbumu = text("NumerAlbumu");
    header.numerUmowy = text("Numerumowy");
    header.dataE = headerDate(value(QStringLiteral("DataE")));
    header.dataUmowy = headerDate(value(QStringLiteral("dataumowy")));
    const QString kodprom = text("kodprom");
    header.promotionCode = kodprom.isEmpty() ? QString() : QStringLiteral("Kod promocyjny: ") + kodprom;
    // The notice shows while premium changes are set but not yet accepted.
    header.premiumNoticeVisible = flag("premiumset") && !flag("premiumakcept");
    header.kontoWplaty = accountNumber(text("konto"));
    header.kontoWyplaty = accountNumber(text("Kontobankowe"));
    // The status text needs both the flag and a date. inFinancialArchive below reads zaleglosci
    // alone, so a flag without a date marks the archive while the plain status is shown.
    header.status = AccountStatusText::of(value(QStringLiteral("status")), value(QStringLiteral("zaleglosci")),
                                          value(QStringLiteral("DoKiedyZaleglosci")));
    header.interestKind = interestKindText(value(QStringLiteral("jakieodsetki")));
    // The button's boldness and its text come from the same flag, so they always agree.
    header.invoiceButtonBold = flag("ChceFakture");
    header.invoiceButton = invoiceButtonText(header.invoiceButtonBold);
    header.autoInvoiceLink = autoInvoiceText(flag("StudentNeedInv"));
    header.settled = flag("rozliczone");
    header.inFinancialArchive = flag("zaleglosci");
    header.rodzajKonta = value(QStringLiteral("rodzajKonta")).toInt();
    header.rodzajPlatnosci = value(QStringLiteral("RodzajPlatnosci")).toInt();

    const QString semestr = text("semestr").trimmed();
    // The grade panel shows only for status 0, and a NULL status converts to 0 and shows it too.
    header.gradePanelVisible = value(QStringLiteral("status")).toInt() == 0;
    header.consent = flag("consent") ? QStringLiteral("Tak") : QStringLiteral("Nie");
    // The average of the previous semester comes with the grade averages; until then "-".
    header.averageGrade = QStringLiteral("-");
    // The previous semester's average is offered for any semester other than the first, "I". It is
    // not offered when the semester is blank.
    header.averageCommandAvailable = !semestr.isEmpty() && semestr != QStringLiteral("I");
    header.additionalServices = flag("isDodatkoweUwagi");
    const QString person = text("ktoDodatkoweUwagi");
    // A missing person shows as "-", the same sign the average shows before it is known.
    header.additionalServicesPerson = person.isEmpty() ? QStringLiteral("-") : person;
    return header;
}
