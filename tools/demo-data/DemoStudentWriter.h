#pragma once

#include "DemoModel.h"
#include "DemoRandom.h"

#include <memory>

class Database;
class SqlQuery;

// Writes the student register: people, addresses, their place in the study
// structure, status, payment scheme and contract.
class DemoStudentWriter
{
public:
    DemoStudentWriter(Database &database, DemoRandom &random, const DemoCatalogue &catalogue, QDate today);
    ~DemoStudentWriter();

    DemoStudent write(int id);

private:
    int statusFor(const DemoSpecialisation &specialisation, QDate *leftOn);
    QString nextAlbumNumber(int *keyDigit);

    Database &m_database;
    DemoRandom &m_random;
    const DemoCatalogue &m_catalogue;
    QDate m_today;
    int m_lastAlbum = 30000;
    std::unique_ptr<SqlQuery> m_insert;
};
