/*
 * Serves a single HTTP exchange on the loopback interface for tests. The constructor binds with
 * port 0 so the kernel picks a free port, then reads that port back with getsockname. answerOne
 * accepts one connection, reads the head and as many body bytes as Content-Length names, replies
 * with a fixed two-byte body and closes the connection. Every wait goes through poll with a
 * ten-second limit, so a client that never connects or stalls yields an empty Request instead of a
 * hang. close is shared with the destructor and leaves the descriptor at -1, so a second call does
 * nothing.
 */
#include "security/LocalHttpServer.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int waitMilliseconds = 10000;

bool readable(int socket)
{
    pollfd descriptor{socket, POLLIN, 0};
    // Only a result of 1 means this one descriptor is ready; a timeout (0) and an error (-1) both
    // count as not readable.
    return poll(&descriptor, 1, waitMilliseconds) == 1;
}

qsizetype contentLength(const QByteArray &head)
{
    // Header names match case-insensitively and the first Content-Length line wins. The offset 15
    // skips the name and its colon, so "Content-Length: 12\r" trims to 12. A head without the
    // header, or with a value toLongLong cannot parse, gives 0.
    for (const QByteArray &line : head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            return line.mid(15).trimmed().toLongLong();
    return 0;
}
} // namespace

LocalHttpServer::LocalHttpServer()
{
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // If any step fails, the socket is closed so listening() reports false and m_port stays 0. A
    // backlog of one is enough for the single client.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr *>(&address), size) != 0
        || listen(m_socket, 1) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        close();
        return;
    }
    m_port = ntohs(address.sin_port);
}

LocalHttpServer::~LocalHttpServer()
{
    close();
}

void LocalHttpServer::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

LocalHttpServer::Request LocalHttpServer::answerOne(const QByteArray &status)
{
    Request request;
    if (!listening() || !readable(m_socket))
        return request;
    const int connection = accept(m_socket, nullptr, nullptr);
    if (connection < 0)
        return request;
    QByteArray data;
    qsizetype headEnd = -1;
    char buffer[4096];
    // Stops once the blank line and Content-Length body bytes have arrived, when the peer closes,
    // or after ten seconds without data. For example, with the head ending at offset 100 and
    // Content-Length 5, reading stops once 109 bytes are held.
    while (readable(connection)) {
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        data.append(buffer, received);
        // The search runs only until it first succeeds, so the offset stays that of the first
        // blank line.
        if (headEnd < 0)
            headEnd = data.indexOf("\r\n\r\n");
        if (headEnd >= 0 && data.size() >= headEnd + 4 + contentLength(data.left(headEnd)))
            break;
    }
    // Without a complete head both parts stay empty, yet the reply below is still sent.
    if (headEnd >= 0) {
        request.head = data.left(headEnd);
        request.body = data.mid(headEnd + 4);
    }
    const QByteArray answer("HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK");
    send(connection, answer.constData(), answer.size(), 0);
    ::close(connection);
    return request;
}
