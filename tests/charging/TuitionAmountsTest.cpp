/*
 * Checks that TuitionAmounts writes four amounts and a currency code into the columns of one
 * specialisation, and that a refused write leaves the former values. The fixture creates
 * specialisation 5 with amounts 1, 2, 3 and 4 and LCID 1045. It then builds the TObiekty whose
 * Specjalnosci is handed to TuitionAmounts.
 */
#include "ChargingFixture.h"

#include "catalogue/TObiekty.h"
#include "charging/TuitionAmounts.h"
#include "core/DatabaseError.h"
#include "core/SqlQuery.h"

namespace {

class TuitionAmountsTest : public ChargingFixture
{
protected:
    TuitionAmountsTest()
    {
        db->execute(QStringLiteral("insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek, CzesneR, "
                                   "CzesneS, CzesneM, CzesneL, LCID) values (5, 'HR', 1, 1, 2, 3, 4, 1045)"));
        obiekty = std::make_unique<TObiekty>(*db, QStringLiteral("kasia"));
    }

    QStringList storedColumns()
    {
        SqlQuery query = db->prepare(QStringLiteral("select CzesneR, CzesneS, CzesneM, CzesneL, LCID from specjalnosci "
                                                    "where IDSpecjalnosci=5"));
        query.execute();
        QStringList result;
        if (query.next()) {
            // Amounts are printed with four decimals, so a value such as 12500.0001 shows whether
            // it was stored in full.
            for (int column = 0; column < 4; ++column)
                result.append(query.money(column).toPlainString(4));
            result.append(query.text(4));
        }
        return result;
    }

    std::unique_ptr<TObiekty> obiekty;
};

TEST_F(TuitionAmountsTest, EachFigureGoesToItsOwnColumnWithTheCurrency)
{
    TuitionAmounts amounts(*db, obiekty->Specjalnosci);
    // The four figures map in order to CzesneR, CzesneS, CzesneM and CzesneL, followed by the
    // LCID.
    const TuitionAmounts::Figures figures{Money::fromWhole(12000), Money::fromWhole(6000), Money::fromWhole(1000),
                                          *Money::parse(u"12500.0001"), 1031};
    amounts.store(5, figures);
    EXPECT_EQ(storedColumns(), (QStringList{QStringLiteral("12000.0000"), QStringLiteral("6000.0000"),
                                            QStringLiteral("1000.0000"), QStringLiteral("12500.0001"),
                                            QStringLiteral("1031")}));
    EXPECT_EQ(amounts.read(5), figures);
}

TEST_F(TuitionAmountsTest, AFailedWriteKeepsTheFormerFigures)
{
    // The trigger aborts any update touching CzesneL. store must then throw, and none of the other
    // columns may change either.
    db->executeNative(QStringLiteral("create trigger refuse_total before update of CzesneL on specjalnosci "
                                     "begin select raise(abort, 'refused'); end"));
    TuitionAmounts amounts(*db, obiekty->Specjalnosci);
    const TuitionAmounts::Figures before = amounts.read(5);
    EXPECT_THROW(amounts.store(5, {Money::fromWhole(12000), Money::fromWhole(6000), Money::fromWhole(1000),
                                   Money::fromWhole(12500), 1031}),
                 DatabaseError);
    EXPECT_EQ(storedColumns(), (QStringList{QStringLiteral("1.0000"), QStringLiteral("2.0000"),
                                            QStringLiteral("3.0000"), QStringLiteral("4.0000"),
                                            QStringLiteral("1045")}));
    EXPECT_EQ(amounts.read(5), before);
}

} // namespace
