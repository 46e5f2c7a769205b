#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Fields of delimited text lines (statement files and similar exports).
namespace DelimitedField {

// Splits one line into fields. At the start of a field a separator gives an
// empty field. Inside a field a separator ends it unless the field began with
// the quote; a quote ends the field when it is the last character or is
// followed by a separator. A field that began with the quote loses its first
// and last characters. A line ending with a separator has one more, empty field.
QStringList split(const QString &line, QChar separator, QChar quote = QLatin1Char('"'));

// The field of the given number (from 0) of the line of the given number
// (from 0) of a text whose lines end with CR LF, LF or CR; every double quote
// removed. A comma separator first turns the line's first comma into a quote
// and comma and collapses tripled and doubled quotes. Empty when the line or
// the field is missing.
QString field(const QString &text, int lineNumber, int fieldNumber, QChar separator);

} // namespace DelimitedField
