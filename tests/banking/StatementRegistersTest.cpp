/*
 * Tests StatementRegisters, which reads and edits the tables that list stored statements. It lists
 * a year's rows by date, changes a row's value, removes rows, returns a stored statement's text,
 * and finds statement dates whose transfer payments do not add up to the stated value. A row whose
 * value is missing gets one read from its stored HTML text and written back. Table names outside
 * the registers it knows are refused with std::invalid_argument.
 */
#include "charging/ChargingFixture.h"

#include "banking/StatementRegisters.h"

#include <stdexcept>

namespace {

class StatementRegistersTest : public ChargingFixture
{
protected:
    // Posted when it has a number other than "0".
    int statement(const QString &table, const QDate &date, const QVariant &value, const QString &html = {},
                  const QString &csv = {}, const char *number = "0")
    {
        return int(insert(table, {{QStringLiteral("data"), date},
                                  {QStringLiteral("wartosc"), value},
                                  {QStringLiteral("wyciag"), html},
                                  {QStringLiteral("csv"), csv},
                                  {QStringLiteral("numer"), QString::fromLatin1(number)}}));
    }
    static QVariant money(const char *amount) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(amount))); }

    // A transfer payment of the day with its document of the given status.
    void payment(const QDate &date, const char *amount, const char *method = "Przelew", const QVariant &status = {})
    {
        // The payment row carries the date and method that mismatches() looks at, and its document
        // below carries the status.
        const qint64 id = insert(QStringLiteral("wplaty"), {{QStringLiteral("DataZaplaty"), date},
                                                            {QStringLiteral("Kwota"), money(amount)},
                                                            {QStringLiteral("Sposob"), QString::fromUtf8(method)}});
        insert(QStringLiteral("faktury"), {{QStringLiteral("IDWplaty"), id}, {QStringLiteral("status"), status}});
    }

    static QList<int> ids(const QList<StatementRegisters::Row> &rows)
    {
        QList<int> found;
        for (const StatementRegisters::Row &row : rows)
            found.append(row.id);
        return found;
    }

    StatementRegisters registers{*db, QStringLiteral("kasjer")};
};

TEST_F(StatementRegistersTest, EachRegisterListsItsYearByDateAndChangesAndRemovesRows)
{
    for (const QString &table : {QStringLiteral("Wyciagi"), QStringLiteral("WyciagUnia2")}) {
        SCOPED_TRACE(table.toStdString());
        // Only this row has a number other than "0", so only this row counts as posted.
        const int may = statement(table, QDate(2024, 5, 6), money("800"), {}, {}, "31");
        // Rows dated 2023-12-31 and 2025-01-01 sit just outside 2024 and must not be listed.
        statement(table, QDate(2023, 12, 31), money("1"));
        const int january = statement(table, QDate(2024, 1, 2), money("50.25"));
        statement(table, QDate(2025, 1, 1), money("2"));

        const QList<StatementRegisters::Row> rows = registers.rows(table, 2024);
        // The January row is inserted after the May row but is listed first, so rows are ordered
        // by date, not by id.
        EXPECT_EQ(ids(rows), (QList<int>{january, may}));
        EXPECT_EQ(rows.first().value, *Money::parse(u"50.25"));
        EXPECT_FALSE(rows.first().posted);
        EXPECT_TRUE(rows.last().posted);

        registers.setValue(table, may, Money::fromWhole(900));
        registers.remove(table, january);
        const QList<StatementRegisters::Row> changed = registers.rows(table, 2024);
        EXPECT_EQ(ids(changed), QList<int>{may});
        EXPECT_EQ(changed.first().value, Money::fromWhole(900));
    }
    // wplaty is not a register table, so it is refused.
    EXPECT_THROW(registers.rows(QStringLiteral("wplaty"), 2024), std::invalid_argument);
}

TEST_F(StatementRegistersTest, AnHtmlStatementWithoutValueIsGivenTheValueItStates)
{
    // The 11th comma-separated field of the first line, "1 234,50", is where the value is read
    // from. The space separator and the decimal comma give 1234.50.
    const QString html = QStringLiteral("2024-05-06,a,b,c,d,e,f,g,h,i,\"1 234,50\",k\n<table>…</table>");
    const int old = statement(QStringLiteral("Wyciagi"), QDate(2024, 5, 6), QVariant(), html);
    const int unreadable = statement(QStringLiteral("Wyciagi"), QDate(2024, 5, 7), QVariant(), QStringLiteral("<html>"));

    const QList<StatementRegisters::Row> rows = registers.rows(QStringLiteral("Wyciagi"), 2024);
    ASSERT_EQ(ids(rows), (QList<int>{old, unreadable}));
    EXPECT_EQ(rows.at(0).value, *Money::parse(u"1234.50"));
    // The text "<html>" has no value to read, so the row keeps no value.
    EXPECT_EQ(rows.at(1).value, std::nullopt);
    // The value read for the old row is stored in the table too, not only returned.
    EXPECT_EQ(SqlValue::toMoney(scalar(QStringLiteral("select wartosc from Wyciagi where idwyciagu= :i"),
                                       {{QStringLiteral("i"), old}})),
              *Money::parse(u"1234.50"));
    EXPECT_EQ(registers.storedText(QStringLiteral("Wyciagi"), old), html);
}

TEST_F(StatementRegistersTest, StoredTextIsTheHtmlElseTheCsvFile)
{
    const int csv = statement(QStringLiteral("WyciagiPO"), QDate(2024, 5, 6), money("1"), {}, QStringLiteral("a,b"));
    EXPECT_EQ(registers.storedText(QStringLiteral("WyciagiPO"), csv), QStringLiteral("a,b"));
    // An id with no row gives an empty string rather than an error.
    EXPECT_EQ(registers.storedText(QStringLiteral("WyciagiPO"), csv + 1), QString());
}

TEST_F(StatementRegistersTest, ListsStatementDatesWhoseTransferPaymentsDoNotAddUp)
{
    // On the first date, a payment of 500 plus an "N" note of 12.50 counts as 512.50 against 800.
    // Cash and status "K" payments are not counted. The second date matches at 300. On the third
    // date, 0.10 + 0.20 must equal 0.30 exactly, so the sum must not drift as floating point
    // would.
    const QDate short_(2024, 5, 6), even(2024, 5, 7), cents(2024, 5, 8);
    statement(QStringLiteral("Wyciagi"), short_, money("800"));
    statement(QStringLiteral("Wyciagi"), even, money("300"));
    statement(QStringLiteral("Wyciagi"), cents, money("0.30"));
    payment(short_, "500");
    payment(short_, "12.50", "Przelew", QStringLiteral("N"));
    payment(short_, "100", "Gotówka");
    payment(short_, "40", "Przelew", QStringLiteral("K"));
    payment(even, "300");
    payment(cents, "0.10");
    payment(cents, "0.20");

    const QList<StatementRegisters::Mismatch> found = registers.mismatches();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().date, short_);
    EXPECT_EQ(found.first().value, Money::fromWhole(800));
    EXPECT_EQ(found.first().sum, *Money::parse(u"512.50"));
}

} // namespace
