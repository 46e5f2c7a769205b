/*
 * Reads and marks single charges by running a statement on the server at each call rather than
 * using a cache; its TBaza rows are read only if something calls Query. The getters return fixed
 * values for a charge that does not exist. The three update methods either tie charges to a
 * payment (idw) or release them, and each touches only the given student's charges.
 */
#include "catalogue/TObciazenia.h"

#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

const QString chargeById = QStringLiteral("select * from obciazenia where idobciazenia= :ido");

} // namespace

TObciazenia::TObciazenia(Database &database)
    : TBaza(database, QStringLiteral("select * from obciazenia"), QStringLiteral("obciążeń"),
            {QStringLiteral("obciazenia"), QStringLiteral("IDObciazenia"), {}, {}})
{
}

Money TObciazenia::GetKwota(int ido) const
{
    SqlQuery query = database().prepare(chargeById);
    query.bind(QStringLiteral("ido"), ido);
    query.execute();
    // A whole -1 is returned when no charge has this id.
    return query.next() ? query.money("kwota") : Money::fromWhole(-1);
}

QString TObciazenia::GetZaCo(int ido) const
{
    SqlQuery query = database().prepare(chargeById);
    query.bind(QStringLiteral("ido"), ido);
    query.execute();
    return query.next() ? query.text("zaco") : QStringLiteral("-1");
}

int TObciazenia::Getlcid(int ido) const
{
    SqlQuery query = database().prepare(chargeById);
    query.bind(QStringLiteral("ido"), ido);
    query.execute();
    // A missing row and a null lcid both fall back to defaultCurrencyLcid.
    if (!query.next() || query.isNull("lcid"))
        return defaultCurrencyLcid;
    return query.toInt("lcid");
}

void TObciazenia::UstawObciazenie(int ido, int idw, int flaga, int idstudenta)
{
    // Both the charge id and the student must match, so naming another student's charge updates
    // nothing. Otherwise the flag and payment are written whatever the charge's current state.
    database().execute(QStringLiteral("update obciazenia set zaplacone= :flaga, idw= :idw "
                                      "where idobciazenia= :ido and idstudenta= :ids"),
                       {{QStringLiteral("flaga"), flaga},
                        {QStringLiteral("idw"), idw},
                        {QStringLiteral("ido"), ido},
                        {QStringLiteral("ids"), idstudenta}});
}

bool TObciazenia::Oplac(int ido, int idw, int idstudenta)
{
    // The unpaid test sits in the same UPDATE as the marking, so of two payments racing for one
    // charge only one sees exactly one affected row. A null zaplacone counts as unpaid.
    return database().execute(QStringLiteral("update obciazenia set zaplacone=1, idw= :idw "
                                             "where idobciazenia= :ido and idstudenta= :ids and isnull(zaplacone,0)=0"),
                              {{QStringLiteral("idw"), idw},
                               {QStringLiteral("ido"), ido},
                               {QStringLiteral("ids"), idstudenta}})
           == 1;
}

void TObciazenia::UstawDlaWplaty(int idw, int flaga, int idstudenta)
{
    // Payment 0 means "not tied to any payment": releasing it would touch
    // every unpaid charge of the student.
    if (idw <= 0)
        return;
    // Clears the payment link (idw=0) and sets zaplacone to the given flag on every such charge of
    // that student.
    database().execute(QStringLiteral("update obciazenia set zaplacone= :flaga, idw=0 "
                                      "where idw= :idw and idstudenta= :ids"),
                       {{QStringLiteral("flaga"), flaga}, {QStringLiteral("idw"), idw}, {QStringLiteral("ids"), idstudenta}});
}
