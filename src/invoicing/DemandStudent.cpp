/*
 * Reads one student's row and turns it into the values a payment demand prints: the row's own
 * columns, the catalogue names of its mode, field and plan level, and the tuition total. The
 * student query is read to its first row and finished before the catalogue lookups and the
 * separate tuition query run. Only a failure of that tuition query is absorbed; every other
 * database error reaches the caller.
 */
#include "invoicing/DemandStudent.h"

#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"

#include <stdexcept>

namespace {

// The tuition charges' sum as text; a failed query gives "0" (and an errorLog row), so the letter is still written.
QString tuitionTotal(Database &database, int studentId)
{
    // The LIKE pattern sums only the charges whose ZaCo contains "Czesne", wherever it stands in
    // the text.
    try {
        const QVariant sum = database.scalar(QStringLiteral("select sum(Kwota) as kwota from Obciazenia "
                                                            "where IDStudenta = :id and ZaCo like '%Czesne%'"),
                                             {{QStringLiteral("id"), studentId}});
        return SqlValue::toMoney(sum).toPolishString();
    } catch (const DatabaseError &error) {
        ErrorLog(database).SaveErrorLog(QStringLiteral("allCost: ") + error.serverText(), QStringLiteral("Wezwanie"));
        return QStringLiteral("0");
    }
}

} // namespace

DemandStudent DemandStudent::read(Database &database, const TObiekty &catalogue, int studentId)
{
    SqlQuery query = database.prepare(QStringLiteral(
        "select Imie, Nazwisko, Plec, NumerAlbumu, konto, Saldo, AdresKor, KodKor, MiastoKor, AdresZameldowania, "
        "KodZameldowania, MiastoZameldowania, DataRozpoczecia, NumerUmowy, DataUmowy, Tryb, Kierunek, [Plan] "
        "from studenci where ID = :id"));
    query.bind(QStringLiteral("id"), studentId).execute();
    // An id with no row throws before any field is filled, so no half-read student is returned.
    if (!query.next())
        throw std::invalid_argument("no such student");
    DemandStudent student;
    student.imie = query.text(0);
    student.nazwisko = query.text(1);
    student.plec = query.text(2);
    student.numerAlbumu = query.text(3);
    student.konto = query.text(4);
    student.saldo = query.money(5);
    student.adresKor = query.text(6);
    student.kodKor = query.text(7);
    student.miastoKor = query.text(8);
    student.adresZameldowania = query.text(9);
    student.kodZameldowania = query.text(10);
    student.miastoZameldowania = query.text(11);
    student.dataRozpoczecia = query.date(12);
    student.numerUmowy = query.text(13);
    student.dataUmowy = query.date(14);
    // Mode, field and plan are catalogue ids; they are read before finish() and resolved to names
    // afterwards.
    const int tryb = query.toInt(15);
    const int kierunek = query.toInt(16);
    const int plan = query.toInt(17);
    query.finish();

    // An id missing from the catalogue leaves the name empty instead of failing the letter.
    if (catalogue.Tryby.Istnieje(tryb))
        student.tryb = catalogue.Tryby.GetNazwaOdmiana(tryb);
    if (catalogue.Kierunki.Istnieje(kierunek))
        student.kierunek = catalogue.Kierunki.GetNazwa(kierunek);
    if (catalogue.Plany.Istnieje(plan))
        student.poziom = catalogue.Plany.GetNazwaPoziomuStudiow(plan, false);
    student.allCost = tuitionTotal(database, studentId);
    return student;
}
