/*
 * Delivers one text message per call as a form-encoded POST through libcurl, maps the result to
 * SmsDelivery and logs every failure. endpoint normalises the configured host and requestBody
 * encodes the fields. send combines them on a fresh curl handle for each call, after the
 * process-wide libcurl initialisation has run once.
 */
#include "security/SmsGateway.h"

#include "core/FileLog.h"

#include <QUrl>

#include <curl/curl.h>

#include <exception>
#include <memory>
#include <mutex>

namespace {
constexpr long timeoutSeconds = 15;

void initialiseCurl()
{
    static std::once_flag once;
    // curl_global_init has to run before the first curl_easy_init. std::call_once makes the first
    // send, on whichever thread, do it exactly once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning the full size tells libcurl that all data was handled, so the transfer completes.
// Nothing is stored, and the reply is not written to standard output as libcurl's default callback
// would do.
size_t discardReply(char *, size_t size, size_t count, void *)
{
    return size * count;
}

QByteArray field(const char *name, const QString &value)
{
    // Percent-encodes the value, so "a b&c" becomes "a%20b%26c" and cannot split the field list.
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

void logFailure(const QString &text)
{
    // Swallowing the exception keeps a logging failure from replacing the delivery result the
    // caller expects.
    try {
        FileLog::write(QStringLiteral("Bramka SMS: ") + text);
    } catch (const std::exception &) {
        // The log is the only place the failure could go.
    }
}
} // namespace

SmsGateway::SmsGateway(SmsSettings settings)
    : m_settings(std::move(settings))
{
}

QString SmsGateway::endpoint() const
{
    QString host = m_settings.host.trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QLatin1String("://")))
        host.prepend(QLatin1String("https://"));
    // Removes every trailing slash so the path joins with exactly one slash.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + QLatin1String("/SimpleApi");
}

QByteArray SmsGateway::requestBody(const QString &phone, const QString &message) const
{
    return field("UserEmail", m_settings.account) + '&' + field("Password", m_settings.password) + '&'
        + field("Sender", m_settings.sender) + '&' + field("Phone", phone) + '&'
        + field("Message", message);
}

bool SmsGateway::configured() const
{
    return !endpoint().isEmpty();
}

SmsDelivery SmsGateway::send(const QString &phone, const QString &message) const
{
    const QByteArray url = endpoint().toUtf8();
    if (url.isEmpty()) {
        logFailure(QStringLiteral("brak adresu bramki w ustawieniach (Sms/Host)."));
        return SmsDelivery::NotConfigured;
    }
    initialiseCurl();
    // curl_easy_cleanup frees the handle on every return path below.
    const std::unique_ptr<CURL, void (*)(CURL *)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        logFailure(QStringLiteral("nie można utworzyć połączenia."));
        return SmsDelivery::Unreachable;
    }
    const QByteArray body = requestBody(phone, message);
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), curl_slist_free_all);

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    // libcurl does not copy POSTFIELDS, so `body` must live until curl_easy_perform returns, which
    // it does as a local of this function.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps libcurl from using signals for the timeout, which it needs when several threads use
    // handles.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardReply);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        logFailure(QString::fromUtf8(curl_easy_strerror(result)));
        return SmsDelivery::Unreachable;
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only a 2xx status counts as taken; for example 401 or 503 gives Refused. Transport errors
    // already returned Unreachable above.
    if (status < 200 || status > 299) {
        logFailure(QStringLiteral("bramka odrzuciła wiadomość (HTTP %1).").arg(status));
        return SmsDelivery::Refused;
    }
    return SmsDelivery::Sent;
}
