#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <string>

// Loopback helpers for the web feed tests: a raw client socket and a few
// probes of the process itself.
namespace WebTest {

// A port that was free a moment ago.
unsigned short freePort();

// Waits until something accepts on 127.0.0.1:port.
bool waitListening(unsigned short port, int timeoutMs = 5000);

class Client
{
public:
    // With a receive buffer, the connection also asks for small segments:
    // the server's sends to a client that stops reading then block within
    // some tens of kilobytes instead of megabytes.
    explicit Client(unsigned short port, int receiveBuffer = 0);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return m_socket >= 0; }
    int socket() const { return m_socket; }
    // The port this end was given: the server knows the client by it.
    unsigned short localPort() const;
    bool send(const QByteArray& data);
    // Everything until the peer closes or timeoutMs passes; closedByPeer says which.
    QByteArray readAll(int timeoutMs, bool* closedByPeer = nullptr);
    // Exactly size bytes, or fewer when the peer closes or the time runs out.
    QByteArray readExactly(std::size_t size, int timeoutMs);
    // Up to the end of the headers.
    QByteArray readHeaders(int timeoutMs);
    // Waits for the peer to close; true when it did within timeoutMs and sent nothing.
    bool closedWithoutAnswer(int timeoutMs);

    // WebSocket side: a masked client frame, and one server frame.
    bool sendFrame(unsigned char opcode, const QByteArray& payload, bool masked = true);
    struct Frame
    {
        bool ok = false;
        unsigned char opcode = 0;
        QByteArray payload;
    };
    Frame readFrame(int timeoutMs);
    // Completes an upgrade with key; returns the 101 headers (empty on failure).
    QByteArray upgrade(const QByteArray& key = "dGhlIHNhbXBsZSBub25jZQ==", const QByteArray& extraHeaders = {});

    void close();

private:
    int m_socket = -1;
    unsigned short m_port;
};

// The whole answer, or what came before the peer closed or timeoutMs passed.
QByteArray httpGet(unsigned short port, const QByteArray& path, const QByteArray& extraHeaders = {},
                   int timeoutMs = 5000);
// Status code and body of a complete answer; -1 when it does not parse.
int statusOf(const QByteArray& answer);
QByteArray bodyOf(const QByteArray& answer);

// Threads and resident memory (kB) of this process, from /proc/self/status.
int threadCount();
long residentKb();

QString python();
// Runs Python's JSON parser over each document; true when every one parses.
bool pythonParsesAll(const QList<QByteArray>& documents, QString* failure = nullptr);
QString sourceDir();

}
