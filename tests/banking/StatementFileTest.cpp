#include "banking/StatementError.h"
#include "banking/StatementFile.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

namespace {

const QString header = QStringLiteral("Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta\r\n");

TEST(StatementFile, ReadsTheTransferLinesByTheFieldRules)
{
    const StatementFile file = StatementFile::fromText(
        header
        + QStringLiteral(
            "2025-10-03,2025-10-03,\"Przelew przychodzący|12345678901234567890123456 JAN KOWALSKI, UL. DŁUGA 5|"
            "Czesne, rata 1\",\"Przelew na rachunek\",1234.50,PLN\r\n"
            "2025-10-03,2025-10-03,\"Przelew wychodzący|Dostawca|Opłata\",\"Przelew z rachunku\",-80.00,PLN\r\n"
            "2025-10-02,2025-10-02,\"Przelew|ANNA NOWAK|Czesne \"\"październik\"\"\",\"Przelew na rachunek\",7,PLN\n"
            "2025-10-04,2025-10-04,\"Przelew|Wpłata|NA RACHUNEK\",\"Przelew\",9.00,PLN\n"
            "Suma wpływów,,,,1241.50,PLN\r\n"));

    ASSERT_EQ(file.transfers().size(), 2);
    const StatementTransfer &first = file.transfers().at(0);
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.date, QDate(2025, 10, 3));
    EXPECT_EQ(first.counterparty, QStringLiteral("12345678901234567890123456 JAN KOWALSKI, UL. DŁUGA 5"));
    EXPECT_EQ(first.title, QStringLiteral("Czesne, rata 1"));
    EXPECT_EQ(first.amount, Money::fromCents(123450));

    const StatementTransfer &second = file.transfers().at(1);
    EXPECT_EQ(second.line, 4);
    EXPECT_EQ(second.counterparty, QStringLiteral("ANNA NOWAK"));
    // The doubled quotes inside the quoted title are dropped completely rather than kept as one
    // quote.
    EXPECT_EQ(second.title, QStringLiteral("Czesne październik"));
    EXPECT_EQ(second.amount, Money::fromWhole(7));

    EXPECT_EQ(file.date(), QDate(2025, 10, 3));
    EXPECT_EQ(file.earliestDate(), QDate(2025, 10, 2));
    // The total counts only the two transfers: 1234.50 + 7 = 1241.50. The outgoing -80.00 is left
    // out.
    EXPECT_EQ(file.total(), Money::fromCents(124150));
    EXPECT_TRUE(file.text().startsWith(header));
}

// The expected units show four decimal places, so "0.01" is 100 units and "2.0001" is 20001.
// Whitespace around the number is trimmed.
TEST(StatementFile, ReadsAmountsExactlyWithAPoint)
{
    struct Case { const char *text; std::int64_t units; };
    const Case cases[] = {
        {"1234.50", 12345000}, {"0.01", 100}, {"-15.5", -155000}, {"3", 30000}, {"2.0001", 20001}, {" 42.10 ", 421000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatementFile::amount(QString::fromLatin1(c.text), 1), Money::fromUnits(c.units)) << c.text;
}

TEST(StatementFile, RefusesAMalformedAmountNamingItsLine)
{
    // These fail: a fifth decimal, a trailing point, a space used as a thousands separator,
    // letters and an empty field.
    for (const char *amount : {"12.3x", "", "1.23456", "12.", "1 234.50", "abc"}) {
        const QString text = header + QStringLiteral("2025-10-03,2025-10-03,\"P|A|B\",\"Przelew na rachunek\",%1,PLN\n")
                                          .arg(QString::fromLatin1(amount));
        try {
            StatementFile::fromText(text);
            ADD_FAILURE() << "accepted " << amount;
        } catch (const StatementError &error) {
            EXPECT_EQ(error.text(), QStringLiteral("Kwota „%1” w wierszu 2 nie jest liczbą.").arg(QString::fromLatin1(amount)));
        }
    }
}

TEST(StatementFile, RefusesATransferLineWithoutADate)
{
    // There is no header, so the line is read as data. The impossible month 13 must make reading
    // throw rather than skip the line.
    EXPECT_THROW(StatementFile::fromText(QStringLiteral("2025-13-03,x,\"P|A|B\",\"na rachunek\",1.00\n")),
                 StatementError);
}

TEST(StatementFile, ReadsWindows1250WhenTheFileIsNotUtf8)
{
    const QString line = QStringLiteral(
        "2025-10-03,2025-10-03,\"Przelew|ŻANETA ŚLĄSKA-GĘBICKA|Czesne za październik\",\"Przelew na rachunek\",1.00\n");
    // The ASSERT_NE makes sure the Polish letters encode differently from UTF-8, so the loop
    // really tests both decoding paths.
    QStringEncoder windows1250("windows-1250");
    ASSERT_TRUE(windows1250.isValid());
    const QByteArray bytes = windows1250(line);
    ASSERT_NE(bytes, line.toUtf8());

    // Both byte forms must decode to the same counterparty and title. The line has five fields,
    // with no currency column.
    for (const QByteArray &encoded : {bytes, line.toUtf8()}) {
        const StatementFile file = StatementFile::fromBytes(encoded);
        ASSERT_EQ(file.transfers().size(), 1);
        EXPECT_EQ(file.transfers().at(0).counterparty, QStringLiteral("ŻANETA ŚLĄSKA-GĘBICKA"));
        EXPECT_EQ(file.transfers().at(0).title, QStringLiteral("Czesne za październik"));
    }
}

TEST(StatementFile, AFileWithoutTransferLinesHasNoTransfers)
{
    const StatementFile file = StatementFile::fromText(
        header + QStringLiteral("2025-10-03,2025-10-03,\"Przelew|Dostawca|Opłata\",\"Przelew z rachunku\",-5.00,PLN\n"));
    EXPECT_FALSE(file.hasTransfers());
    // With no transfers, date() is an invalid QDate rather than one taken from the outgoing line.
    EXPECT_FALSE(file.date().isValid());
}

} // namespace
