/*
 * Caches the study plans and, with each refresh, the cities and study levels. It converts plan
 * names between two forms: the stored one, where a city name is replaced by the city's upper-case
 * letter, and the displayed one, where the letter followed by "-" is written out as the city
 * again. Look-ups by name take the displayed form and shorten it with Skrot, while lists and
 * GetNazwa expand stored names with Display. Setters go through Update, so each refreshes plans,
 * cities and levels and does nothing for an uncached id.
 */
#include "catalogue/TPlan.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <algorithm>

namespace {

const QString plany = QStringLiteral("plany");
const QString idPlanu = QStringLiteral("IDPlanu");
const QString nazwaPlanu = QStringLiteral("NazwaPlanu");
const QString codeSeparator = QStringLiteral("-");

} // namespace

TPlan::TPlan(Database &database)
    : TBaza(database, QStringLiteral("select * from [plany]"), QStringLiteral("planów"),
            {plany, idPlanu, nazwaPlanu, {}})
{
}

void TPlan::Query()
{
    // Overrides the refresh so that every write through Update or Insert also re-reads cities and
    // levels.
    TBaza::Query();
    ReadCitiesAndLevels();
}

void TPlan::ReadCitiesAndLevels()
{
    QList<City> cities;
    SqlQuery miasta = database().prepare(QStringLiteral("select * from miasta"));
    miasta.execute();
    while (miasta.next())
        cities.append({miasta.toInt("id"), Trim(miasta.text("miasto")), Trim(miasta.text("litera")),
                       Trim(miasta.text("kraj"))});

    QList<Level> levels;
    SqlQuery poziomy = database().prepare(QStringLiteral("select * from PoziomStudiow"));
    poziomy.execute();
    while (poziomy.next())
        levels.append({poziomy.toInt("idps"), poziomy.text("NazwaPoziomuStudiow"), Trim(poziomy.text("Suffix"))});

    // Both lists are swapped in only after both have been read. Level names keep their blanks,
    // while city fields and suffixes are trimmed.
    m_cities = std::move(cities);
    m_levels = std::move(levels);
}

int TPlan::GetID(const QString &NazwaPlanu) const
{
    // Plans have no parent column, so the name is looked up with parent 0 after being shortened to
    // its stored form.
    const int row = RowOfName(Skrot(NazwaPlanu));
    return row < 0 ? -1 : Int(row, idPlanu, -1);
}

bool TPlan::Istnieje(int IDPlanu) const
{
    return RowOfId(IDPlanu) >= 0;
}

bool TPlan::Istnieje(const QString &NazwaPlanu) const
{
    return RowOfName(Skrot(NazwaPlanu)) >= 0;
}

QString TPlan::Skrot(const QString &NazwaPlanu) const
{
    QString name = NazwaPlanu;
    // Only the first city, in the order read, whose name occurs in the text is used; every
    // occurrence of that name becomes its upper-case letter, and the match is case-sensitive. For
    // example, with city "Lublin" and letter "l", "Lublin-2020" becomes "L-2020".
    for (const City &city : m_cities) {
        // A city without a name would "occur" in every name.
        if (!city.miasto.isEmpty() && name.contains(city.miasto)) {
            name.replace(city.miasto, city.litera.toUpper());
            break;
        }
    }
    return Trim(name);
}

QString TPlan::OnlyLetters(const QString &name)
{
    QString rest = name;
    // The part checked for a city code starts at the tenth character, or at the twelfth when the
    // name contains "|". For example, nine characters followed by "L-2020" give "L-2020".
    if (rest.contains(u'|'))
        rest = rest.mid(2);
    return rest.mid(9);
}

QString TPlan::Display(const QString &stored) const
{
    QString name = Trim(stored);
    const QString letters = OnlyLetters(name);
    for (const City &city : m_cities) {
        if (city.litera.isEmpty())
            continue;
        const QString code = city.litera.toUpper() + codeSeparator;
        // Only a code at the start of that part triggers the change, but replace then rewrites
        // every "L-" in the whole name as "Lublin-". Cities without a letter are skipped.
        if (letters.startsWith(code)) {
            name.replace(code, city.miasto + codeSeparator);
            break;
        }
    }
    return name;
}

QString TPlan::GetNazwa(int IDPlanu) const
{
    const int row = RowOfId(IDPlanu);
    return row < 0 ? QString() : Display(Text(row, nazwaPlanu));
}

QStringList TPlan::DisplayNames(bool withHidden) const
{
    QStringList names;
    for (int row = 0; row < RecordCount(); ++row)
        if (withHidden || !Bool(row, QStringLiteral("ukryj")))
            names.append(Display(Text(row, nazwaPlanu)));
    // Sorted ignoring case; the sort is stable, so names that differ only in case keep their cache
    // order.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void TPlan::GetListaPlanow(QStringList &Lista) const
{
    Lista = DisplayNames(false);
}

// Also leaves hidden plans out, giving the same list as GetListaPlanow.
void TPlan::GetCalaListaPlanow(QStringList &Lista) const
{
    Lista = DisplayNames(false);
}

void TPlan::GetListaPlanowFull(QStringList &Lista) const
{
    Lista = DisplayNames(true);
}

bool TPlan::GetUkryty(int IDPlanu) const
{
    return Bool(RowOfId(IDPlanu), QStringLiteral("ukryj"));
}

void TPlan::SetUkryty(int IDPlanu, bool Ukryty)
{
    // Like every setter here, this writes nothing for an uncached id and otherwise re-reads plans,
    // cities and levels.
    Update(IDPlanu, {{QStringLiteral("ukryj"), Ukryty}});
}

bool TPlan::GetNieRekrutuj(int IDPlanu) const
{
    return Bool(RowOfId(IDPlanu), QStringLiteral("nierekrutuj"));
}

void TPlan::SetNieRekrutuj(int IDPlanu, bool NieRekrutuj)
{
    Update(IDPlanu, {{QStringLiteral("nierekrutuj"), NieRekrutuj}});
}

QString TPlan::GetRokRozpoczecia(int IDPlanu) const
{
    return Text(RowOfId(IDPlanu), QStringLiteral("RokRozp"));
}

QString TPlan::GetRokZakonczenia(int IDPlanu) const
{
    return Text(RowOfId(IDPlanu), QStringLiteral("RokZak"));
}

QString TPlan::GetSezon(int IDPlanu) const
{
    return Text(RowOfId(IDPlanu), QStringLiteral("sezon"));
}

void TPlan::SetRokRozpoczecia(int IDPlanu, int rok)
{
    Update(IDPlanu, {{QStringLiteral("RokRozp"), rok}});
}

void TPlan::SetRokZakonczenia(int IDPlanu, int rok)
{
    Update(IDPlanu, {{QStringLiteral("RokZak"), rok}});
}

void TPlan::SetSezon(int IDPlanu, const QString &sezon)
{
    Update(IDPlanu, {{QStringLiteral("sezon"), sezon}});
}

int TPlan::GetidMiasta(int IDPlanu) const
{
    return Int(RowOfId(IDPlanu), QStringLiteral("idMiasta"), 0);
}

void TPlan::SetidMiasta(int IDPlanu, int idMiasta)
{
    Update(IDPlanu, {{QStringLiteral("idMiasta"), idMiasta}});
}

const TPlan::City *TPlan::CityOfPlan(int IDPlanu) const
{
    const int row = RowOfId(IDPlanu);
    // A null idMiasta is caught here because GetidMiasta would turn it into 0, which could match a
    // city with id 0. The returned pointer refers into m_cities and lasts until the next refresh.
    if (row < 0 || Value(row, QStringLiteral("idMiasta")).isNull())
        return nullptr;
    const int idMiasta = GetidMiasta(IDPlanu);
    for (const City &city : m_cities)
        if (city.id == idMiasta)
            return &city;
    return nullptr;
}

QString TPlan::GetNazwaMiasta(int IDPlanu) const
{
    const City *city = CityOfPlan(IDPlanu);
    return city ? city->miasto : QString();
}

QString TPlan::GetNazwaKraju(int IDPlanu) const
{
    const City *city = CityOfPlan(IDPlanu);
    return city ? city->kraj : QString();
}

QString TPlan::GetNazwaMiastaOdmiana(int IDPlanu) const
{
    // Programmes run for partners and on-line are counted as Warsaw's.
    static const QStringList warsaw{
        QStringLiteral("Uprawnienia"), QStringLiteral("KQPromo2021"), QStringLiteral("KQ-promo"),
        QStringLiteral("on-line"),     QStringLiteral("on-Line"),     QStringLiteral("onLine"),
        QStringLiteral("On-line"),     QStringLiteral("On-Line"),     QStringLiteral("OnLine"),
        QStringLiteral("Firmy"),       QStringLiteral("Orange"),      QStringLiteral("Samorządy"),
        QStringLiteral("BS1"),         QStringLiteral("Podkarpacie"), QStringLiteral("Warszawa")};
    static const QHash<QString, QString> locative{
        {QStringLiteral("Rzeszów"), QStringLiteral("Rzeszowie")},
        {QStringLiteral("Wrocław"), QStringLiteral("Wrocławiu")},
        {QStringLiteral("Poznań"), QStringLiteral("Poznaniu")},
        {QStringLiteral("Lublin"), QStringLiteral("Lublinie")}};

    // Names compare exactly. A city in neither list, or the empty name of a plan without a city,
    // is returned as it is: "Lublin" gives "Lublinie", while "Kraków" stays "Kraków".
    const QString city = GetNazwaMiasta(IDPlanu);
    if (warsaw.contains(city))
        return QStringLiteral("Warszawie");
    return locative.value(city, city);
}

void TPlan::GetMiasta(QStringList &Lista)
{
    Lista.clear();
    // Read from the server on each call, not from the cached cities, in the order the server
    // returns them.
    SqlQuery miasta = database().prepare(QStringLiteral("select * from miasta"));
    miasta.execute();
    while (miasta.next())
        Lista.append(Trim(miasta.text("miasto")));
}

int TPlan::GetPoziomStudiow(int IDPlanu) const
{
    const int level = Int(RowOfId(IDPlanu), QStringLiteral("PoziomStudiow"), 0);
    // A missing plan, or a level of 0, counts as level 1.
    return level == 0 ? 1 : level;
}

void TPlan::SetPoziomStudiow(int IDPlanu, int PoziomStudiow)
{
    Update(IDPlanu, {{QStringLiteral("PoziomStudiow"), PoziomStudiow}});
}

const TPlan::Level *TPlan::LevelById(int idps) const
{
    for (const Level &level : m_levels)
        if (level.idps == idps)
            return &level;
    return nullptr;
}

QString TPlan::GetNazwaPoziomuStudiow(int IDPlanu, bool Slownie) const
{
    const Level *level = LevelById(GetPoziomStudiow(IDPlanu));
    if (!level)
        return {};
    QString name = level->nazwa;
    // For example, "Studia II stopnia" becomes "Studia drugiego stopnia".
    if (Slownie) {
        // "II " first, so that a second-degree name never reads "pierwszego".
        name.replace(QStringLiteral("II "), QStringLiteral("drugiego "));
        name.replace(QStringLiteral("I "), QStringLiteral("pierwszego "));
    }
    return name;
}

QString TPlan::GetNazwaPoziomuStudiow2(int IDPlanu, int jez) const
{
    const int level = GetPoziomStudiow(IDPlanu);
    // Language codes 0, -2, -4 and -5 share the stored Polish level name with "Studia"
    // lower-cased. Other languages have fixed texts for the listed levels only; code 3 reads any
    // level other than 1 as second degree. Unknown codes give an empty string.
    switch (jez) {
    case 0:
    case -2:
    case -4:
    case -5: {
        const Level *row = LevelById(level);
        return row ? QString(row->nazwa).replace(QStringLiteral("Studia"), QStringLiteral("studia")) : QString();
    }
    case 1:
        switch (level) {
        case 1: return QStringLiteral("Studium I. stupně");
        case 2: return QStringLiteral("Studium II. stupně");
        case 4: return QStringLiteral("Jednotné magisterské studium");
        default: return {};
        }
    case 3:
        return level == 1 ? QStringLiteral("Обучение I ступени") : QStringLiteral("Обучение II ступени");
    case 4:
        switch (level) {
        case 1: return QStringLiteral("I degree studies");
        case 2: return QStringLiteral("II degree studies");
        case 4: return QStringLiteral("uniform");
        default: return {};
        }
    default:
        return {};
    }
}

QString TPlan::GetPoziomSuffix(int IDPoziomu) const
{
    const Level *level = LevelById(IDPoziomu);
    // The suffix comes with the "-" separator in front, so suffix "M" gives "-M". An unknown level
    // gives an empty string, without the separator.
    return level ? codeSeparator + level->suffix : QString();
}

QDate TPlan::GetRekrutacjaOd(int IDPlanu) const
{
    const QDate day = DateOf(RowOfId(IDPlanu), QStringLiteral("RekrutacjaOd"));
    // A missing plan, or an empty or invalid date, falls back to today, so callers never receive
    // an invalid date.
    return day.isValid() ? day : QDate::currentDate();
}

QDate TPlan::GetRekrutacjaDo(int IDPlanu) const
{
    const QDate day = DateOf(RowOfId(IDPlanu), QStringLiteral("RekrutacjaDo"));
    return day.isValid() ? day : QDate::currentDate();
}

void TPlan::SetRekrutacjaOd(int IDPlanu, const QDate &data)
{
    Update(IDPlanu, {{QStringLiteral("RekrutacjaOd"), data}});
}

void TPlan::SetRekrutacjaDo(int IDPlanu, const QDate &data)
{
    Update(IDPlanu, {{QStringLiteral("RekrutacjaDo"), data}});
}

QString TPlan::ShortName(const QString &NazwaPlanu)
{
    // Returns the text before the first "-", trimmed, so "ABC - 2020" gives "ABC". A name without
    // "-" gives an empty short name.
    const qsizetype dash = NazwaPlanu.indexOf(codeSeparator);
    return dash < 0 ? QString() : Trim(NazwaPlanu.left(dash));
}

void TPlan::Dodaj(const QString &NazwaPlanu, const QString &sezon, int PoziomStudiow, int idMiasta)
{
    // The short name is derived from the trimmed full name, so the two columns agree.
    const QString name = Trim(NazwaPlanu);
    Insert({{nazwaPlanu, name},
            {QStringLiteral("NazwaPlanuSkrot"), ShortName(name)},
            {QStringLiteral("idMiasta"), idMiasta},
            {QStringLiteral("PoziomStudiow"), PoziomStudiow},
            {QStringLiteral("sezon"), sezon}});
    WriteLog(QStringLiteral("Dodano plan \"%1\"").arg(name));
}

void TPlan::Zmien(int IDPlanu, int idMiasta, const QString &sezon, const QString &NazwaPlanu, int PoziomStudiow)
{
    if (!Istnieje(IDPlanu))
        return;
    // The log records the stored forms of the old and new names. The old one must be read before
    // Update refreshes the cache.
    const QString before = Text(RowOfId(IDPlanu), nazwaPlanu);
    const QString name = Trim(NazwaPlanu);
    Update(IDPlanu, {{nazwaPlanu, name},
                     {QStringLiteral("NazwaPlanuSkrot"), ShortName(name)},
                     {QStringLiteral("PoziomStudiow"), PoziomStudiow},
                     {QStringLiteral("idMiasta"), idMiasta},
                     {QStringLiteral("sezon"), sezon}});
    WriteLog(QStringLiteral("Zmieniono plan %1: \"%2\" na \"%3\"").arg(QString::number(IDPlanu), before, name));
}
