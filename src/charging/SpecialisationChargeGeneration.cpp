/*
 * Charges a whole specialisation in one pass. run() first reads the active students and,
 * separately, the set of those who already have any charge, so charges written during the run do
 * not change who counts as charged. For each student it picks a scheme from the schemes already
 * loaded into the page, and charges the student only when a scheme exists and the student has no
 * charge yet. Each charge() call opens its own transaction, inserts the rows, recomputes the
 * student's balance and commits. A failure for one student therefore leaves the charges of earlier
 * students stored.
 */
#include "charging/SpecialisationChargeGeneration.h"

#include "accounts/BalanceEngine.h"
#include "charging/ChargeDueDates.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// Prefers the non-standard scheme of the kind and falls back to the standard one only when the
// non-standard scheme has no rows. For SixInstalments hasNonStandardRows is always false, so that
// kind goes straight to the standard scheme. Returns null when neither family has rows, and run()
// reports that as a missing scheme.
const Scheme *schemeOf(const SpecialisationSchemes &schemes, SchemeKind kind)
{
    if (schemes.hasNonStandardRows(kind))
        return &schemes.nonStandard.at(std::size_t(kind));
    if (schemes.hasStandardRows(kind))
        return &schemes.standard.at(std::size_t(kind));
    return nullptr;
}

} // namespace

QString SpecialisationChargeGeneration::noSchemeMessage(const QString &imie, const QString &nazwisko)
{
    return QStringLiteral("Brak schematu czesnego do naliczenia dla studenta ") + imie + QLatin1Char(' ') + nazwisko;
}

SpecialisationChargeGeneration::SpecialisationChargeGeneration(Database &database, BalanceEngine &balance)
    : m_database(database)
    , m_balance(balance)
{
}

QList<SpecialisationChargeGeneration::Student> SpecialisationChargeGeneration::activeStudents(int idspecjalnosci)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select ID, Imie, Nazwisko, RodzajPlatnosci, DataUmowy "
                                                       "from studenci where status=0 and Specjalnosc= :s order by ID"));
    query.bind(QStringLiteral("s"), idspecjalnosci).execute();
    QList<Student> students;
    while (query.next()) {
        // A null DataUmowy gives an invalid QDateTime, which charge() then treats as "no contract"
        // and so does not use title-based due dates.
        Student student{query.toInt(0), query.text(1), query.text(2), std::nullopt,
                        query.isNull(4) ? QDateTime() : query.dateTime(4)};
        const int kind = query.toInt(3);
        // A null or out-of-range RodzajPlatnosci leaves kind empty. Such a student gets no scheme
        // and ends up in run()'s messages.
        if (!query.isNull(3) && kind >= 0 && kind <= int(SchemeKind::SixInstalments))
            student.kind = SchemeKind(kind);
        students.append(student);
    }
    return students;
}

QSet<int> SpecialisationChargeGeneration::studentsWithCharges(int idspecjalnosci)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select distinct o.IDStudenta from obciazenia o join studenci s on s.ID=o.IDStudenta "
                       "where s.status=0 and s.Specjalnosc= :s"));
    query.bind(QStringLiteral("s"), idspecjalnosci).execute();
    QSet<int> charged;
    while (query.next())
        charged.insert(query.toInt(0));
    return charged;
}

int SpecialisationChargeGeneration::charge(const Student &student, const Scheme &scheme, const Page &page)
{
    Transaction transaction(m_database);
    int written = 0;
    // With onlyRow set, the one selected row is inserted for every eligible student, whatever
    // scheme was chosen for them. The scheme then only decides whether the student is charged at
    // all. This insert sets no lcid column.
    if (page.onlyRow) {
        SqlQuery insert = m_database.prepare(
            QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Dodano, Zaplacone, IDW, "
                           "idtranszy) values (:s, :kwota, :zaco, :data, 0, 0, 0, 0)"));
        insert.bind(QStringLiteral("s"), student.id)
            .bind(QStringLiteral("kwota"), page.onlyRow->czesne)
            .bind(QStringLiteral("zaco"), page.onlyRow->tytul)
            .bind(QStringLiteral("data"), page.onlyRow->data.startOfDay())
            .execute();
        written = 1;
    } else {
        // Title-based due dates depend on the family being viewed on the page, not on the family
        // the student's scheme came from, and need a valid contract date. Otherwise each row falls
        // due at midnight of its own date.
        const bool byTitle = page.familyViewed == SchemeFamily::Standard && student.contract.isValid();
        // The insert is prepared once and its parameters are bound again for each row.
        SqlQuery insert = m_database.prepare(
            QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Dodano, Zaplacone, IDW, "
                           "idtranszy, lcid) values (:s, :kwota, :zaco, :data, 0, 0, 0, 0, :lcid)"));
        for (const SchemeRow &row : scheme) {
            const QDateTime rowDate = row.data.startOfDay();
            insert.bind(QStringLiteral("s"), student.id)
                .bind(QStringLiteral("kwota"), row.czesne)
                .bind(QStringLiteral("zaco"), row.tytul)
                .bind(QStringLiteral("data"),
                      byTitle ? ChargeDueDates::forTuitionPage(page.kindViewed, row.tytul, student.contract, rowDate)
                              : rowDate)
                .bind(QStringLiteral("lcid"), row.lcid)
                .execute();
        }
        // Counts one charge per scheme row, the same as the number of inserts in the loop above.
        written = int(scheme.size());
    }
    // The balance is recomputed inside the transaction, so the new charges and the balance commit
    // together or not at all.
    m_balance.recompute(student.id);
    transaction.commit();
    return written;
}

SpecialisationChargeGeneration::Result SpecialisationChargeGeneration::run(int idspecjalnosci, const Page &page,
                                                                           const Progress &progress)
{
    const QList<Student> students = activeStudents(idspecjalnosci);
    const QSet<int> charged = studentsWithCharges(idspecjalnosci);
    Result result;
    int done = 0;
    for (const Student &student : students) {
        // A student with no kind, or whose kind has rows in neither family, gets a message. A
        // student who is already charged is skipped without a message.
        const Scheme *scheme = student.kind ? schemeOf(page.schemes, *student.kind) : nullptr;
        if (!scheme)
            result.messages.append(noSchemeMessage(student.imie, student.nazwisko));
        else if (!charged.contains(student.id)) {
            result.chargesAdded += charge(student, *scheme, page);
            ++result.studentsCharged;
        }
        // Progress is reported for every student, so done always ends at students.size() unless an
        // error is thrown.
        if (progress)
            progress(++done, int(students.size()));
    }
    return result;
}
