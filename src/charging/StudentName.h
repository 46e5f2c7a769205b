#pragma once

#include <QString>

class Database;

// "Imię Nazwisko" of a student as the charge questions name them; a single
// blank when the student is not found.
QString studentName(Database &database, int studentId);
