/*
 * Writes one row of studenci per call to write. Each call picks a specialisation from the
 * catalogue and derives status, payment scheme, promotion, payer, personal data and contract from
 * the shared DemoRandom and the given today. The insert is prepared once in the constructor and
 * reused with fresh bindings for every student. Album numbers grow across calls through
 * m_lastAlbum. The returned DemoStudent points into the catalogue, which must outlive it.
 */
#include "DemoStudentWriter.h"

#include "DemoNames.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
// Semester labels are indexed by semester minus one, so write covers at most six semesters per
// specialisation.
const QStringList romanSemesters = {"I", "II", "III", "IV", "V", "VI"};
}

DemoStudentWriter::DemoStudentWriter(Database &database, DemoRandom &random, const DemoCatalogue &catalogue,
                                     QDate today)
    : m_database(database)
    , m_random(random)
    , m_catalogue(catalogue)
    , m_today(today)
{
    // :adres, :kod, :miasto and :woj each fill both the registered and the correspondence address,
    // and :faktura fills both invoice flags. Fixed values such as DzienZaplaty 10 are written
    // literally.
    m_insert = std::make_unique<SqlQuery>(m_database.prepare(QStringLiteral(
        "insert into studenci (ID, Nazwisko, Imie, DrugieImie, Plec, DataUrodzenia, NumerPesel, NumerAlbumu, "
        "kadd, NumerUmowy, DataUmowy, UmowaPodpisana, [Plan], Tryb, Kierunek, Specjalnosc, specjalnosc2, Semestr, "
        "status, Student, AdresZameldowania, KodZameldowania, MiastoZameldowania, wojzam, AdresKor, KodKor, "
        "MiastoKor, wojkor, [E-mail], NumerTelefonuKomorkowego, RodzajPlatnosci, DzienZaplaty, idplatnika, "
        "kodprom, lcid, StudentNeedInv, ChceFakture, rodzajKonta, DataRozpoczecia, DataZakonczenia, DataPrzyjecia, "
        "DataE, rozliczone, jakieodsetki, premium, consent) "
        "values (:id, :nazwisko, :imie, :drugie, :plec, :urodzenie, :pesel, :album, :kadd, :umowa, :dataumowy, 1, "
        ":plan, :tryb, :kierunek, :specjalnosc, :nazwaspecjalnosci, :semestr, :status, 1, :adres, :kod, :miasto, :woj, :adres, "
        ":kod, :miasto, :woj, :mail, :telefon, :rodzaj, 10, :platnik, :kodprom, :lcid, :faktura, :faktura, 1, "
        ":start, :koniec, :przyjecie, :zgloszenie, 0, 0, :premium, 1)")));
}

DemoStudentWriter::~DemoStudentWriter() = default;

QString DemoStudentWriter::nextAlbumNumber(int *keyDigit)
{
    // Now and then two people share an album number (a transfer from another
    // branch); the key digit tells their payments apart.
    if (m_random.percent(1) && m_lastAlbum > 30000) {
        *keyDigit = 1;
        // The duplicate reuses the previous number without advancing m_lastAlbum. Because
        // m_lastAlbum starts at 30000, the first student never gets a duplicate.
        return QString::number(m_lastAlbum);
    }
    *keyDigit = 0;
    // Otherwise the number grows by 1 to 3, which leaves occasional gaps, for example 30000
    // followed by 30002.
    m_lastAlbum += m_random.between(1, 3);
    return QString::number(m_lastAlbum);
}

int DemoStudentWriter::statusFor(const DemoSpecialisation &specialisation, QDate *leftOn)
{
    // A semester counts as five months, so a six-semester specialisation ends thirty months after
    // its start.
    const QDate end = specialisation.start.addMonths(5 * specialisation.semesters);
    if (end <= m_today)
        return QList<int>{3, 5, 1}.at(m_random.weighted({75, 10, 15}));
    // Only specialisations that started within the last three months have applicants, at five per
    // cent.
    if (specialisation.start > m_today.addMonths(-3) && m_random.percent(5))
        return 4; // an online applicant not yet admitted
    // Ongoing specialisations give status 0 for 88 per cent and 2, 6, 7 or 8 otherwise. Only 7 and
    // 8 set a leaving date.
    const int status = QList<int>{0, 2, 6, 7, 8}.at(m_random.weighted({88, 3, 2, 5, 2}));
    if (status == 7 || status == 8) {
        // The leaving month is drawn from 1 up to the number of whole 31-day spans since the
        // start, at least 1. For example, 100 days after the start allows 1 to 3 months. leftOn
        // stays untouched for every other status.
        const int monthsStudied = m_random.between(1, std::max(1, int(specialisation.start.daysTo(m_today) / 31)));
        *leftOn = specialisation.start.addMonths(monthsStudied);
    }
    return status;
}

DemoStudent DemoStudentWriter::write(int id)
{
    DemoStudent student;
    student.id = id;
    const DemoSpecialisation &specialisation = m_random.pick(m_catalogue.specialisations);
    student.specialisation = &specialisation;
    student.status = statusFor(specialisation, &student.leftOn);
    // The weights 55, 25, 12 and 8 choose scheme index 0 to 3, matching the four grids of
    // DemoSchemes.
    student.paymentScheme = m_random.weighted({55, 25, 12, 8});
    // The percent draws here and on the next two lines happen only when the left operand does not
    // already decide the result. Whether a specialisation has a promotion scheme, or a student has
    // a payer, therefore shifts every later draw.
    student.promotion = !specialisation.promoSchemes[0].isEmpty() && m_random.percent(40);
    student.payerId = m_random.percent(6) ? m_random.pick(m_catalogue.payerIds) : 0;
    student.needsInvoice = student.payerId > 0 || m_random.percent(15);

    const DemoPerson person = DemoNames::person(m_random);
    const DemoAddress address = DemoNames::address(m_random);
    // Capping the day at 28 keeps every month valid.
    const QDate born = QDate(m_random.between(1965, 2001), m_random.between(1, 12), m_random.between(1, 28));
    // The birth date as yyMMdd plus five zero-padded random digits gives eleven digits.
    const QString pesel = born.toString(QStringLiteral("yyMMdd"))
        + QStringLiteral("%1").arg(m_random.between(0, 99999), 5, 10, QLatin1Char('0'));
    int keyDigit = 0;
    const QString album = nextAlbumNumber(&keyDigit);
    // The semester counts 152-day spans since the start plus one, clamped to 1..semesters. A
    // future start gives semester 1, and 400 days in gives semester 3.
    const int semester = std::clamp(int(specialisation.start.daysTo(m_today) / 152) + 1, 1, specialisation.semesters);
    // The contract is dated 10 to 120 days before the start. Admission uses the same date, and the
    // application a further 1 to 30 days earlier.
    const QDate contractDate = specialisation.start.addDays(-m_random.between(10, 120));

    m_insert->bind("id", id)
        .bind("nazwisko", person.surname)
        .bind("imie", person.firstName)
        .bind("drugie", person.secondName)
        .bind("plec", person.woman ? QStringLiteral("Kobieta") : QStringLiteral("Mężczyzna"))
        .bind("urodzenie", born)
        .bind("pesel", pesel)
        .bind("album", album)
        .bind("kadd", keyDigit)
        .bind("umowa", QStringLiteral("%1/%2/PO").arg(album).arg(specialisation.start.year()))
        .bind("dataumowy", contractDate)
        .bind("plan", specialisation.planId)
        .bind("tryb", specialisation.modeId)
        .bind("kierunek", specialisation.fieldId)
        .bind("specjalnosc", specialisation.id)
        .bind("nazwaspecjalnosci", specialisation.name)
        .bind("semestr", romanSemesters.at(semester - 1))
        .bind("status", student.status)
        .bind("adres", address.street)
        .bind("kod", address.postalCode)
        .bind("miasto", address.town)
        .bind("woj", address.province)
        .bind("mail", DemoNames::mailLocalPart(person) + QStringLiteral("%1@example.pl").arg(id))
        .bind("telefon", QStringLiteral("%1 %2 %3").arg(m_random.between(500, 889)).arg(m_random.between(100, 999))
                             .arg(m_random.between(100, 999)))
        .bind("rodzaj", student.paymentScheme)
        .bind("platnik", student.payerId)
        .bind("kodprom", student.promotion ? m_catalogue.promotionCode : QString())
        .bind("lcid", specialisation.lcid)
        .bind("faktura", student.needsInvoice)
        .bind("start", specialisation.start)
        .bind("koniec", specialisation.start.addMonths(5 * specialisation.semesters).addDays(-1))
        .bind("przyjecie", contractDate)
        .bind("zgloszenie", contractDate.addDays(-m_random.between(1, 30)))
        .bind("premium", m_random.percent(3))
        .execute();
    return student;
}
