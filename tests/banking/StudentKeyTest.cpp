/*
 * Tests how StudentKey finds the student a transfer belongs to, from its counterparty and title,
 * in the new or the old statement format. The key may come from a virtual account number, an album
 * number, or an "ID=S" tag in the old format's title. Failing those, the student's id comes from a
 * name lookup callback. Key "0" means nothing was recognised. StudentKey::number on its own picks
 * a whole number out of a text, or none.
 */
#include "banking/StatementRecord.h"
#include "banking/StudentKey.h"

#include <gtest/gtest.h>

namespace {

TEST(StudentKey, ReadsTheKeyOfATransferInBothFormats)
{
    struct Case
    {
        bool newFormat;
        const char *counterparty;
        const char *title;
        const char *key;
        int album;
        int keyDigit;
        bool foundByName = false;
    };
    const Case cases[] = {
        {true, "Rachunek wirtualny: 27 1020 1026 0000 0000 0001 2345 JAN KOWALSKI", "Czesne", "012345", 12345, 0},
        {true, "Na rachunek wirtualny: 27 1020 1026 0000 0000 3001 2345 JAN KOWALSKI", "Czesne", "0012345", 12345, 3},
        {true, "JAN KOWALSKI nr albumu 4711", "Czesne", "4711", 4711, 0},
        {true, "NUMER ALBUMU: 4711", "Czesne", "4711", 4711, 0},
        {false, "12345678901234567890123456 JAN KOWALSKI", "ID=S12345 Czesne za 10/2025", "12345", 12345, 0},
        // The payer's name, in either order, when no number is recognised.
        {true, "12345678901234567890123456 JAN KOWALSKI", "Czesne", "42", 0, 0, true},
        {false, "12345678901234567890123456 Kowalski Jan ul. Długa 5", "Czesne 4711", "42", 0, 0, true},
        // Nothing recognised.
        {true, "12345678901234567890123456 ADAM NIEZNANY", "Czesne", "0", 0, 0},
        {true, "Wpłata", "Czesne", "0", 0, 0},
        {false, "Wpłata", "Czesne ID=", "0", 0, 0},
    };
    // It matches only the upper-case pair JAN, KOWALSKI. The "Kowalski Jan" case also finds 42, so
    // names reach the lookup in upper case, first name first.
    const StudentKey::NameLookup byName = [](const QString &firstName, const QString &surname) {
        return firstName == QLatin1String("JAN") && surname == QLatin1String("KOWALSKI") ? 42 : 0;
    };
    for (const Case &c : cases) {
        StatementTransfer transfer;
        transfer.counterparty = QString::fromUtf8(c.counterparty);
        transfer.title = QString::fromUtf8(c.title);
        const StudentKey key = StudentKey::of(transfer, c.newFormat, byName);
        SCOPED_TRACE(c.counterparty);
        EXPECT_EQ(key.key, QString::fromLatin1(c.key));
        EXPECT_EQ(key.album, c.album);
        EXPECT_EQ(key.keyDigit, c.keyDigit);
        // A key counts as recognised exactly when it is not "0".
        EXPECT_EQ(key.recognised, key.key != QLatin1String("0"));
        EXPECT_EQ(key.foundByName, c.foundByName);
    }
}

TEST(StudentKey, TheNumberCheckTakesTheFirstOrElseTheLastWholeNumber)
{
    struct Case { const char *key; const char *number; };
    const Case cases[] = {
        {"nr albumu 12345", "12345"},
        {"NUMER ALBUMU: 12345", "12345"},
        {"Nr indeksu 12345 rata 2", "12345"},
        {"Czesne rata 2", "2"},
        {"S12345", nullptr},
        {"Jan Kowalski", nullptr},
        {"7 | 12345 X", "12345"},
        {"12345678901234567890123456 JAN KOWALSKI", nullptr},
        {"-5", "5"},
        {"١٢٣", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> number = StudentKey::number(QString::fromUtf8(c.key));
        EXPECT_EQ(number.value_or(QStringLiteral("none")), QString::fromLatin1(c.number ? c.number : "none")) << c.key;
    }
}

} // namespace
