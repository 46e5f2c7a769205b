/*
 * Turns a read student into the placeholder and value pairs of a payment demand's Word template:
 * one list that every demand carries and one that the final demand adds. Every gendered form comes
 * from form(), so a single test of Plec decides all of them. Dates, the address and the amount are
 * formatted here from the stored student and the date given at construction.
 */
#include "invoicing/DemandValues.h"

#include "invoicing/AmountInWords.h"

namespace {

QString dayText(const QDate &date)
{
    // An invalid date, such as a missing contract date, gives an empty string, so its placeholder
    // becomes blank.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString joined(const QStringList &parts, const QString &separator)
{
    // Blank parts are dropped and the rest trimmed, so no separator is left dangling: {"", "30-001
    // Kraków"} joined by ", " gives "30-001 Kraków", and all blanks give "".
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            filled.append(part.trimmed());
    }
    return filled.join(separator);
}

} // namespace

DemandValues::DemandValues(DemandStudent student, const QDate &today)
    : m_student(std::move(student))
    , m_today(today)
{
}

bool DemandValues::woman() const
{
    // " Kobieta " and "KOBIETA" both match after trimming and the case-insensitive compare.
    return m_student.plec.trimmed().compare(QStringLiteral("Kobieta"), Qt::CaseInsensitive) == 0;
}

QString DemandValues::form(const QString &women, const QString &men) const
{
    return woman() ? women : men;
}

Money DemandValues::demanded() const
{
    // A balance of -150.00 and one of 150.00 both demand 150.00; the same value feeds both the
    // figure and the words.
    return m_student.saldo.isNegative() ? -m_student.saldo : m_student.saldo;
}

QString DemandValues::address(const DemandStudent &student)
{
    // Only the correspondence street decides; its code and city are taken with it even when they
    // are empty.
    const bool correspondence = !student.adresKor.trimmed().isEmpty();
    const QString &street = correspondence ? student.adresKor : student.adresZameldowania;
    const QString &code = correspondence ? student.kodKor : student.kodZameldowania;
    const QString &city = correspondence ? student.miastoKor : student.miastoZameldowania;
    return joined({street, joined({code, city}, QStringLiteral(" "))}, QStringLiteral(", "));
}

QString DemandValues::academicYear(const QDate &start)
{
    if (!start.isValid())
        return {};
    // The doubled backslash in the literal is one backslash in the text: a start on 2023-10-01
    // gives "2023\2024".
    return QStringLiteral("%1\\%2").arg(start.year()).arg(start.year() + 1);
}

QList<WordTextReplacement::Value> DemandValues::common(bool annotation) const
{
    const DemandStudent &s = m_student;
    return {
        {QStringLiteral("<<Dopisek>>"),
         annotation ? QStringLiteral("związanej z rezygnacją z umowy usług edukacyjnych") : QString()},
        {QStringLiteral("<<Data>>"), dayText(m_today)},
        {QStringLiteral("<<MrsGender>>"), form(QStringLiteral("Szanowna Pani"), QStringLiteral("Szanowny Panie"))},
        {QStringLiteral("<<Gender>>"), form(QStringLiteral("Panią"), QStringLiteral("Pana"))},
        {QStringLiteral("<<ImieNazwisko>>"), s.imie + QLatin1Char(' ') + s.nazwisko},
        {QStringLiteral("<<NumerAlbumu>>"), s.numerAlbumu},
        {QStringLiteral("<<nrKonta>>"), s.konto},
        {QStringLiteral("<<Saldo>>"), demanded().toPolishString()},
        {QStringLiteral("<<SaldoSlownie>>"), liczbanaslownie(QString(), demanded())},
        {QStringLiteral("<<Adres>>"), address(s)},
    };
}

QList<WordTextReplacement::Value> DemandValues::finalDemand() const
{
    const DemandStudent &s = m_student;
    return {
        {QStringLiteral("<<tryb>>"), s.tryb},
        {QStringLiteral("<<rokAkademicki>>"), academicYear(s.dataRozpoczecia)},
        {QStringLiteral("<<kierunek>>"), s.kierunek},
        {QStringLiteral("<<char>>"), form(QStringLiteral("a"), QString())},
        {QStringLiteral("<<char2>>"), form(QStringLiteral("a"), QStringLiteral("y"))},
        {QStringLiteral("<<varietyGender>>"), form(QStringLiteral("Pani"), QStringLiteral("Pan"))},
        {QStringLiteral("<<varietyGender2>>"), form(QStringLiteral("Pani"), QStringLiteral("Panu"))},
        {QStringLiteral("<<Gender2>>"), form(QStringLiteral("Pani"), QStringLiteral("Pana"))},
        {QStringLiteral("<<poziom>>"), s.poziom},
        {QStringLiteral("<<umowa>>"), s.numerUmowy},
        {QStringLiteral("<<dataUmowy>>"), dayText(s.dataUmowy)},
        {QStringLiteral("<<allCost>>"), s.allCost},
    };
}
