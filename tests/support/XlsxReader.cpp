/*
 * Reads back the first worksheet of an .xlsx file with libzip and Qt's XML reader. `read` takes
 * three entries out of the archive: the shared strings, the styles and `sheet1.xml`. It turns the
 * first two into lookup lists by position and then walks the sheet. Cells take their text from the
 * shared strings or from the file, and their number format through the cell's style index. A
 * workbook that cannot be opened gives an empty sheet, and a missing entry makes its list or the
 * sheet empty.
 */
#include "support/XlsxReader.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// Uses the entry's stored size to allocate and read it in one go. A missing entry or a short read
// gives an empty array.
QByteArray entry(zip_t *archive, const char *name)
{
    zip_stat_t info;
    if (zip_stat(archive, name, 0, &info) != 0)
        return {};
    zip_file_t *file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray data(qsizetype(info.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), info.size);
    zip_fclose(file);
    return read == zip_int64_t(info.size) ? data : QByteArray();
}

// Each `si` item starts a new string, and every `t` inside it is appended. Rich text split into
// runs therefore comes back joined: runs "Ab" and "c" give "Abc". A `t` before any `si` is
// ignored.
QList<QString> sharedStrings(const QByteArray &xml)
{
    QList<QString> strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings.append(QString());
        else if (reader.isStartElement() && reader.name() == QLatin1String("t") && !strings.isEmpty())
            strings.last() += reader.readElementText();
    }
    return strings;
}

// Number format of each cell style, by the style's position.
QList<QString> styleFormats(const QByteArray &xml)
{
    // Starts with the two built-in formats, 0 and 14, that the workbook does not define itself.
    // Custom `numFmt` entries are added or replace them, and an unknown id yields an empty string.
    // The custom formats come before `cellXfs` in the styles file, so they are known when the `xf`
    // entries are read.
    QMap<int, QString> formats{{0, QStringLiteral("General")}, {14, QStringLiteral("mm-dd-yy")}};
    QList<QString> styles;
    bool inCellStyles = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("numFmt"))
            formats.insert(reader.attributes().value(QLatin1String("numFmtId")).toInt(),
                           reader.attributes().value(QLatin1String("formatCode")).toString());
        else if (reader.isStartElement() && reader.name() == QLatin1String("cellXfs"))
            inCellStyles = true;
        else if (reader.isEndElement() && reader.name() == QLatin1String("cellXfs"))
            inCellStyles = false;
        else if (inCellStyles && reader.isStartElement() && reader.name() == QLatin1String("xf"))
            styles.append(formats.value(reader.attributes().value(QLatin1String("numFmtId")).toInt()));
    }
    return styles;
}

} // namespace

XlsxSheet XlsxSheet::read(const QString &path)
{
    XlsxSheet sheet;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return sheet;
    const QList<QString> strings = sharedStrings(entry(archive, "xl/sharedStrings.xml"));
    const QList<QString> formats = styleFormats(entry(archive, "xl/styles.xml"));
    const QByteArray worksheet = entry(archive, "xl/worksheets/sheet1.xml");
    // The archive can be closed here because `entry` has already copied the data out.
    zip_close(archive);

    QXmlStreamReader reader(worksheet);
    QString reference;
    Cell cell;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("col")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const double width = attributes.value(QLatin1String("width")).toDouble();
            // A `col` element covers columns `min` to `max`, and each one gets the width. For
            // example, min 2, max 4 and width 12 set columns 2, 3 and 4.
            for (int column = attributes.value(QLatin1String("min")).toInt();
                 column <= attributes.value(QLatin1String("max")).toInt(); ++column)
                sheet.columnWidths.insert(column, width);
        } else if (reader.name() == QLatin1String("c")) {
            // A new `c` element resets the current cell and remembers its reference, type and
            // style. The cell is stored only when a `v` or inline `t` follows, so empty styled
            // cells do not appear in `cells`.
            const QXmlStreamAttributes attributes = reader.attributes();
            reference = attributes.value(QLatin1String("r")).toString();
            type = attributes.value(QLatin1String("t")).toString();
            cell = Cell{};
            cell.numberFormat = formats.value(attributes.value(QLatin1String("s")).toInt());
        } else if (reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            // A cell without a type attribute, or with type "n", is numeric. Type "s" means the
            // value is an index into the shared strings, and an index out of range gives an empty
            // text.
            cell.number = type.isEmpty() || type == QLatin1String("n");
            cell.text = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
            sheet.cells.insert(reference, cell);
        } else if (reader.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
            cell.text = reader.readElementText();
            sheet.cells.insert(reference, cell);
        }
    }
    return sheet;
}
