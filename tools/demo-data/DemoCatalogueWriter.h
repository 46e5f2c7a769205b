#pragma once

#include "DemoModel.h"
#include "DemoRandom.h"

class Database;

// Writes the study structure with tuition rates and instalment schemes, the
// promotion codes, payers, scholarship tranches and interest-rate periods.
class DemoCatalogueWriter
{
public:
    DemoCatalogueWriter(Database &database, DemoRandom &random, QDate today);

    DemoCatalogue write();

private:
    void writeCities();
    void writeStructure(DemoCatalogue &catalogue);
    void writeSchemes(const DemoSpecialisation &specialisation);
    void writePayers(DemoCatalogue &catalogue);
    void writeTranches(DemoCatalogue &catalogue);
    void writeInterestRates();
    DemoSchemes schemesFor(const QDate &start, int semesters, Money monthly, bool promotion) const;

    Database &m_database;
    DemoRandom &m_random;
    QDate m_today;
};
