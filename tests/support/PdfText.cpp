/*
 * Turns a PDF back into text or word boxes by running poppler's `pdftotext` and `pdfinfo` as child
 * processes and parsing their standard output. All three functions go through `run`, which returns
 * empty output on any failure. That is how an unreadable file ends up as an empty string, zero
 * pages or no words.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Waits up to a minute. A timeout, a crash or a non-zero exit code all give an empty result, and
// the tool's error output is dropped.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QString &path, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // `-f` and `-l` set the first and last page to the same number, so only that page is
    // extracted. A page of 0 or less leaves them out, and every page comes back.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The output file "-" makes pdftotext write to standard output, which `run` collects.
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), arguments));
}

int pdfPages(const QString &path)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// With `-bbox`, pdftotext writes XHTML with a `page` element per page containing `word` elements
// that carry their box. Counting `page` starts numbers the pages from 1, and each word takes the
// number of the page element it sits in.
QList<PdfWord> pdfWords(const QString &path)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            PdfWord word;
            word.page = page;
            word.xMin = attributes.value(QLatin1String("xMin")).toDouble();
            word.yMin = attributes.value(QLatin1String("yMin")).toDouble();
            word.xMax = attributes.value(QLatin1String("xMax")).toDouble();
            word.yMax = attributes.value(QLatin1String("yMax")).toDouble();
            // Reads the word's text and leaves the reader after its end tag.
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}
