/*
 * Tests how a student's promotion-code entry resolves to the active code it grants. split turns an
 * entry into an upper-cased full code, a letter prefix and a number, using the Polish locale so
 * that letters such as "ł" upper-case correctly. The fixture creates three codes: ABC, which is
 * numbered with a range of 1 to 100, LATO, which is active and unnumbered, and ZIMA, which is
 * inactive. It also creates one student, whose id the resolution tests pass in together with an
 * entry.
 */
#include "ChargingFixture.h"

#include "charging/EffectivePromotionCode.h"

namespace {

TEST(EffectiveCodeParts, SplitsCodeAndNumber)
{
    struct Case
    {
        const char16_t *kodprom;
        const char16_t *full;
        const char16_t *prefix;
        int number;
    };
    // The rows show the split rules. "a1b2" gives prefix "AB" and number 0, so digits mixed among
    // the letters are neither kept in the prefix nor read as a number. An empty entry gives empty
    // parts and 0.
    const Case cases[] = {{u"abc0007", u"ABC0007", u"ABC", 7},  {u"ABC", u"ABC", u"ABC", 0},
                          {u"a1b2", u"A1B2", u"AB", 0},         {u"łódź12", u"ŁÓDŹ12", u"ŁÓDŹ", 12},
                          {u"", u"", u"", 0}};
    for (const Case &c : cases) {
        const auto parts = EffectivePromotionCode::split(QString::fromUtf16(c.kodprom), QLocale(QLocale::Polish));
        EXPECT_EQ(parts.full, QString::fromUtf16(c.full));
        EXPECT_EQ(parts.prefix, QString::fromUtf16(c.prefix));
        EXPECT_EQ(parts.number, c.number) << qPrintable(parts.full);
    }
}

class EffectiveCodeTest : public ChargingFixture
{
protected:
    EffectiveCodeTest()
    {
        insert(QStringLiteral("PromKody"), {{QStringLiteral("kod"), QStringLiteral("ABC")},
                                            {QStringLiteral("active"), true},
                                            {QStringLiteral("numerowany"), true},
                                            {QStringLiteral("nod"), 1},
                                            {QStringLiteral("ndo"), 100}});
        insert(QStringLiteral("PromKody"), {{QStringLiteral("kod"), QStringLiteral("LATO")},
                                            {QStringLiteral("active"), true},
                                            {QStringLiteral("numerowany"), false}});
        insert(QStringLiteral("PromKody"), {{QStringLiteral("kod"), QStringLiteral("ZIMA")},
                                            {QStringLiteral("active"), false},
                                            {QStringLiteral("numerowany"), false}});
        student = int(insert(QStringLiteral("studenci"), {{QStringLiteral("Nazwisko"), QStringLiteral("Nowak")}}));
    }

    int student = 0;
};

TEST_F(EffectiveCodeTest, ResolvesTheStudentsCode)
{
    struct Case
    {
        const char *kodprom;
        const char *heldByAnother; // kodprom of another student, or ""
        const char *code;
    };
    // The cases show the outcomes. A numbered entry resolves to ABC unless another student already
    // holds that exact full code, and ABC0000 or a bare "ABC" resolves to nothing. Digits after an
    // unnumbered code are ignored ("lato5" gives "LATO"). Inactive codes, unknown codes and an
    // empty entry all give an empty result.
    const Case cases[] = {
        {"abc0007", "", "ABC"},        {"abc0007", "ABC0007", ""},   {"abc0107", "ABC0107", "ABC"},
        {"ABC0000", "", ""},           {"ABC", "", ""},               {"lato", "", "LATO"},
        {"lato5", "", "LATO"},         {"zima", "", ""},              {"inny", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        // Removes every student except the fixture's own, so each case sees only the other holder
        // it names, if any.
        db->execute(QStringLiteral("delete from studenci where ID<> :i"), {{QStringLiteral("i"), student}});
        // An empty heldByAnother string means no other student holds the code, so nothing is
        // inserted.
        if (*c.heldByAnother)
            insert(QStringLiteral("studenci"), {{QStringLiteral("kodprom"), QString::fromUtf8(c.heldByAnother)}});
        EXPECT_EQ(EffectivePromotionCode(*db).of(student, QString::fromUtf8(c.kodprom)), QString::fromUtf8(c.code))
            << c.kodprom << " / " << c.heldByAnother;
    }
}

TEST_F(EffectiveCodeTest, TheStudentsOwnNumberDoesNotCount)
{
    // Storing the entry on the student itself proves that the holder check leaves out the student
    // being resolved. Otherwise the number would look taken and the result would be empty.
    db->execute(QStringLiteral("update studenci set kodprom='abc0007' where ID= :i"), {{QStringLiteral("i"), student}});
    EXPECT_EQ(EffectivePromotionCode(*db).of(student, QStringLiteral("abc0007")), QStringLiteral("ABC"));
}

} // namespace
