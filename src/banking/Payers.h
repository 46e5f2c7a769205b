#pragma once

#include "banking/Payer.h"

#include <QList>

#include <optional>

class Database;

// The register of payers (`platnicy`). A payment names a payer as its payer
// (`wplaty.idplatnika`) and as its document's recipient (`wplaty.idodbiorcy`),
// 0 standing for the student; pro-forma invoices copy a payer's data and keep
// no link to the row.
class Payers
{
public:
    explicit Payers(Database &database);

    // In the order they were added.
    QList<Payer> all();
    // The new row's `idplatnika`; the given one is ignored.
    int add(const Payer &payer);
    void update(const Payer &payer);
    // Throws PayerInUse, leaving the row, while payments refer to it. A row
    // that is gone already is no error.
    void remove(int idplatnika);
    // Appends the student as a payer: the name and the registered address,
    // no tax number, whether or not such a payer exists already. The new
    // `idplatnika`; nothing when there is no such student.
    std::optional<int> addStudent(int studentId);

private:
    Database &m_database;
};
