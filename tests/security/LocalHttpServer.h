#pragma once

#include <QByteArray>

// A one-request HTTP server on 127.0.0.1 for tests: listens on a free port,
// answers the first request with the given status and hands the request back.
class LocalHttpServer
{
public:
    struct Request
    {
        QByteArray head;
        QByteArray body;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    bool listening() const { return m_socket >= 0; }
    int port() const { return m_port; }
    // Waits up to ten seconds for a request; an empty request without one.
    Request answerOne(const QByteArray &status = "200 OK");
    // Stops listening: connections to the port are refused from now on.
    void close();

private:
    int m_socket = -1;
    int m_port = 0;
};
