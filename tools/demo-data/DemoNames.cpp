/*
 * Draws Polish personal names, addresses and company names from fixed lists using the caller's
 * DemoRandom, and turns a person's name into an ASCII mail local part. Each function consumes
 * random numbers in a fixed order. The number and order of draws per call must stay the same for a
 * seed to keep giving the same people. The surname list holds masculine forms, and women get the
 * feminine form when the name is drawn.
 */
#include "DemoNames.h"

namespace DemoNames {

namespace {

const QList<QString> womenNames = {
    "Anna", "Maria", "Katarzyna", "Małgorzata", "Agnieszka", "Barbara", "Ewa", "Krystyna", "Elżbieta",
    "Zofia", "Joanna", "Magdalena", "Monika", "Aleksandra", "Natalia", "Żaneta", "Beata", "Grażyna",
    "Jolanta", "Dorota", "Justyna", "Karolina", "Weronika", "Łucja", "Urszula", "Jadwiga", "Halina"};
const QList<QString> menNames = {
    "Piotr", "Krzysztof", "Andrzej", "Tomasz", "Paweł", "Jan", "Michał", "Marcin", "Stanisław",
    "Jakub", "Adam", "Marek", "Łukasz", "Grzegorz", "Mateusz", "Wojciech", "Mariusz", "Dariusz",
    "Zbigniew", "Jerzy", "Maciej", "Rafał", "Kamil", "Bartłomiej", "Sławomir", "Józef", "Ryszard"};
// Surnames whose feminine form ends in -ska/-cka/-dzka change their ending; others stay.
const QList<QString> surnames = {
    "Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
    "Szymański", "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski", "Mazur", "Kwiatkowski", "Krawczyk",
    "Piotrowski", "Grabowski", "Nowakowski", "Pawłowski", "Michalski", "Nowicki", "Adamczyk", "Dudek",
    "Zając", "Wieczorek", "Jabłoński", "Król", "Majewski", "Olszewski", "Jaworski", "Wróbel", "Malinowski",
    "Pawlak", "Witkowski", "Walczak", "Stępień", "Górski", "Rutkowski", "Michalak", "Sikora", "Ostrowski",
    "Baran", "Duda", "Szewczyk", "Tomaszewski", "Pietrzak", "Marciniak", "Wróblewski", "Zalewski",
    "Jakubowski", "Jasiński", "Zawadzki", "Sadowski", "Bąk", "Chmielewski", "Włodarczyk", "Borkowski",
    "Czarnecki", "Sawicki", "Sokołowski", "Urbański", "Kubiak", "Maciejewski", "Szczepański", "Kucharski",
    "Wilk", "Kalinowski", "Lis", "Mazurek", "Wysocki", "Adamski", "Kaźmierczak", "Wasilewski", "Sobczak",
    "Czerwiński", "Andrzejewski", "Cieślak", "Głowacki", "Zakrzewski", "Kołodziej", "Sikorski", "Krajewski",
    "Gajewski", "Szymczak", "Szulc", "Baranowski", "Laskowski", "Brzeziński", "Makowski", "Ziółkowski",
    "Przybylski", "Łęcki", "Żukowski", "Ślęzak", "Grzelak", "Łuczak", "Żak", "Ćwikliński", "Źródłowski"};
const QList<QString> streets = {
    "ul. Marszałkowska", "ul. Długa", "ul. Polna", "ul. Leśna", "ul. Słoneczna", "ul. Krótka",
    "ul. Szkolna", "ul. Ogrodowa", "ul. Lipowa", "ul. Łąkowa", "ul. Brzozowa", "ul. Kwiatowa",
    "ul. Kościuszki", "ul. Mickiewicza", "ul. Żeromskiego", "ul. Sienkiewicza", "ul. Piłsudskiego",
    "al. Jerozolimskie", "ul. Źródlana", "ul. Świętokrzyska", "ul. Grunwaldzka", "ul. Wrzosowa"};
// postalPrefix holds the first two digits of the postal code, and address appends a three-digit
// suffix to it.
struct Town { QString name; QString postalPrefix; QString province; };
const QList<Town> towns = {
    {"Warszawa", "00", "mazowieckie"}, {"Kraków", "30", "małopolskie"}, {"Łódź", "90", "łódzkie"},
    {"Wrocław", "50", "dolnośląskie"}, {"Poznań", "60", "wielkopolskie"}, {"Gdańsk", "80", "pomorskie"},
    {"Szczecin", "70", "zachodniopomorskie"}, {"Bydgoszcz", "85", "kujawsko-pomorskie"},
    {"Lublin", "20", "lubelskie"}, {"Białystok", "15", "podlaskie"}, {"Katowice", "40", "śląskie"},
    {"Rzeszów", "35", "podkarpackie"}, {"Kielce", "25", "świętokrzyskie"}, {"Olsztyn", "10", "warmińsko-mazurskie"},
    {"Opole", "45", "opolskie"}, {"Zielona Góra", "65", "lubuskie"}, {"Częstochowa", "42", "śląskie"},
    {"Płock", "09", "mazowieckie"}, {"Żyrardów", "96", "mazowieckie"}, {"Świdnik", "21", "lubelskie"}};
const QList<QString> companyKinds = {"Sp. z o.o.", "S.A.", "sp.j.", "Spółdzielnia"};
const QList<QString> companyWords = {
    "Budimex", "Polmark", "Transbud", "Agrotech", "Medicus", "Infosystem", "Elektromont", "Ekobud",
    "Geodeta", "Logistyka Północ", "Zakład Energetyczny", "Przychodnia Zdrowie", "Szkoła Językowa Lingwa",
    "Biuro Rachunkowe Bilans", "Drukarnia Świt", "Hurtownia Żuraw", "Wodociągi Miejskie", "Urząd Gminy"};

// Only -ski, -cki and -dzki change: the final i becomes a, so Kowalski becomes Kowalska and
// Zawadzki becomes Zawadzka, while Nowak or Mazur come back unchanged. -dzki needs its own test
// because it ends in zki, not ski or cki.
QString feminine(const QString &surname)
{
    if (surname.endsWith(QStringLiteral("ski")) || surname.endsWith(QStringLiteral("cki"))
        || surname.endsWith(QStringLiteral("dzki")))
        return surname.left(surname.size() - 1) + QLatin1Char('a');
    return surname;
}

} // namespace

DemoPerson person(DemoRandom &random)
{
    DemoPerson result;
    // 58 per cent of people are women. The sex is drawn first so that the first-name list matches
    // it.
    result.woman = random.percent(58);
    const QList<QString> &names = result.woman ? womenNames : menNames;
    result.firstName = random.pick(names);
    // Thirty per cent get a second name. The loop redraws until that name differs from the first
    // one, which always ends because each list holds many names.
    if (random.percent(30)) {
        do
            result.secondName = random.pick(names);
        while (result.secondName == result.firstName);
    }
    const QString surname = random.pick(surnames);
    // One surname list serves both sexes, and the feminine form is derived only after the draw.
    result.surname = result.woman ? feminine(surname) : surname;
    return result;
}

DemoAddress address(DemoRandom &random)
{
    const Town &town = random.pick(towns);
    DemoAddress result;
    // House numbers run from 1 to 180, and 60 per cent of addresses get a flat number from 1 to 90
    // after "m.".
    result.street = QStringLiteral("%1 %2").arg(random.pick(streets)).arg(random.between(1, 180));
    if (random.percent(60))
        result.street += QStringLiteral(" m. %1").arg(random.between(1, 90));
    // The suffix is zero-padded to three digits, so prefix 09 with a draw of 7 gives 09-007.
    result.postalCode = QStringLiteral("%1-%2").arg(town.postalPrefix).arg(random.between(1, 999), 3, 10, QLatin1Char('0'));
    result.town = town.name;
    result.province = town.province;
    return result;
}

QString companyName(DemoRandom &random)
{
    // The company word comes first and the legal form second, for example "Ekobud S.A.".
    return QStringLiteral("%1 %2").arg(random.pick(companyWords), random.pick(companyKinds));
}

QString mailLocalPart(const DemoPerson &person)
{
    // The two strings pair letters by position, so they must keep the same length and order. Both
    // ź and ż map to z.
    static const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const QString latin = QStringLiteral("acelnoszzACELNOSZZ");
    // The name is built as first.surname and lowercased, and then each Polish letter is replaced
    // by its position-matched Latin letter. The second name is left out.
    QString text = (person.firstName + QLatin1Char('.') + person.surname).toLower();
    for (QChar &c : text) {
        const qsizetype at = polish.indexOf(c);
        if (at >= 0)
            c = latin.at(at);
    }
    return text;
}

} // namespace DemoNames
