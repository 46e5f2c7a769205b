/*
 * Creates and removes payments. Dodaj wraps DodajWTransakcji in a transaction: that method inserts
 * a bare row to obtain the id, reads the student's payer and invoice flag, fills in every column
 * with one update and then registers the document under the requested number. Usun deletes the
 * payment, releases its charges through TObciazenia and deletes its invoice rows inside one
 * transaction. Failures other than a taken document number are written to the error log under the
 * current user name and become -1 or Removal::Failed.
 */
#include "catalogue/TWplaty.h"

#include "catalogue/TObciazenia.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumbering.h"

TWplaty::TWplaty(Database &database, TObciazenia &obciazenia, QString userName)
    : TBaza(database, QStringLiteral("select * from wplaty"), QStringLiteral("wpłat"),
            {QStringLiteral("wplaty"), QStringLiteral("IDW"), {}, {}})
    , m_obciazenia(obciazenia)
    , m_userName(std::move(userName))
{
}

Money TWplaty::GetKwota(int idw) const
{
    SqlQuery query = database().prepare(QStringLiteral("select * from wplaty where idw= :idw"));
    query.bind(QStringLiteral("idw"), idw);
    query.execute();
    // A missing payment gives the sentinel amount -1 instead of an error.
    return query.next() ? query.money("kwota") : Money::fromWhole(-1);
}

int TWplaty::Dodaj(int idstudenta, int numerf, const QDateTime &data, const QString &sposob, const QString &zaco,
                   int lcid, int idtranszy, Money kwota, bool zterminem, int termin, const QString &status)
{
    try {
        // commit is reached only when every write has succeeded; any exception leaves the scope
        // before it.
        Transaction transaction(database());
        const int id = DodajWTransakcji(idstudenta, numerf, data, sposob, zaco, lcid, idtranszy, kwota, zterminem,
                                        termin, status);
        transaction.commit();
        return id;
    } catch (const DocumentNumberTaken &) {
        throw;
    } catch (const std::exception &failure) {
        LogFailure(QStringLiteral("TWplaty.Dodaj"), failure);
        return -1;
    }
}

int TWplaty::DodajWTransakcji(int idstudenta, int numerf, const QDateTime &data, const QString &sposob,
                              const QString &zaco, int lcid, int idtranszy, Money kwota, bool zterminem, int termin,
                              const QString &status)
{
    // The payment and its document get the same title, cut to titleLength (250) characters.
    const QString title = zaco.left(titleLength);
    const QDate day = data.date();
    // The comparison is case-sensitive: "K" gives a correction, while "k", "" or any other code
    // gives an invoice.
    const DocumentKind kind = status == QLatin1String("N")   ? DocumentKind::Note
                              : status == QLatin1String("U") ? DocumentKind::Credit
                              : status == QLatin1String("K") ? DocumentKind::Correction
                                                             : DocumentKind::Invoice;
    Database &db = database();
    // Only the student is inserted, to obtain the id; every other column is set by the update
    // below.
    const qint64 id = db.insertReturningId(QStringLiteral("insert into wplaty (idstudenta) values (:s)"),
                                           {{QStringLiteral("s"), idstudenta}});
    const QVariant payer = db.scalar(QStringLiteral("select idplatnika from studenci where id= :idw"),
                                     {{QStringLiteral("idw"), idstudenta}});
    // A null, zero or negative payer id is stored as 0.
    const int idplatnika = !payer.isNull() && payer.toInt() > 0 ? payer.toInt() : 0;
    const bool needInv = SqlValue::toBool(db.scalar(QStringLiteral("select StudentNeedInv from studenci where id= :idw"),
                                                    {{QStringLiteral("idw"), idstudenta}}));
    // The new row is read back before the update, and if it cannot be found a DatabaseError aborts
    // the whole transaction.
    if (db.scalar(QStringLiteral("select idw from wplaty where idw= :idw"), {{QStringLiteral("idw"), id}}).isNull())
        throw DatabaseError(QStringLiteral("Nie można odczytać nowej wpłaty %1.").arg(id));

    // The day is bound to both data and datazaplaty, and InvSend starts at 0. termin is stored
    // only when there is a term, so zterminem false with termin 14 stores 0.
    db.execute(QStringLiteral("update wplaty set idstudenta= :ids, zaco= :zaco, data= :data, kwota= :kwota, "
                              "lcid= :lcid, sposob= :sposob, datazaplaty= :data, idtranszy= :tr, "
                              "idplatnika= :pl, zterminem= :zt, NeedInv= :ni, InvSend=0, termin= :termin "
                              "where idw= :idw"),
               {{QStringLiteral("ids"), idstudenta},
                {QStringLiteral("zaco"), title},
                {QStringLiteral("data"), day},
                {QStringLiteral("kwota"), QVariant::fromValue(kwota)},
                {QStringLiteral("lcid"), lcid},
                {QStringLiteral("sposob"), sposob},
                {QStringLiteral("tr"), idtranszy},
                {QStringLiteral("pl"), idplatnika},
                {QStringLiteral("zt"), zterminem},
                {QStringLiteral("ni"), needInv},
                {QStringLiteral("termin"), zterminem ? termin : 0},
                {QStringLiteral("idw"), id}});
    // Registers the document with the caller's number; a number already taken throws
    // DocumentNumberTaken from here.
    DocumentNumbering(db, m_userName).insertDocument({int(id), kind, numerf, day, title});
    return int(id);
}

TWplaty::Removal TWplaty::Usun(int idwplaty, int idstudenta)
{
    try {
        Database &db = database();
        Transaction transaction(db);
        // The student condition means a payment belonging to another student matches 0 rows, just
        // like a missing one.
        const int removed = db.execute(QStringLiteral("delete from wplaty where idw= :idw and idstudenta= :ids"),
                                       {{QStringLiteral("idw"), idwplaty}, {QStringLiteral("ids"), idstudenta}});
        if (removed == 0)
            return Removal::NotFound;
        // The charges are released inside the same transaction, so a failure there also undoes the
        // delete.
        m_obciazenia.UstawDlaWplaty(idwplaty, 0, idstudenta);
        db.execute(QStringLiteral("delete from faktury where idwplaty= :Idw"), {{QStringLiteral("Idw"), idwplaty}});
        transaction.commit();
        return Removal::Removed;
    } catch (const std::exception &failure) {
        LogFailure(QStringLiteral("TWplaty.Usun"), failure);
        return Removal::Failed;
    }
}

void TWplaty::LogFailure(const QString &operation, const std::exception &failure)
{
    const auto *databaseError = dynamic_cast<const DatabaseError *>(&failure);
    // A DatabaseError contributes the server's text, and any other exception its what() text.
    const QString text = databaseError ? databaseError->serverText() : QString::fromStdString(failure.what());
    ErrorLog log(database());
    // Uses the name current at the time of failure, so a later setUserName applies to later log
    // rows.
    log.setUserName(m_userName);
    log.SaveErrorLog(text, operation);
}
