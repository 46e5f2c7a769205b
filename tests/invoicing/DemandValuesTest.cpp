/*
 * Checks DemandValues, which turns a DemandStudent and a date into placeholder/value pairs for
 * Word letter templates. Each test starts from the same sample student and gathers common() or
 * finalDemand() into a hash keyed by placeholder. It then compares single entries; the gender test
 * merges both lists first. The static helpers academicYear and address are also called directly.
 */
#include "invoicing/DemandValues.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// A later entry with the same placeholder replaces an earlier one, so the size checks count
// distinct placeholders.
QHash<QString, QString> asHash(const QList<WordTextReplacement::Value> &values)
{
    QHash<QString, QString> hash;
    for (const WordTextReplacement::Value &value : values)
        hash.insert(value.placeholder, value.value);
    return hash;
}

// Sample student with a female plec, a negative balance, no correspondence address and an October
// start date; the expectations in every test below depend on these values.
DemandStudent student()
{
    DemandStudent s;
    s.imie = QStringLiteral("Żaneta");
    s.nazwisko = QStringLiteral("Wiśniewska");
    s.plec = QStringLiteral("Kobieta");
    s.numerAlbumu = QStringLiteral("40123");
    s.konto = QStringLiteral("PL61 1090 1014 0000 0712 1981 2874");
    // With this negative balance, <<Saldo>> is expected without the sign and with a non-breaking
    // space as the thousands separator. <<SaldoSlownie>> spells it in words, with grosze written
    // over 100.
    s.saldo = -Money::fromCents(123450);
    s.adresZameldowania = QStringLiteral("ul. Długa 1");
    s.kodZameldowania = QStringLiteral("80-001");
    s.miastoZameldowania = QStringLiteral("Gdańsk");
    s.dataRozpoczecia = QDate(2023, 10, 1);
    s.numerUmowy = QStringLiteral("30002/2023/PO");
    s.dataUmowy = QDate(2023, 9, 4);
    s.tryb = QStringLiteral("Niestacjonarne");
    s.kierunek = QStringLiteral("Zarządzanie");
    s.poziom = QStringLiteral("Studia podyplomowe");
    s.allCost = QStringLiteral("12 000,00");
    return s;
}

TEST(DemandValuesTest, CommonValuesOfANegativeBalanceWithAndWithoutTheAnnotation)
{
    const DemandValues values(student(), QDate(2025, 3, 5));
    // common(true) is expected to give ten distinct placeholders, while common(false) leaves
    // <<Dopisek>> empty.
    const QHash<QString, QString> common = asHash(values.common(true));
    EXPECT_EQ(common.size(), 10);
    EXPECT_EQ(common[QStringLiteral("<<Dopisek>>")], QStringLiteral("związanej z rezygnacją z umowy usług edukacyjnych"));
    // The letter date is formatted as dd.MM.yyyy.
    EXPECT_EQ(common[QStringLiteral("<<Data>>")], QStringLiteral("05.03.2025"));
    EXPECT_EQ(common[QStringLiteral("<<ImieNazwisko>>")], QStringLiteral("Żaneta Wiśniewska"));
    EXPECT_EQ(common[QStringLiteral("<<NumerAlbumu>>")], QStringLiteral("40123"));
    EXPECT_EQ(common[QStringLiteral("<<nrKonta>>")], QStringLiteral("PL61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(common[QStringLiteral("<<Saldo>>")], QStringLiteral("1\u00A0234,50"));
    EXPECT_EQ(common[QStringLiteral("<<SaldoSlownie>>")],
              QStringLiteral("jeden tysiąc dwieście trzydzieści cztery złote 50/100"));
    // With no correspondence street, the registered address is used, joined as street, postcode
    // and city.
    EXPECT_EQ(common[QStringLiteral("<<Adres>>")], QStringLiteral("ul. Długa 1, 80-001 Gdańsk"));
    EXPECT_EQ(asHash(values.common(false))[QStringLiteral("<<Dopisek>>")], QString());
}

TEST(DemandValuesTest, FormsOfAddressByGender)
{
    struct Case
    {
        const char *plec;
        const char *mrs, *gender, *gender2, *variety, *variety2, *ending, *ending2;
    };
    // Each row lists the expected salutation, case forms and word endings. An empty plec must fall
    // back to the same forms as Mężczyzna.
    const Case cases[] = {
        {"Kobieta", "Szanowna Pani", "Panią", "Pani", "Pani", "Pani", "a", "a"},
        {"Mężczyzna", "Szanowny Panie", "Pana", "Pana", "Pan", "Panu", "", "y"},
        {"", "Szanowny Panie", "Pana", "Pana", "Pan", "Panu", "", "y"},
    };
    for (const Case &c : cases) {
        DemandStudent s = student();
        s.plec = QString::fromUtf8(c.plec);
        const DemandValues values(s, QDate(2025, 3, 5));
        QHash<QString, QString> all = asHash(values.common(true));
        // QHash::insert with a whole hash merges it in, and finalDemand entries override any
        // same-named common ones.
        all.insert(asHash(values.finalDemand()));
        EXPECT_EQ(all[QStringLiteral("<<MrsGender>>")], QString::fromUtf8(c.mrs)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<Gender>>")], QString::fromUtf8(c.gender)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<Gender2>>")], QString::fromUtf8(c.gender2)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<varietyGender>>")], QString::fromUtf8(c.variety)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<varietyGender2>>")], QString::fromUtf8(c.variety2)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<char>>")], QString::fromUtf8(c.ending)) << c.plec;
        EXPECT_EQ(all[QStringLiteral("<<char2>>")], QString::fromUtf8(c.ending2)) << c.plec;
    }
}

TEST(DemandValuesTest, FinalDemandValues)
{
    const QHash<QString, QString> values = asHash(DemandValues(student(), QDate(2025, 3, 5)).finalDemand());
    // finalDemand is expected to give twelve distinct placeholders.
    EXPECT_EQ(values.size(), 12);
    EXPECT_EQ(values[QStringLiteral("<<tryb>>")], QStringLiteral("Niestacjonarne"));
    // A start in October of year Y is expected to give Y\Y+1 with a single backslash, which is
    // escaped in the C++ literal.
    EXPECT_EQ(values[QStringLiteral("<<rokAkademicki>>")], QStringLiteral("2023\\2024"));
    EXPECT_EQ(values[QStringLiteral("<<kierunek>>")], QStringLiteral("Zarządzanie"));
    EXPECT_EQ(values[QStringLiteral("<<poziom>>")], QStringLiteral("Studia podyplomowe"));
    EXPECT_EQ(values[QStringLiteral("<<umowa>>")], QStringLiteral("30002/2023/PO"));
    EXPECT_EQ(values[QStringLiteral("<<dataUmowy>>")], QStringLiteral("04.09.2023"));
    EXPECT_EQ(values[QStringLiteral("<<allCost>>")], QStringLiteral("12 000,00"));
    // An invalid date gives an empty academic year.
    EXPECT_EQ(DemandValues::academicYear(QDate()), QString());
}

// The correspondence address is used only when its street is non-blank, so a street of spaces
// falls back to the registered one. An empty postcode is dropped together with its space, leaving
// the city right after the comma.
TEST(DemandValuesTest, AddressIsTheCorrespondenceOneWhenItsStreetIsFilled)
{
    DemandStudent s = student();
    s.adresKor = QStringLiteral("ul. Polna 3");
    s.kodKor = QStringLiteral("30-001");
    s.miastoKor = QStringLiteral("Kraków");
    EXPECT_EQ(DemandValues::address(s), QStringLiteral("ul. Polna 3, 30-001 Kraków"));
    s.adresKor = QStringLiteral("  ");
    EXPECT_EQ(DemandValues::address(s), QStringLiteral("ul. Długa 1, 80-001 Gdańsk"));
    s.kodZameldowania.clear();
    EXPECT_EQ(DemandValues::address(s), QStringLiteral("ul. Długa 1, Gdańsk"));
}

} // namespace
