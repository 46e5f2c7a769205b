/*
 * Moves tuition figures between the page and the specialisation catalogue. read() gathers the four
 * amounts and the currency through the catalogue getters. store() writes all four through the
 * setters inside one transaction, and each setter is given the same lcid.
 */
#include "charging/TuitionAmounts.h"

#include "catalogue/TSpecjalnosc.h"
#include "core/Database.h"

TuitionAmounts::TuitionAmounts(Database &database, TSpecjalnosc &specjalnosci)
    : m_database(database)
    , m_specjalnosci(specjalnosci)
{
}

TuitionAmounts::Figures TuitionAmounts::read(int idspecjalnosci) const
{
    return {m_specjalnosci.GetCzesneRoczne(idspecjalnosci), m_specjalnosci.GetCzesneSemestralne(idspecjalnosci),
            m_specjalnosci.GetCzesneMiesieczne(idspecjalnosci), m_specjalnosci.GetCzesneLaczne(idspecjalnosci),
            m_specjalnosci.GetCzesneLCID(idspecjalnosci)};
}

void TuitionAmounts::store(int idspecjalnosci, const Figures &figures)
{
    try {
        Transaction transaction(m_database);
        m_specjalnosci.SetCzesneRoczne(idspecjalnosci, figures.lcid, figures.roczne);
        m_specjalnosci.SetCzesneMiesieczne(idspecjalnosci, figures.lcid, figures.miesieczne);
        m_specjalnosci.SetCzesneSemestralne(idspecjalnosci, figures.lcid, figures.semestralne);
        m_specjalnosci.SetCzesneLaczne(idspecjalnosci, figures.lcid, figures.laczne);
        transaction.commit();
    } catch (...) {
        // The held rows would still show the figures written before the failure.
        m_specjalnosci.Query();
        throw;
    }
}
