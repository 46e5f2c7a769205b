/*
 * Loads and saves a student's interest settings, all on one `studenci` row, and names the interest
 * kinds. `load` maps null columns to defaults, `save` writes every field in one update, and
 * `setJakieSaldo` changes the override in a Values ahead of saving, stamping the user only when
 * the value really changes.
 */
#include "accounts/StudentInterestSettings.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

QStringList StudentInterestSettings::interestKinds()
{
    // The order is the stored code: index 0 and 1 are the values kept in `jakieodsetki`.
    return {QStringLiteral("Odsetki umowne (karne)"), QStringLiteral("Odsetki ustawowe")};
}

QString StudentInterestSettings::interestKindText(int jakieodsetki)
{
    const QStringList kinds = interestKinds();
    // For example 1 gives "Odsetki ustawowe", while 2 or -1 gives an empty string.
    return jakieodsetki >= 0 && jakieodsetki < kinds.size() ? kinds.at(jakieodsetki) : QString();
}

StudentInterestSettings::StudentInterestSettings(Database &database)
    : m_database(database)
{
}

StudentInterestSettings::Values StudentInterestSettings::load(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select od, ileu, jakieodsetki, zmiana, jakiesaldo, powodzmiany, ktozmienil from studenci where ID = :ids"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    Values values;
    if (query.next()) {
        // A null `od` counts as on, so only a stored false turns interest off.
        values.od = query.isNull(0) || query.toBool(0);
        values.ileu = query.money(1);
        values.jakieodsetki = query.toInt(2);
        values.zmiana = query.toBool(3);
        // A null column leaves the optional empty, meaning no override, whereas a stored 0 is an
        // override of zero.
        if (!query.isNull(4))
            values.jakiesaldo = query.money(4);
        values.powodzmiany = query.text(5);
        values.ktozmienil = query.text(6);
    }
    return values;
}

void StudentInterestSettings::save(int studentId, const Values &values)
{
    m_database.execute(QStringLiteral("update studenci set od = :od, ileu = :ileu, jakieodsetki = :jakieodsetki, "
                                      "zmiana = :zmiana, jakiesaldo = :jakiesaldo, powodzmiany = :powodzmiany, "
                                      "ktozmienil = :ktozmienil where ID = :ids"),
                       {{QStringLiteral("od"), values.od},
                        {QStringLiteral("ileu"), QVariant::fromValue(values.ileu)},
                        {QStringLiteral("jakieodsetki"), values.jakieodsetki},
                        {QStringLiteral("zmiana"), values.zmiana},
                        {QStringLiteral("jakiesaldo"), values.jakiesaldo ? QVariant::fromValue(*values.jakiesaldo)
                                                                         : QVariant()},
                        {QStringLiteral("powodzmiany"), values.powodzmiany},
                        {QStringLiteral("ktozmienil"), values.ktozmienil},
                        {QStringLiteral("ids"), studentId}});
}

void StudentInterestSettings::setJakieSaldo(Values &values, std::optional<Money> jakiesaldo, const QString &userName)
{
    // Setting the same value again, empty to empty included, keeps the previous ktozmienil.
    if (values.jakiesaldo == jakiesaldo)
        return;
    values.jakiesaldo = jakiesaldo;
    values.ktozmienil = userName;
}
