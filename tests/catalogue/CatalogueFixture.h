/*
 * Gives catalogue tests a new SQLite database with the main schema and a fixed set of catalogue
 * rows, plus a TObiekty built over that database. SetUp runs in a fixed order: it opens the
 * database, creates the schema, inserts the rows and only then constructs TObiekty. A derived
 * fixture that adds rows must therefore call CatalogueFixture::SetUp first. The members are
 * declared as home, db, obiekty, so they are destroyed in reverse: TObiekty goes before the
 * database it was built over, and the database goes before the temporary home that holds its file.
 */
#pragma once

#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

// Two cities, two study levels, plans in both cities (one hidden, one with a
// "|" prefix, one whose code matches no city), modes, fields, specialisations
// with and without a currency, subjects and lecturers.
class CatalogueFixture : public ::testing::Test
{
protected:
    // The plans cover these cases: plan 1 is in city 1 with no study level, and plan 2 is in city
    // 2, hidden with ukryj 1, at level 2 and has a recruitment timestamp. Plan 3 has a P| prefix
    // and level 0, and plan 4 has no city at all. The two city letters differ in case, r and W.
    void SetUp() override
    {
        // The file lives under home, which belongs to this fixture object, and gtest builds a new
        // fixture object for each test.
        db = Database::openSqlite(home.filePath(QStringLiteral("catalogue.db")));
        // The schema has to exist before the inserts below, which write into its tables.
        EmbeddedSchema::ensureMain(*db);
        // Modes 1 and 2 belong to plan 1 and mode 3 belongs to plan 2. Zarządzanie appears under
        // modes 2 and 3, and HR appears under fields 1 and 3. Specialisation 1 has LCID 999 and
        // CzesneM 450.5, 2 has a NULL LCID, and 3 has LCID 1033 and NiePokazuj 1. Subject 1's name
        // ends with a space. Entries 1 and 2 give subject 1 to two lecturers. Entry 3 has lecturer
        // 0 and NULL ects, entry 4 has rodzaj -1, which no rodzaj row has, and entry 5 is in
        // semester II. Lecturer 2 has a NULL title.
        for (const char *statement : {
                 "insert into miasta (id, miasto, litera, kraj) values (1, 'Rzeszów', 'r', 'Polska')",
                 "insert into miasta (id, miasto, litera, kraj) values (2, 'Wrocław', 'W', 'Polska')",
                 "insert into PoziomStudiow (idps, NazwaPoziomuStudiow, Suffix) values (1, 'Studia I stopnia', 'I')",
                 "insert into PoziomStudiow (idps, NazwaPoziomuStudiow, Suffix) values (2, 'Studia II stopnia', 'II')",
                 "insert into plany (IDPlanu, NazwaPlanu, idMiasta, PoziomStudiow, ukryj, sezon, RokRozp) "
                 "values (1, '2024/2025R-MBA', 1, null, null, 'zima', 2024)",
                 "insert into plany (IDPlanu, NazwaPlanu, idMiasta, PoziomStudiow, ukryj, RekrutacjaOd) "
                 "values (2, '2024/2025W-EMBA', 2, 2, 1, '2024-03-01 10:30:00.000')",
                 "insert into plany (IDPlanu, NazwaPlanu, idMiasta, PoziomStudiow, ukryj) "
                 "values (3, 'P|2023/2024R-ZAR R-1', 1, 0, 0)",
                 "insert into plany (IDPlanu, NazwaPlanu, idMiasta, ukryj) values (4, 'archiwum X-OLD', null, 0)",
                 "insert into tryby (IDTrybu, NazwaTrybu, [Plan]) values (1, 'Stacjonarny', 1)",
                 "insert into tryby (IDTrybu, NazwaTrybu, [Plan]) values (2, 'Niestacjonarny', 1)",
                 "insert into tryby (IDTrybu, NazwaTrybu, [Plan]) values (3, 'Niestacjonarny', 2)",
                 "insert into kierunki (IDKierunku, NazwaKierunku, Tryb, uruchomienieKod, nauczyciel, pForma) "
                 "values (1, 'Zarządzanie', 2, null, 1, 'N')",
                 "insert into kierunki (IDKierunku, NazwaKierunku, Tryb, uruchomienieKod) values (2, 'Finanse', 2, 7)",
                 "insert into kierunki (IDKierunku, NazwaKierunku, Tryb) values (3, 'Zarządzanie', 3)",
                 "insert into kierunki (IDKierunku, NazwaKierunku, Tryb) values (4, 'Informatyka', 1)",
                 "insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek, LCID, CzesneM) "
                 "values (1, 'Rachunkowość', 1, 999, 450.5)",
                 "insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek, LCID, NiePokazuj) "
                 "values (2, 'HR', 1, null, 0)",
                 "insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek, LCID, NiePokazuj) "
                 "values (3, 'Audyt', 1, 1033, 1)",
                 "insert into specjalnosci (IDSpecjalnosci, NazwaSpecjalnosci, Kierunek) values (4, 'HR', 3)",
                 "insert into przedmioty (idprzedmiotu, nazwa) values (1, 'Ekonomia ')",
                 "insert into przedmioty (idprzedmiotu, nazwa) values (2, 'Prawo')",
                 "insert into rodzaj (IDRodzaju, Nazwa) values (1, 'Ćwiczenia')",
                 "insert into rodzaj (IDRodzaju, Nazwa) values (2, 'Wykład')",
                 "insert into zaliczenia (IDZaliczenia, Nazwa) values (1, 'Egzamin')",
                 "insert into zaliczenia (IDZaliczenia, Nazwa) values (2, 'Zaliczenie')",
                 "insert into przedmiotywykladowcy (idwpisu, idprzedmiotu, idwykladowcy, idspecjalnosci, semestr, "
                 "rodzaj, weryfikacja, iloscgodzin, ects) values (1, 1, 2, 1, 'I', 2, 1, 30, 5)",
                 "insert into przedmiotywykladowcy (idwpisu, idprzedmiotu, idwykladowcy, idspecjalnosci, semestr, "
                 "rodzaj, weryfikacja, iloscgodzin, ects) values (2, 1, 1, 1, 'I', 2, 1, 20, 4)",
                 "insert into przedmiotywykladowcy (idwpisu, idprzedmiotu, idwykladowcy, idspecjalnosci, semestr, "
                 "rodzaj, weryfikacja, iloscgodzin, ects) values (3, 1, 0, 1, 'I', 1, 2, 15, null)",
                 "insert into przedmiotywykladowcy (idwpisu, idprzedmiotu, idwykladowcy, idspecjalnosci, semestr, "
                 "rodzaj, weryfikacja, iloscgodzin, ects) values (4, 2, 0, 1, 'I', -1, 2, 60, 10)",
                 "insert into przedmiotywykladowcy (idwpisu, idprzedmiotu, idwykladowcy, idspecjalnosci, semestr, "
                 "rodzaj, weryfikacja, iloscgodzin, ects) values (5, 2, 0, 1, 'II', 2, 1, 45, 6)",
                 "insert into wykladowcyinfo (idwykladowcy, tytul, imie, nazwisko) values (1, 'dr', 'Jan', 'Zieliński')",
                 "insert into wykladowcyinfo (idwykladowcy, tytul, imie, nazwisko) values (2, null, 'Anna', 'Adamska')",
                 "insert into grupajezykowa (nazwa, semestr, idkier, idlektora) values ('Angielski B2', 'I', 1, 2)",
             })
            db->execute(QString::fromUtf8(statement));
        // TObiekty is built last, over the filled database, with the user name that tests later
        // expect in ktowys and in errorLog.
        obiekty = std::make_unique<TObiekty>(*db, QStringLiteral("kasia"));
    }

    // Forwards to the database, with the values bound as named parameters.
    QVariant scalar(const QString &sql, const QVariantHash &parameters = {}) { return db->scalar(sql, parameters); }

    TempHome home;
    // Held by pointer so that SetUp can create it once home exists.
    std::unique_ptr<Database> db;
    std::unique_ptr<TObiekty> obiekty;
};
