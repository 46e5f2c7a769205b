/*
 * Parses a comma-separated column list into SchemaColumn values. Each item is collapsed to single
 * spaces and matched against one pattern: a name, a lower-case type word, an optional length and
 * an optional identity. The type word is then checked against the known words. Any mismatch stops
 * the program through qFatal.
 */
#include "core/SchemaColumnList.h"

#include <QRegularExpression>

namespace Schema {

namespace {

constexpr int defaultTextLength = 255;

struct TypeWord
{
    QLatin1StringView word;
    ColumnType type;
};

constexpr TypeWord typeWords[] = {
    {QLatin1StringView("int"), ColumnType::Int},
    {QLatin1StringView("money"), ColumnType::Money},
    {QLatin1StringView("float"), ColumnType::Float},
    {QLatin1StringView("datetime"), ColumnType::DateTime},
    {QLatin1StringView("bit"), ColumnType::Bit},
    {QLatin1StringView("varchar"), ColumnType::VarChar},
    {QLatin1StringView("nvarchar"), ColumnType::NVarChar},
    {QLatin1StringView("text"), ColumnType::Text},
    {QLatin1StringView("ntext"), ColumnType::NText},
};

SchemaColumn parseColumn(const QString &item)
{
    // The type word must be lower case, so "INT" fails the match. The length is digits in
    // parentheses only, as in nvarchar(250).
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\S+)\s+([a-z]+)(?:\((\d+)\))?(\s+identity)?$)"));
    const QRegularExpressionMatch match = pattern.match(item);
    if (!match.hasMatch())
        qFatal("Schema: malformed column \"%s\"", qPrintable(item));

    SchemaColumn column;
    column.name = match.captured(1);
    const QString word = match.captured(2);
    bool known = false;
    for (const TypeWord &candidate : typeWords) {
        if (word == candidate.word) {
            column.type = candidate.type;
            known = true;
        }
    }
    if (!known)
        qFatal("Schema: unknown type in \"%s\"", qPrintable(item));

    const bool sized = column.type == ColumnType::VarChar || column.type == ColumnType::NVarChar;
    // Only varchar and nvarchar keep a length. A bare "nvarchar" gets 255, while a length after
    // any other type is matched but dropped, leaving 0.
    if (sized)
        column.length = match.hasCaptured(3) ? match.captured(3).toInt() : defaultTextLength;
    column.identity = match.hasCaptured(4);
    if (column.identity && column.type != ColumnType::Int)
        qFatal("Schema: an identity must be an int: \"%s\"", qPrintable(item));
    return column;
}

} // namespace

QList<SchemaColumn> parseColumnList(QStringView text)
{
    QList<SchemaColumn> columns;
    for (QStringView item : text.split(u',')) {
        // simplified() folds the newlines and indentation of the multi-line lists into single
        // spaces. Items left empty, as after a trailing comma, are skipped.
        const QString trimmed = item.toString().simplified();
        if (!trimmed.isEmpty())
            columns.append(parseColumn(trimmed));
    }
    return columns;
}

} // namespace Schema
