/*
 * Builds minimal Word packages for the template tests and takes saved ones apart again. document,
 * header and footer wrap WordprocessingML in a root element bound to the w namespace. write zips a
 * content-types part and a package relationship to word/document.xml ahead of the caller's parts.
 * read, part and paragraphs turn a saved package back into raw parts and paragraph texts for
 * comparison.
 */
#include "DocxFixture.h"

#include <zip.h>

#include <QFile>
#include <QXmlStreamReader>

namespace DocxFixture {

namespace {

const QByteArray wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Produces an XML declaration, then <w:root xmlns:w="..."> around the content; document
// additionally puts the content inside <w:body>.
QByteArray wrapped(const char *root, const QByteArray &content)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:") + root +
           " xmlns:w=\"" + wordNamespace + "\">" + content + "</w:" + root + '>';
}

} // namespace

QByteArray document(const QByteArray &body)
{
    return wrapped("document", "<w:body>" + body + "</w:body>");
}

QByteArray header(const QByteArray &paragraphs)
{
    return wrapped("hdr", paragraphs);
}

QByteArray footer(const QByteArray &paragraphs)
{
    return wrapped("ftr", paragraphs);
}

void write(const QString &path, const QList<Part> &parts)
{
    // These two parts are added first, so a package read back lists them ahead of the caller's
    // parts.
    QList<Part> all{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"}};
    all += parts;
    int error = 0;
    // ZIP_TRUNCATE replaces any earlier file at the path, which lets a test rewrite the same
    // template file several times.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const Part &p : std::as_const(all)) {
        // With a free flag of 0, libzip uses the part's bytes in place without taking them over,
        // and reads them only at zip_close, so `all` must live until after that call, as it does
        // here.
        zip_source_t *source = zip_source_buffer(archive, p.second.constData(), zip_uint64_t(p.second.size()), 0);
        zip_file_add(archive, p.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
}

QList<Part> read(const QString &path)
{
    QList<Part> parts;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return parts;
    // Entries come back in archive order, each read whole into a buffer sized by its stat entry.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        parts.append({QString::fromUtf8(stat.name), data});
    }
    zip_close(archive);
    return parts;
}

QByteArray part(const QString &path, const QString &name)
{
    for (const Part &p : read(path)) {
        if (p.first == name)
            return p.second;
    }
    return {};
}

// Each <p> start tag begins a new paragraph, and only character data inside <t> elements is added,
// with elements matched by local name. Elements such as <w:tab/> or bookmarks add no text, so a
// placeholder split by a tab reads as its two halves joined.
QStringList paragraphs(const QByteArray &xml, bool *wellFormed)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    bool inText = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("p"))
            texts.append(QString());
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            inText = true;
        else if (reader.isEndElement() && reader.name() == QLatin1String("t"))
            inText = false;
        else if (reader.isCharacters() && inText)
            texts.last() += reader.text();
    }
    if (wellFormed)
        *wellFormed = !reader.hasError();
    return texts;
}

} // namespace DocxFixture
