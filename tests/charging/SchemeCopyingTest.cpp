/*
 * Exercises SchemeCopying against the fixture's database. SchemeRows seeds the rows. A
 * SchemeClipboard remembers a source, either a standard owner or a non-standard specialisation
 * with a code. pasteIntoNonStandard, pasteIntoStandard and copyTo write the copies and return how
 * many rows they added. Results are read back through TuitionSchemes and flattened into
 * "kind:title" strings, or counted with queries on raty. A non-standard paste reads the source
 * under the code given at copy, while a standard paste reads it under the target owner's code.
 */
#include "ChargingFixture.h"

#include "charging/SchemeCopying.h"

namespace {

const QString field = QStringLiteral("Zarządzanie");
const QString mode = QStringLiteral("Niestacjonarny");
// The aggregate order is specialisation, field, mode, then code. Both owners share field and mode
// and have an empty code, so only the specialisation tells them apart.
const StandardOwner hr{QStringLiteral("HR"), field, mode, QStringLiteral("")};
const StandardOwner audyt{QStringLiteral("Audyt"), field, mode, QStringLiteral("")};

// Takes the owner by value, so the shared constants keep their empty code.
StandardOwner withCode(StandardOwner owner, const QString &code)
{
    owner.code = code;
    return owner;
}

class SchemeCopyingTest : public ChargingFixture
{
protected:
    // One row of every kind "<prefix> <kind>" in the owner's standard schemes.
    void addStandardKinds(const StandardOwner &owner, const QString &prefix)
    {
        // Kinds 0 to 3 each get one row dated 2025-10-01 with amount 100 plus the kind, so kind 2
        // with prefix "HR" is 102, titled "HR 2".
        for (int kind = 0; kind < 4; ++kind) {
            rows.addStandard(owner, SchemeKind(kind), Money::fromWhole(100 + kind), 1045,
                             {{QDate(2025, 10, 1), QStringLiteral("%1 %2").arg(prefix).arg(kind)}});
        }
    }

    // "kind:title" of every row, kinds in order, rows by date.
    static QStringList summary(const QList<Scheme> &schemes)
    {
        QStringList result;
        for (const Scheme &scheme : schemes) {
            for (const SchemeRow &row : scheme)
                result.append(QStringLiteral("%1:%2").arg(int(row.rodzaj)).arg(row.tytul));
        }
        return result;
    }
    // The default empty code reads the rows stored without a code, as a paste with an empty code
    // writes them.
    QStringList nonStandardSummary(int idspecjalnosci, const QString &code = {})
    {
        const NonStandardSchemes schemes = tuition.nonStandard(idspecjalnosci, code);
        return summary({schemes.begin(), schemes.end()});
    }
    QStringList standardSummary(const StandardOwner &owner)
    {
        const StandardSchemes schemes = tuition.standard(owner);
        return summary({schemes.begin(), schemes.end()});
    }
    // Counts every row in raty whatever its owner, so a paste that writes anywhere changes it.
    int rowCount() { return scalar(QStringLiteral("select count(*) from raty")).toInt(); }

    // All three share the fixture's database. The clipboard holds only the copied source and
    // starts empty.
    SchemeRows rows{*db};
    TuitionSchemes tuition{*db};
    SchemeCopying copying{*db};
    SchemeClipboard clipboard;
};

TEST_F(SchemeCopyingTest, NothingIsPastedBeforeAnyCopy)
{
    addStandardKinds(hr, QStringLiteral("HR"));
    const int before = rowCount();
    EXPECT_TRUE(clipboard.isEmpty());
    // An empty clipboard pastes nothing into either family and returns 0.
    EXPECT_EQ(copying.pasteIntoNonStandard(clipboard, 9), 0);
    EXPECT_EQ(copying.pasteIntoStandard(clipboard, audyt), 0);
    // Copying a default-constructed owner leaves the clipboard empty, so the next paste still adds
    // nothing.
    clipboard.copyStandard({});
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_EQ(copying.pasteIntoNonStandard(clipboard, 9), 0);
    EXPECT_EQ(rowCount(), before);
}

TEST_F(SchemeCopyingTest, AStandardSourceGoesIntoANonStandardSchemeWithTheCodeChosenAtCopy)
{
    addStandardKinds(hr, QStringLiteral("HR"));
    addStandardKinds(withCode(hr, QStringLiteral("LATO")), QStringLiteral("Lato"));
    // Each case pastes into its own target, so the cases' rows don't mix. Three rows are expected
    // because only kinds 0 to 2 of the four go into a non-standard scheme.
    struct Case
    {
        QString codeAtCopy;
        int target;
        QStringList pasted;
    } const cases[] = {
        {QStringLiteral(""), 9, {QStringLiteral("0:HR 0"), QStringLiteral("1:HR 1"), QStringLiteral("2:HR 2")}},
        {QStringLiteral("LATO"), 10, {QStringLiteral("0:Lato 0"), QStringLiteral("1:Lato 1"), QStringLiteral("2:Lato 2")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codeAtCopy.toStdString());
        clipboard.copyStandard(withCode(hr, c.codeAtCopy));
        EXPECT_EQ(copying.pasteIntoNonStandard(clipboard, c.target), 3);
        EXPECT_EQ(nonStandardSummary(c.target), c.pasted);
        // Pasted rows take the target specialisation id, an empty specialisation name and the code
        // chosen at copy.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where idspecjalnosci= :t and NazwaSpec='' "
                                        "and kod= :k"),
                         {{QStringLiteral("t"), c.target}, {QStringLiteral("k"), c.codeAtCopy}})
                      .toInt(),
                  3);
    }
    // The source is untouched.
    EXPECT_EQ(standardSummary(hr).size(), 4);
}

TEST_F(SchemeCopyingTest, PasteIntoAStandardSchemeKeepsKindAndCode)
{
    addStandardKinds(withCode(hr, QStringLiteral("LATO")), QStringLiteral("Lato"));
    rows.addNonStandard(7, SchemeKind::Semester, Money::fromWhole(1), 1045, {{QDate(2025, 10, 1), QStringLiteral("sem")}});
    rows.addNonStandard(7, SchemeKind::Monthly, Money::fromWhole(1), 1045, {{QDate(2025, 10, 1), QStringLiteral("mies")}});
    // Gives the monthly non-standard row another code, so a copy of specialisation 7 with the
    // empty code sees only the semester row.
    db->execute(QStringLiteral("update raty set kod='MATURZYŚCI2025' where tytul='mies'"));

    clipboard.copyStandard(hr);
    // Read with the code chosen now.
    EXPECT_EQ(copying.pasteIntoStandard(clipboard, withCode(audyt, QStringLiteral("LATO"))), 4);
    // All four kinds arrive, kind 3 included, with the LATO titles even though HR was copied with
    // an empty code.
    EXPECT_EQ(standardSummary(withCode(audyt, QStringLiteral("LATO"))),
              (QStringList{QStringLiteral("0:Lato 0"), QStringLiteral("1:Lato 1"), QStringLiteral("2:Lato 2"),
                           QStringLiteral("3:Lato 3")}));

    const StandardOwner logistyka{QStringLiteral("Logistyka"), field, mode, QStringLiteral("")};
    clipboard.copyNonStandard(7, QStringLiteral(""));
    // Only "sem" is pasted, because "mies" has another code. It lands as kind 1 in Logistyka's
    // standard scheme.
    EXPECT_EQ(copying.pasteIntoStandard(clipboard, logistyka), 1);
    EXPECT_EQ(standardSummary(logistyka), QStringList{QStringLiteral("1:sem")});
    // A standard row stores idspecjalnosci 0 and the owner's specialisation, field and mode by
    // name.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where NazwaSpec='Logistyka' and idspecjalnosci=0 "
                                    "and NazwaKier= :k and NazwaTryb= :t"),
                     {{QStringLiteral("k"), field}, {QStringLiteral("t"), mode}})
                  .toInt(),
              1);
}

TEST_F(SchemeCopyingTest, CopyToFillsOnlyTheKindsATargetHasNoRowsIn)
{
    addStandardKinds(hr, QStringLiteral("HR"));
    rows.addStandard(audyt, SchemeKind::Monthly, Money::fromWhole(5), 1045, {{QDate(2025, 9, 1), QStringLiteral("własna")}});
    const StandardOwner otherField{QStringLiteral("Logistyka"), QStringLiteral("Finanse"), mode, QStringLiteral("")};

    // Both targets are read under field "Finanse", where neither has rows, so each gets all four
    // kinds: 2 × 4 = 8.
    EXPECT_EQ(copying.copyTo(hr, {audyt.specialisation, otherField.specialisation}, otherField.field, mode), 8);
    // Audyt under "Zarządzanie" already has a kind 0 row, so only kinds 1 to 3 are added and its
    // own row stays.
    EXPECT_EQ(copying.copyTo(hr, {audyt.specialisation}, field, mode), 3);

    EXPECT_EQ(standardSummary(audyt),
              (QStringList{QStringLiteral("0:własna"), QStringLiteral("1:HR 1"), QStringLiteral("2:HR 2"),
                           QStringLiteral("3:HR 3")}));
    EXPECT_EQ(standardSummary(otherField).size(), 4);
    // The earlier copy into Audyt under "Finanse" is a separate scheme from the one under
    // "Zarządzanie".
    EXPECT_EQ(standardSummary({audyt.specialisation, otherField.field, mode, QStringLiteral("")}).size(), 4);
    // Another code's schemes are not the source.
    EXPECT_EQ(copying.copyTo(withCode(hr, QStringLiteral("LATO")), {QStringLiteral("Nowa")}, field, mode), 0);
}

} // namespace
