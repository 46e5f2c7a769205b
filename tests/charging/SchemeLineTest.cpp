/*
 * Checks SchemeLine::text, which picks the explanatory line for one kind of a specialisation's
 * schemes. Non-standard rows of that kind take precedence over standard ones. The wording depends
 * on whether the page viewed belongs to the family that applies (the "own" texts) or to the other
 * family (the "other" texts). Without rows of the kind in either family, the "none" text is shown.
 */
#include "charging/SchemeLine.h"

#include <gtest/gtest.h>

namespace {

const char *const ownNonStandard =
    "Studentom będą naliczane raty czesnego wg. schematu niestandardowego, widocznego w tym oknie.";
const char *const otherNonStandard =
    "Studentom będą naliczane raty czesnego wg. schematu niestandardowego, widocznego na karcie \"Niestandardowe\".";
const char *const ownStandard =
    "Studentom będą naliczane raty czesnego wg. schematu standardowego, widocznego w tym oknie.";
const char *const otherStandard =
    "Studentom będą naliczane raty czesnego wg. schematu standardowego, widocznego na karcie \"Standardowe\".";
const char *const none = "Nie ma schematów czesnego dla tej specjalności.";

TEST(SchemeLineTest, NonStandardRowsWinOverStandardOnes)
{
    // Each case fills the rows of one kind and expects one text for each page family.
    struct Case
    {
        SchemeKind kind;
        bool nonStandardRows;
        bool standardRows;
        const char *onNonStandardPage;
        const char *onStandardPage;
    } const cases[] = {
        {SchemeKind::Monthly, true, true, ownNonStandard, otherNonStandard},
        {SchemeKind::Semester, true, false, ownNonStandard, otherNonStandard},
        {SchemeKind::Yearly, false, true, otherStandard, ownStandard},
        {SchemeKind::Monthly, false, false, none, none},
    };
    for (const Case &c : cases) {
        SpecialisationSchemes schemes;
        if (c.nonStandardRows)
            schemes.nonStandard[std::size_t(c.kind)].append(SchemeRow{});
        if (c.standardRows)
            schemes.standard[std::size_t(c.kind)].append(SchemeRow{});
        // Rows of another kind never count.
        schemes.nonStandard[(std::size_t(c.kind) + 1) % 3].append(SchemeRow{});
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", non-standard rows " << c.nonStandardRows
                                        << ", standard rows " << c.standardRows);
        EXPECT_EQ(SchemeLine::text(SchemeFamily::NonStandard, c.kind, schemes), QString::fromUtf8(c.onNonStandardPage));
        EXPECT_EQ(SchemeLine::text(SchemeFamily::Standard, c.kind, schemes), QString::fromUtf8(c.onStandardPage));
    }
}

TEST(SchemeLineTest, SixInstalmentsHaveOnlyAStandardScheme)
{
    SpecialisationSchemes schemes;
    // Non-standard rows of every kind exist here, yet none of them counts for SixInstalments.
    for (Scheme &scheme : schemes.nonStandard)
        scheme.append(SchemeRow{});
    EXPECT_EQ(SchemeLine::text(SchemeFamily::Standard, SchemeKind::SixInstalments, schemes), QString::fromUtf8(none));
    // Index 3 is the SixInstalments standard scheme, so this row alone switches the text from
    // "none" to the standard one.
    schemes.standard[3].append(SchemeRow{});
    EXPECT_EQ(SchemeLine::text(SchemeFamily::Standard, SchemeKind::SixInstalments, schemes),
              QString::fromUtf8(ownStandard));
    // Seen from the non-standard page, the same standard rows give the text pointing to the other
    // card.
    EXPECT_EQ(SchemeLine::text(SchemeFamily::NonStandard, SchemeKind::SixInstalments, schemes),
              QString::fromUtf8(otherStandard));
}

} // namespace
