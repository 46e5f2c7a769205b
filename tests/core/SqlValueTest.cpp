/*
 * Checks SqlValue::toDate, which takes the calendar day from the stored date texts, with or
 * without a time and surrounding blanks, and from a QDateTime. A null variant gives an invalid
 * QDate, and a text that is no real date throws DatabaseError.
 */
#include "core/DatabaseError.h"
#include "core/SqlValue.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlValueTest, ReadsTheDayOfEveryStoredDateForm)
{
    const struct
    {
        const char *stored;
        QDate day;
    } cases[] = {
        {"2024-03-05 00:00:00.000", QDate(2024, 3, 5)},
        {"2024-03-05 23:59:59.999", QDate(2024, 3, 5)},
        {"2024-03-05T10:15:00", QDate(2024, 3, 5)},
        {"2024-03-05", QDate(2024, 3, 5)},
        {" 2024-02-29 ", QDate(2024, 2, 29)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SqlValue::toDate(QString::fromLatin1(c.stored)), c.day) << c.stored;
    // The time of day is dropped, so 23:00 still gives the same day.
    EXPECT_EQ(SqlValue::toDate(QDateTime(QDate(2024, 3, 5), QTime(23, 0))), QDate(2024, 3, 5));
    EXPECT_FALSE(SqlValue::toDate(QVariant()).isValid());
}

TEST(SqlValueTest, RefusesATextThatIsNoDate)
{
    // Month 13, a leap day in a non-leap year, day-first order and trailing characters are all
    // refused rather than read in part.
    for (const char *stored : {"2024-13-05", "2023-02-29 00:00:00.000", "05.03.2024", "2024-03-05x"})
        EXPECT_THROW(SqlValue::toDate(QString::fromLatin1(stored)), DatabaseError) << stored;
}

} // namespace
