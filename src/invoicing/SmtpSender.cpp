/*
 * Sends one MIME message per call through libcurl's easy interface. One easy handle is kept in
 * Connection between calls, so the SMTP session can carry over. send checks the settings, renders
 * the message, sets every option from this call's buffers, performs the transfer, and then clears
 * the options that point into those buffers. A failure discards the handle and becomes a
 * MailRefused text, chosen from the libcurl code and the error buffer.
 */
#include "invoicing/SmtpSender.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
constexpr long connectTimeoutSeconds = 15;
// A server that answers nothing for this long is given up, so a dead
// connection never holds the program.
constexpr long responseTimeoutSeconds = 30;
// Together with lowSpeedSeconds: a transfer that moves under 1 byte per second for 30 seconds is
// aborted.
constexpr long lowSpeedBytesPerSecond = 1;
constexpr long lowSpeedSeconds = 30;

void initialiseCurl()
{
    static std::once_flag once;
    // call_once makes the process-wide initialisation run a single time, even when senders on
    // several threads start together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload
{
    const QByteArray *bytes = nullptr;
    qsizetype offset = 0;
};

size_t readUpload(char *buffer, size_t size, size_t count, void *userdata)
{
    auto *upload = static_cast<Upload *>(userdata);
    const qsizetype left = upload->bytes->size() - upload->offset;
    const qsizetype chunk = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
    // Returning 0 tells libcurl the upload has ended. The offset never passes the size, so every
    // later call also returns 0.
    if (chunk <= 0)
        return 0;
    std::memcpy(buffer, upload->bytes->constData() + upload->offset, static_cast<size_t>(chunk));
    upload->offset += chunk;
    return static_cast<size_t>(chunk);
}

size_t discardReply(char *, size_t size, size_t count, void *)
{
    // The server's output is accepted and dropped. Returning less than size * count would make
    // libcurl abort the transfer.
    return size * count;
}

int reportProgress(void *userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Nothing may be thrown through libcurl.
    try {
        (*static_cast<const std::function<void()> *>(userdata))();
    } catch (...) {
    }
    // Returning zero lets the transfer go on; a non-zero value would abort it.
    return 0;
}

bool isConnectionFailure(CURLcode code)
{
    // These codes cover failing to reach the server, failing to set up TLS or verify certificates,
    // and a server that sent nothing or an unreadable reply. send reports all of them as
    // connection failures.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return true;
    default:
        return false;
    }
}
} // namespace

// The easy handle outlives a transfer: libcurl keeps the SMTP session of the
// last transfer open in it and goes on with it for the next message.
struct SmtpSender::Connection
{
    CURL *curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    Connection() { curl = curl_easy_init(); }
    ~Connection()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
};

SmtpSender::SmtpSender(MailSettings settings)
    : m_settings(std::move(settings))
{
}

SmtpSender::~SmtpSender() = default;

void SmtpSender::send(const MailMessage &message)
{
    if (!m_settings.configured())
        throw MailRefused(MailSettings::notConfiguredText());

    // Written first: a message that cannot be written safely never reaches the server.
    const QByteArray mime = message.toMime();

    initialiseCurl();
    // The handle is created on first use and kept for later messages.
    if (!m_connection)
        m_connection = std::make_unique<Connection>();
    CURL *curl = m_connection->curl;
    if (!curl) {
        // The empty Connection is dropped so that the next send tries curl_easy_init again.
        m_connection.reset();
        throw MailRefused(QStringLiteral("Nie można połączyć się z serwerem poczty: brak pamięci."));
    }

    const QByteArray url = "smtp://" + m_settings.host.toUtf8() + ':' + QByteArray::number(m_settings.port);
    const QByteArray user = m_settings.account.toUtf8();
    const QByteArray password = m_settings.password.toUtf8();
    const QByteArray from = '<' + m_settings.account.toUtf8() + '>';
    const QByteArray caFile = m_settings.caFile.toLocal8Bit();

    std::unique_ptr<curl_slist, void (*)(curl_slist *)> recipients(nullptr, curl_slist_free_all);
    for (const QString &address : message.to) {
        const QByteArray line = '<' + address.trimmed().toUtf8() + '>';
        // curl_slist_append returns the list head, or null with the old list left intact. On null,
        // the unique_ptr still owns the old list and frees it during the throw. Otherwise
        // ownership moves to the returned head without freeing anything, because it is the same
        // list grown by one.
        curl_slist *appended = curl_slist_append(recipients.get(), line.constData());
        if (!appended)
            throw MailRefused(QStringLiteral("Nie można połączyć się z serwerem poczty: brak pamięci."));
        recipients.release();
        recipients.reset(appended);
    }

    Upload upload{&mime, 0};
    // The buffer is cleared so that text from an earlier transfer on this handle is never reported
    // for this one.
    m_connection->error[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes STARTTLS mandatory on the plain smtp URL. The transfer fails rather
    // than going on unencrypted.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a CA file, libcurl's default CA store is used.
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardReply);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, responseTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    // This keeps libcurl from using signals for its time-outs, which is required when it runs
    // outside the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_connection->error);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_whileWaiting);
    // The progress callback is switched on only when a whileWaiting function has been set.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, m_whileWaiting ? 0L : 1L);

    const CURLcode result = curl_easy_perform(curl);

    // The options point into this call's buffers; none may outlive it.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
    // The password is also blanked, so it does not stay set on the kept handle until the next
    // send.
    curl_easy_setopt(curl, CURLOPT_PASSWORD, "");
    if (result == CURLE_OK)
        return;

    // The error buffer's text is preferred because it is more specific. The generic text for the
    // code is used only when the buffer is empty.
    QString detail = QString::fromUtf8(m_connection->error).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(result));
    // A failed session is not worth keeping; the next message starts afresh.
    m_connection.reset();

    // Checks go from most to least specific: login, then recipient (recognised by the error text's
    // prefix), then connection, then anything else.
    if (result == CURLE_LOGIN_DENIED)
        throw MailRefused(QStringLiteral("Serwer poczty odrzucił logowanie."));
    if (detail.startsWith(QLatin1String("RCPT failed")))
        throw MailRefused(QStringLiteral("Serwer poczty odrzucił adresata (%1): %2")
                              .arg(message.to.join(QStringLiteral(", ")), detail));
    if (isConnectionFailure(result))
        throw MailRefused(QStringLiteral("Nie można połączyć się z serwerem poczty: ") + detail);
    throw MailRefused(QStringLiteral("Serwer poczty nie przyjął wiadomości: ") + detail);
}
