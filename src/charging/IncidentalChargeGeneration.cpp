/*
 * Turns an incidental scheme into one student's charges: the caller records the start, may use
 * hasCharges and question to ask about clearing old charges, and then generate copies each
 * RatyInne instalment into obciazenia, logs the end and recomputes the balance.
 */
#include "charging/IncidentalChargeGeneration.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "charging/IncidentalSchemes.h"
#include "charging/StudentName.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
// Marks a charge made by a generator rather than by hand.
constexpr int incidentalIdwez = -7;
} // namespace

// Caption of the dialog that shows the text of question.
const QString IncidentalChargeGeneration::questionCaption = QStringLiteral("Naliczenie obciążeń");

IncidentalChargeGeneration::IncidentalChargeGeneration(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

void IncidentalChargeGeneration::recordStart(int studentId)
{
    AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Początek naliczania obciążeń incydentalnych"),
                                                    studentId);
}

bool IncidentalChargeGeneration::hasCharges(int studentId)
{
    // Counts every charge of the student, paid or not, so settled charges alone are enough to
    // raise the question.
    return m_database
               .scalar(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s"),
                       {{QStringLiteral("s"), studentId}})
               .toInt()
           > 0;
}

QString IncidentalChargeGeneration::question(int studentId)
{
    return QStringLiteral("Na koncie studenta ") + studentName(m_database, studentId)
           + QStringLiteral(" są obciążenia. Czy chcesz je usunąć, zanim naliszczy nowe?");
}

void IncidentalChargeGeneration::generate(int studentId, int idi, bool deleteUnpaid, const Progress &progress)
{
    // Instalments are read before the transaction opens, in the scheme's date order, which is also
    // the order of the inserts.
    const QList<IncidentalSchemes::Instalment> instalments = IncidentalSchemes(m_database).instalments(idi);
    AccountHistory history(m_database, m_userName);
    const int total = int(instalments.size());

    Transaction transaction(m_database);
    // Only charges with Zaplacone null or 0 are deleted; paid ones stay whatever the user answers.
    if (deleteUnpaid) {
        history.DodajHis(QStringLiteral("Usuwanie obciążeń"), studentId);
        m_database.execute(
            QStringLiteral("delete from obciazenia where IDStudenta = :s and isnull(Zaplacone, 0) = 0"),
            {{QStringLiteral("s"), studentId}});
    }
    // The first report, 0 of total, comes before any insert, so a scheme with no instalments still
    // reports once.
    progress(0, total);
    int done = 0;
    for (const IncidentalSchemes::Instalment &instalment : instalments) {
        // Each charge starts not yet due and unpaid (Dodano and Zaplacone 0) and carries
        // incidentalIdwez; its title and currency come from the instalment's tytul and lcid, not
        // from TytulFaktury.
        m_database.execute(
            QStringLiteral("insert into obciazenia (IDStudenta, Kwota, DataWymagalnosci, ZaCo, Dodano, Zaplacone, "
                           "idwez, lcid) values (:s, :kwota, :data, :zaco, 0, 0, :idwez, :lcid)"),
            {{QStringLiteral("s"), studentId},
             {QStringLiteral("kwota"), QVariant::fromValue(instalment.czesne)},
             {QStringLiteral("data"), instalment.data},
             {QStringLiteral("zaco"), instalment.tytul},
             {QStringLiteral("idwez"), incidentalIdwez},
             {QStringLiteral("lcid"), instalment.lcid}});
        progress(++done, total);
    }
    // The end entry is written after the commit, outside the transaction, and so is the recompute;
    // a BalanceError from the recompute leaves the charges written.
    transaction.commit();
    history.DodajHis(QStringLiteral("Koniec przeliczania obciążeń"), studentId);

    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    engine.recompute(studentId);
}
