#include "core/DelimitedField.h"

#include <gtest/gtest.h>

TEST(DelimitedField, SplitsLinesIntoFields)
{
    struct Case { QString line; QStringList fields; };
    const Case cases[] = {
        {"a|b|c", {"a", "b", "c"}},
        {"a|\"b|c\"|d", {"a", "b|c", "d"}},
        {"a|b|", {"a", "b", ""}},
        {"|a", {"", "a"}},
        {"a||b", {"a", "", "b"}},
        {"||", {"", "", ""}},
        {"\"x\"", {"x"}},
        {"\"x\"|", {"x", ""}},
        {"\"a\"b\"|c", {"a\"b", "c"}},  // a quote inside ends the field only before a separator
        {"ab\"|c", {"ab\"", "c"}},       // an unquoted field keeps its quote
        {"\"abc", {"ab"}},               // an unclosed quoted field still loses its last character
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DelimitedField::split(c.line, '|'), c.fields) << c.line.toStdString();
}

TEST(DelimitedField, PicksTheFieldOfALineWithoutQuotes)
{
    const QString text = "nagłówek|x\r\n1|\"Jan|Kowalski\"|100\n2|a\"b|\r3|ostatni";
    struct Case { int line; int field; QString value; };
    const Case cases[] = {
        {0, 0, "nagłówek"},
        {1, 1, "Jan|Kowalski"},
        {1, 2, "100"},
        {2, 1, "ab"},       // every quote is removed
        {2, 2, ""},         // the empty field after a trailing bar
        {3, 1, "ostatni"},  // a line after a lone CR
        {1, 3, ""},         // no such field
        {4, 0, ""},         // no such line
        {-1, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DelimitedField::field(text, c.line, c.field, '|'), c.value) << c.line << ":" << c.field;
}

TEST(DelimitedField, CommaFormCollapsesQuotesBeforeSplitting)
{
    struct Case { QString line; int field; QString value; };
    const Case cases[] = {
        {"2024-01-05,\"Jan Kowalski\",\"100,00\"", 0, "2024-01-05"},
        {"2024-01-05,\"Jan Kowalski\",\"100,00\"", 1, "Jan Kowalski"},
        {"2024-01-05,\"Jan Kowalski\",\"100,00\"", 2, "100,00"},
        {"a,b,c", 2, "c"},
        {"\"a\",b", 0, "a"},
        {"\"a\",b", 1, "b"},
        {"x,\"Firma \"\"Alfa\"\"\",5", 1, "Firma Alfa"},  // doubled quotes collapse, then all quotes go
        {"x,\"Firma \"\"Alfa\"\"\",5", 2, "5"},
        {"x,\"a,b\",c", 1, "a,b"},
        {"jedno", 0, "jedno"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DelimitedField::field(c.line, 0, c.field, ','), c.value)
            << c.line.toStdString() << " #" << c.field;
}
