/*
 * Builds a complete demo database in one pass. A fresh SQLite file gets the schema, and then the
 * catalogue, users, students and their accounts are written inside one transaction, followed by
 * holiday files and balances. One seeded DemoRandom is shared by every writer in a fixed call
 * order, so changing the order of writes or draws changes all later data. The catalogue returned
 * by the first writer is what the student and account writers pick from.
 */
#include "DemoDataGenerator.h"

#include "DemoAccountWriter.h"
#include "DemoCatalogueWriter.h"
#include "DemoStudentWriter.h"
#include "DemoUserWriter.h"
#include "PolishHolidays.h"

#include "accounts/BalanceEngine.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/HolidayYearFile.h"

#include <QFile>

namespace {

// Writes one holiday file per year from firstYear to lastYear inclusive. Sundays are marked first,
// then each Polish day off is flagged and coloured.
void writeHolidayFiles(int firstYear, int lastYear)
{
    for (int year = firstYear; year <= lastYear; ++year) {
        HolidayYearFile file(year);
        file.markSundays();
        for (const QDate &day : PolishHolidays::daysOff(year)) {
            HolidayDay &cell = file.day(day.month(), day.day());
            cell.holiday = true;
            cell.colour = HolidayDay::markedColour;
        }
        file.write();
    }
}

// Removes the database file and its write-ahead-log and shared-memory companions, so no leftover
// log belongs to the new file. Files that do not exist are skipped.
void removeDatabaseFiles(const QString &databaseFile)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(databaseFile + suffix);
}

} // namespace

DemoDataGenerator::Summary DemoDataGenerator::generate(const QString &databaseFile,
                                                       const std::function<void(int, int)> &progress) const
{
    removeDatabaseFiles(databaseFile);
    auto database = Database::openSqlite(databaseFile);
    EmbeddedSchema::ensureMain(*database);
    DemoRandom random(m_options.seed);

    Summary summary;
    Transaction transaction(*database);
    const DemoCatalogue catalogue = DemoCatalogueWriter(*database, random, m_options.today).write();
    DemoUserWriter::write(*database, m_options.today);
    DemoStudentWriter students(*database, random, catalogue, m_options.today);
    DemoAccountWriter accounts(*database, random, catalogue, m_options.today);
    // Each account is written right after its student so the account writer gets the returned
    // DemoStudent. Payments and documents follow only once every account exists.
    for (int id = 1; id <= m_options.students; ++id) {
        accounts.writeAccount(students.write(id));
        // Reports after every thousandth student and once at the end, so 2500 students give
        // reports at 1000, 2000 and 2500.
        if (progress && (id % 1000 == 0 || id == m_options.students))
            progress(id, m_options.students);
    }
    accounts.writePaymentsAndDocuments();

    // Balances as the nightly run leaves them, computed at noon of the day the
    // data is made for, so that the same options give the same figures.
    const int firstYear = catalogue.specialisations.constFirst().start.year();
    // Years run from the first specialisation's start year to one past the later of today's year
    // and the last start year plus two. With a last start year Y later than today, that means up
    // to Y + 3. constFirst and constLast need at least one specialisation.
    writeHolidayFiles(firstYear, std::max(m_options.today.year(), catalogue.specialisations.constLast().start.year() + 2) + 1);
    BalanceEngine balances(*database);
    const QDateTime noon(m_options.today, QTime(12, 0));
    for (int id = 1; id <= m_options.students; ++id)
        balances.recompute(id, noon);
    transaction.commit();

    // The charge and payment counts are the totals kept by the account writer.
    summary.students = m_options.students;
    summary.charges = accounts.chargeCount();
    summary.payments = accounts.paymentCount();
    return summary;
}
