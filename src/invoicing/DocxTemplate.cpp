/*
 * Loads a .docx package into memory with libzip as named byte entries, replaces placeholders in
 * its body, header and footer parts, and writes every entry to a new archive. The constructor
 * reads each entry in full and rejects the file when an entry can't be read or word/document.xml
 * is absent. fill() passes only the text parts to WordTextReplacement. save() adds the entries in
 * the order they were read, writing names ending in '/' as directory entries.
 */
#include "invoicing/DocxTemplate.h"

#include <zip.h>

#include <algorithm>

#include <QFile>
#include <QRegularExpression>

namespace {

const QString bodyPart = QStringLiteral("word/document.xml");

QString notADocument(const QString &path)
{
    return QStringLiteral("Plik „%1” nie jest dokumentem Word (.docx).").arg(path);
}

// Discards the archive on every path that does not close it.
struct ArchiveHandle
{
    zip_t *archive = nullptr;
    ~ArchiveHandle()
    {
        if (archive)
            zip_discard(archive);
    }
    int close()
    {
        const int result = zip_close(archive);
        if (result == 0)
            archive = nullptr;
        return result;
    }
};

} // namespace

DocxTemplate::DocxTemplate(const QString &path)
    : m_path(path)
{
    int error = 0;
    // A missing file and a file that is not a zip archive both give a null archive and the same
    // error for the user.
    ArchiveHandle handle{zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error)};
    if (!handle.archive)
        throw Error(notADocument(path));
    const zip_int64_t count = zip_get_num_entries(handle.archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // An entry whose size libzip can't report is refused, because the buffer below is sized
        // from it.
        if (zip_stat_index(handle.archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw Error(notADocument(path));
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(handle.archive, zip_uint64_t(index), 0);
        const zip_int64_t read = file ? zip_fread(file, data.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        // A failed open (read -1) or a short read rejects the file instead of keeping truncated
        // data.
        if (read != zip_int64_t(stat.size))
            throw Error(notADocument(path));
        m_entries.append({QString::fromUtf8(stat.name), data});
    }
    // A zip archive without the body part is not accepted as a Word document.
    if (std::none_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return entry.name == bodyPart; }))
        throw Error(notADocument(path));
}

bool DocxTemplate::isTextPart(const QString &name)
{
    static const QRegularExpression headerOrFooter(QStringLiteral("^word/(header|footer)[0-9]*\\.xml$"));
    // Matches word/header1.xml, word/footer.xml or word/footer12.xml. It does not match
    // word/headers.xml or a part inside a subfolder.
    return name == bodyPart || headerOrFooter.match(name).hasMatch();
}

void DocxTemplate::fill(const QList<WordTextReplacement::Value> &values)
{
    const WordTextReplacement replacement(values);
    for (Entry &entry : m_entries) {
        if (!isTextPart(entry.name))
            continue;
        try {
            // A parse error is rethrown as Error naming the template and the part. Parts replaced
            // before the failing one keep their new data.
            entry.data = replacement.apply(entry.data);
        } catch (const WordTextReplacement::Error &error) {
            throw Error(QStringLiteral("Dokument „%1” jest uszkodzony (%2: %3).")
                            .arg(m_path, entry.name, QString::fromUtf8(error.what())));
        }
    }
}

void DocxTemplate::save(const QString &path) const
{
    int error = 0;
    ArchiveHandle handle{zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error)};
    auto failure = [&path](const QString &reason) {
        return Error(QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, reason));
    };
    if (!handle.archive) {
        zip_error_t details;
        // zip_open reports a failure only as a code, so a zip_error_t is built from that code to
        // get its text.
        zip_error_init_with_code(&details, error);
        const QString reason = QString::fromUtf8(zip_error_strerror(&details));
        zip_error_fini(&details);
        throw failure(reason);
    }
    // The archive reads the buffers when it is closed; they live in m_entries until then.
    for (const Entry &entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        if (name.endsWith('/')) {
            if (zip_dir_add(handle.archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                throw failure(QString::fromUtf8(zip_strerror(handle.archive)));
            continue;
        }
        // The last argument 0 leaves the buffer owned by m_entries. libzip does not free it.
        zip_source_t *source = zip_source_buffer(handle.archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        if (!source || zip_file_add(handle.archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add did not take the source, so it is freed here. When zip_file_add
            // succeeds, the archive owns the source.
            if (source)
                zip_source_free(source);
            throw failure(QString::fromUtf8(zip_strerror(handle.archive)));
        }
    }
    // The entries are written here. On failure the handle keeps the archive, and its destructor
    // discards it.
    if (handle.close() != 0)
        throw failure(QString::fromUtf8(zip_strerror(handle.archive)));
}
