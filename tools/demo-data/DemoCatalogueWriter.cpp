/*
 * Fills the demo database with reference data and returns a DemoCatalogue describing it, for the
 * writers of students and accounts. write runs the steps in a fixed order: cities and the single
 * study level, then plans, modes, fields and specialisations with their tuition schemes, then
 * promotion codes, payers, scholarship tranches and interest-rate periods. Ids come from counters
 * starting at 1 in insert order, and later rows refer to earlier ones, such as plans to study
 * level 1 and specialisations to the field just written. The catalogue keeps in memory each
 * specialisation with its schemes, the payer and tranche ids, and the promotion code.
 */
#include "DemoCatalogueWriter.h"

#include "DemoNames.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// A city's letter goes into the names of its plans.
struct City { int id; QString name; QString letter; };
const QList<City> cities = {{1, "Warszawa", "W"}, {2, "Kraków", "K"}, {3, "Poznań", "P"}, {4, "Wrocław", "R"}};

// Each field is written once per mode with a new id, and its specialisations follow it.
struct Field { QString name; QList<QString> specialisations; };
const QList<Field> fields = {
    {"Zarządzanie", {"Zarządzanie projektami", "Zarządzanie zasobami ludzkimi", "Logistyka i łańcuch dostaw"}},
    {"Rachunkowość i finanse", {"Rachunkowość i podatki", "Audyt wewnętrzny", "Controlling finansowy"}},
    {"Administracja", {"Zamówienia publiczne", "Ochrona danych osobowych"}},
    {"Psychologia", {"Psychologia w biznesie", "Psychoterapia dzieci i młodzieży"}},
    {"Pedagogika", {"Pedagogika opiekuńczo-wychowawcza", "Terapia pedagogiczna", "Edukacja wczesnoszkolna"}},
    {"Informatyka", {"Analiza danych", "Cyberbezpieczeństwo"}},
    {"Prawo", {"Prawo medyczne", "Prawo pracy i kadry"}},
};

// Indexed by semester, so a scheme can name at most ten semesters; writeStructure asks schemesFor
// for two to four.
const QStringList romanSemesters = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

// Rounds half to even in whole units: 4122.50 becomes 4122 and 4123.50 becomes 4124.
Money roundedToWholeZloty(Money amount)
{
    return Money::fromWhole(divideRoundHalfEven(amount.units(), Money::unitsPerWhole));
}

} // namespace

DemoCatalogueWriter::DemoCatalogueWriter(Database &database, DemoRandom &random, QDate today)
    : m_database(database)
    , m_random(random)
    , m_today(today)
{
}

DemoCatalogue DemoCatalogueWriter::write()
{
    DemoCatalogue catalogue;
    // Must equal the code writeSchemes stores on promotional instalment rows, which it writes as a
    // literal of its own.
    catalogue.promotionCode = QStringLiteral("PROMO10");
    writeCities();
    writeStructure(catalogue);
    // Two codes: the first active and unnumbered, the second inactive and numbered from 1 to 500.
    m_database.execute(QStringLiteral("insert into PromKody (idk, kod, active, numerowany, nod, ndo) "
                                      "values (1, :kod, 1, 0, 0, 0)"),
                       {{"kod", catalogue.promotionCode}});
    m_database.execute(QStringLiteral("insert into PromKody (idk, kod, active, numerowany, nod, ndo) "
                                      "values (2, :kod, 0, 1, 1, 500)"),
                       {{"kod", QStringLiteral("ABSOLWENT")}});
    writePayers(catalogue);
    writeTranches(catalogue);
    writeInterestRates();
    return catalogue;
}

void DemoCatalogueWriter::writeCities()
{
    // Every city is stored with the same country.
    SqlQuery city = m_database.prepare(
        QStringLiteral("insert into miasta (id, miasto, litera, kraj) values (:id, :miasto, :litera, :kraj)"));
    for (const City &c : cities)
        city.bind("id", c.id).bind("miasto", c.name).bind("litera", c.letter).bind("kraj", "Polska").execute();
    // Plans in writeStructure refer to this level by id 1.
    m_database.execute(QStringLiteral("insert into PoziomStudiow (idps, NazwaPoziomuStudiow, Suffix) "
                                      "values (1, :n, :s)"),
                       {{"n", QStringLiteral("Studia podyplomowe")}, {"s", QStringLiteral("PO")}});
}

void DemoCatalogueWriter::writeStructure(DemoCatalogue &catalogue)
{
    SqlQuery plan = m_database.prepare(QStringLiteral(
        "insert into plany (IDPlanu, NazwaPlanu, NazwaPlanuSkrot, idMiasta, PoziomStudiow, sezon, ukryj, "
        "nierekrutuj, RokRozp, RokZak, RekrutacjaOd, RekrutacjaDo) values (:id, :nazwa, :skrot, :miasto, 1, "
        ":sezon, 0, :nierekrutuj, :od, :do, :rekod, :rekdo)"));
    SqlQuery mode = m_database.prepare(
        QStringLiteral("insert into tryby (IDTrybu, NazwaTrybu, [Plan]) values (:id, :nazwa, :plan)"));
    SqlQuery field = m_database.prepare(
        QStringLiteral("insert into kierunki (IDKierunku, NazwaKierunku, Tryb) values (:id, :nazwa, :tryb)"));
    SqlQuery specialisation = m_database.prepare(QStringLiteral(
        "insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek, Semestrow, CzesneM, CzesneS, "
        "CzesneR, CzesneL, LCID, Wylaczona, NiePokazuj) values (:id, :nazwa, :kierunek, :semestrow, :m, :s, :r, "
        ":l, :lcid, 0, 0)"));

    // The three academic years up to the current one.
    const int currentStartYear = m_today.month() >= 10 ? m_today.year() : m_today.year() - 1;
    int planId = 0, modeId = 0, fieldId = 0, specialisationId = 0;
    // A date in March still belongs to the academic year that began the previous October. Three
    // years of four cities give 12 plans; city 1 has two modes and the others one, which makes 15
    // modes, 105 fields and 255 specialisations.
    for (int startYear = currentStartYear - 2; startYear <= currentStartYear; ++startYear) {
        for (const City &city : cities) {
            // Two-digit, zero-padded years, so a start year ending in 09 reads 09/10.
            const QString yearText = QStringLiteral("%1/%2").arg(startYear % 100, 2, 10, QLatin1Char('0'))
                                         .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'));
            const QString storedName = QStringLiteral("PO %1 %2-Jesień").arg(yearText, city.letter);
            // The short name is the stored name up to the hyphen. Only the current year's plans
            // recruit, and each plan ends two years after it starts.
            plan.bind("id", ++planId)
                .bind("nazwa", storedName)
                .bind("skrot", storedName.section(QLatin1Char('-'), 0, 0))
                .bind("miasto", city.id)
                .bind("sezon", QStringLiteral("jesień"))
                .bind("nierekrutuj", startYear < currentStartYear)
                .bind("od", startYear)
                .bind("do", startYear + 2)
                .bind("rekod", QDate(startYear, 4, 1))
                .bind("rekdo", QDate(startYear, 9, 30))
                .execute();
            const QStringList modeNames = city.id == 1 ? QStringList{"Niestacjonarne", "Online"}
                                                       : QStringList{"Niestacjonarne"};
            for (const QString &modeName : modeNames) {
                mode.bind("id", ++modeId).bind("nazwa", modeName).bind("plan", planId).execute();
                for (const Field &f : fields) {
                    field.bind("id", ++fieldId).bind("nazwa", f.name).bind("tryb", modeId).execute();
                    for (const QString &name : f.specialisations) {
                        DemoSpecialisation s;
                        s.id = ++specialisationId;
                        s.planId = planId;
                        s.modeId = modeId;
                        s.fieldId = fieldId;
                        s.name = name;
                        s.fieldName = f.name;
                        s.modeName = modeName;
                        // weighted returns an index into its weights, as settle uses it with a
                        // three-item list, so semesters is 2, 3 or 4 with weights 60, 25 and 15.
                        s.semesters = m_random.weighted({60, 25, 15}) + 2;
                        s.lcid = m_random.percent(5) ? 1031 : 1045; // a few programmes are priced in euro
                        s.start = QDate(startYear, 10, 1);
                        // Monthly tuition is a multiple of 50, from 400 to 1200 whole units.
                        const Money monthly = Money::fromWhole(m_random.between(8, 24) * 50);
                        s.schemes = schemesFor(s.start, s.semesters, monthly, false);
                        // About 30 in 100 specialisations get promotional schemes. The rest keep
                        // them empty, which writeSchemes tests for.
                        if (m_random.percent(30))
                            s.promoSchemes = schemesFor(s.start, s.semesters, monthly, true);
                        // The per-semester and yearly amounts are the first instalments of kinds 1
                        // and 2. With three semesters the first year still spans two.
                        const Money perSemester = s.schemes[1].constFirst().amount;
                        const Money yearly = s.schemes[2].constFirst().amount;
                        // Semestrow is bound as text. CzesneL is the whole programme at five
                        // months per semester.
                        specialisation.bind("id", s.id)
                            .bind("nazwa", s.name)
                            .bind("kierunek", fieldId)
                            .bind("semestrow", QString::number(s.semesters))
                            .bind("m", monthly)
                            .bind("s", perSemester)
                            .bind("r", yearly)
                            .bind("l", monthly * (5 * s.semesters))
                            .bind("lcid", s.lcid)
                            .execute();
                        writeSchemes(s);
                        catalogue.specialisations << s;
                    }
                }
            }
        }
    }
}

// Builds four kinds of scheme from a start on the first of a month. Kind 0 has five monthly
// instalments a semester, kind 1 one per semester, kind 2 one per year and kind 3 three per
// semester. Every list comes out in due order, which chargesFor relies on.
DemoSchemes DemoCatalogueWriter::schemesFor(const QDate &start, int semesters, Money monthly, bool promotion) const
{
    // A promotion takes 10 percent off the monthly amount before anything else, so 850 becomes
    // 765.
    if (promotion)
        monthly = monthly.multipliedByRatio(9, 10).roundedToCents();
    DemoSchemes schemes;
    for (int semester = 0; semester < semesters; ++semester) {
        const QDate semesterStart = start.addMonths(5 * semester);
        for (int month = 0; month < 5; ++month) {
            // Semester starts fall on the first of a month, so every instalment is due on the
            // tenth.
            const QDate due = semesterStart.addMonths(month).addDays(9);
            schemes[0] << DemoInstalment{monthly, due,
                                         QStringLiteral("Czesne - rata z %1 %2").arg(due.month()).arg(due.year())};
        }
        // With 850 a month: 5 × 850 = 4250, and 97 percent is 4122.50, stored as 4122 and due on
        // the fifteenth.
        const Money perSemester = roundedToWholeZloty((monthly * 5).multipliedByRatio(97, 100));
        schemes[1] << DemoInstalment{perSemester, semesterStart.addDays(14),
                                     QStringLiteral("Czesne za semestr %1").arg(romanSemesters.at(semester))};
        // A year begins on each even semester and covers two semesters, or the single one left, so
        // three semesters give yearly instalments for 2 and then 1 semester. At 850 a month a full
        // year is 8500 × 94 percent = 7990.
        if (semester % 2 == 0) {
            const int yearSemesters = std::min(2, semesters - semester);
            const Money yearly = roundedToWholeZloty((monthly * (5 * yearSemesters)).multipliedByRatio(94, 100));
            schemes[2] << DemoInstalment{yearly, semesterStart.addDays(14),
                                         QStringLiteral("Czesne za rok %1").arg(semester / 2 + 1)};
        }
        // Six instalments a year: three per semester, the last one taking the remainder.
        const Money semesterTotal = monthly * 5;
        const Money share = semesterTotal.dividedBy(3).roundedToCents();
        // 4250 / 3 gives 1416.67 twice and 4250 − 2833.34 = 1416.66 last, so the semester adds up
        // exactly. Parts fall two months apart, and semester % 2 * 3 numbers the second semester
        // of a year 4 to 6.
        for (int part = 0; part < 3; ++part) {
            const Money amount = part < 2 ? share : semesterTotal - share * 2;
            schemes[3] << DemoInstalment{amount, semesterStart.addMonths(part * 2).addDays(9),
                                         QStringLiteral("Czesne - rata %1 z 6").arg(semester % 2 * 3 + part + 1)};
        }
    }
    return schemes;
}

void DemoCatalogueWriter::writeSchemes(const DemoSpecialisation &specialisation)
{
    // Prepared anew for each specialisation.
    SqlQuery instalment = m_database.prepare(QStringLiteral(
        "insert into raty (idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, NazwaTryb, "
        "TytulFaktury, kod) values (:idspecjalnosci, :czesne, :data, :tytul, :lcid, :rodzaj, :nazwaspecjalnosci, :nkier, :ntryb, '', "
        ":kod)"));
    // Rows from the regular schemes get the specialisation id, no name and no code, and leave out
    // kind 3. Rows from the promotional schemes get id 0, the specialisation name, code PROMO10
    // and all four kinds.
    const auto writeScheme = [&](const DemoSchemes &schemes, bool standard, const QString &code) {
        for (int kind = 0; kind < 4; ++kind) {
            if (!standard && kind == 3)
                continue; // six instalments exist only as a standard scheme
            for (const DemoInstalment &row : schemes[kind]) {
                instalment.bind("idspecjalnosci", standard ? 0 : specialisation.id)
                    .bind("czesne", row.amount)
                    .bind("data", row.due)
                    .bind("tytul", row.title)
                    .bind("lcid", specialisation.lcid)
                    .bind("rodzaj", kind)
                    .bind("nazwaspecjalnosci", standard ? specialisation.name : QString())
                    .bind("nkier", specialisation.fieldName)
                    .bind("ntryb", specialisation.modeName)
                    .bind("kod", code)
                    .execute();
            }
        }
    };
    writeScheme(specialisation.schemes, false, QString());
    // An empty kind 0 means no promotion was drawn for this specialisation.
    if (!specialisation.promoSchemes[0].isEmpty())
        writeScheme(specialisation.promoSchemes, true, QStringLiteral("PROMO10"));
}

void DemoCatalogueWriter::writePayers(DemoCatalogue &catalogue)
{
    SqlQuery payer = m_database.prepare(QStringLiteral(
        "insert into platnicy (idplatnika, nazwa, adres, nip, kod, miasto) values (:id, :nazwa, :adres, :nip, "
        ":kod, :miasto)"));
    // Writes 40 payers with ids 1 to 40, each with a random address and company name.
    for (int id = 1; id <= 40; ++id) {
        const DemoAddress address = DemoNames::address(m_random);
        // Three digits followed by seven, giving a ten-digit number.
        const QString taxNumber = QStringLiteral("%1%2").arg(m_random.between(100, 999)).arg(m_random.between(1000000, 9999999));
        payer.bind("id", id)
            .bind("nazwa", DemoNames::companyName(m_random))
            .bind("adres", address.street)
            .bind("nip", taxNumber)
            .bind("kod", address.postalCode)
            .bind("miasto", address.town)
            .execute();
        catalogue.payerIds << id;
    }
}

void DemoCatalogueWriter::writeTranches(DemoCatalogue &catalogue)
{
    SqlQuery tranche = m_database.prepare(QStringLiteral(
        "insert into transze (idtranszy, nazwa, uwagi, aktywna, kod) values (:id, :nazwa, '', :aktywna, :kod)"));
    SqlQuery received = m_database.prepare(QStringLiteral(
        "insert into HistoriaTransz (idtranszy, kwota, data) values (:id, :kwota, :data)"));
    // Same academic-year rule as in writeStructure.
    const int lastYear = m_today.month() >= 10 ? m_today.year() : m_today.year() - 1;
    int id = 0;
    for (int year = lastYear - 2; year <= lastYear; ++year) {
        // Three years of two kinds give six tranches with ids 1 to 6, of which only the current
        // year's are active. The last id, the rector's of the current year, is the one
        // writeScholarship offsets against.
        for (const QString &kind : {QStringLiteral("Stypendium socjalne"), QStringLiteral("Stypendium rektora")}) {
            tranche.bind("id", ++id)
                .bind("nazwa", QStringLiteral("%1 %2/%3").arg(kind).arg(year).arg(year + 1))
                .bind("aktywna", year == lastYear)
                .bind("kod", kind.endsWith(QStringLiteral("socjalne")) ? QStringLiteral("SOC") : QStringLiteral("REK"))
                .execute();
            // Each tranche receives one random sum, a multiple of 1000 from 20000 to 80000, dated
            // in November of its year.
            received.bind("id", id).bind("kwota", Money::fromWhole(m_random.between(20, 80) * 1000))
                .bind("data", QDate(year, 11, 5)).execute();
            catalogue.trancheIds << id;
        }
    }
}

void DemoCatalogueWriter::writeInterestRates()
{
    // Statutory late-payment interest, yearly percent, from 1 October 2021 on.
    struct Period { QDate from; double percent; };
    const QList<Period> periods = {
        {QDate(2021, 10, 1), 6.0},   {QDate(2021, 11, 4), 6.25},  {QDate(2021, 12, 9), 7.25},
        {QDate(2022, 1, 5), 7.75},   {QDate(2022, 2, 9), 8.25},   {QDate(2022, 3, 9), 8.75},
        {QDate(2022, 4, 7), 10.0},   {QDate(2022, 5, 6), 10.75},  {QDate(2022, 6, 9), 11.5},
        {QDate(2022, 7, 8), 12.0},   {QDate(2022, 9, 8), 12.25},  {QDate(2023, 9, 7), 11.75},
        {QDate(2023, 10, 5), 11.25}, {QDate(2025, 5, 8), 10.75},  {QDate(2025, 7, 3), 10.5},
        {QDate(2025, 9, 4), 10.25},  {QDate(2025, 10, 9), 10.0},  {QDate(2025, 11, 6), 9.75},
        {QDate(2025, 12, 4), 9.5}};
    SqlQuery rate = m_database.prepare(
        QStringLiteral("insert into procenty (od, [do], procent) values (:od, :do, :procent)"));
    // Each period ends the day before the next one starts, and the last one runs to a far-off end
    // date.
    for (int i = 0; i < periods.size(); ++i) {
        const QDate to = i + 1 < periods.size() ? periods.at(i + 1).from.addDays(-1) : QDate(2099, 12, 31);
        rate.bind("od", periods.at(i).from).bind("do", to).bind("procent", periods.at(i).percent).execute();
    }
}
