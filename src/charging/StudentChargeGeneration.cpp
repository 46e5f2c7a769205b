/*
 * Builds and then writes one student's serial charges, in two steps. plan() reads the student,
 * refuses when there is no contract date or no usable scheme, and lists the package charges
 * followed by one charge per scheme row. Non-standard rows keep their own dates; standard rows get
 * dates from ChargeDueDates, worked out from the title, contract, city and base date. plan()
 * inserts no charges. write() then, in one transaction, optionally deletes unpaid charges, inserts
 * the planned ones marked with generatedMark, updates the student's currency and recomputes the
 * balance.
 */
#include "charging/StudentChargeGeneration.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "catalogue/TObiekty.h"
#include "charging/ChargeDueDates.h"
#include "charging/ChargeGenerationError.h"
#include "charging/EffectivePromotionCode.h"
#include "charging/StudentName.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <optional>

const QString StudentChargeGeneration::premiumTitle = QStringLiteral("Pakiet Premium Executive Education");
const QString StudentChargeGeneration::certificateTitle =
    QStringLiteral("Świadectwo studiów podyplomowych w języku angielskim ");
const QString StudentChargeGeneration::noSchemeMessage = QStringLiteral("Brak schematu czesnego do naliczenia");
const QString StudentChargeGeneration::noContractMessage =
    QStringLiteral("Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń");
const QString StudentChargeGeneration::openedEvent = QStringLiteral("Początek przeliczania obciążeń");
const QString StudentChargeGeneration::historyEntry = QStringLiteral("[*] Nowe naliczanie obciążeń");

// Holds the part of the studenci row that plan() needs. kind stays empty when RodzajPlatnosci is
// null or outside 0..SixInstalments.
struct StudentChargeGeneration::Student
{
    int id = 0;
    int specjalnosc = 0;
    int plan = 0;
    std::optional<SchemeKind> kind;
    QDateTime contract;
    QString kodprom;
    bool premium = false;
    bool swiaeng = false;
};

QString StudentChargeGeneration::unpaidChargesQuestion(int studentId)
{
    // For an unknown student studentName gives a single blank, so the question still reads as a
    // sentence.
    return QStringLiteral("Na koncie studenta ") + studentName(m_database, studentId)
         + QStringLiteral(" są obciążenia. Czy chcesz je usunąć, zanim naliczysz nowe?");
}

StudentChargeGeneration::StudentChargeGeneration(Database &database, const TObiekty &catalogue,
                                                 AccountHistory &history, BalanceEngine &balance)
    : m_database(database)
    , m_catalogue(catalogue)
    , m_history(history)
    , m_balance(balance)
    , m_schemes(database)
{
}

bool StudentChargeGeneration::hasUnpaidCharges(int studentId)
{
    // One unpaid charge is enough. "top 1" stops at the first match, and an invalid scalar means
    // none was found.
    return m_database
        .scalar(QStringLiteral("select top 1 IDObciazenia from obciazenia where IDStudenta= :s and Zaplacone=0"),
                {{QStringLiteral("s"), studentId}})
        .isValid();
}

StudentChargeGeneration::Student StudentChargeGeneration::readStudent(int studentId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select Specjalnosc, [Plan], RodzajPlatnosci, DataUmowy, kodprom, premium, swiaeng "
                       "from studenci where ID= :i"));
    query.bind(QStringLiteral("i"), studentId).execute();
    // A missing student stops plan() before any scheme is opened or any history entry is written.
    if (!query.next())
        throw ChargeGenerationError(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId));
    Student student;
    student.id = studentId;
    student.specjalnosc = query.toInt(0);
    student.plan = query.toInt(1);
    const int kind = query.toInt(2);
    if (!query.isNull(2) && kind >= 0 && kind <= int(SchemeKind::SixInstalments))
        student.kind = SchemeKind(kind);
    student.contract = query.isNull(3) ? QDateTime() : query.dateTime(3);
    student.kodprom = query.text(4);
    student.premium = query.toBool(5);
    student.swiaeng = query.toBool(6);
    query.finish();
    return student;
}

// Standard schemes are keyed by names, not ids. This method therefore resolves the
// specialisation's name, its field (kierunek) and that field's mode through the catalogue. It logs
// openedEvent on every call, so a retry without a code logs the event twice.
Scheme StudentChargeGeneration::openStandard(const Student &student, SchemeKind kind, const QString &code)
{
    const TSpecjalnosc &specjalnosci = m_catalogue.Specjalnosci;
    const int kierunek = specjalnosci.WJakimKierunku(student.specjalnosc);
    const StandardOwner owner{specjalnosci.GetNazwa(student.specjalnosc), m_catalogue.Kierunki.GetNazwa(kierunek),
                              m_catalogue.Tryby.GetNazwa(m_catalogue.Kierunki.WJakimTrybie(kierunek)), code};
    m_history.DodajHis(openedEvent, student.id);
    return m_schemes.standard(owner).at(std::size_t(kind));
}

StudentChargeGeneration::Choice StudentChargeGeneration::chooseScheme(const Student &student)
{
    if (!student.kind)
        return {};
    const SchemeKind kind = *student.kind;
    const QString code = EffectivePromotionCode(m_database).of(student.id, student.kodprom);
    // Six-instalment students skip the non-standard lookup altogether. For other kinds, the
    // non-standard scheme of that kind is used when it has rows, and opening it is logged.
    if (kind != SchemeKind::SixInstalments) {
        m_history.DodajHis(openedEvent, student.id);
        Scheme nonStandard = m_schemes.nonStandard(student.specjalnosc, code).at(std::size_t(kind));
        if (!nonStandard.isEmpty())
            return {std::move(nonStandard), SchemeFamily::NonStandard};
    }
    Scheme standard = openStandard(student, kind, code);
    // An empty standard scheme under a promotion code is tried again with the empty code. With no
    // code there is no second attempt. Example: code X has no standard rows, so the scheme without
    // a code is used.
    if (standard.isEmpty() && !code.isEmpty())
        standard = openStandard(student, kind, QString());
    return {std::move(standard), SchemeFamily::Standard};
}

StudentChargePlan StudentChargeGeneration::plan(int studentId, const QDateTime &now)
{
    const Student student = readStudent(studentId);
    // The contract date is checked before a scheme is chosen, so a student without one leaves no
    // openedEvent in the history.
    if (!student.contract.isValid())
        throw ChargeGenerationError(noContractMessage);
    const Choice choice = chooseScheme(student);
    // This also covers a student with no kind, for whom chooseScheme() returns a default Choice
    // with an empty scheme.
    if (choice.scheme.isEmpty())
        throw ChargeGenerationError(noSchemeMessage);

    StudentChargePlan plan;
    plan.studentId = studentId;
    // Both package charges fall due 14 days after the contract date. Example: a contract on 1
    // March gives 15 March.
    const QDateTime packageDue = student.contract.addDays(14);
    if (student.premium)
        plan.charges.append({premiumTitle, Money::fromWhole(950), packageDue, defaultCurrencyLcid});
    if (student.swiaeng)
        plan.charges.append({certificateTitle, Money::fromWhole(100), packageDue, defaultCurrencyLcid});

    const QString city = m_catalogue.Plany.GetNazwaMiasta(student.plan);
    // The base date is worked out once and shared by all the rows of a standard scheme.
    const QDateTime base = ChargeDueDates::baseDate(student.contract, city, now);
    for (const SchemeRow &row : choice.scheme) {
        const QDateTime rowDate = row.data.startOfDay();
        // *student.kind is set here, because a non-empty choice only comes from a student with a
        // kind.
        const QDateTime due = choice.family == SchemeFamily::NonStandard
                                ? rowDate
                                : ChargeDueDates::forStudent(*student.kind, row.tytul, student.contract, base, city,
                                                             rowDate);
        plan.charges.append({row.tytul, row.czesne, due, row.lcid});
        // Each row overwrites the plan's currency, so it ends as the currency of the last row. The
        // scheme is non-empty, so at least one row sets it.
        plan.lcid = row.lcid;
    }
    return plan;
}

QList<qint64> StudentChargeGeneration::write(const StudentChargePlan &plan, bool replaceUnpaid)
{
    const QVariant student(plan.studentId);
    Transaction transaction(m_database);
    // Only unpaid charges are deleted; paid ones stay on the account next to the new ones.
    if (replaceUnpaid)
        m_database.execute(QStringLiteral("delete from obciazenia where IDStudenta= :s and Zaplacone=0"),
                           {{QStringLiteral("s"), student}});
    QList<qint64> ids;
    for (const GeneratedCharge &charge : plan.charges)
        ids.append(m_database.insertReturningId(
            QStringLiteral("insert into obciazenia (IDStudenta, Kwota, DataWymagalnosci, ZaCo, Dodano, Zaplacone, "
                           "idwez, lcid) values (:s, :kwota, :data, :zaco, 0, 0, :idwez, :lcid)"),
            {{QStringLiteral("s"), student},
             {QStringLiteral("kwota"), QVariant::fromValue(charge.kwota)},
             {QStringLiteral("data"), charge.dataWymagalnosci},
             {QStringLiteral("zaco"), charge.zaCo},
             {QStringLiteral("idwez"), generatedMark},
             {QStringLiteral("lcid"), charge.lcid}}));
    // The condition compares the stored lcid, with null read as 0, against the new one, so the row
    // is updated only when the currency actually changes.
    m_database.execute(QStringLiteral("update studenci set lcid= :l where ID= :s and isnull(lcid, 0)<> :stara"),
                       {{QStringLiteral("l"), plan.lcid}, {QStringLiteral("s"), student},
                        {QStringLiteral("stara"), plan.lcid}});
    // The recompute runs before the commit, so the inserted charges and the new balance are stored
    // together.
    m_balance.recompute(plan.studentId);
    transaction.commit();
    return ids;
}
