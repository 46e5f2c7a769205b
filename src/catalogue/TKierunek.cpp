/*
 * Keeps the fields of study cached, keyed by IDKierunku and by name within the mode held in the
 * Tryb column, and turns mode names into ids through the TTryb wrapper it is given. Single-field
 * getters read the cache. The list getters that take a mode query the server and then re-read the
 * cache. Dodaj, Zmien and Usun write to the server, refresh the cache and log the change.
 */
#include "catalogue/TKierunek.h"

#include "catalogue/TTryb.h"
#include "core/Database.h"

namespace {

const QString idKierunku = QStringLiteral("IDKierunku");
const QString nazwaKierunku = QStringLiteral("NazwaKierunku");
const QString trybColumn = QStringLiteral("Tryb");

} // namespace

TKierunek::TKierunek(Database &database, const TTryb &tryby)
    : TBaza(database, QStringLiteral("select * from kierunki"), QStringLiteral("kierunków"),
            {QStringLiteral("kierunki"), idKierunku, nazwaKierunku, trybColumn})
    , m_tryby(tryby)
{
}

int TKierunek::GetID(const QString &NazwaKierunku, int IDTrybu) const
{
    // The name is trimmed before the exact, case-sensitive look-up, and a field of that name
    // stored under another mode gives -1.
    const int row = RowOfName(Trim(NazwaKierunku), IDTrybu);
    return row < 0 ? -1 : Int(row, idKierunku, -1);
}

int TKierunek::GetID(const QString &NazwaKierunku, const QString &NazwaTrybu, const QString &NazwaPlanu) const
{
    return GetID(NazwaKierunku, m_tryby.GetID(NazwaTrybu, NazwaPlanu));
}

bool TKierunek::Istnieje(const QString &NazwaKierunku, int IDTrybu) const
{
    return GetID(NazwaKierunku, IDTrybu) >= 0;
}

bool TKierunek::Istnieje(int IDKierunku) const
{
    return RowOfId(IDKierunku) >= 0;
}

// Read from the server, ordered by name, rather than from the cache; List re-reads the cache
// afterwards.
void TKierunek::GetListaKierunkow(int IDTrybu, QStringList &Lista)
{
    Lista = List(QStringLiteral("select NazwaKierunku from Kierunki where tryb= :tryb order by NazwaKierunku"),
                 {{QStringLiteral("tryb"), IDTrybu}});
}

void TKierunek::GetListaKierunkow(const QString &NazwaTrybu, int IDPlanu, QStringList &lista)
{
    GetListaKierunkow(m_tryby.GetID(NazwaTrybu, IDPlanu), lista);
}

void TKierunek::GetListaKierunkow(const QString &NazwaTrybu, const QString &NazwaPlanu, QStringList &lista)
{
    GetListaKierunkow(m_tryby.GetID(NazwaTrybu, NazwaPlanu), lista);
}

void TKierunek::GetListaWszystkichKierunkow(QStringList &Lista)
{
    Lista = List(QStringLiteral("select distinct NazwaKierunku from kierunki "
                                "where isnull(NazwaKierunku,'')<>'' order by NazwaKierunku"));
}

// The ids come back from the server as trimmed texts. The overload without a mode builds the same
// texts from the cache, in cache order.
void TKierunek::GetIDKierunkow(int IDTrybu, QStringList &lista)
{
    lista = List(QStringLiteral("select idkierunku from kierunki where tryb= :tryb"), {{QStringLiteral("tryb"), IDTrybu}});
}

void TKierunek::GetIDKierunkow(QStringList &lista) const
{
    lista.clear();
    for (int row = 0; row < RecordCount(); ++row)
        lista.append(Text(row, idKierunku));
}

// An unknown id yields an empty name, because Text of row -1 is empty.
QString TKierunek::GetNazwa(int idKierunku) const
{
    return Text(RowOfId(idKierunku), nazwaKierunku);
}

bool TKierunek::GetNauczyciel(int IDKierunku) const
{
    return Bool(RowOfId(IDKierunku), QStringLiteral("nauczyciel"));
}

int TKierunek::GetKod(int IDKierunku) const
{
    // An unknown field gives 0.
    return Int(RowOfId(IDKierunku), QStringLiteral("uruchomienieKod"), 0);
}

QString TKierunek::GetpForma(int idKierunku) const
{
    return Text(RowOfId(idKierunku), QStringLiteral("pForma"));
}

QString TKierunek::GetpTytul(int idKierunku) const
{
    return Text(RowOfId(idKierunku), QStringLiteral("pTytul"));
}

QString TKierunek::GetpKierunekID(int idKierunku) const
{
    return Text(RowOfId(idKierunku), QStringLiteral("pKierunekID"));
}

int TKierunek::WJakimTrybie(int IDKierunku) const
{
    // An unknown field gives -1.
    return Int(RowOfId(IDKierunku), trybColumn, -1);
}

// Tries the exact name in the mode first, then falls back to the field that sorts first by name on
// the server. For example, with "Biologia" and "Chemia" in the mode, an unknown "Fizyka" yields
// the id of "Biologia".
int TKierunek::FindNearest(const QString &NazwaKierunku, const QString &NazwaTrybu, int IDPlanu)
{
    const int tryb = m_tryby.GetID(NazwaTrybu, IDPlanu);
    if (Istnieje(NazwaKierunku, tryb))
        return GetID(NazwaKierunku, tryb);
    QStringList names;
    GetListaKierunkow(tryb, names);
    return names.isEmpty() ? -1 : GetID(names.first(), tryb);
}

QList<QPair<QString, QVariant>> TKierunek::Columns(const QString &NazwaKierunku, int IDTrybu, const Opis &opis) const
{
    // The name is trimmed here as well, so Zmien stores the same form that Dodaj stores and GetID
    // searches for.
    return {{nazwaKierunku, Trim(NazwaKierunku)},
            {QStringLiteral("pKierunekID"), opis.pKierunekID},
            {QStringLiteral("pForma"), opis.pForma},
            {QStringLiteral("pTytul"), opis.pTytul},
            {trybColumn, IDTrybu},
            {QStringLiteral("uruchomienieKod"), opis.kod},
            {QStringLiteral("nauczyciel"), opis.nauczyciel}};
}

void TKierunek::Dodaj(const QString &NazwaKierunku, int IDTrybu, const Opis &opis)
{
    const QString name = Trim(NazwaKierunku);
    Insert(Columns(name, IDTrybu, opis));
    WriteLog(QStringLiteral("Dodano kierunek \"%1\" w trybie %2").arg(name, QString::number(IDTrybu)));
}

void TKierunek::Zmien(int IDKierunku, const QString &NazwaKierunku, int IDTrybu, const Opis &opis)
{
    // An id not in the cache changes nothing and logs nothing. The old name is read before Update
    // because Update re-reads the cache.
    if (!Istnieje(IDKierunku))
        return;
    const QString before = GetNazwa(IDKierunku);
    Update(IDKierunku, Columns(NazwaKierunku, IDTrybu, opis));
    WriteLog(QStringLiteral("Zmieniono kierunek %1: \"%2\" na \"%3\"")
                 .arg(QString::number(IDKierunku), before, Trim(NazwaKierunku)));
}

void TKierunek::Usun(int IDKierunku)
{
    // The name is read before the delete because the refreshed cache no longer holds the row.
    // There is no existence check, so an unknown id deletes nothing and logs an empty name.
    const QString name = GetNazwa(IDKierunku);
    database().execute(QStringLiteral("delete from kierunki where idkierunku= :id"), {{QStringLiteral("id"), IDKierunku}});
    Query();
    WriteLog(QStringLiteral("Usunięto kierunek %1 \"%2\"").arg(QString::number(IDKierunku), name));
}
