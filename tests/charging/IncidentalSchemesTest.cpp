/*
 * Tests the storage of incidental charge schemes and their instalments: single instalments and
 * monthly series, changing and removing instalments, and renaming and removing schemes. Titles and
 * descriptions are kept exactly as typed. Both a series and a scheme removal must be
 * all-or-nothing, which the tests check by making the database abort part way through with a
 * trigger.
 */
#include "ChargingFixture.h"

#include "charging/IncidentalSchemes.h"
#include "core/DatabaseError.h"

namespace {

class IncidentalSchemesTest : public ChargingFixture
{
protected:
    IncidentalSchemesTest()
        : schemes(*db)
    {
    }

    // Formats each instalment as "date|title|amount|lcid", with the amount to two decimals, in the
    // order instalments() returns them.
    QStringList instalmentLines(int idi)
    {
        QStringList lines;
        for (const IncidentalSchemes::Instalment &row : schemes.instalments(idi)) {
            lines.append(QStringLiteral("%1|%2|%3|%4")
                             .arg(row.data.toString(Qt::ISODate), row.tytul, row.czesne.toPlainString(2))
                             .arg(row.lcid));
        }
        return lines;
    }

    IncidentalSchemes schemes;
};

TEST_F(IncidentalSchemesTest, StoresTitlesAsTypedInSingleRowsAndSeries)
{
    const int idi = schemes.addScheme(QStringLiteral("Opłaty  dodatkowe"));
    const Money amount = Money::fromCents(25050);
    // Three monthly dates start on 31 October and stay at month end: 31 Oct, 30 Nov, 31 Dec. In
    // the title $n becomes the instalment number, $m the month and $r the year, so the first reads
    // "rata  1 z 10 2025"; double blanks survive.
    schemes.addSeries(idi, amount, QDate(2025, 10, 31), 3, QStringLiteral("Czesne - rata  $n z $m $r"), 1031);
    schemes.addInstalment(idi, amount, QDate(2025, 11, 15), QStringLiteral("Egzamin  -  poprawka"), 1045);

    // The single row of 15 November sits between the series rows, so instalments() orders by date,
    // not by when rows were added.
    EXPECT_EQ(instalmentLines(idi), (QStringList{
                                        "2025-10-31|Czesne - rata  1 z 10 2025|250.50|1031",
                                        "2025-11-15|Egzamin  -  poprawka|250.50|1045",
                                        "2025-11-30|Czesne - rata  2 z 11 2025|250.50|1031",
                                        "2025-12-31|Czesne - rata  3 z 12 2025|250.50|1031",
                                    }));
    ASSERT_EQ(schemes.schemes().size(), 1);
    EXPECT_EQ(schemes.schemes().value(0).opis, QStringLiteral("Opłaty  dodatkowe"));
}

TEST_F(IncidentalSchemesTest, SeriesFailingHalfWayAddsNothing)
{
    const int idi = schemes.addScheme(QStringLiteral("Wpisowe"));
    // Aborts any insert once two rows exist, so the third of five rows fails and the first two
    // must vanish with it.
    db->executeNative(QStringLiteral("create trigger thirdRowFails before insert on RatyInne "
                                     "when (select count(*) from RatyInne) = 2 "
                                     "begin select raise(abort, 'disk full'); end"));

    EXPECT_THROW(schemes.addSeries(idi, Money::fromWhole(100), QDate(2025, 1, 1), 5, QStringLiteral("Rata $n"), 1045),
                 DatabaseError);
    EXPECT_TRUE(schemes.instalments(idi).isEmpty());
}

TEST_F(IncidentalSchemesTest, ChangesAnInstalmentAndReadsAMissingCurrencyAsZloty)
{
    const int idi = schemes.addScheme(QStringLiteral("Wpisowe"));
    // Inserted directly without an lcid, so the 1045 read back below comes from the reading side.
    const int idraty = int(insert(QStringLiteral("RatyInne"), {{QStringLiteral("idi"), idi},
                                                               {QStringLiteral("czesne"), QVariant::fromValue(Money::fromWhole(300))},
                                                               {QStringLiteral("data"), QDate(2025, 9, 1)},
                                                               {QStringLiteral("tytul"), QStringLiteral("Wpisowe")}}));
    EXPECT_EQ(instalmentLines(idi), QStringList{"2025-09-01|Wpisowe|300.00|1045"});

    schemes.changeInstalment(idraty, Money::fromCents(35099), QDate(2025, 9, 30), QStringLiteral("Wpisowe  II"), 1031);
    EXPECT_EQ(instalmentLines(idi), QStringList{"2025-09-30|Wpisowe  II|350.99|1031"});

    schemes.renameScheme(idi, QStringLiteral("Wpisowe 2025"));
    EXPECT_EQ(schemes.schemes().value(0).opis, QStringLiteral("Wpisowe 2025"));
    schemes.removeInstalment(idraty);
    EXPECT_TRUE(schemes.instalments(idi).isEmpty());
}

TEST_F(IncidentalSchemesTest, RemovingASchemeRemovesOnlyItsInstalments)
{
    const int removed = schemes.addScheme(QStringLiteral("Stary"));
    const int kept = schemes.addScheme(QStringLiteral("Nowy"));
    schemes.addSeries(removed, Money::fromWhole(100), QDate(2025, 1, 1), 2, QStringLiteral("Rata $n"), 1045);
    schemes.addSeries(kept, Money::fromWhole(200), QDate(2025, 1, 1), 2, QStringLiteral("Rata $n"), 1045);

    // Blocking the deletion of the scheme itself checks that its instalments are not deleted on
    // their own when the scheme deletion fails.
    db->executeNative(QStringLiteral("create trigger schemeLocked before delete on RatyInneOpis "
                                     "begin select raise(abort, 'locked'); end"));
    EXPECT_THROW(schemes.removeScheme(removed), DatabaseError);
    EXPECT_EQ(schemes.instalments(removed).size(), 2) << "a scheme that stays keeps its instalments";
    db->executeNative(QStringLiteral("drop trigger schemeLocked"));

    schemes.removeScheme(removed);

    ASSERT_EQ(schemes.schemes().size(), 1);
    EXPECT_EQ(schemes.schemes().value(0).idi, kept);
    // Counted straight in the table, so instalments left behind without their scheme would still
    // show up here.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RatyInne where idi = :idi"), {{QStringLiteral("idi"), removed}})
                  .toInt(),
              0);
    EXPECT_EQ(schemes.instalments(kept).size(), 2);
}

} // namespace
