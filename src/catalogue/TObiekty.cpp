/*
 * Constructs every catalogue wrapper on one connection in declaration order, which lets each
 * receive the wrappers it depends on, then walks the start-up steps. Each step reports its
 * progress text, including the steps that read nothing. Only wrappers marked openNow run Query, so
 * students, payments and charges are not loaded here.
 */
#include "catalogue/TObiekty.h"

TObiekty::TObiekty(Database &database, const QString &userName, const Progress &progress)
    : Plany(database)
    , Tryby(database, Plany)
    , Kierunki(database, Tryby)
    , Specjalnosci(database, Plany, Tryby, Kierunki)
    , Przedmioty(database)
    , Wykladowcy(database)
    , Studenci(database)
    , GrupyJ(database)
    , Obciazenia(database)
    , Wplaty(database, Obciazenia, userName)
{
    struct Step
    {
        TBaza *wrapper;
        bool openNow; // students, payments and charges are always read by key
    };
    // The steps read Tryby before Plany, which is not the construction order.
    const Step steps[] = {{&Tryby, true},       {&Plany, true},      {&Kierunki, true},    {&Specjalnosci, true},
                          {&Przedmioty, true},  {&Wykladowcy, true}, {&Studenci, false},   {&GrupyJ, true},
                          {&Wplaty, false},     {&Obciazenia, false}};
    for (const Step &step : steps) {
        if (progress)
            progress(QStringLiteral("Otwieram bazę %1...").arg(step.wrapper->DisplayName()));
        if (step.openNow)
            step.wrapper->Query();
    }
}
