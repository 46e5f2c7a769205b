/*
 * Tests promotion codes: how a typed code is normalised, the line that describes a numbered range,
 * and adding, changing, removing and copying codes. Copying gives the new code a copy of every
 * scheme row of the old code. A code that normalises to nothing is refused with PromotionCodeError
 * before anything is written. A copy that fails part way must leave neither the new code nor any
 * of its rows, which a trigger provokes.
 */
#include "ChargingFixture.h"

#include "charging/PromotionCodes.h"
#include "core/DatabaseError.h"
#include "core/Money.h"
#include "core/SqlQuery.h"

namespace {

class PromotionCodesTest : public ChargingFixture
{
protected:
    PromotionCodesTest()
        : codes(*db)
    {
    }

    // Adds a scheme row under a code with fixed values and an invoice title derived from the
    // title, so a copy can be compared column by column.
    void addSchemeRow(const QString &kod, const QString &tytul, int rodzaj)
    {
        insert(QStringLiteral("raty"), {{QStringLiteral("idspecjalnosci"), 0},
                                        {QStringLiteral("czesne"), QVariant::fromValue(Money::fromCents(123456))},
                                        {QStringLiteral("data"), QDate(2025, 10, 31)},
                                        {QStringLiteral("tytul"), tytul},
                                        {QStringLiteral("lcid"), 1045},
                                        {QStringLiteral("rodzaj"), rodzaj},
                                        {QStringLiteral("NazwaSpec"), QStringLiteral("Rachunkowość")},
                                        {QStringLiteral("NazwaKier"), QStringLiteral("Finanse")},
                                        {QStringLiteral("NazwaTryb"), QStringLiteral("Niestacjonarne")},
                                        {QStringLiteral("TytulFaktury"), tytul + QStringLiteral(" (faktura)")},
                                        {QStringLiteral("kod"), kod}});
    }

    // Every column but the identity, one line per row, in the order of the identities.
    QStringList schemeRows(const QString &kod)
    {
        SqlQuery query = db->prepare(QStringLiteral(
            "select idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, NazwaTryb, "
            "TytulFaktury from raty where kod = :k order by idraty"));
        query.bind(QStringLiteral("k"), kod).execute();
        QStringList rows;
        while (query.next()) {
            rows.append(QStringList{query.text(0), query.money(1).toPlainString(4), query.date(2).toString(Qt::ISODate),
                                    query.text(3), query.text(4), query.text(5), query.text(6), query.text(7),
                                    query.text(8), query.text(9)}
                            .join(u'|'));
        }
        return rows;
    }

    PromotionCodes codes;
};

TEST_F(PromotionCodesTest, NormalisesTypedCodes)
{
    // Normalising uppercases with the given locale, so "ś" becomes "Ś". It drops control
    // characters and characters such as '.', '!', '%', '(' and '@', keeps '-', '_', ')' and '/',
    // and trims the ends. "% promo" therefore loses the '%' and then its leading blank, while
    // "wiosna 2026" keeps its inner blank. A code made only of blanks and punctuation normalises
    // to an empty string.
    const struct
    {
        const char *typed;
        const char *stored;
    } cases[] = {
        {" ab.c! ", "ABC"},
        {"\t\r\nkod2025\x01", "KOD2025"},
        {"%^.,!#$&*(<>@x@y", "XY"},
        {"% promo", "PROMO"},
        {"a-b_c)d/e", "A-B_C)D/E"},
        {"maturzyści2025", "MATURZYŚCI2025"},
        {"wiosna 2026", "WIOSNA 2026"},
        {" .,! ", ""},
    };
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (const auto &c : cases)
        EXPECT_EQ(PromotionCodes::normalised(QString::fromUtf8(c.typed), polish), QString::fromUtf8(c.stored))
            << c.typed;
}

TEST_F(PromotionCodesTest, RangeLineWritesNumbersWithAtLeastFourDigits)
{
    // Numbers are zero-padded to four digits; longer numbers such as 12345 are written in full.
    const struct
    {
        const char *kod;
        int nod;
        int ndo;
        const char *line;
    } cases[] = {
        {"KOD", 1, 250, "Numer od KOD0001 do KOD0250"},
        {"ABC", 0, 0, "Numer od ABC0000 do ABC0000"},
        {"ABC", 999, 12345, "Numer od ABC0999 do ABC12345"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PromotionCodes::rangeLine(QString::fromUtf8(c.kod), c.nod, c.ndo), QString::fromUtf8(c.line)) << c.line;
}

TEST_F(PromotionCodesTest, AddsActiveUnnumberedCodesAndChangesThem)
{
    // The stored code is the normalised "ABC".
    const int first = codes.add(QStringLiteral(" ab.c! "));
    const int second = codes.add(QStringLiteral("zima"));
    codes.setActive(first, false);
    codes.setNumbered(first, true);
    codes.setRange(first, 1, 250);
    // Each change normalises the new text again and makes the code active, even after
    // setActive(false).
    codes.change(second, QStringLiteral("lato!"));
    codes.setActive(second, false);
    codes.change(second, QStringLiteral("lato 2026"));

    const QList<PromotionCodes::Row> rows = codes.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].idk, first);
    EXPECT_EQ(rows[0].kod, QStringLiteral("ABC"));
    EXPECT_FALSE(rows[0].active);
    EXPECT_TRUE(rows[0].numerowany);
    EXPECT_EQ(rows[0].nod, 1);
    EXPECT_EQ(rows[0].ndo, 250);
    EXPECT_EQ(rows[1].kod, QStringLiteral("LATO 2026"));
    EXPECT_TRUE(rows[1].active) << "a changed code is active again";
    // A new code starts unnumbered with the range 0 to 0, and changing its text leaves those as
    // they were.
    EXPECT_FALSE(rows[1].numerowany);
    EXPECT_EQ(rows[1].nod, 0);
    EXPECT_EQ(rows[1].ndo, 0);

    codes.remove(first);
    ASSERT_EQ(codes.rows().size(), 1);
    EXPECT_EQ(codes.rows().value(0).idk, second);
}

TEST_F(PromotionCodesTest, RefusesACodeThatNormalisesToNothing)
{
    const int idk = codes.add(QStringLiteral("ABC"));
    // A scheme row under "ABC" gives copy something to copy, so a refused copy would show up as
    // rows with an empty code.
    addSchemeRow(QStringLiteral("ABC"), QStringLiteral("Rata 1"), 0);
    const QString empty = QStringLiteral(" .,!@ ");

    EXPECT_THROW(codes.add(empty), PromotionCodeError);
    EXPECT_THROW(codes.change(idk, empty), PromotionCodeError);
    EXPECT_THROW(codes.copy(QStringLiteral("ABC"), empty), PromotionCodeError);
    try {
        codes.add(empty);
    } catch (const PromotionCodeError &error) {
        // The error's message is checked as well as its type.
        EXPECT_TRUE(error.text().contains(QStringLiteral("pusty"))) << error.text().toStdString();
    }

    ASSERT_EQ(codes.rows().size(), 1);
    EXPECT_EQ(codes.rows().value(0).kod, QStringLiteral("ABC"));
    EXPECT_TRUE(schemeRows(QString()).isEmpty());
}

TEST_F(PromotionCodesTest, CopyGivesTheNewCodeEveryRowOfTheCurrentOne)
{
    codes.add(QStringLiteral("ABC"));
    // Two rows under ABC with different rodzaj, plus a row with no code and one with another code,
    // which copy must ignore.
    addSchemeRow(QStringLiteral("ABC"), QStringLiteral("Rata 1"), 0);
    addSchemeRow(QString(), QStringLiteral("Bez promocji"), 0);
    addSchemeRow(QStringLiteral("ABC"), QStringLiteral("Rata semestralna"), 1);
    addSchemeRow(QStringLiteral("XYZ"), QStringLiteral("Inny kod"), 2);
    const QStringList source = schemeRows(QStringLiteral("ABC"));

    // The new code is typed unnormalised and stored as "NOWYKOD".
    const int idk = codes.copy(QStringLiteral("ABC"), QStringLiteral(" nowy.kod "));

    const QList<PromotionCodes::Row> rows = codes.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].idk, idk);
    EXPECT_EQ(rows[1].kod, QStringLiteral("NOWYKOD"));
    EXPECT_TRUE(rows[1].active);
    EXPECT_FALSE(rows[1].numerowany);
    EXPECT_EQ(schemeRows(QStringLiteral("NOWYKOD")), source);
    EXPECT_EQ(source.size(), 2);
    EXPECT_EQ(schemeRows(QStringLiteral("ABC")), source);
    // Four rows before the copy plus the two copied.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty")).toInt(), 6);
}

TEST_F(PromotionCodesTest, CopyFailingHalfWayLeavesNeitherCodeNorRows)
{
    codes.add(QStringLiteral("ABC"));
    for (const char *title : {"Rata 1", "Rata 2", "Rata 3"})
        addSchemeRow(QStringLiteral("ABC"), QString::fromLatin1(title), 0);
    // Aborts the second row copied to "NOWY", after the first has gone in.
    db->executeNative(QStringLiteral("create trigger secondCopyFails before insert on raty "
                                     "when new.kod = 'NOWY' and (select count(*) from raty where kod = 'NOWY') = 1 "
                                     "begin select raise(abort, 'disk full'); end"));

    EXPECT_THROW(codes.copy(QStringLiteral("ABC"), QStringLiteral("nowy")), DatabaseError);

    // The code row added before the copies is rolled back as well.
    ASSERT_EQ(codes.rows().size(), 1);
    EXPECT_TRUE(schemeRows(QStringLiteral("NOWY")).isEmpty());
    EXPECT_EQ(schemeRows(QStringLiteral("ABC")).size(), 3);
}

} // namespace
