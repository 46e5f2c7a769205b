#pragma once

#include <QDate>

#include <functional>

class Database;

// "Odsetki" of the tuition page: gives every student of a study plan,
// whatever the status, a period without late interest (`nieodsetki`).
// Periods the students already have stay as they are.
class PlanInterestFree
{
public:
    // Called after each student: students done, all students of the plan.
    using Progress = std::function<void(int position, int count)>;

    explicit PlanInterestFree(Database &database);

    // In one transaction; the number of students given the period.
    int grant(int planId, const QDate &od, const QDate &to, const Progress &progress = {});

private:
    Database &m_database;
};
