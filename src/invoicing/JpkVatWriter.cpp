#include "invoicing/JpkVatWriter.h"

#include "reports/ReportError.h"

#include <QBuffer>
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

// The text as the schema's token types take it: white space collapsed,
// characters XML cannot carry dropped, at most `longest` characters; "brak"
// for a text that is left empty.
QString token(const QString &text, qsizetype longest)
{
    QString cleaned = text.simplified();
    cleaned.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() >= 0xFFFE; });
    if (cleaned.size() > longest) {
        cleaned.truncate(cleaned.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
        cleaned = cleaned.trimmed();
    }
    return cleaned.isEmpty() ? QStringLiteral("brak") : cleaned;
}

void writeText(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeTextElement(tns, name, text);
}

void writeRow(QXmlStreamWriter &xml, int position, const JpkVatRow &row)
{
    xml.writeStartElement(tns, QStringLiteral("SprzedazWiersz"));
    writeText(xml, QStringLiteral("LpSprzedazy"), QString::number(position));
    writeText(xml, QStringLiteral("NrKontrahenta"), token(row.album, longestCounterpartyNumber));
    writeText(xml, QStringLiteral("NazwaKontrahenta"), token(row.buyer.name, longestText));
    writeText(xml, QStringLiteral("AdresKontrahenta"),
              token(row.buyer.address.trimmed() + QStringLiteral(", ") + row.buyer.postalCode.trimmed() + u' '
                        + row.buyer.city.trimmed(),
                    longestText));
    writeText(xml, QStringLiteral("DowodSprzedazy"), token(row.documentNumber, longestText));
    writeText(xml, QStringLiteral("DataWystawienia"), row.issueDate.toString(Qt::ISODate));
    writeText(xml, QStringLiteral("K_10"), row.amount.toPlainString(2));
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
    QByteArray file;
    QBuffer device(&file);
    device.open(QIODevice::WriteOnly);
    const auto endLine = [&device] { device.write("\r\n"); };
    device.write("\xEF\xBB\xBF");

    // The writer passes its text straight to the device, so the line ends
    // go in between its elements.
    QXmlStreamWriter xml(&device);
    xml.writeStartDocument();
    xml.writeNamespace(tns, QStringLiteral("tns"));
    xml.writeNamespace(etd, QStringLiteral("etd"));
    xml.writeNamespace(xsi, QStringLiteral("xsi"));
    xml.writeStartElement(tns, QStringLiteral("JPK"));

    xml.writeStartElement(tns, QStringLiteral("Naglowek"));
    xml.writeStartElement(tns, QStringLiteral("KodFormularza"));
    xml.writeAttribute(QStringLiteral("kodSystemowy"), QStringLiteral("JPK_VAT (3)"));
    xml.writeAttribute(QStringLiteral("wersjaSchemy"), QStringLiteral("1-1"));
    xml.writeCharacters(QStringLiteral("JPK_VAT"));
    xml.writeEndElement();
    writeText(xml, QStringLiteral("WariantFormularza"), QStringLiteral("3"));
    writeText(xml, QStringLiteral("CelZlozenia"), QStringLiteral("0"));
    writeText(xml, QStringLiteral("DataWytworzeniaJPK"), created.toUTC().toString(Qt::ISODate));
    writeText(xml, QStringLiteral("DataOd"), m_from.toString(Qt::ISODate));
    writeText(xml, QStringLiteral("DataDo"), m_to.toString(Qt::ISODate));
    writeText(xml, QStringLiteral("NazwaSystemu"), m_taxpayer.systemName);
    xml.writeEndElement();

    xml.writeStartElement(tns, QStringLiteral("Podmiot1"));
    writeText(xml, QStringLiteral("NIP"), m_taxpayer.nip);
    writeText(xml, QStringLiteral("PelnaNazwa"), m_taxpayer.fullName);
    if (!m_taxpayer.email.isEmpty())
        writeText(xml, QStringLiteral("Email"), m_taxpayer.email);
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
        xml.writeStartElement(tns, QStringLiteral("SprzedazCtrl"));
        writeText(xml, QStringLiteral("LiczbaWierszySprzedazy"), QString::number(count));
        writeText(xml, QStringLiteral("PodatekNalezny"), QStringLiteral("0.00"));
        xml.writeEndElement();
    }
    // Not writeEndDocument(): it ends the file with a bare LF.
    xml.writeEndElement();
    endLine();
    return file;
}

void JpkVatWriter::save(const QString &path, const QByteArray &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        throw ReportError(QStringLiteral("Nie można zapisać pliku JPK %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}
