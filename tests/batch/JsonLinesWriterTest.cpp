/*
 * Tests the JSON Lines writer. Line builds one object through chained add calls, kept in insertion
 * order: Money and QDate values are written as strings, an invalid QDate as null, and text()
 * returns the bytes with no trailing newline. The writer takes a FILE stream and appends each Line
 * followed by a newline.
 */
#include "batch/JsonLinesWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// -1234.5 comes out as -1234.50, while 0.2740 keeps its four digits. The invalid QDate for
// zaplacono becomes JSON null.
TEST(JsonLinesWriter, KeepsTheFieldOrderAndWritesAmountsAndDatesAsText)
{
    JsonLinesWriter::Line line;
    line.add("id", 7)
        .add("saldo", *Money::parse(u"-1234.5"))
        .add("odsetki", *Money::parse(u"0.2740"))
        .add("termin", QDate(2026, 3, 9))
        .add("zaplacono", QDate())
        .add("faktura", true)
        .add("zaco", "Czesne");
    EXPECT_EQ(line.text(), QByteArray(R"({"id":7,"saldo":"-1234.50","odsetki":"0.2740","termin":"2026-03-09",)"
                                      R"("zaplacono":null,"faktura":true,"zaco":"Czesne"})"));
}

// The text holds quotes, a backslash, a newline, a tab and control character 1. It must parse back
// unchanged, and the encoded line must contain no raw newline, which would split the record in
// two.
TEST(JsonLinesWriter, EscapesTextSoThatAJsonReaderGetsItBack)
{
    const QString awkward = QStringLiteral("Żółć \"cytat\" C:\\dir\nnowa linia\ttab\x01koniec");
    JsonLinesWriter::Line line;
    line.add("nazwa", awkward);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.text(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line.text().constData();
    EXPECT_EQ(document.object().value(QStringLiteral("nazwa")).toString(), awkward);
    EXPECT_FALSE(line.text().contains('\n'));
}

TEST(JsonLinesWriter, WritesOneLinePerObject)
{
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    JsonLinesWriter writer(file);
    writer.write(JsonLinesWriter::Line().add("id", 1));
    writer.write(JsonLinesWriter::Line().add("id", 2));
    std::rewind(file);
    // Reading at most 63 bytes keeps the zeroed buffer's last byte free. Comparing only the bytes
    // read makes the check exact.
    char buffer[64] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(QByteArray(buffer, qsizetype(read)), QByteArray("{\"id\":1}\n{\"id\":2}\n"));
}

} // namespace
