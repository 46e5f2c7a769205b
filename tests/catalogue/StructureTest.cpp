/*
 * Exercises the hierarchy wrappers Tryby, Kierunki and Specjalnosci on the fixture's obiekty. It
 * covers name-to-id lookups scoped by a parent given as an id or as a name, parent lookups,
 * ordered lists, the FindNearest fallback, and column getters and setters. It also covers Dodaj,
 * Zmien and Usun together with the log lines they write. Lookups answer from rows the wrappers
 * read earlier, so a direct SQL update shows up only after a write through a wrapper or a list
 * call. Log checks read today's FileLog file as UTF-16 text.
 */
#include "CatalogueFixture.h"

#include "core/FileLog.h"

#include <QFile>

namespace {

using StructureTest = CatalogueFixture;

// Opens today's log file and reads its bytes as UTF-16 code units. Halving the byte count drops an
// odd trailing byte, for example 7 bytes give 3 characters. A file that is missing or cannot be
// opened yields an empty string, which the unknown-id test expects.
QString logText()
{
    QFile file(FileLog::pathFor(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

TEST_F(StructureTest, NamesAreFoundOnlyUnderTheirParent)
{
    // The same mode name resolves to id 2 under plan 1 and to id 3 under plan 2. The plan can also
    // be named by its display form.
    EXPECT_EQ(obiekty->Tryby.GetID(QStringLiteral("Niestacjonarny"), 1), 2);
    EXPECT_EQ(obiekty->Tryby.GetID(QStringLiteral("Niestacjonarny"), 2), 3);
    EXPECT_EQ(obiekty->Tryby.GetID(QStringLiteral("Niestacjonarny"), QStringLiteral("2024/2025Wrocław-EMBA")), 3);
    EXPECT_EQ(obiekty->Tryby.GetID(QStringLiteral("niestacjonarny"), 1), -1); // case-sensitive
    EXPECT_EQ(obiekty->Kierunki.GetID(QStringLiteral("Zarządzanie"), 3), 3);
    // A field can be looked up by its name together with the mode's name and the plan's display
    // name.
    EXPECT_EQ(obiekty->Kierunki.GetID(QStringLiteral("Zarządzanie"), QStringLiteral("Niestacjonarny"),
                                      QStringLiteral("2024/2025Rzeszów-MBA")),
              1);
    // The surrounding space and the CR LF are expected to be ignored. Field 3 picks specialisation
    // 4 rather than the HR of field 1.
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral(" HR\r\n"), 3), 4);
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("HR"), QStringLiteral("Zarządzanie"), 2), 2);
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("HR"), QStringLiteral("Zarządzanie"),
                                          QStringLiteral("2024/2025Wrocław-EMBA"), QStringLiteral("Niestacjonarny")),
              4);
    // HR exists under fields 1 and 3 but not under field 2, so this lookup returns -1 instead of
    // either HR.
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("HR"), 2), -1);
    EXPECT_TRUE(obiekty->Specjalnosci.Istnieje(3));
    EXPECT_FALSE(obiekty->Specjalnosci.Istnieje(QStringLiteral("Audyt"), 3));
    // The parent lookups walk one level up each, and an unknown id such as 99 gives -1.
    EXPECT_EQ(obiekty->Specjalnosci.WJakimKierunku(4), 3);
    EXPECT_EQ(obiekty->Kierunki.WJakimTrybie(4), 1);
    EXPECT_EQ(obiekty->Tryby.WJakimPlanie(3), 2);
    EXPECT_EQ(obiekty->Tryby.WJakimPlanie(99), -1);
}

TEST_F(StructureTest, ModeNameForms)
{
    // Each mode has two more name forms, each differing from its stored name.
    EXPECT_EQ(obiekty->Tryby.GetNazwaOdmiana(2), QStringLiteral("Niestacjonarne"));
    EXPECT_EQ(obiekty->Tryby.GetNazwaOdmiana(1), QStringLiteral("Stacjonarne"));
    EXPECT_EQ(obiekty->Tryby.GetNazwa2(1), QStringLiteral("Stacjonarnych"));
    EXPECT_EQ(obiekty->Tryby.GetNazwa2(2), QStringLiteral("Niestacjonarnych"));
    QStringList ids;
    // IDZaoczne and IDDzienne fill the list they are given. The second call's result no longer
    // holds "2" and "3", so each call replaces the list's contents instead of appending to it.
    obiekty->Tryby.IDZaoczne(ids);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    obiekty->Tryby.IDDzienne(ids);
    EXPECT_EQ(ids, QStringList{QStringLiteral("1")});
}

TEST_F(StructureTest, FieldAndSpecialisationColumns)
{
    EXPECT_TRUE(obiekty->Kierunki.GetNauczyciel(1));
    EXPECT_FALSE(obiekty->Kierunki.GetNauczyciel(2));
    EXPECT_EQ(obiekty->Kierunki.GetKod(1), 0); // null
    EXPECT_EQ(obiekty->Kierunki.GetKod(2), 7);
    EXPECT_EQ(obiekty->Kierunki.GetpForma(1), QStringLiteral("N"));

    struct Case
    {
        int id;
        int lcid;
    };
    // Stored 999, stored null and the unknown id 42 are all expected to read as 1045, while field
    // 3's stored 1033 comes back as it is.
    for (const Case c : {Case{1, 1045} /* 999 */, Case{2, 1045} /* null */, Case{3, 1033}, Case{42, 1045}})
        EXPECT_EQ(obiekty->Specjalnosci.GetCzesneLCID(c.id), c.lcid) << c.id;
    EXPECT_EQ(obiekty->Specjalnosci.GetCzesneMiesieczne(1), Money::fromCents(45050));
    EXPECT_EQ(obiekty->Specjalnosci.GetCzesneRoczne(1), Money());

    // Setting the semester fee also stores the LCID passed with it, and both are read back below.
    obiekty->Specjalnosci.SetCzesneSemestralne(2, 1033, Money::fromUnits(12345678));
    EXPECT_EQ(obiekty->Specjalnosci.GetCzesneSemestralne(2), Money::fromUnits(12345678));
    EXPECT_EQ(obiekty->Specjalnosci.GetCzesneLCID(2), 1033);

    // These setters write specialisation 2 only. Specialisation 1 keeps Skroc false, and the iOS
    // password keeps its spaces.
    obiekty->Specjalnosci.SetSkroc(2, true);
    obiekty->Specjalnosci.SetHasloIOS(2, QStringLiteral(" tajne "));
    obiekty->Specjalnosci.SetLangs(2, QStringLiteral("en;de"));
    EXPECT_TRUE(obiekty->Specjalnosci.GetSkroc(2));
    EXPECT_FALSE(obiekty->Specjalnosci.GetSkroc(1));
    EXPECT_EQ(obiekty->Specjalnosci.GetIOSPass(2), QStringLiteral(" tajne ")); // as entered
    EXPECT_EQ(obiekty->Specjalnosci.GetLangs(2), QStringLiteral("en;de"));
}

TEST_F(StructureTest, ListsComeInTheirOrderAndHiddenSpecialisationsOnlyInTheFullList)
{
    // The list starts with a stale entry to prove that each list call clears it before filling it.
    QStringList list{QStringLiteral("stale")};
    obiekty->Tryby.GetListaTrybow(QStringLiteral("2024/2025Rzeszów-MBA"), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Niestacjonarny"), QStringLiteral("Stacjonarny")}));
    obiekty->Tryby.GetListaWszystkichTrybow(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Niestacjonarny"), QStringLiteral("Stacjonarny")}));
    obiekty->Kierunki.GetListaKierunkow(QStringLiteral("Niestacjonarny"), 1, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Finanse"), QStringLiteral("Zarządzanie")}));
    obiekty->Kierunki.GetListaWszystkichKierunkow(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Finanse"), QStringLiteral("Informatyka"), QStringLiteral("Zarządzanie")}));
    obiekty->Specjalnosci.GetListaSpecjalnosci(QStringLiteral("Zarządzanie"), 2, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("HR"), QStringLiteral("Rachunkowość")}));
    // The full list keeps id order, 1, 2, 3 per GetIDSpecjalnosci, and includes the hidden Audyt.
    // The other lists are alphabetical.
    obiekty->Specjalnosci.GetListaSpecjalnosciFull(1, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Rachunkowość"), QStringLiteral("HR"), QStringLiteral("Audyt")}));
    obiekty->Specjalnosci.GetIDSpecjalnosci(1, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    obiekty->Specjalnosci.GetListaWszystkichSpecjalnosci(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Audyt"), QStringLiteral("HR"), QStringLiteral("Rachunkowość")}));
    // An unknown mode name gives an empty list rather than a failure.
    obiekty->Kierunki.GetListaKierunkow(QStringLiteral("Wieczorowy"), 1, list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(StructureTest, FindNearestPrefersTheNameThenTheFirstOfTheParent)
{
    TTryb &tryby = obiekty->Tryby;
    // An exact name under the given plan wins.
    EXPECT_EQ(tryby.FindNearest(QStringLiteral("Stacjonarny"), 1), 1);
    EXPECT_EQ(tryby.FindNearest(QStringLiteral("Wieczorowy"), 1), 2); // "Niestacjonarny" sorts first
    EXPECT_EQ(tryby.FindNearest(QStringLiteral("Stacjonarny"), 4), -1); // plan without modes

    TKierunek &kierunki = obiekty->Kierunki;
    // The exact field is found under the named mode of plan 2, which is id 3 and not id 1 of plan
    // 1.
    EXPECT_EQ(kierunki.FindNearest(QStringLiteral("Zarządzanie"), QStringLiteral("Niestacjonarny"), 2), 3);
    EXPECT_EQ(kierunki.FindNearest(QStringLiteral("Prawo"), QStringLiteral("Niestacjonarny"), 1), 2); // Finanse
    // Plan 2's mode Stacjonarny has no field to fall back on, so the result is -1.
    EXPECT_EQ(kierunki.FindNearest(QStringLiteral("Prawo"), QStringLiteral("Stacjonarny"), 2), -1);

    TSpecjalnosc &specjalnosci = obiekty->Specjalnosci;
    // Because the plan here is 2, the lookup lands on specialisation 4 rather than the HR of plan
    // 1.
    EXPECT_EQ(specjalnosci.FindNearest(QStringLiteral("HR"), QStringLiteral("Zarządzanie"), 2,
                                       QStringLiteral("Niestacjonarny")),
              4);
    // "Audyt" would sort first but is hidden.
    EXPECT_EQ(specjalnosci.FindNearest(QStringLiteral("Logistyka"), QStringLiteral("Zarządzanie"), 1,
                                       QStringLiteral("Niestacjonarny")),
              2);
    // When neither the name nor a fallback is found under Finanse, the result is -1.
    EXPECT_EQ(specjalnosci.FindNearest(QStringLiteral("HR"), QStringLiteral("Finanse"), 1,
                                       QStringLiteral("Niestacjonarny")),
              -1);
}

TEST_F(StructureTest, LookUpsAnswerFromHeldRowsUntilAWriteRefreshesThem)
{
    // These updates bypass the wrappers, so the four checks that follow must still see the values
    // read before them.
    db->execute(QStringLiteral("update specjalnosci set NazwaSpecjalnosci='Kadry', Wylaczona=1 where IDSpecjalnosci=2"));
    db->execute(QStringLiteral("update tryby set NazwaTrybu='Zdalny' where IDTrybu=1"));
    EXPECT_EQ(obiekty->Specjalnosci.GetNazwa(2), QStringLiteral("HR"));
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("HR"), 1), 2);
    EXPECT_FALSE(obiekty->Specjalnosci.GetWylaczona(2));
    EXPECT_EQ(obiekty->Tryby.GetNazwa(1), QStringLiteral("Stacjonarny"));

    // A write through the wrapper, here SetOwn on a different specialisation, re-reads all rows.
    // After it, id 2 shows its new name and flag, and the old name no longer resolves.
    obiekty->Specjalnosci.SetOwn(1, true);
    EXPECT_EQ(obiekty->Specjalnosci.GetNazwa(2), QStringLiteral("Kadry"));
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("HR"), 1), -1);
    EXPECT_TRUE(obiekty->Specjalnosci.GetWylaczona(2));

    QStringList list;
    obiekty->Tryby.GetListaTrybow(1, list); // a list re-reads the wrapper's rows
    EXPECT_EQ(obiekty->Tryby.GetNazwa(1), QStringLiteral("Zdalny"));
}

TEST_F(StructureTest, MaintenanceWritesTrimmedNamesAndLogsEachChange)
{
    // Names are stored trimmed, so the lookup uses "Online" without the spaces and the tab. Plan 4
    // had no modes, and an id above the fixture's three shows that a new row was written.
    obiekty->Tryby.Dodaj(QStringLiteral("  Online\t"), 4);
    const int tryb = obiekty->Tryby.GetID(QStringLiteral("Online"), 4);
    ASSERT_GT(tryb, 3);
    obiekty->Tryby.Zmien(tryb, QStringLiteral("Zdalny "));
    EXPECT_EQ(obiekty->Tryby.GetNazwa(tryb), QStringLiteral("Zdalny"));

    // The brace list carries the field's registry data. K-12, 3 and mgr come back through
    // GetpKierunekID, GetKod and GetpTytul.
    obiekty->Kierunki.Dodaj(QStringLiteral(" Logistyka"), tryb, {QStringLiteral("K-12"), true, 3, QStringLiteral("mgr"), QStringLiteral("S")});
    const int kierunek = obiekty->Kierunki.GetID(QStringLiteral("Logistyka"), tryb);
    ASSERT_GT(kierunek, 0);
    EXPECT_EQ(obiekty->Kierunki.GetpKierunekID(kierunek), QStringLiteral("K-12"));
    EXPECT_EQ(obiekty->Kierunki.GetpTytul(kierunek), QStringLiteral("mgr"));
    EXPECT_EQ(obiekty->Kierunki.GetKod(kierunek), 3);
    // Changing the field with an empty brace list also resets that data, so the teacher flag reads
    // false afterwards.
    obiekty->Kierunki.Zmien(kierunek, QStringLiteral("Logistyka II"), tryb, {});
    EXPECT_EQ(obiekty->Kierunki.GetNazwa(kierunek), QStringLiteral("Logistyka II"));
    EXPECT_FALSE(obiekty->Kierunki.GetNauczyciel(kierunek));

    const int first = obiekty->Specjalnosci.Dodaj(QStringLiteral(" Transport "), kierunek);
    // The two extra true arguments set Wylaczona and NiePokazuj, as read back below. The first
    // Dodaj leaves NiePokazuj false.
    const int second = obiekty->Specjalnosci.Dodaj(QStringLiteral("Spedycja"), kierunek, true, true);
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("Transport"), kierunek), first);
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("Spedycja"), kierunek), second);
    EXPECT_TRUE(obiekty->Specjalnosci.GetWylaczona(second));
    EXPECT_TRUE(obiekty->Specjalnosci.GetNiePokazuj(second));
    EXPECT_FALSE(obiekty->Specjalnosci.GetNiePokazuj(first));
    // On change, the last argument sets NiePokazuj on the existing row.
    obiekty->Specjalnosci.Zmien(first, QStringLiteral("Transport morski"), kierunek, false, true);
    EXPECT_TRUE(obiekty->Specjalnosci.GetNiePokazuj(first));
    // Deletion runs child before parent: the specialisation goes first, then the field, then the
    // mode.
    obiekty->Specjalnosci.Usun(second);
    EXPECT_FALSE(obiekty->Specjalnosci.Istnieje(second));
    obiekty->Kierunki.Usun(kierunek);
    EXPECT_FALSE(obiekty->Kierunki.Istnieje(kierunek));
    obiekty->Tryby.Usun(tryb);
    EXPECT_FALSE(obiekty->Tryby.Istnieje(tryb));
    // Once the new mode is deleted, the table is back to its three fixture rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tryby")).toInt(), 3);

    const QString log = logText();
    // Each add, change and delete must leave a line in today's log. The fragments include the
    // trimmed names, such as "Online" and "Transport".
    for (const char *entry : {"Dodano tryb \"Online\"", "Zmieniono tryb", "\"Zdalny\"", "Dodano kierunek \"Logistyka\"",
                              "Zmieniono kierunek", "Dodano specjalność \"Transport\"",
                              "\"Transport morski\"", "Usunięto specjalność", "Usunięto kierunek", "Usunięto tryb"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(entry))) << entry;
}

TEST_F(StructureTest, ChangesOfUnknownIdsWriteNothing)
{
    // Id 99 is in none of the tables, so each call must leave the data alone. No row may get the
    // name X, and the log text must be empty.
    obiekty->Tryby.Zmien(99, QStringLiteral("X"));
    obiekty->Specjalnosci.Zmien(99, QStringLiteral("X"), 1);
    obiekty->Specjalnosci.SetY5(99, true);
    obiekty->Plany.Zmien(99, 1, QString(), QStringLiteral("X"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tryby where NazwaTrybu='X'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from specjalnosci where NazwaSpecjalnosci='X'")).toInt(), 0);
    EXPECT_EQ(logText(), QString());
}

} // namespace
