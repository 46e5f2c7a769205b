/*
 * Tests TPlan, which stores plan names in a short form and shows them with city names put in place
 * of the codes. GetNazwa gives the display form and Skrot maps a display name back for GetID and
 * Istnieje. Other tests cover OnlyLetters, the visible and full lists, city, country and locative
 * forms, and level names in several languages. Dodaj and Zmien must also write NazwaPlanuSkrot.
 * Tests that change the miasta or plany tables directly call Query so the wrapper re-reads them
 * before the checks.
 */
#include "CatalogueFixture.h"

#include <QDate>

namespace {

using TPlanTest = CatalogueFixture;

TEST_F(TPlanTest, StoredNamesAreShownWithTheirCity)
{
    struct Case
    {
        int id;
        const char *display;
    };
    const Case cases[] = {
        {1, "2024/2025Rzeszów-MBA"},
        {2, "2024/2025Wrocław-EMBA"},
        // "|" names are read for their code two characters later; every code occurrence is replaced.
        {3, "P|2023/2024Rzeszów-ZAR Rzeszów-1"},
        // A code no city has is shown as stored.
        {4, "archiwum X-OLD"},
        {99, ""},
    };
    // Id 99 matches no plan and is shown as an empty name.
    for (const Case &c : cases)
        EXPECT_EQ(obiekty->Plany.GetNazwa(c.id), QString::fromUtf8(c.display)) << c.id;
}

TEST_F(TPlanTest, DisplayNamesFindTheirStoredPlan)
{
    struct Case
    {
        const char *display;
        const char *stored;
        int id;
    };
    // Skrot is the inverse of the display form: it trims the text and replaces each city name by
    // its code. For example, "2024/2025Rzeszów-MBA" becomes "2024/2025R-MBA", which GetID finds as
    // plan 1.
    const Case cases[] = {
        {"2024/2025Rzeszów-MBA", "2024/2025R-MBA", 1},
        {"  2024/2025Wrocław-EMBA\t", "2024/2025W-EMBA", 2},
        {"P|2023/2024Rzeszów-ZAR Rzeszów-1", "P|2023/2024R-ZAR R-1", 3},
        // No city occurs: searched unchanged.
        {"archiwum X-OLD", "archiwum X-OLD", 4},
        // City names compare case-sensitively.
        {"2024/2025rzeszów-MBA", "2024/2025rzeszów-MBA", -1},
    };
    for (const Case &c : cases) {
        const QString display = QString::fromUtf8(c.display);
        EXPECT_EQ(obiekty->Plany.Skrot(display), QString::fromUtf8(c.stored)) << c.display;
        EXPECT_EQ(obiekty->Plany.GetID(display), c.id) << c.display;
        // Istnieje agrees with GetID: it is true exactly when the id found is above zero.
        EXPECT_EQ(obiekty->Plany.Istnieje(display), c.id > 0) << c.display;
    }
}

TEST_F(TPlanTest, OnlyLettersDropsTheYearPartAndAPipePrefix)
{
    // The year part and a "P|" prefix are dropped, so both inputs give "R-MBA", and text without
    // that shape gives an empty string.
    EXPECT_EQ(TPlan::OnlyLetters(QStringLiteral("2024/2025R-MBA")), QStringLiteral("R-MBA"));
    EXPECT_EQ(TPlan::OnlyLetters(QStringLiteral("P|2024/2025R-MBA")), QStringLiteral("R-MBA"));
    EXPECT_EQ(TPlan::OnlyLetters(QStringLiteral("short")), QString());
}

TEST_F(TPlanTest, ListsLeaveOutHiddenPlansAndSortIgnoringCase)
{
    const QStringList visible{QStringLiteral("2024/2025Rzeszów-MBA"), QStringLiteral("archiwum X-OLD"),
                              QStringLiteral("P|2023/2024Rzeszów-ZAR Rzeszów-1")};
    QStringList list{QStringLiteral("stale")};
    // Both visible lists leave out the hidden plan 2 and sort without regard to case, which puts
    // "archiwum" before "P|". The full list adds plan 2 in the same order.
    obiekty->Plany.GetListaPlanow(list);
    EXPECT_EQ(list, visible);
    obiekty->Plany.GetCalaListaPlanow(list);
    EXPECT_EQ(list, visible);
    obiekty->Plany.GetListaPlanowFull(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("2024/2025Rzeszów-MBA"), QStringLiteral("2024/2025Wrocław-EMBA"),
                                 QStringLiteral("archiwum X-OLD"), QStringLiteral("P|2023/2024Rzeszów-ZAR Rzeszów-1")}));
    EXPECT_TRUE(obiekty->Plany.GetUkryty(2));
    EXPECT_FALSE(obiekty->Plany.GetUkryty(1)); // null
}

TEST_F(TPlanTest, CityCountryAndLocativeForms)
{
    EXPECT_EQ(obiekty->Plany.GetNazwaMiasta(2), QStringLiteral("Wrocław"));
    EXPECT_EQ(obiekty->Plany.GetNazwaKraju(2), QStringLiteral("Polska"));
    EXPECT_EQ(obiekty->Plany.GetNazwaMiasta(4), QString()); // no city

    struct Case
    {
        const char *city;
        const char *locative;
    };
    // Each city is written into miasta row 1 and read back. Four known cities map to their own
    // locative, and several other names map to "Warszawie". "Kraków" and "online" come back
    // unchanged.
    const Case cases[] = {
        {"Rzeszów", "Rzeszowie"}, {"Wrocław", "Wrocławiu"}, {"Poznań", "Poznaniu"},   {"Lublin", "Lublinie"},
        {"Warszawa", "Warszawie"}, {"on-line", "Warszawie"}, {"Samorządy", "Warszawie"}, {"KQ-promo", "Warszawie"},
        {"Kraków", "Kraków"},      {"online", "online"},
    };
    for (const Case &c : cases) {
        db->execute(QStringLiteral("update miasta set miasto= :m where id=1"), {{QStringLiteral("m"), QString::fromUtf8(c.city)}});
        // Query re-reads the rows. Without it the wrapper would still answer with the city it read
        // earlier.
        obiekty->Plany.Query();
        EXPECT_EQ(obiekty->Plany.GetNazwaMiastaOdmiana(1), QString::fromUtf8(c.locative)) << c.city;
    }
    QStringList cities;
    obiekty->Plany.GetMiasta(cities);
    // The loop ends with row 1 holding "online", so the city list shows the last update, sorted
    // ahead of Wrocław.
    EXPECT_EQ(cities, (QStringList{QStringLiteral("online"), QStringLiteral("Wrocław")}));
}

TEST_F(TPlanTest, StudyLevelsAndTheirNames)
{
    EXPECT_EQ(obiekty->Plany.GetPoziomStudiow(1), 1); // null
    EXPECT_EQ(obiekty->Plany.GetPoziomStudiow(3), 1); // 0
    EXPECT_EQ(obiekty->Plany.GetPoziomStudiow(2), 2);

    // The second argument switches the numeral in the level name, and level 2 has its own text.
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow(1, false), QStringLiteral("Studia I stopnia"));
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow(1, true), QStringLiteral("Studia pierwszego stopnia"));
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow(2, true), QStringLiteral("Studia drugiego stopnia"));

    struct Case
    {
        int plan;
        int jez;
        const char *name;
    };
    // jez picks the language. 0 and -4 give the same lower-case text, and 2 gives an empty string.
    const Case cases[] = {
        {1, 0, "studia I stopnia"},       {2, -4, "studia II stopnia"},     {1, 1, "Studium I. stupně"},
        {2, 1, "Studium II. stupně"},     {1, 3, "Обучение I ступени"},     {2, 3, "Обучение II ступени"},
        {1, 4, "I degree studies"},       {2, 4, "II degree studies"},      {1, 2, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow2(c.plan, c.jez), QString::fromUtf8(c.name)) << c.plan << "/" << c.jez;

    // Level 4 has its own names for jez 1 and 4, jez 3 gets the level-2 text, and
    // GetNazwaPoziomuStudiow finds no row for level 4.
    db->execute(QStringLiteral("update plany set PoziomStudiow=4 where IDPlanu=1"));
    obiekty->Plany.Query();
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow2(1, 1), QStringLiteral("Jednotné magisterské studium"));
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow2(1, 4), QStringLiteral("uniform"));
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow2(1, 3), QStringLiteral("Обучение II ступени"));
    EXPECT_EQ(obiekty->Plany.GetNazwaPoziomuStudiow(1, false), QString()); // no level 4 row

    // Plan 2 is level 2, so its suffix is "-II". The unknown plan 9 gives an empty suffix.
    EXPECT_EQ(obiekty->Plany.GetPoziomSuffix(2), QStringLiteral("-II"));
    EXPECT_EQ(obiekty->Plany.GetPoziomSuffix(9), QString());
}

TEST_F(TPlanTest, ColumnsReadAndWritten)
{
    TPlan &plany = obiekty->Plany;
    EXPECT_EQ(plany.GetSezon(1), QStringLiteral("zima"));
    EXPECT_EQ(plany.GetRokRozpoczecia(1), QStringLiteral("2024"));
    // A null end year reads as an empty string.
    EXPECT_EQ(plany.GetRokZakonczenia(1), QString());
    EXPECT_EQ(plany.GetRekrutacjaOd(2), QDate(2024, 3, 1));
    EXPECT_EQ(plany.GetRekrutacjaDo(2), QDate::currentDate()); // null

    // The end year is written as a number and read back as text.
    plany.SetRokZakonczenia(1, 2026);
    plany.SetNieRekrutuj(1, true);
    plany.SetRekrutacjaDo(1, QDate(2024, 9, 30));
    // Giving plan 4, which had no city, city 2 makes its city name "Wrocław".
    plany.SetidMiasta(4, 2);
    plany.SetUkryty(2, false);
    EXPECT_EQ(plany.GetRokZakonczenia(1), QStringLiteral("2026"));
    EXPECT_TRUE(plany.GetNieRekrutuj(1));
    EXPECT_EQ(plany.GetRekrutacjaDo(1), QDate(2024, 9, 30));
    EXPECT_EQ(plany.GetNazwaMiasta(4), QStringLiteral("Wrocław"));
    // Once plan 2 is un-hidden, all four plans count as shown. A null ukryj counts as not hidden.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from plany where isnull(ukryj,0)=0")).toInt(), 4);
}

TEST_F(TPlanTest, AddingAndChangingWriteTheShortNameToo)
{
    // The short name is trimmed on write, and the new plan is found through its display form with
    // the city spelled out. NazwaPlanuSkrot holds the text before the dash, "2025/2026R".
    obiekty->Plany.Dodaj(QStringLiteral(" 2025/2026R-DBA "), QStringLiteral("lato"), 2, 1);
    const int id = obiekty->Plany.GetID(QStringLiteral("2025/2026Rzeszów-DBA"));
    ASSERT_GT(id, 4);
    EXPECT_EQ(obiekty->Plany.GetPoziomStudiow(id), 2);
    EXPECT_EQ(scalar(QStringLiteral("select NazwaPlanuSkrot from plany where IDPlanu= :id"), {{QStringLiteral("id"), id}})
                  .toString(),
              QStringLiteral("2025/2026R"));

    // Changing the name rewrites NazwaPlanuSkrot as well, now "2025/2026W", and stores the new
    // season.
    obiekty->Plany.Zmien(id, 2, QStringLiteral("zima"), QStringLiteral("2025/2026W-DBA"), 1);
    EXPECT_EQ(obiekty->Plany.GetNazwa(id), QStringLiteral("2025/2026Wrocław-DBA"));
    EXPECT_EQ(obiekty->Plany.GetSezon(id), QStringLiteral("zima"));
    EXPECT_EQ(scalar(QStringLiteral("select NazwaPlanuSkrot from plany where IDPlanu= :id"), {{QStringLiteral("id"), id}})
                  .toString(),
              QStringLiteral("2025/2026W"));
}

} // namespace
