#include "invoicing/JpkVatWriter.h"

#include "reports/ReportError.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

const QString tns = QStringLiteral("http://jpk.mf.gov.pl/wzor/2017/11/13/1113/");
const QString etd = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/");
const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The dates tns:TData accepts for the period.
const QDate firstDay(2016, 7, 1);
const QDate lastDay(2030, 1, 1);

// The longest texts of a sales row the schema accepts.
constexpr qsizetype longestCounterpartyNumber = 30;
constexpr qsizetype longestText = 256;

bool xmlCarries(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() < 0xFFFE;
}

// Whether the text is a token as it stands: no white space but single
// blanks between words, nothing XML cannot carry, at most `longest`
// characters. Most texts are, and are written without a copy.
bool isToken(const QString &text, qsizetype longest)
{
    if (text.isEmpty() || text.size() > longest || text.front().isSpace() || text.back().isSpace())
        return false;
    bool afterBlank = false;
    for (QChar c : text) {
        const bool blank = c == u' ';
        if (blank ? afterBlank : c.unicode() < 0x80 ? c.unicode() < 0x20 : !xmlCarries(c) || c.isSpace())
            return false;
        afterBlank = blank;
    }
    return true;
}

// The text as the schema's token types take it: white space collapsed,
// characters XML cannot carry dropped, at most `longest` characters; "brak"
// for a text that is left empty.
QString token(const QString &text, qsizetype longest)
{
    if (isToken(text, longest))
        return text;
    QString cleaned = text.simplified();
    cleaned.removeIf([](QChar c) { return !xmlCarries(c); });
    if (cleaned.size() > longest) {
        cleaned.truncate(cleaned.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
        cleaned = cleaned.trimmed();
    }
    return cleaned.isEmpty() ? QStringLiteral("brak") : cleaned;
}

// "yyyy-mm-dd" of a day of the schema's years. QDate::toString() formats
// through printf, which took a tenth of the time of writing a year's file.
QString dayText(const QDate &day)
{
    QString text(10, u'-');
    const auto digits = [&text](qsizetype at, int value, qsizetype count) {
        for (qsizetype i = at + count - 1; i >= at; --i, value /= 10)
            text[i] = QChar(u'0' + value % 10);
    };
    digits(0, day.year(), 4);
    digits(5, day.month(), 2);
    digits(8, day.day(), 2);
    return text;
}

void writeRow(QXmlStreamWriter &xml, int position, const JpkVatRow &row)
{
    xml.writeStartElement(QStringLiteral("tns:SprzedazWiersz"));
    xml.writeTextElement(QStringLiteral("tns:LpSprzedazy"), QString::number(position));
    xml.writeTextElement(QStringLiteral("tns:NrKontrahenta"), token(row.album, longestCounterpartyNumber));
    xml.writeTextElement(QStringLiteral("tns:NazwaKontrahenta"), token(row.buyer.name, longestText));
    xml.writeTextElement(QStringLiteral("tns:AdresKontrahenta"),
                         token(row.buyer.address.trimmed() + QStringLiteral(", ") + row.buyer.postalCode.trimmed()
                                   + u' ' + row.buyer.city.trimmed(),
                               longestText));
    xml.writeTextElement(QStringLiteral("tns:DowodSprzedazy"), token(row.documentNumber, longestText));
    xml.writeTextElement(QStringLiteral("tns:DataWystawienia"), dayText(row.issueDate));
    xml.writeTextElement(QStringLiteral("tns:K_10"), row.amount.toPlainString(2));
    xml.writeEndElement();
}

} // namespace

JpkVatWriter::JpkVatWriter(JpkVatSettings taxpayer, const QDate &from, const QDate &to)
    : m_taxpayer(std::move(taxpayer))
    , m_from(from)
    , m_to(to)
{
    if (const QString refusal = m_taxpayer.refusal(); !refusal.isEmpty())
        throw ReportError(refusal);
    if (m_to < m_from)
        throw ReportError(QStringLiteral("Okres pliku JPK kończy się przed swoim początkiem."));
    if (m_from < firstDay || m_to > lastDay)
        throw ReportError(QStringLiteral("Okres pliku JPK_VAT(3) musi się mieścić między %1 a %2.")
                              .arg(firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate)));
}

QByteArray JpkVatWriter::document(const QList<JpkVatRow> &rows, const QDateTime &created,
                                  const Progress &progress) const
{
    // The writer appends to the text as it goes, so the line ends go in
    // between its elements; the text becomes UTF-8 once at the end.
    QString text;
    text.reserve(1024 + rows.size() * 448);
    const auto endLine = [&text] { text.append(QLatin1String("\r\n")); };
    // The byte-order mark, and the declaration with its encoding, which a
    // writer into a text leaves out.
    text.append(QChar(0xFEFF));
    text.append(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QXmlStreamWriter xml(&text);
    // Every element is named with the prefix declared here, which spares the
    // writer a look-up of the namespace for each of the rows' elements.
    xml.writeNamespace(tns, QStringLiteral("tns"));
    xml.writeNamespace(etd, QStringLiteral("etd"));
    xml.writeNamespace(xsi, QStringLiteral("xsi"));
    xml.writeStartElement(QStringLiteral("tns:JPK"));

    xml.writeStartElement(QStringLiteral("tns:Naglowek"));
    xml.writeStartElement(QStringLiteral("tns:KodFormularza"));
    xml.writeAttribute(QStringLiteral("kodSystemowy"), QStringLiteral("JPK_VAT (3)"));
    xml.writeAttribute(QStringLiteral("wersjaSchemy"), QStringLiteral("1-1"));
    xml.writeCharacters(QStringLiteral("JPK_VAT"));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("tns:WariantFormularza"), QStringLiteral("3"));
    xml.writeTextElement(QStringLiteral("tns:CelZlozenia"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("tns:DataWytworzeniaJPK"), created.toUTC().toString(Qt::ISODate));
    xml.writeTextElement(QStringLiteral("tns:DataOd"), dayText(m_from));
    xml.writeTextElement(QStringLiteral("tns:DataDo"), dayText(m_to));
    xml.writeTextElement(QStringLiteral("tns:NazwaSystemu"), m_taxpayer.systemName);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("tns:Podmiot1"));
    xml.writeTextElement(QStringLiteral("tns:NIP"), m_taxpayer.nip);
    xml.writeTextElement(QStringLiteral("tns:PelnaNazwa"), m_taxpayer.fullName);
    if (!m_taxpayer.email.isEmpty())
        xml.writeTextElement(QStringLiteral("tns:Email"), m_taxpayer.email);
    xml.writeEndElement();
    endLine();

    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        writeRow(xml, i + 1, rows.at(i));
        endLine();
        if (progress)
            progress(i + 1, count);
    }

    if (count > 0) {
        xml.writeStartElement(QStringLiteral("tns:SprzedazCtrl"));
        xml.writeTextElement(QStringLiteral("tns:LiczbaWierszySprzedazy"), QString::number(count));
        xml.writeTextElement(QStringLiteral("tns:PodatekNalezny"), QStringLiteral("0.00"));
        xml.writeEndElement();
    }
    // Not writeEndDocument(): it ends the file with a bare LF.
    xml.writeEndElement();
    endLine();
    return text.toUtf8();
}

void JpkVatWriter::save(const QString &path, const QByteArray &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        throw ReportError(QStringLiteral("Nie można zapisać pliku JPK %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}
