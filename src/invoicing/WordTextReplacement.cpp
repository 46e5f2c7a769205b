#include "invoicing/WordTextReplacement.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString wordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Stands in a paragraph's text for a tab, a break or a picture: no placeholder
// reaches across it. A noncharacter, so it never stands in a placeholder.
constexpr QChar separator(0xFFFF);

bool separates(QStringView name)
{
    static const QStringList names{QStringLiteral("tab"),         QStringLiteral("ptab"),
                                   QStringLiteral("br"),          QStringLiteral("cr"),
                                   QStringLiteral("sym"),         QStringLiteral("noBreakHyphen"),
                                   QStringLiteral("drawing"),     QStringLiteral("pict"),
                                   QStringLiteral("object"),      QStringLiteral("fldChar"),
                                   QStringLiteral("footnoteReference"), QStringLiteral("endnoteReference")};
    return names.contains(name);
}

// One <w:t> element: where it stands in the part and the text it holds.
struct TextElement
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString qualifiedName;
    QString text;
};

// The text of a paragraph, each character with the element it came from
// (-1 for a separator).
struct ParagraphText
{
    QString text;
    QList<int> element;

    void append(const TextElement &source, int index)
    {
        text += source.text;
        element.append(QList<int>(source.text.size(), index));
    }
    void appendSeparator()
    {
        text += separator;
        element.append(-1);
    }
};

struct Edit
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
};

// A text element written anew; blanks at its ends are kept.
QString textElement(const QString &qualifiedName, const QString &text)
{
    QString written;
    QXmlStreamWriter writer(&written);
    writer.writeStartElement(qualifiedName);
    writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    writer.writeCharacters(text);
    writer.writeEndElement();
    return written;
}

} // namespace

WordTextReplacement::WordTextReplacement(QList<Value> values)
{
    for (Value &value : values) {
        // An empty placeholder would be found everywhere and never passed.
        if (value.placeholder.isEmpty())
            continue;
        if (value.value.isEmpty())
            value.value = QStringLiteral(" ");
        m_values.append(std::move(value));
    }
}

QByteArray WordTextReplacement::apply(const QByteArray &part) const
{
    const QString xml = QString::fromUtf8(part);
    QXmlStreamReader reader(xml);
    QList<TextElement> elements;
    QList<ParagraphText> paragraphs; // open paragraphs, innermost last (text boxes nest them)
    int openText = -1;
    QList<Edit> edits;

    auto replaceIn = [&](const ParagraphText &paragraph) {
        // The elements the replacements touch, and the new text of every element.
        QSet<int> touched;
        QHash<int, QString> kept;
        qsizetype position = 0;
        while (position < paragraph.text.size()) {
            qsizetype found = -1;
            const Value *match = nullptr;
            for (const Value &value : m_values) {
                const qsizetype at = paragraph.text.indexOf(value.placeholder, position, Qt::CaseInsensitive);
                if (at >= 0 && (found < 0 || at < found)) {
                    found = at;
                    match = &value;
                }
            }
            const qsizetype stop = found < 0 ? paragraph.text.size() : found;
            for (; position < stop; ++position) {
                if (const int index = paragraph.element[position]; index >= 0)
                    kept[index] += paragraph.text[position];
            }
            if (!match)
                break;
            kept[paragraph.element[found]] += match->value;
            for (qsizetype i = found; i < found + match->placeholder.size(); ++i)
                touched.insert(paragraph.element[i]);
            position = found + match->placeholder.size();
        }
        for (const int index : std::as_const(touched)) {
            const TextElement &source = elements[index];
            edits.append({source.start, source.end, textElement(source.qualifiedName, kept.value(index))});
        }
    };

    while (!reader.atEnd()) {
        const qsizetype tokenStart = reader.characterOffset();
        reader.readNext();
        if (reader.isCharacters()) {
            if (openText >= 0)
                elements[openText].text += reader.text();
            continue;
        }
        if (reader.namespaceUri() != wordNamespace)
            continue;
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == u"p") {
                paragraphs.append(ParagraphText{});
            } else if (name == u"t" && !paragraphs.isEmpty()) {
                elements.append({tokenStart, 0, reader.qualifiedName().toString(), {}});
                openText = int(elements.size() - 1);
            } else if (!paragraphs.isEmpty() && separates(name)) {
                paragraphs.last().appendSeparator();
            }
        } else if (reader.isEndElement()) {
            if (name == u"t" && openText >= 0) {
                elements[openText].end = reader.characterOffset();
                paragraphs.last().append(elements[openText], openText);
                openText = -1;
            } else if (name == u"p" && !paragraphs.isEmpty()) {
                replaceIn(paragraphs.takeLast());
            }
        }
    }
    if (reader.hasError())
        throw Error(QStringLiteral("%1 (wiersz %2)").arg(reader.errorString()).arg(reader.lineNumber()).toStdString());
    if (edits.isEmpty())
        return part;

    // Built in one pass: replacing in place would move the rest of the part once per edit.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString result;
    result.reserve(xml.size());
    qsizetype copied = 0;
    for (const Edit &edit : std::as_const(edits)) {
        result += QStringView(xml).mid(copied, edit.start - copied);
        result += edit.text;
        copied = edit.end;
    }
    result += QStringView(xml).mid(copied);
    return result.toUtf8();
}
