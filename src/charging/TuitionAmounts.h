#pragma once

#include "core/CurrencyFormat.h"
#include "core/Money.h"

class Database;
class TSpecjalnosc;

// The tuition figures of a specialisation ("Czesne" group of the tuition
// page), read and written through the catalogue's tuition getters and setters.
class TuitionAmounts
{
public:
    struct Figures
    {
        Money roczne;      // "Czesne roczne:"
        Money semestralne; // "Czesne semestralne:"
        Money miesieczne;  // "Czesne miesięczne:"
        Money laczne;      // "Czesne łączne:"
        int lcid = defaultCurrencyLcid;
        friend bool operator==(const Figures &, const Figures &) = default;
    };

    TuitionAmounts(Database &database, TSpecjalnosc &specjalnosci);

    Figures read(int idspecjalnosci) const;
    // "Ustaw": the four figures, each in its own column and each with the
    // currency, all or none.
    void store(int idspecjalnosci, const Figures &figures);

private:
    Database &m_database;
    TSpecjalnosc &m_specjalnosci;
};
