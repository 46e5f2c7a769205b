/*
 * Keeps the specialisations of table specjalnosci through TBaza, each tied to one field of study
 * by its Kierunek column. Names are turned into ids by chaining lookups in the field, mode and
 * plan objects passed to the constructor: mode, then field, then a name within that field. Getters
 * and flag accessors read the held rows by id and setters write single columns through Update,
 * while the name lists, GetLangs and GetUzycie query the server each time. Dodaj, Zmien and Usun
 * write a log line for every change.
 */
#include "catalogue/TSpecjalnosc.h"

#include "catalogue/TKierunek.h"
#include "catalogue/TPlan.h"
#include "catalogue/TTryb.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// Column names shared by the TBaza column set in the constructor and the row accessors below.
const QString idSpecjalnosci = QStringLiteral("IDSpecjalnosci");
const QString nazwaSpecjalnosci = QStringLiteral("NazwaSpecjalnosci");
const QString kierunekColumn = QStringLiteral("Kierunek");
const QString wylaczona = QStringLiteral("Wylaczona");
const QString niePokazuj = QStringLiteral("NiePokazuj");

} // namespace

// Table, id column, name column and parent column; GetID looks a name up within one field through
// RowOfName with the field id.
TSpecjalnosc::TSpecjalnosc(Database &database, const TPlan &plany, const TTryb &tryby, const TKierunek &kierunki)
    : TBaza(database, QStringLiteral("select * from specjalnosci"), QStringLiteral("specjalności"),
            {QStringLiteral("specjalnosci"), idSpecjalnosci, nazwaSpecjalnosci, kierunekColumn})
    , m_plany(plany)
    , m_tryby(tryby)
    , m_kierunki(kierunki)
{
}

int TSpecjalnosc::GetID(const QString &NazwaSpecjalnosci, int IDKierunku) const
{
    // The same name can exist under different fields, so the field id is part of the lookup; the
    // name is trimmed first. Gives -1 when no row matches.
    const int row = RowOfName(Trim(NazwaSpecjalnosci), IDKierunku);
    return row < 0 ? -1 : Int(row, idSpecjalnosci, -1);
}

int TSpecjalnosc::GetID(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, int IDTrybu) const
{
    // An unknown field or mode gives an id that is passed on into the next lookup rather than
    // ending it here.
    return GetID(NazwaSpecjalnosci, m_kierunki.GetID(NazwaKierunku, IDTrybu));
}

int TSpecjalnosc::GetID(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, const QString &NazwaPlanu,
                        const QString &NazwaTrybu) const
{
    // The mode is found from its name within the plan, then the field within that mode.
    return GetID(NazwaSpecjalnosci, NazwaKierunku, m_tryby.GetID(NazwaTrybu, NazwaPlanu));
}

bool TSpecjalnosc::Istnieje(const QString &NazwaSpecjalnosci, int IDKierunku) const
{
    return GetID(NazwaSpecjalnosci, IDKierunku) >= 0;
}

bool TSpecjalnosc::Istnieje(int IDSpecjalnosci) const
{
    return RowOfId(IDSpecjalnosci) >= 0;
}

void TSpecjalnosc::GetListaSpecjalnosci(int IDKierunku, QStringList &Lista)
{
    // Only shown specialisations, sorted by name; isnull makes a null NiePokazuj count as shown.
    Lista = List(QStringLiteral("select NazwaSpecjalnosci from specjalnosci where kierunek= :k "
                                "and isnull(NiePokazuj,0)=0 order by NazwaSpecjalnosci"),
                 {{QStringLiteral("k"), IDKierunku}});
}

void TSpecjalnosc::GetListaSpecjalnosci(const QString &NazwaKierunku, int IDTrybu, QStringList &Lista)
{
    GetListaSpecjalnosci(m_kierunki.GetID(NazwaKierunku, IDTrybu), Lista);
}

void TSpecjalnosc::GetListaSpecjalnosci(const QString &NazwaKierunku, const QString &NazwaTrybu, QStringList &Lista,
                                        const QString &NazwaPlanu)
{
    GetListaSpecjalnosci(m_kierunki.GetID(NazwaKierunku, NazwaTrybu, NazwaPlanu), Lista);
}

void TSpecjalnosc::GetListaSpecjalnosciFull(int IDKierunku, QStringList &lista)
{
    // Unlike GetListaSpecjalnosci, hidden ones are included and the order is whatever the server
    // returns.
    lista = List(QStringLiteral("select NazwaSpecjalnosci from specjalnosci where kierunek= :k"),
                 {{QStringLiteral("k"), IDKierunku}});
}

void TSpecjalnosc::GetListaIDSpecjalnosci(int IDKierunku, QStringList &lista)
{
    lista = List(QStringLiteral("select IDSpecjalnosci from specjalnosci where kierunek= :k"),
                 {{QStringLiteral("k"), IDKierunku}});
}

void TSpecjalnosc::GetIDSpecjalnosci(int IDKierunku, QStringList &lista)
{
    // Gives the same result as GetListaIDSpecjalnosci.
    GetListaIDSpecjalnosci(IDKierunku, lista);
}

void TSpecjalnosc::GetIDSpecjalnosci(QStringList &Lista) const
{
    Lista.clear();
    // Built from the held rows, in their order, so it does not see server changes made since the
    // last Query.
    for (int row = 0; row < RecordCount(); ++row)
        Lista.append(Text(row, idSpecjalnosci));
}

void TSpecjalnosc::GetListaWszystkichSpecjalnosci(QStringList &Lista)
{
    // Across all fields; distinct makes a name used under several fields appear once.
    Lista = List(QStringLiteral("select distinct NazwaSpecjalnosci from specjalnosci order by NazwaSpecjalnosci"));
}

QString TSpecjalnosc::GetNazwa(int IDSpecjalnosci) const
{
    return Text(RowOfId(IDSpecjalnosci), nazwaSpecjalnosci);
}

int TSpecjalnosc::WJakimKierunku(int IDSpecjalnosci) const
{
    return Int(RowOfId(IDSpecjalnosci), kierunekColumn, -1);
}

int TSpecjalnosc::FindNearest(const QString &NazwaSpecjalnosci, const QString &NazwaKierunku, int IDPlanu,
                              const QString &NazwaTrybu)
{
    // The field is resolved through the plan's display name and the mode name.
    const int kierunek = m_kierunki.GetID(NazwaKierunku, NazwaTrybu, m_plany.GetNazwa(IDPlanu));
    QString name = Trim(NazwaSpecjalnosci);
    // Istnieje checks the held rows, so a hidden specialisation that exists is kept. Otherwise the
    // alphabetically first shown one is taken: "Rachunkowość" missing with shown ["Bankowość",
    // "Finanse"] gives "Bankowość".
    if (!Istnieje(name, kierunek)) {
        QStringList names;
        GetListaSpecjalnosci(kierunek, names);
        if (names.isEmpty())
            return -1;
        name = names.first();
    }
    // This final lookup finds the field again, this time through the mode id taken from the plan
    // id.
    return GetID(name, NazwaKierunku, m_tryby.GetID(NazwaTrybu, IDPlanu));
}

// Each flag getter reads the held row; each setter writes one column through Update.
bool TSpecjalnosc::GetWylaczona(int id) const { return Bool(RowOfId(id), wylaczona); }
void TSpecjalnosc::SetWylaczona(int id, bool value) { Update(id, {{wylaczona, value}}); }
bool TSpecjalnosc::GetNiePokazuj(int id) const { return Bool(RowOfId(id), niePokazuj); }
void TSpecjalnosc::SetNiePokazuj(int id, bool value) { Update(id, {{niePokazuj, value}}); }
bool TSpecjalnosc::GetOwn(int id) const { return Bool(RowOfId(id), QStringLiteral("Own")); }
void TSpecjalnosc::SetOwn(int id, bool value) { Update(id, {{QStringLiteral("Own"), value}}); }
bool TSpecjalnosc::GetNieWyb(int id) const { return Bool(RowOfId(id), QStringLiteral("NieWyb")); }
void TSpecjalnosc::SetNieWyb(int id, bool value) { Update(id, {{QStringLiteral("NieWyb"), value}}); }
bool TSpecjalnosc::GetSkroc(int id) const { return Bool(RowOfId(id), QStringLiteral("Skrocona")); }
void TSpecjalnosc::SetSkroc(int id, bool value) { Update(id, {{QStringLiteral("Skrocona"), value}}); }
bool TSpecjalnosc::GeteTer(int id) const { return Bool(RowOfId(id), QStringLiteral("eTer")); }
void TSpecjalnosc::SeteTer(int id, bool value) { Update(id, {{QStringLiteral("eTer"), value}}); }
bool TSpecjalnosc::Getipa(int id) const { return Bool(RowOfId(id), QStringLiteral("ipa")); }
void TSpecjalnosc::SetIPA(int id, bool value) { Update(id, {{QStringLiteral("ipa"), value}}); }
bool TSpecjalnosc::GetY5(int id) const { return Bool(RowOfId(id), QStringLiteral("y5")); }
void TSpecjalnosc::SetY5(int id, bool value) { Update(id, {{QStringLiteral("y5"), value}}); }

QString TSpecjalnosc::GetLicencjat(int id) const { return Text(RowOfId(id), QStringLiteral("Licencjat")); }
void TSpecjalnosc::SetLicencjat(int id, const QString &value) { Update(id, {{QStringLiteral("Licencjat"), value}}); }
QString TSpecjalnosc::GetProm(int id) const { return Text(RowOfId(id), QStringLiteral("kodprom2s")); }
void TSpecjalnosc::SetProm(int id, const QString &value) { Update(id, {{QStringLiteral("kodprom2s"), value}}); }
QString TSpecjalnosc::GetIloscSemestrow(int id) const { return Text(RowOfId(id), QStringLiteral("Semestrow")); }
void TSpecjalnosc::SetIloscSemestrow(int id, const QString &value) { Update(id, {{QStringLiteral("Semestrow"), value}}); }
QString TSpecjalnosc::GetIOSLogin(int id) const { return Value(RowOfId(id), QStringLiteral("IOSLogin")).toString(); }
void TSpecjalnosc::SetLoginIOS(int id, const QString &value) { Update(id, {{QStringLiteral("IOSLogin"), value}}); }
QString TSpecjalnosc::GetIOSPass(int id) const { return Value(RowOfId(id), QStringLiteral("IOSPass")).toString(); }
void TSpecjalnosc::SetHasloIOS(int id, const QString &value) { Update(id, {{QStringLiteral("IOSPass"), value}}); }
void TSpecjalnosc::SetLangs(int id, const QString &value) { Update(id, {{QStringLiteral("langs"), value}}); }

QString TSpecjalnosc::GetLangs(int IDSpecjalnosci) const
{
    // Read from the server, not from the held rows; an id with no row gives an empty string.
    SqlQuery query = database().prepare(QStringLiteral("select * from specjalnosci where idspecjalnosci= :i"));
    query.bind(QStringLiteral("i"), IDSpecjalnosci);
    query.execute();
    return query.next() ? query.text("langs") : QString();
}

Money TSpecjalnosc::GetCzesneMiesieczne(int id) const { return MoneyOf(RowOfId(id), QStringLiteral("CzesneM")); }
Money TSpecjalnosc::GetCzesneSemestralne(int id) const { return MoneyOf(RowOfId(id), QStringLiteral("CzesneS")); }
Money TSpecjalnosc::GetCzesneRoczne(int id) const { return MoneyOf(RowOfId(id), QStringLiteral("CzesneR")); }
Money TSpecjalnosc::GetCzesneLaczne(int id) const { return MoneyOf(RowOfId(id), QStringLiteral("CzesneL")); }

int TSpecjalnosc::GetCzesneLCID(int id) const
{
    // Locale ids below 1000 are not valid Windows locales; rows from before
    // the currency column held zeros there.
    const int lcid = Int(RowOfId(id), QStringLiteral("LCID"), defaultCurrencyLcid);
    // Example: a stored 0 or 999 gives defaultCurrencyLcid, while 1000 is kept as it is.
    return lcid < 1000 ? defaultCurrencyLcid : lcid;
}

void TSpecjalnosc::SetRate(int id, const QString &column, int lcid, Money amount)
{
    // The amount and the locale are written in one Update. The row has a single LCID column, so
    // setting any one rate with another locale changes the locale of all four rates.
    Update(id, {{column, QVariant::fromValue(amount)}, {QStringLiteral("LCID"), lcid}});
}

void TSpecjalnosc::SetCzesneMiesieczne(int id, int lcid, Money amount) { SetRate(id, QStringLiteral("CzesneM"), lcid, amount); }
void TSpecjalnosc::SetCzesneSemestralne(int id, int lcid, Money amount) { SetRate(id, QStringLiteral("CzesneS"), lcid, amount); }
void TSpecjalnosc::SetCzesneRoczne(int id, int lcid, Money amount) { SetRate(id, QStringLiteral("CzesneR"), lcid, amount); }
void TSpecjalnosc::SetCzesneLaczne(int id, int lcid, Money amount) { SetRate(id, QStringLiteral("CzesneL"), lcid, amount); }

int TSpecjalnosc::Dodaj(const QString &NazwaSpecjalnosci, int idKierunku, bool Wylaczona, bool NiePokazuj)
{
    const QString name = Trim(NazwaSpecjalnosci);
    // Insert gives a 64-bit id, which is narrowed to int for the callers.
    const qint64 id = Insert({{nazwaSpecjalnosci, name},
                              {kierunekColumn, idKierunku},
                              {wylaczona, Wylaczona},
                              {niePokazuj, NiePokazuj}});
    WriteLog(QStringLiteral("Dodano specjalność \"%1\" na kierunku %2 (%3)")
                 .arg(name, m_kierunki.GetNazwa(idKierunku), QString::number(id)));
    return int(id);
}

// An id missing from the held rows changes nothing and writes no log. The log takes the new name
// from the first pair, so callers must list the name column first, as both Zmien overloads do.
void TSpecjalnosc::Rename(int id, const QList<QPair<QString, QVariant>> &columns)
{
    if (!Istnieje(id))
        return;
    const QString before = GetNazwa(id);
    Update(id, columns);
    WriteLog(QStringLiteral("Zmieniono specjalność %1: \"%2\" na \"%3\"")
                 .arg(QString::number(id), before, columns.first().second.toString()));
}

void TSpecjalnosc::Zmien(int IDSpecjalnosci, const QString &NazwaSpecjalnosci, int IDKierunku)
{
    Rename(IDSpecjalnosci, {{nazwaSpecjalnosci, Trim(NazwaSpecjalnosci)}, {kierunekColumn, IDKierunku}});
}

void TSpecjalnosc::Zmien(int IDSpecjalnosci, const QString &NazwaSpecjalnosci, int idKierunku, bool Wylaczona,
                         bool NiePokazuj)
{
    Rename(IDSpecjalnosci, {{nazwaSpecjalnosci, Trim(NazwaSpecjalnosci)},
                            {kierunekColumn, idKierunku},
                            {wylaczona, Wylaczona},
                            {niePokazuj, NiePokazuj}});
}

QList<TSpecjalnosc::Uzycie> TSpecjalnosc::GetUzycie(int IDSpecjalnosci) const
{
    // The tables keyed by a specialisation; table and column names come from
    // this list only, the id is bound.
    static const struct
    {
        const char *table;
        const char *column;
        const char *opis;
    } references[] = {
        {"studenci", "Specjalnosc", "studenci"},
        {"raty", "idspecjalnosci", "raty czesnego"},
        {"CzesneSpecjalnosc", "idspec", "czesne semestralne"},
        {"przedmiotywykladowcy", "idspecjalnosci", "przedmioty z wykładowcami"},
        {"grupycwiczeniowe", "idspecjalnosci", "grupy ćwiczeniowe"},
    };
    QList<Uzycie> uses;
    // Counts rows in each table; only tables with at least one row are reported, in list order.
    for (const auto &reference : references) {
        const int count = database()
                              .scalar(QStringLiteral("select count(*) from %1 where %2 = :id")
                                          .arg(QLatin1String(reference.table), QLatin1String(reference.column)),
                                      {{QStringLiteral("id"), IDSpecjalnosci}})
                              .toInt();
        if (count > 0)
            uses.append({QString::fromUtf8(reference.opis), count});
    }
    return uses;
}

void TSpecjalnosc::Usun(int IDSpecjalnosci)
{
    // The name is read before deleting, because after Query the row is gone. Usun does not consult
    // GetUzycie itself.
    const QString name = GetNazwa(IDSpecjalnosci);
    database().execute(QStringLiteral("delete from specjalnosci where idspecjalnosci= :id"),
                       {{QStringLiteral("id"), IDSpecjalnosci}});
    // Re-reads the held rows so that the deleted id no longer resolves.
    Query();
    WriteLog(QStringLiteral("Usunięto specjalność %1 \"%2\"").arg(QString::number(IDSpecjalnosci), name));
}
