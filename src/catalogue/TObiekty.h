#pragma once

#include "catalogue/TGrupyJ.h"
#include "catalogue/TKierunek.h"
#include "catalogue/TObciazenia.h"
#include "catalogue/TPlan.h"
#include "catalogue/TPrzedmioty.h"
#include "catalogue/TSpecjalnosc.h"
#include "catalogue/TStudenci.h"
#include "catalogue/TTryb.h"
#include "catalogue/TWplaty.h"
#include "catalogue/TWykladowcy.h"

#include <functional>

// The program's one gateway to the study structure, subjects and lecturers,
// language groups and the shared operations on students, payments and
// charges. Created once, after the connection opens.
class TObiekty
{
public:
    // Receives "Otwieram bazę <wrapper>..." once per wrapper while loading.
    using Progress = std::function<void(const QString &step)>;

    // `userName` is the logged-in user, who signs the documents of payments.
    TObiekty(Database &database, const QString &userName, const Progress &progress = {});
    TObiekty(const TObiekty &) = delete;
    TObiekty &operator=(const TObiekty &) = delete;

    // Declared in dependency order; loaded in the order of the start-up steps.
    TPlan Plany;
    TTryb Tryby;
    TKierunek Kierunki;
    TSpecjalnosc Specjalnosci;
    TPrzedmioty Przedmioty;
    TWykladowcy Wykladowcy;
    TStudenci Studenci;
    TGrupyJ GrupyJ;
    TObciazenia Obciazenia;
    TWplaty Wplaty;
};
