/*
 * Test fixture that creates one student and reads back what the account commands write to the
 * charges, history and change-log tables. addStudent and addCharge insert rows through the
 * inherited insert. charges, events, changes and saldo turn the stored rows into plain strings, so
 * tests can compare them with QStringList literals. events and changes share the private texts
 * helper, which binds the student to ":s" and collects the first column of each row. Each reader
 * orders its rows, so a comparison does not depend on how the database returns them.
 */
#pragma once

#include "ChargingFixture.h"

#include "core/SqlQuery.h"

// A student with charges, and readers of what the account commands write.
class StudentChargesFixture : public ChargingFixture
{
protected:
    // The parse result is dereferenced without a check, so callers pass only amount literals that
    // parse, such as "5999.99".
    static Money amount(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
    // Expects ISO text such as "2024-02-10"; any other form gives an invalid QDate.
    static QDate day(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

    int addStudent()
    {
        // The name Jan Kowalski appears in the command's question text that tests compare against.
        // The balance starts at 12345 whole units.
        return int(insert(QStringLiteral("studenci"),
                          {{QStringLiteral("imie"), QStringLiteral("Jan")},
                           {QStringLiteral("nazwisko"), QStringLiteral("Kowalski")},
                           {QStringLiteral("Saldo"), QVariant::fromValue(Money::fromWhole(12345))}}));
    }

    // A charge; a paid one is tied to a payment of its amount made on its due date.
    int addCharge(int student, const QString &zaco, const char *kwota, const char *due, bool paid = false)
    {
        // 0 in IDW marks an unpaid charge with no linked payment.
        int idw = 0;
        if (paid) {
            // The payment is dated and paid on the charge's due date, and its id goes into the
            // charge's IDW.
            idw = int(insert(QStringLiteral("wplaty"), {{QStringLiteral("IDStudenta"), student},
                                                        {QStringLiteral("ZaCo"), zaco},
                                                        {QStringLiteral("Kwota"), QVariant::fromValue(amount(kwota))},
                                                        {QStringLiteral("Data"), day(due)},
                                                        {QStringLiteral("DataZaplaty"), day(due)}}));
        }
        return int(insert(QStringLiteral("obciazenia"), {{QStringLiteral("IDStudenta"), student},
                                                          {QStringLiteral("ZaCo"), zaco},
                                                          {QStringLiteral("Kwota"), QVariant::fromValue(amount(kwota))},
                                                          {QStringLiteral("DataWymagalnosci"), day(due)},
                                                          {QStringLiteral("Dodano"), 1},
                                                          {QStringLiteral("Zaplacone"), paid},
                                                          {QStringLiteral("IDW"), idw}}));
    }

    // "ZaCo|Kwota|DataWymagalnosci|Dodano|Zaplacone|idwez|lcid|TytulFaktura" by due date.
    QStringList charges(int student)
    {
        // Sorting by IDObciazenia after the due date keeps charges with equal due dates in
        // insertion order.
        SqlQuery query = db->prepare(QStringLiteral(
            "select ZaCo, Kwota, DataWymagalnosci, Dodano, Zaplacone, idwez, lcid, TytulFaktura from obciazenia "
            "where IDStudenta = :s order by DataWymagalnosci, IDObciazenia"));
        query.bind(QStringLiteral("s"), student).execute();
        QStringList result;
        while (query.next()) {
            // NULL columns read as empty text. For example, an unpaid added charge reads "Czesne -
            // rata 1|200.00|2024-02-28|1|0|||", with idwez, lcid and TytulFaktura empty.
            result.append(QStringList{query.text(0), query.money(1).toPlainString(),
                                      query.date(2).toString(Qt::ISODate), query.text(3), query.text(4), query.text(5),
                                      query.text(6), query.text(7)}
                              .join(u'|'));
        }
        return result;
    }

    QStringList events(int student)
    {
        // idhis order is the order in which the history entries were recorded.
        return texts(QStringLiteral("select zdarzenie from historia where idstudenta = :s order by idhis"), student);
    }
    QStringList changes(int student)
    {
        return texts(QStringLiteral("select co from historiaorvenda where ids = :s order by id"), student);
    }

    QString saldo(int student)
    {
        const QVariant stored =
            scalar(QStringLiteral("select Saldo from studenci where id = :s"), {{QStringLiteral("s"), student}});
        // The stored value is read as Money and printed in the same plain form that charges uses
        // for Kwota.
        return SqlValue::toMoney(stored).toPlainString();
    }

private:
    // The SQL must use the ":s" placeholder, because the student is bound under that name.
    QStringList texts(const QString &sql, int student)
    {
        SqlQuery query = db->prepare(sql);
        query.bind(QStringLiteral("s"), student).execute();
        QStringList result;
        while (query.next())
            result.append(query.text(0));
        return result;
    }
};
