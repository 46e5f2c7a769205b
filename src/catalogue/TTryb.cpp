/*
 * Looks up and edits study modes, always pairing a name with a plan, because the same mode name
 * can occur in several plans. Names are trimmed before they are looked up or inserted, and the
 * variants that take a plan name resolve it through TPlan first. Each change writes to the server
 * and then records a log line that names the mode, and for an insert also its plan.
 */
#include "catalogue/TTryb.h"

#include "catalogue/TPlan.h"
#include "core/Database.h"

namespace {

const QString idTrybu = QStringLiteral("IDTrybu");
const QString nazwaTrybu = QStringLiteral("NazwaTrybu");
const QString planColumn = QStringLiteral("Plan");

} // namespace

TTryb::TTryb(Database &database, const TPlan &plany)
    : TBaza(database, QStringLiteral("select * from tryby"), QStringLiteral("trybów"),
            {QStringLiteral("tryby"), idTrybu, nazwaTrybu, planColumn})
    , m_plany(plany)
{
}

int TTryb::GetID(const QString &NazwaTrybu, int IDPlanu) const
{
    // RowOfName searches with the trimmed name inside the given plan; a negative row means there
    // is no such mode, and it becomes -1.
    const int row = RowOfName(Trim(NazwaTrybu), IDPlanu);
    return row < 0 ? -1 : Int(row, idTrybu, -1);
}

int TTryb::GetID(const QString &NazwaTrybu, const QString &NazwaPlanu) const
{
    // An unknown plan name is passed on as whatever id TPlan returns for it.
    return GetID(NazwaTrybu, m_plany.GetID(NazwaPlanu));
}

bool TTryb::Istnieje(const QString &NazwaTrybu, int IDPlanu) const
{
    return GetID(NazwaTrybu, IDPlanu) >= 0;
}

bool TTryb::Istnieje(int IDTrybu) const
{
    return RowOfId(IDTrybu) >= 0;
}

void TTryb::GetListaTrybow(int IDPlanu, QStringList &Lista)
{
    // Read from the server on each call, sorted by name.
    Lista = List(QStringLiteral("select NazwaTrybu from tryby where [plan]= :plan order by NazwaTrybu"),
                 {{QStringLiteral("plan"), IDPlanu}});
}

void TTryb::GetListaTrybow(const QString &NazwaPlanu, QStringList &Lista)
{
    GetListaTrybow(m_plany.GetID(NazwaPlanu), Lista);
}

void TTryb::GetListaWszystkichTrybow(QStringList &Lista)
{
    // distinct merges modes of the same name from different plans into one entry.
    Lista = List(QStringLiteral("select distinct NazwaTrybu from tryby order by NazwaTrybu"));
}

void TTryb::GetIDTrybow(QStringList &lista) const
{
    // Cleared first, so the list holds this result alone.
    lista.clear();
    for (int row = 0; row < RecordCount(); ++row)
        lista.append(Text(row, idTrybu));
}

QString TTryb::GetNazwa(int IDTrybu) const
{
    return Text(RowOfId(IDTrybu), nazwaTrybu);
}

QString TTryb::GetNazwa2(int IDTrybu) const
{
    // Appends "ch" to the stored name, so "Stacjonarny" gives "Stacjonarnych".
    return GetNazwa(IDTrybu) + QStringLiteral("ch");
}

QString TTryb::GetNazwaOdmiana(int IDTrybu) const
{
    // The test is a case-sensitive substring search: "Niestacjonarny" gives "Niestacjonarne", and
    // every other name gives "Stacjonarne", including the empty name of an unknown id.
    return GetNazwa(IDTrybu).contains(QStringLiteral("Nie")) ? QStringLiteral("Niestacjonarne")
                                                              : QStringLiteral("Stacjonarne");
}

void TTryb::IdsNamed(const QString &name, QStringList &lista) const
{
    // The comparison is exact and case-sensitive, so each plan that has a mode of that name adds
    // one id.
    lista.clear();
    for (int row = 0; row < RecordCount(); ++row)
        if (Text(row, nazwaTrybu) == name)
            lista.append(Text(row, idTrybu));
}

void TTryb::IDDzienne(QStringList &lista) const
{
    IdsNamed(QStringLiteral("Stacjonarny"), lista);
}

void TTryb::IDZaoczne(QStringList &lista) const
{
    IdsNamed(QStringLiteral("Niestacjonarny"), lista);
}

int TTryb::WJakimPlanie(int IDTrybu) const
{
    return Int(RowOfId(IDTrybu), planColumn, -1);
}

int TTryb::FindNearest(const QString &NazwaTrybu, int IDPlanu)
{
    // Takes the named mode when it exists in this plan.
    if (Istnieje(NazwaTrybu, IDPlanu))
        return GetID(NazwaTrybu, IDPlanu);
    QStringList names;
    GetListaTrybow(IDPlanu, names);
    // Otherwise takes the alphabetically first mode from GetListaTrybow.
    return names.isEmpty() ? -1 : GetID(names.first(), IDPlanu);
}

void TTryb::Dodaj(const QString &NazwaTrybu, int IDPlanu)
{
    const QString name = Trim(NazwaTrybu);
    Insert({{nazwaTrybu, name}, {planColumn, IDPlanu}});
    // The log names the plan through TPlan so that the line is readable.
    WriteLog(QStringLiteral("Dodano tryb \"%1\" w planie \"%2\"").arg(name, m_plany.GetNazwa(IDPlanu)));
}

void TTryb::Zmien(int IDTrybu, const QString &NazwaTrybu)
{
    // An unknown id is ignored, and nothing is logged.
    if (!Istnieje(IDTrybu))
        return;
    // The old name is read before Update so the log can show both names.
    const QString before = GetNazwa(IDTrybu);
    const QString name = Trim(NazwaTrybu);
    Update(IDTrybu, {{nazwaTrybu, name}});
    WriteLog(QStringLiteral("Zmieniono tryb %1: \"%2\" na \"%3\"").arg(QString::number(IDTrybu), before, name));
}

void TTryb::Usun(int IDTrybu)
{
    if (!Istnieje(IDTrybu))
        return;
    const QString name = GetNazwa(IDTrybu);
    // The delete goes straight to the server rather than through the base class's writes, and
    // Query() follows it. The name for the log is read beforehand, while the row is still held.
    database().execute(QStringLiteral("delete from tryby where IDTrybu= :id"), {{QStringLiteral("id"), IDTrybu}});
    Query();
    WriteLog(QStringLiteral("Usunięto tryb %1 \"%2\"").arg(QString::number(IDTrybu), name));
}
