#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

class Database;

// Writes a bank statement CSV for a demo database in the bank's export format:
// one line per account movement; incoming transfers carry "na rachunek", the
// description column holds "|"-separated sub-fields (kind, counterparty,
// title). Transfers name their student in the ways real payers do: by the
// virtual account number (both forms the bank uses), by "ID=" and the album
// number in the title, or only by name; a few come from unknown payers.
class StatementFileGenerator
{
public:
    struct Options
    {
        int transfers = 200;
        std::uint64_t seed = 1;
        QDate bookedOn = QDate::currentDate();
    };

    explicit StatementFileGenerator(Options options) : m_options(options) {}

    // The statement text; throws DatabaseError when the database cannot be read.
    QString generate(Database &database) const;

private:
    Options m_options;
};
