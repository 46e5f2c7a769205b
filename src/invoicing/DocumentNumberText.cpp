/*
 * Builds the printed numbers and titles of a student's document from its kind, sequence number,
 * album number and two dates. datingYear() picks the document date for corrections and the payment
 * date for the other kinds. That year ends the number and, compared with lastYearOfBills, chooses
 * between invoice and bill wording. The other texts append to number(), except the credit note
 * caption, which builds its own number.
 */
#include "invoicing/DocumentNumberText.h"

namespace {

// Documents of later years are VAT invoices, the earlier ones bills.
constexpr int lastYearOfBills = 2013;

} // namespace

DocumentNumberText::DocumentNumberText(DocumentKind kind, int number, const QString &album, const QDate &paymentDate,
                                       const QDate &documentDate)
    : m_kind(kind)
    , m_number(number)
    , m_album(album)
    , m_paymentDate(paymentDate)
    , m_documentDate(documentDate)
{
}

QString DocumentNumberText::albumPart(const QString &album)
{
    // Album "1234" gives "1234/P".
    return album + QStringLiteral("/P");
}

QString DocumentNumberText::numbered(const QString &infix, int year) const
{
    // Number 5, infix "/", album "1234" and year 2025 give "5/1234/P/2025"; infix "N/" gives
    // "5N/1234/P/2025", because the infix follows the number directly.
    return QString::number(m_number) + infix + albumPart(m_album) + u'/' + QString::number(year);
}

int DocumentNumberText::datingYear() const
{
    // A correction dated January 2025 for a 2024 payment is numbered in 2025.
    return DocumentKinds::isCorrection(m_kind) ? m_documentDate.year() : m_paymentDate.year();
}

QString DocumentNumberText::number() const
{
    switch (m_kind) {
    case DocumentKind::Invoice:
        return numbered(QStringLiteral("/"), datingYear());
    case DocumentKind::Note:
        return numbered(QStringLiteral("N/"), datingYear());
    case DocumentKind::Credit:
        return numbered(QStringLiteral("U/"), datingYear());
    case DocumentKind::Correction:
        return numbered(QStringLiteral("/K/"), datingYear());
    case DocumentKind::NoteCorrection:
        return numbered(QStringLiteral("/NK/"), datingYear());
    }
    // Reached only with a value outside the enumerators, giving an empty number.
    return {};
}

QString DocumentNumberText::caption() const
{
    // A dating year of 2013 gives the bill wording, and 2014 gives the invoice wording.
    const bool vat = datingYear() > lastYearOfBills;
    switch (m_kind) {
    case DocumentKind::Invoice:
        // The invoice caption carries no number; printedTitle() appends it.
        return vat ? QStringLiteral("Faktura numer: ") : QStringLiteral("Rachunek numer: ");
    case DocumentKind::Note:
        return QStringLiteral("NOTA ODSETKOWA");
    case DocumentKind::Credit:
        // Unlike number(), the credit caption uses the "/U/" infix and the year of the document
        // date: number 5 of a document dated in 2024 reads "NOTA UZNANIOWA 5/U/1234/P/2024".
        return QStringLiteral("NOTA UZNANIOWA ") + numbered(QStringLiteral("/U/"), m_documentDate.year());
    case DocumentKind::Correction:
        return (vat ? QStringLiteral("Faktura korygująca numer ") : QStringLiteral("Rachunek korygujący numer "))
               + number();
    case DocumentKind::NoteCorrection:
        return QStringLiteral("Nota-korekta numer ") + number();
    }
    return {};
}

QString DocumentNumberText::printedTitle() const
{
    const bool vat = datingYear() > lastYearOfBills;
    switch (m_kind) {
    case DocumentKind::Invoice:
        return caption() + number();
    case DocumentKind::Note:
        return QStringLiteral("Nota odsetkowa numer: ") + number();
    case DocumentKind::Credit:
        return QStringLiteral("Nota uznaniowa numer: ") + number();
    case DocumentKind::Correction:
        return (vat ? QStringLiteral("Faktura korygująca numer: ") : QStringLiteral("Rachunek korygujący numer: "))
               + number();
    case DocumentKind::NoteCorrection:
        return QStringLiteral("Nota korygująca numer: ") + number();
    }
    return {};
}

QString DocumentNumberText::duplicateTitle() const
{
    const bool vat = datingYear() > lastYearOfBills;
    switch (m_kind) {
    case DocumentKind::Invoice:
        return (vat ? QStringLiteral("Duplikat faktury numer: ") : QStringLiteral("Duplikat rachunku numer: "))
               + number();
    case DocumentKind::Note:
        return QStringLiteral("Duplikat noty odsetkowej numer: ") + number();
    case DocumentKind::Credit:
        return QStringLiteral("Duplikat noty uznaniowej numer: ") + number();
    case DocumentKind::Correction:
    case DocumentKind::NoteCorrection:
        // Corrections reuse the printed title, e.g. "Duplikat: Faktura korygująca numer:
        // 5/K/1234/P/2025".
        return QStringLiteral("Duplikat: ") + printedTitle();
    }
    return {};
}

QString DocumentNumberText::englishTitle() const
{
    switch (m_kind) {
    case DocumentKind::Invoice:
        // Only the invoice and correction kinds change their wording by year; each note kind
        // always has one English name.
        return datingYear() > lastYearOfBills ? QStringLiteral("Invoice") : QStringLiteral("Bill");
    case DocumentKind::Note:
        return QStringLiteral("Interest note");
    case DocumentKind::Credit:
        return QStringLiteral("Credit note");
    case DocumentKind::Correction:
        return datingYear() > lastYearOfBills ? QStringLiteral("Corrective invoice") : QStringLiteral("Corrective bill");
    case DocumentKind::NoteCorrection:
        return QStringLiteral("Corrective note");
    }
    return {};
}

QString DocumentNumberText::correctedDocumentPrefix() const
{
    switch (m_kind) {
    case DocumentKind::Invoice:
        return datingYear() > lastYearOfBills ? QStringLiteral("do faktury numer ") : QStringLiteral("do rachunku numer ");
    case DocumentKind::Note:
        return QStringLiteral("do noty numer ");
    case DocumentKind::Credit:
        return QStringLiteral("do noty uznaniowej numer ");
    case DocumentKind::Correction:
    // Correction kinds get an empty prefix.
    case DocumentKind::NoteCorrection:
        break;
    }
    return {};
}
