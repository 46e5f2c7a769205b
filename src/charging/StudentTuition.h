#pragma once

#include "charging/SemesterTuition.h"

#include <QList>

class Database;

// A student's own per-semester tuition (`CzesneStudent`), the table "Czesne"
// of the account page. Its rows have the shape of the specialisation's
// (SemesterTuition), so that both are edited in "Wysokość czesnego": here
// `idsc` holds the row's `idstc` and `idspec` the student.
class StudentTuition
{
public:
    using Row = SemesterTuition::Row;

    explicit StudentTuition(Database &database);

    // The student's rows in the order they were added.
    QList<Row> rows(int studentId);
    // Appends the row (its idsc is ignored); its id.
    int add(const Row &row);
    // Stores semester and amounts of the row `row.idsc`.
    void change(const Row &row);
    void remove(int idstc);

private:
    Database &m_database;
};
