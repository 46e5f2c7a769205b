#pragma once

#include "banking/StudentKey.h"
#include "core/SqlQuery.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

// The students a bank statement's transfers name. Each look-up is a bound,
// prepared statement reused for every transfer of a statement.
class StatementStudents
{
public:
    struct Student
    {
        int id = 0;
        QString firstName;
        QString surname;
        QString album;

        // First name and surname separated by a space, as the statement lists them.
        QString name() const { return firstName + QLatin1Char(' ') + surname; }
    };

    explicit StatementStudents(Database &database);

    // The first look-up that answers, each taking the student of the lowest id:
    // 1. key digit (`kadd`) and album number, an active student (status 0)
    //    without an outside id;
    // 2. the same of any status;
    // 3. the key as the student's id, without an outside id;
    // 4. the key as the outside id (`id_zew`);
    // 5. the key as the contract number (`NumerUmowy`) of a student of an
    //    outside system (`zew_system` 1).
    // Album and contract numbers compare as text. A key whose value is 0 finds
    // nobody (it would match every student without an outside id); an album
    // number 0 is not looked up.
    std::optional<Student> find(const StudentKey &key);

    // The id of the one student whose first name and surname, upper-cased,
    // are those given; 0 when none or several. The names of all students are
    // read at the first call, so that the look-ups of a whole statement cost
    // one reading (comparing names without regard to case, for each transfer,
    // would cost more than the rest of the analysis).
    int idByName(const QString &firstName, const QString &surname);

    // Whether the student has a payment whose invoice carried a payment term.
    bool hasTermPayment(int studentId);

private:
    static std::optional<Student> first(SqlQuery &query, const QVariantHash &parameters);
    void readNames();

    Database &m_database;
    // The look-ups in their order, prepared once.
    SqlQuery m_byAlbumActive;
    SqlQuery m_byAlbum;
    SqlQuery m_byId;
    SqlQuery m_byOutsideId;
    SqlQuery m_byContract;
    SqlQuery m_termPayment;
    // Upper-cased first name and surname → the student's id, 0 for several.
    QHash<QString, int> m_idsByName;
    bool m_namesRead = false;
};
