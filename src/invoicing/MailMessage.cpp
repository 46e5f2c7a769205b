/*
 * Turns a MailMessage into the text of an Internet message. toMime first checks every address, the
 * display name, the subject and each attachment type, and throws MailRefused before any text is
 * built. It then writes the headers, each folded to stay within 78 characters, with non-ASCII or
 * overlong text turned into UTF-8 Base64 encoded words. After the headers comes either a single
 * Base64 text part, or a multipart/mixed body with the text part first and one part per
 * attachment. The toMime without arguments supplies a random boundary, a message id made from a
 * UUID and the sender's domain, and the current local date.
 */
#include "invoicing/MailMessage.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <cstdlib>

namespace {

// The line length every header line is kept within (RFC 5322 2.1.1),
// without its CR LF.
constexpr qsizetype lineLimit = 78;
// The longest encoded word RFC 2047 allows.
constexpr qsizetype encodedWordLimit = 75;
// RFC 2045 caps Base64 body lines at 76 characters.
constexpr qsizetype base64LineLength = 76;

const QByteArray crlf("\r\n");

// A CR or LF inside a header value would end that header and let the rest be read as new headers.
bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// local@domain in plain ASCII: no spaces or controls, none of the characters
// that would let the address be read as several or as a display name.
bool isPlainAddress(const QString &address)
{
    static const QString forbidden = QStringLiteral("<>()[]\\,;:\"");
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || forbidden.contains(c))
            return false;
    }
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')))
        return false;
    const QStringView domain = QStringView(address).mid(at + 1);
    return !domain.isEmpty() && !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.'))
        && !domain.contains(QLatin1String(".."));
}

void checkAddress(const QString &address)
{
    if (hasLineBreak(address) || !isPlainAddress(address))
        throw MailRefused(QStringLiteral("Adres e-mail „%1” jest niepoprawny.").arg(address));
}

// Every address is checked before the missing-recipient test, so a bad Reply-To is reported even
// when `to` is empty.
void checkMessage(const MailMessage &message)
{
    checkAddress(message.fromAddress);
    for (const QString &address : message.replyTo)
        checkAddress(address);
    for (const QString &address : message.to)
        checkAddress(address);
    if (hasLineBreak(message.fromName))
        throw MailRefused(QStringLiteral("Nazwa nadawcy nie może zawierać znaku nowej linii."));
    if (hasLineBreak(message.subject))
        throw MailRefused(QStringLiteral("Temat wiadomości nie może zawierać znaku nowej linii."));
    if (message.to.isEmpty())
        throw MailRefused(QStringLiteral("Wiadomość nie ma adresata."));
    for (const MailMessage::Attachment &attachment : message.attachments) {
        // type/subtype, each a MIME token
        const QByteArray type = attachment.contentType.toLatin1();
        static const QByteArray tspecials("()<>@,;:\\\"/[]?=");
        const qsizetype slash = type.indexOf('/');
        bool valid = slash > 0 && slash < type.size() - 1 && attachment.contentType.size() == type.size();
        for (qsizetype i = 0; valid && i < type.size(); ++i) {
            const char c = type.at(i);
            valid = c > 0x20 && c < 0x7f && (i == slash || !tspecials.contains(c));
        }
        if (!valid)
            throw MailRefused(QStringLiteral("Typ załącznika „%1” jest niepoprawny.").arg(attachment.contentType));
    }
}

// Text that may stand in a header as it is: printable ASCII that a reader
// would not take for an encoded word.
bool isPlainText(const QString &text)
{
    // "=?" is refused because a reader would try to decode the text as an encoded word.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return !text.contains(QLatin1String("=?"));
}

// Backslashes are doubled before quotes are escaped; in the other order, the backslash added
// before a quote would be doubled as well.
QByteArray quoted(const QString &text)
{
    QByteArray result = text.toLatin1();
    result.replace('\\', "\\\\");
    result.replace('"', "\\\"");
    return '"' + result + '"';
}

// The text as RFC 2047 encoded words (UTF-8, Base64), each holding whole
// characters: the first at most `firstRoom` characters long, the others at
// most `nextRoom`.
QList<QByteArray> encodedWords(const QString &text, qsizetype firstRoom, qsizetype nextRoom)
{
    // An encoded word spends 12 characters on "=?UTF-8?B?" and "?=". The rest holds 4-character
    // Base64 groups of 3 bytes each. For Subject the first room is 78-9=69, so (69-12)/4*3 = 42
    // bytes; for room 77 the word is capped at 75, so (75-12)/4*3 = 45 bytes.
    const auto bytesFor = [](qsizetype room) {
        return (std::min(room, encodedWordLimit) - 12) / 4 * 3;
    };
    QList<QByteArray> words;
    QByteArray piece;
    qsizetype capacity = bytesFor(firstRoom);
    const auto flush = [&] {
        words.append("=?UTF-8?B?" + piece.toBase64() + "?=");
        piece.clear();
        capacity = bytesFor(nextRoom);
    };
    // A surrogate pair is taken as one character, so no word ends halfway through a UTF-8
    // sequence.
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        // A character goes into the current piece when the piece is empty, even if it is wider
        // than the capacity, so the loop always makes progress.
        if (!piece.isEmpty() && piece.size() + character.size() > capacity)
            flush();
        piece += character;
    }
    // Empty text still yields one encoded word, with no payload.
    if (!piece.isEmpty() || words.isEmpty())
        flush();
    return words;
}

// The space after each CR LF is the folding whitespace that marks a continuation line. This is why
// callers give later words one character less room.
QByteArray foldedWords(const QList<QByteArray> &words)
{
    return words.join(crlf + ' ');
}

// "Name: text" with the text as it is when it can be and fits, encoded otherwise.
QByteArray textHeader(const QByteArray &name, const QString &text)
{
    const QByteArray prefix = name + ": ";
    // Plain text that is too long is encoded as well, because only encoded words can be folded
    // here.
    if (isPlainText(text) && prefix.size() + text.size() <= lineLimit)
        return prefix + text.toLatin1() + crlf;
    return prefix + foldedWords(encodedWords(text, lineLimit - prefix.size(), lineLimit - 1)) + crlf;
}

QByteArray fromHeader(const QString &name, const QString &address)
{
    const QByteArray prefix("From: ");
    const QByteArray angleAddress = '<' + address.toLatin1() + '>';
    if (name.isEmpty())
        return prefix + angleAddress + crlf;
    if (isPlainText(name)) {
        const QByteArray plain = prefix + quoted(name) + ' ' + angleAddress;
        if (plain.size() <= lineLimit)
            return plain + crlf;
    }
    const QByteArray words = foldedWords(encodedWords(name, lineLimit - prefix.size(), lineLimit - 1));
    // This is the length of the last folded line. lastIndexOf returns -1 when there is no fold, so
    // the whole length counts, plus the 6 characters of "From: ". For example, a single
    // 30-character word gives 36, so an angle address of 20 fits on the same line (36+1+20=57 ≤
    // 78).
    const qsizetype lastLine = words.size() - (words.lastIndexOf('\n') + 1) + (words.contains('\n') ? 0 : prefix.size());
    const QByteArray separator = lastLine + 1 + angleAddress.size() <= lineLimit ? QByteArray(" ") : crlf + ' ';
    return prefix + words + separator + angleAddress + crlf;
}

// "Name: a, b, c", folded after a comma where the line would grow too long.
QByteArray addressListHeader(const QByteArray &name, const QStringList &addresses)
{
    QByteArray result = name + ':';
    qsizetype line = result.size();
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QByteArray address = addresses.at(i).toLatin1();
        // The count is the leading space, the address and, except after the last address, its
        // comma. The first address is never moved to a new line, even when it is too long.
        const qsizetype needed = 1 + address.size() + (i + 1 < addresses.size() ? 1 : 0);
        if (i > 0 && line + needed > lineLimit) {
            // The line starts at 0, and the space written next serves as the folding whitespace.
            result += crlf;
            line = 0;
        }
        result += ' ' + address;
        line += 1 + address.size();
        if (i + 1 < addresses.size()) {
            result += ',';
            ++line;
        }
    }
    return result + crlf;
}

// A parameter of a part header on its own folded line: `name="value"`,
// the value encoded when it is not plain ASCII or would not fit.
QByteArray fileNameParameter(const QByteArray &name, const QString &value)
{
    const QByteArray prefix = ' ' + name + "=\"";
    // The prefix already holds the opening quote, so one is taken off the quoted value; the sum is
    // the length of ` name="value"`.
    if (isPlainText(value) && prefix.size() + quoted(value).size() - 1 <= lineLimit)
        return ' ' + name + '=' + quoted(value);
    // The first word leaves room for the closing quote. Later lines lose one character to the
    // leading space and one to the quote.
    return prefix + foldedWords(encodedWords(value, lineLimit - prefix.size() - 1, lineLimit - 2)) + '"';
}

QByteArray base64Lines(const QByteArray &data)
{
    // An empty attachment or body still gets a line ending, so the part ends with a line before
    // the next delimiter.
    if (data.isEmpty())
        return crlf;
    const QByteArray encoded = data.toBase64();
    QByteArray result;
    // Each full 76-character line adds 2 bytes of CR LF, plus 2 for a shorter last line.
    result.reserve(encoded.size() + encoded.size() / base64LineLength * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += base64LineLength)
        result += encoded.mid(i, base64LineLength) + crlf;
    return result;
}

QByteArray textPart(const MailMessage &message)
{
    QString text = message.body;
    // Windows line ends are replaced before lone CRs, so "a\r\nb\rc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc", with no doubled breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray bytes = text.toUtf8();
    bytes.replace('\n', crlf);
    return QByteArray("Content-Type: ") + (message.html ? "text/html" : "text/plain") + "; charset=UTF-8" + crlf
        + "Content-Transfer-Encoding: base64" + crlf + crlf + base64Lines(bytes);
}

QByteArray attachmentPart(const MailMessage::Attachment &attachment)
{
    // The file name is written twice, as the Content-Type name and as the Content-Disposition
    // filename. Each sits on its own continuation line after a header that ends in ';'.
    return "Content-Type: " + attachment.contentType.toLatin1() + ';' + crlf
        + fileNameParameter("name", attachment.fileName) + crlf + "Content-Disposition: attachment;" + crlf
        + fileNameParameter("filename", attachment.fileName) + crlf + "Content-Transfer-Encoding: base64" + crlf
        + crlf + base64Lines(attachment.data);
}

// RFC 5322 date-time, English names whatever the locale.
QByteArray rfc5322Date(const QDateTime &moment)
{
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = moment.date();
    const QTime time = moment.time();
    // offsetFromUtc is in seconds. For example 7200 gives 120 minutes, written "+0200", and -5400
    // gives "-0130".
    const int offset = moment.offsetFromUtc() / 60;
    const int absolute = std::abs(offset);
    // Qt numbers the days 1 for Monday to 7 for Sunday, hence the -1 into the table.
    return QString::asprintf("%s, %d %s %04d %02d:%02d:%02d %c%02d%02d", days[date.dayOfWeek() - 1], date.day(),
                             months[date.month() - 1], date.year(), time.hour(), time.minute(), time.second(),
                             offset < 0 ? '-' : '+', absolute / 60, absolute % 60)
        .toLatin1();
}

} // namespace

QByteArray MailMessage::toMime(const QByteArray &boundary, const QByteArray &messageId, const QByteArray &date) const
{
    // The check runs first, so a refused message produces no text at all.
    checkMessage(*this);

    QByteArray mime = "Date: " + date + crlf + fromHeader(fromName, fromAddress);
    if (!replyTo.isEmpty())
        mime += addressListHeader("Reply-To", replyTo);
    mime += addressListHeader("To", to);
    mime += textHeader("Subject", subject);
    mime += "Message-ID: " + messageId + crlf;
    mime += "MIME-Version: 1.0" + crlf;

    // Without attachments, the text part's Content-Type and encoding headers join the message
    // headers directly.
    if (attachments.isEmpty())
        return mime + textPart(*this);

    const QByteArray delimiter = "--" + boundary;
    // The empty line ends the message headers; no preamble precedes the first delimiter.
    mime += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + crlf + crlf;
    mime += delimiter + crlf + textPart(*this);
    for (const Attachment &attachment : attachments)
        mime += delimiter + crlf + attachmentPart(attachment);
    // The closing delimiter is the boundary line with "--" appended.
    return mime + delimiter + "--" + crlf;
}

QByteArray MailMessage::toMime() const
{
    // Base64 lines never contain '-', so no body line can begin like a delimiter.
    const QByteArray uuid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // The domain is what follows the last '@'. An address without one is refused by the check in
    // the three-argument toMime before it is used.
    const QByteArray domain = fromAddress.mid(fromAddress.lastIndexOf(QLatin1Char('@')) + 1).toLatin1();
    return toMime("=_" + QUuid::createUuid().toByteArray(QUuid::Id128), '<' + uuid + '@' + domain + '>',
                  rfc5322Date(QDateTime::currentDateTime()));
}
