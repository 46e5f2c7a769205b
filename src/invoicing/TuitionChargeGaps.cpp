/*
 * Lists the monthly tuition charges that active students are missing. One query reads the students
 * and a second reads every charge of an active student, collecting each student's charge titles
 * and earliest valid due date. Each student with such a date is then checked month by month over
 * `months` calendar months starting with that date's month. An expected title counts as present
 * when any charge title contains it, ignoring case. A student with no charge, or with no charge
 * that has a valid due date, yields no gaps.
 */
#include "invoicing/TuitionChargeGaps.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <algorithm>

QString TuitionChargeGaps::Gap::listLine() const
{
    return album + u' ' + title;
}

QString TuitionChargeGaps::Gap::reportLine() const
{
    return imie + u' ' + nazwisko + u' ' + album + u' ' + title;
}

TuitionChargeGaps::TuitionChargeGaps(Database &database)
    : m_database(database)
{
}

QList<TuitionChargeGaps::Gap> TuitionChargeGaps::find()
{
    struct Student
    {
        int id;
        QString album;
        QString imie;
        QString nazwisko;
    };
    QList<Student> students;
    {
        SqlQuery query = m_database.prepare(
            QStringLiteral("select ID, NumerAlbumu, Imie, Nazwisko from studenci where status=0 order by ID"));
        query.execute();
        while (query.next())
            students.append({query.toInt(0), query.text(1), query.text(2), query.text(3)});
    }
    // A student's earliest valid due date and all of their charge titles; a charge without a valid
    // date still adds its title but cannot move the start.
    QHash<int, QDate> earliest;
    QHash<int, QStringList> titles;
    {
        SqlQuery query = m_database.prepare(
            QStringLiteral("select obciazenia.IDStudenta, obciazenia.ZaCo, obciazenia.DataWymagalnosci from obciazenia "
                           "inner join studenci on studenci.ID=obciazenia.IDStudenta where studenci.status=0"));
        query.execute();
        while (query.next()) {
            const int student = query.toInt(0);
            titles[student].append(query.text(1));
            const QDate due = query.date(2);
            // Invalid dates, such as a NULL column, are skipped, so they never become the start
            // month.
            if (due.isValid() && (!earliest.contains(student) || due < earliest.value(student)))
                earliest.insert(student, due);
        }
    }

    QList<Gap> gaps;
    for (const Student &student : std::as_const(students)) {
        if (!earliest.contains(student.id))
            continue;
        // Every student in `earliest` also has an entry in `titles`, because both are filled from
        // the same charge row.
        const QStringList &charged = titles[student.id];
        const QDate first = earliest.value(student.id);
        // The first day of the month, so addMonths walks whole calendar months: an earliest due
        // date of 2025-03-17 checks March 2025 through February 2028 for 36 months.
        const QDate start(first.year(), first.month(), 1);
        for (int offset = 0; offset < months; ++offset) {
            const QDate month = start.addMonths(offset);
            // The month is written without a leading zero, for example "Czesne - rata z 3 2025",
            // and the contains() below must match that form.
            const QString title = QStringLiteral("Czesne - rata z %1 %2").arg(month.month()).arg(month.year());
            const bool found = std::any_of(charged.cbegin(), charged.cend(), [&title](const QString &charge) {
                return charge.contains(title, Qt::CaseInsensitive);
            });
            if (!found)
                gaps.append({student.album, student.imie, student.nazwisko, title});
        }
    }
    return gaps;
}
