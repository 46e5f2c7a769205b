/*
 * Backs the tuition page's student list. students() builds its where clause from the most specific
 * level chosen, refreshChargeTotals() recomputes the stored charge sums of one plan's students,
 * and charges() lists one student's charges for preview.
 */
#include "charging/StudentsOfLevel.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

StudentsOfLevel::StudentsOfLevel(Database &database)
    : m_database(database)
{
}

QList<StudentsOfLevel::Student> StudentsOfLevel::students(const Level &level)
{
    QString condition;
    QVariantHash parameters;
    // The checks go from most to least specific: specialisation, then field, then mode, then plan.
    // When all ids are 0 no query runs and the list is empty.
    if (level.specialisationId != 0) {
        condition = QStringLiteral("specjalnosc=:ids");
        parameters.insert(QStringLiteral("ids"), level.specialisationId);
    } else if (level.fieldId != 0) {
        condition = QStringLiteral("kierunek=:id");
        parameters.insert(QStringLiteral("id"), level.fieldId);
    } else if (level.modeId != 0) {
        // A mode is always filtered together with the plan, because the same mode id can be used
        // under several plans.
        condition = QStringLiteral("[plan]=:idp and tryb=:id");
        parameters.insert(QStringLiteral("idp"), level.planId);
        parameters.insert(QStringLiteral("id"), level.modeId);
    } else if (level.planId != 0) {
        condition = QStringLiteral("[plan]=:idp");
        parameters.insert(QStringLiteral("idp"), level.planId);
    } else {
        return {};
    }
    SqlQuery query = m_database.prepare(QStringLiteral("select id,imie,nazwisko,saldo,sumaobciazen from studenci where ")
                                        + condition + QStringLiteral(" and status=0 order by nazwisko"));
    query.bindAll(parameters).execute();
    QList<Student> result;
    while (query.next())
        result.append({query.toInt(0), query.text(1), query.text(2), query.money(3), query.money(4)});
    return result;
}

void StudentsOfLevel::refreshChargeTotals(int planId)
{
    // A student with no charges gets a null SumaObciazen, since SQL sum over no rows yields null.
    m_database.execute(QStringLiteral("update studenci set SumaObciazen=(select sum(kwota) from Obciazenia where "
                                      "Obciazenia.IDStudenta=Studenci.ID) where Studenci.[plan]=:idp"),
                       {{QStringLiteral("idp"), planId}});
}

QList<StudentsOfLevel::Charge> StudentsOfLevel::charges(int studentId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select IDObciazenia, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid from obciazenia "
                       "where IDStudenta = :ids order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Charge> result;
    while (query.next()) {
        result.append({query.toInt(0), query.text(1), query.money(2), query.date(3), query.toBool(4),
                       query.value(5)});
    }
    return result;
}
