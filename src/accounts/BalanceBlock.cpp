/*
 * Reads a block of the register's students, then reads all their rows of each kind with one
 * ordered statement per kind. Each result is merged with the block's student list by walking both
 * in ascending id. Rows go into three shared vectors, and each student's Entry records the range
 * of its rows in each vector, so account() can return views without copying. readStudents must
 * come before readAccounts, and the views from account() stay valid only until the next
 * readStudents clears the vectors.
 */
#include "accounts/BalanceBlock.h"

#include "accounts/BalanceRows.h"
#include "core/Database.h"

namespace {

// The statement reading the rows of one kind of the active students of the
// block `:first` to `:last`, in student order. The cross join keeps the
// embedded engine walking the block's students and reaching each one's rows
// through the index on the student; with an inner join it walks the rows of
// every student of the block, looks up each row's student and sorts the rest.
// The server plans both forms alike.
QString rowsOfBlock(const BalanceRows::Kind &kind)
{
    // The block is the next ids of the register in order, so every student between :first and
    // :last belongs to it. The status test then keeps only the active ones.
    QString sql = QStringLiteral("select s.ID, %1 from studenci s cross join %2 "
                                 "where %3 = s.ID and s.ID between :first and :last and s.status = 0")
                      .arg(kind.columns, kind.table, kind.student);
    if (!kind.condition.isEmpty())
        sql += QStringLiteral(" and ") + kind.condition;
    sql += QStringLiteral(" order by s.ID");
    // Sorting by student first is what the single forward walk in readStream relies on. The kind's
    // own order only sorts the rows within one student.
    if (!kind.order.isEmpty())
        sql += QStringLiteral(", ") + kind.order;
    return sql;
}

} // namespace

BalanceBlock::BalanceBlock(Database &database, BalanceRows &rows, int size)
    : m_rows(rows)
    , m_studentQuery(database.prepare(
          QStringLiteral("select top %1 ID, status, od, ileu from studenci where ID > :after order by ID").arg(size)))
    , m_chargeQuery(database.prepare(rowsOfBlock(BalanceRows::charges)))
    , m_paymentQuery(database.prepare(rowsOfBlock(BalanceRows::payments)))
    , m_freePeriodQuery(database.prepare(rowsOfBlock(BalanceRows::freePeriods)))
{
}

bool BalanceBlock::readStudents(int afterId)
{
    // All buffers are cleared first, so views returned by account() for the previous block must no
    // longer be used.
    m_students.clear();
    m_entries.clear();
    m_charges.clear();
    m_payments.clear();
    m_freePeriods.clear();
    m_studentQuery.bind(QStringLiteral("after"), afterId).execute();
    while (m_studentQuery.next()) {
        // Only a non-NULL status of 0 counts as active, so a NULL status is inactive here.
        const bool active = !m_studentQuery.isNull(1) && m_studentQuery.toInt(1) == 0;
        m_students.push_back({m_studentQuery.toInt(0), active});
        Entry entry;
        if (active) {
            try {
                // The settings are read from column 2 on (od, ileu). A failure is recorded against
                // this student alone, and the rest of the block is still read.
                entry.settings = BalanceRows::settings(m_studentQuery, 2);
            } catch (const std::exception &failure) {
                entry.failure = QString::fromStdString(failure.what());
            }
        }
        m_entries.push_back(std::move(entry));
    }
    return !m_students.empty();
}

void BalanceBlock::readAccounts()
{
    // Without students there are no bounds to bind.
    if (m_students.empty())
        return;
    const auto bindBlock = [this](SqlQuery &query) {
        query.bind(QStringLiteral("first"), m_students.front().id).bind(QStringLiteral("last"), m_students.back().id);
    };

    bindBlock(m_chargeQuery);
    readStream(m_chargeQuery, [this](size_t index, int studentId) {
        append(m_charges, m_entries[index].charges, m_rows.charge(m_chargeQuery, 1, studentId));
    });
    bindBlock(m_paymentQuery);
    readStream(m_paymentQuery, [this](size_t index, int studentId) {
        Entry &entry = m_entries[index];
        // interestPaid is passed along because the same statement also carries the interest
        // payments. A row that yields no payment appends nothing.
        if (const auto payment = BalanceRows::payment(m_paymentQuery, 1, studentId, entry.interestPaid))
            append(m_payments, entry.payments, *payment);
    });
    bindBlock(m_freePeriodQuery);
    readStream(m_freePeriodQuery, [this](size_t index, int) {
        if (const auto period = BalanceRows::freePeriod(m_freePeriodQuery, 1))
            append(m_freePeriods, m_entries[index].freePeriods, *period);
    });
}

BalanceReplay::Account BalanceBlock::account(size_t index) const
{
    const Entry &entry = m_entries.at(index);
    BalanceReplay::Account account;
    // Each subspan covers the student's contiguous rows. A range never touched stays 0 to 0 and
    // gives an empty view.
    account.charges = std::span(m_charges).subspan(entry.charges.begin, entry.charges.end - entry.charges.begin);
    account.payments = std::span(m_payments).subspan(entry.payments.begin, entry.payments.end - entry.payments.begin);
    account.freePeriods = std::span(m_freePeriods)
                              .subspan(entry.freePeriods.begin, entry.freePeriods.end - entry.freePeriods.begin);
    account.settings = entry.settings;
    account.interestPaid = entry.interestPaid;
    return account;
}

template<typename Take>
void BalanceBlock::readStream(SqlQuery &query, Take take)
{
    query.execute();
    size_t index = 0;
    while (query.next()) {
        const int studentId = query.toInt(0);
        // Both sides ascend by id, so the index only moves forward. For example, rows for students
        // 5, 5 and 7, against students 5, 6 and 7, stop at indices 0, 0 and 2.
        while (index < m_students.size() && m_students[index].id < studentId)
            ++index;
        // A row past the last student ends the read early; the result is still finished below.
        if (index == m_students.size())
            break;
        Entry &entry = m_entries[index];
        // Rows are skipped for an id not in the list, for an inactive student and for a student
        // that has already failed. A failed student's later rows are therefore never taken.
        if (m_students[index].id != studentId || !m_students[index].active || entry.failure)
            continue;
        try {
            take(index, studentId);
        } catch (const std::exception &failure) {
            entry.failure = QString::fromStdString(failure.what());
        }
    }
    // The result is finished here so that no result stays open when the next statement runs on the
    // connection.
    query.finish();
}

template<typename Row>
void BalanceBlock::append(std::vector<Row> &rows, Range &range, const Row &row)
{
    // The begin is set only on the first row. A student's rows arrive together, so the range stays
    // contiguous: appending to a vector of 4 rows gives begin 4 and end 5, then end 6.
    if (range.begin == range.end)
        range.begin = rows.size();
    rows.push_back(row);
    range.end = rows.size();
}
