#pragma once

#include "accounts/BalanceReplay.h"
#include "core/SqlQuery.h"

#include <QString>

#include <optional>
#include <vector>

class BalanceRows;
class Database;

// One block of the register as the batch run reads it: the students in
// register order with their interest settings, then the rows of its active
// students with one statement per kind of row for the whole block (charges;
// payments together with the interest payments; interest-free periods). Each
// statement is read to its end into a compact buffer in student order before
// the next one runs: the connection serves one result at a time, and once a
// block is read no result stays open, so that the results can be written and
// the students' invoices mailed in between.
class BalanceBlock
{
public:
    struct Student
    {
        int id = 0;
        bool active = false; // status 0
    };

    // `size` students of the register make a block.
    BalanceBlock(Database &database, BalanceRows &rows, int size);

    // Reads the next students of the register after `afterId` and forgets
    // the rows of the block before. False when none is left.
    bool readStudents(int afterId);
    const std::vector<Student> &students() const { return m_students; }

    // Reads the rows of the block's active students. Throws DatabaseError when
    // a statement fails; a row that cannot be taken fails its student alone.
    void readAccounts();

    // The account of the student at `index`; empty before readAccounts().
    BalanceReplay::Account account(size_t index) const;
    // Why the rows of the student at `index` cannot be replayed; nothing when they can.
    const std::optional<QString> &failure(size_t index) const { return m_entries.at(index).failure; }

private:
    struct Range
    {
        size_t begin = 0;
        size_t end = 0;
    };
    struct Entry
    {
        BalanceReplay::Settings settings;
        Range charges;
        Range payments;
        Range freePeriods;
        Money interestPaid;
        std::optional<QString> failure;
    };

    // Runs `query` over the block and hands each row to `take` with the
    // index of its student; rows of students outside the block's active ones
    // are passed over. A row that throws fails its student.
    template<typename Take>
    void readStream(SqlQuery &query, Take take);
    template<typename Row>
    static void append(std::vector<Row> &rows, Range &range, const Row &row);

    BalanceRows &m_rows;
    SqlQuery m_studentQuery;
    SqlQuery m_chargeQuery;
    SqlQuery m_paymentQuery;
    SqlQuery m_freePeriodQuery;

    std::vector<Student> m_students;
    std::vector<Entry> m_entries;
    std::vector<BalanceReplay::Charge> m_charges;
    std::vector<BalanceReplay::Payment> m_payments;
    std::vector<BalanceReplay::Period> m_freePeriods;
};
