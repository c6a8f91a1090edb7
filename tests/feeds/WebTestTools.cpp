#include "WebTestTools.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace WebTest {

namespace {

using Clock = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative timeout as "wait forever". With 0 left, poll still
// reports data that has already arrived.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

int connectTo(unsigned short port, int receiveBuffer = 0)
{
    // Close-on-exec keeps the socket out of child processes; a copy there would hold the
    // connection open after close() here.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) {
        // Both options must come before connect, since the handshake announces the segment size
        // and fixes the window scaling.
        const int segment = 536;
        ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        ::setsockopt(s, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    // Without this, a small frame could wait in the kernel for the acknowledgement of the one
    // before it.
    const int on = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return s;
}

} // namespace

unsigned short freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The port stays 0 from the zeroed struct, which makes bind pick a free one; getsockname then
    // tells which. Closing the socket lets the caller bind it, but nothing reserves it until then.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(s);
    return ntohs(a.sin_port);
}

// Every try is a real connection, so the server sees one extra client come and go before the
// test's own.
bool waitListening(unsigned short port, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        const int s = connectTo(port);
        if (s >= 0) {
            ::close(s);
            return true;
        }
        // A refused loopback connection fails at once, so without the pause the loop would spin.
        QThread::msleep(10);
    }
    return false;
}

// A failed connection leaves the socket at -1; callers learn of it through connected().
Client::Client(unsigned short port, int receiveBuffer)
    : m_socket(connectTo(port, receiveBuffer))
    , m_port(port)
{
}

Client::~Client()
{
    close();
}

unsigned short Client::localPort() const
{
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (m_socket < 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &length) != 0)
        return 0;
    return ntohs(a.sin_port);
}

void Client::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    // Makes a second close harmless: the destructor also calls this, and the old descriptor number
    // may belong to another file by then.
    m_socket = -1;
}

bool Client::send(const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to
        // a closed peer into a false result instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(m_socket, p, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

QByteArray Client::readAll(int timeoutMs, bool* closedByPeer)
{
    QByteArray out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (closedByPeer)
        *closedByPeer = false;
    for (;;) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, msLeft(deadline)) <= 0)
            return out;
        char buffer[65536];
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        // 0 is an orderly close, a negative value an error such as a reset; both count as closed
        // by the peer. Only the return after poll leaves the flag false.
        if (n <= 0) {
            if (closedByPeer)
                *closedByPeer = true;
            return out;
        }
        out.append(buffer, n);
    }
}

QByteArray Client::readExactly(std::size_t size, int timeoutMs)
{
    QByteArray out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (static_cast<std::size_t>(out.size()) < size) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, msLeft(deadline)) <= 0)
            return out;
        char buffer[65536];
        // Never asks for more than is missing, so bytes of the next message stay in the socket for
        // the next read.
        const std::size_t want = std::min(sizeof buffer, size - static_cast<std::size_t>(out.size()));
        const ssize_t n = ::recv(m_socket, buffer, want, 0);
        if (n <= 0)
            return out;
        out.append(buffer, n);
    }
    return out;
}

QByteArray Client::readHeaders(int timeoutMs)
{
    QByteArray out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!out.contains("\r\n\r\n")) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, msLeft(deadline)) <= 0)
            return out;
        // One byte at a time, to stop right behind the blank line: a frame sent together with the
        // 101 answer must remain for readFrame.
        char c;
        if (::recv(m_socket, &c, 1, 0) != 1)
            return out;
        out.append(c);
    }
    return out;
}

bool Client::closedWithoutAnswer(int timeoutMs)
{
    bool closed = false;
    const QByteArray got = readAll(timeoutMs, &closed);
    // Silence until the timeout is not enough; the peer must really have closed.
    return closed && got.isEmpty();
}

bool Client::sendFrame(unsigned char opcode, const QByteArray& payload, bool masked)
{
    QByteArray frame;
    // The top bit marks a final fragment, so each call sends one whole message.
    frame.append(static_cast<char>(0x80 | opcode));
    const quint64 size = static_cast<quint64>(payload.size());
    const char maskBit = masked ? static_cast<char>(0x80) : 0;
    // The shortest length form is used: 5 masked bytes give 0x85, while 300 give 0xFE 0x01 0x2C.
    if (size < 126) {
        frame.append(static_cast<char>(maskBit | static_cast<char>(size)));
    } else if (size <= 0xFFFF) {
        frame.append(static_cast<char>(maskBit | 126));
        frame.append(static_cast<char>(size >> 8));
        frame.append(static_cast<char>(size & 0xFF));
    } else {
        frame.append(static_cast<char>(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(static_cast<char>((size >> shift) & 0xFF));
    }
    const unsigned char mask[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked)
        frame.append(reinterpret_cast<const char*>(mask), 4);
    QByteArray body = payload;
    if (masked)
        for (qsizetype i = 0; i < body.size(); ++i)
            body[i] = static_cast<char>(body[i] ^ mask[i % 4]);
    frame.append(body);
    return send(frame);
}

Client::Frame Client::readFrame(int timeoutMs)
{
    Frame frame;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The three reads share one deadline. If any comes up short, ok stays false, though opcode and
    // part of the payload may be set.
    const QByteArray head = readExactly(2, msLeft(deadline));
    if (head.size() != 2)
        return frame;
    frame.opcode = static_cast<unsigned char>(head[0]) & 0x0F;
    quint64 size = static_cast<unsigned char>(head[1]) & 0x7F;
    if (size == 126 || size == 127) {
        const QByteArray extended = readExactly(size == 126 ? 2 : 8, msLeft(deadline));
        if (extended.size() != (size == 126 ? 2 : 8))
            return frame;
        // Drops the marker 126 or 127 before the big-endian length is built: 0x01 0x2C becomes
        // 300.
        size = 0;
        for (char c : extended)
            size = (size << 8) | static_cast<unsigned char>(c);
    }
    frame.payload = readExactly(size, msLeft(deadline));
    frame.ok = static_cast<quint64>(frame.payload.size()) == size;
    return frame;
}

// Each extra header must bring its own line end, since the blank line follows directly. The accept
// key is left for the caller to check.
QByteArray Client::upgrade(const QByteArray& key, const QByteArray& extraHeaders)
{
    const QByteArray request = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key
        + "\r\nSec-WebSocket-Version: 13\r\n" + extraHeaders + "\r\n";
    if (!send(request))
        return {};
    const QByteArray headers = readHeaders(5000);
    return headers.startsWith("HTTP/1.1 101 ") ? headers : QByteArray();
}

QByteArray httpGet(unsigned short port, const QByteArray& path, const QByteArray& extraHeaders, int timeoutMs)
{
    Client client(port);
    client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" + extraHeaders
                + "\r\n");
    // A server that keeps the connection open makes this take the whole timeoutMs.
    return client.readAll(timeoutMs);
}

int statusOf(const QByteArray& answer)
{
    if (!answer.startsWith("HTTP/1.1 "))
        return -1;
    bool ok = false;
    // The prefix is 9 characters long, so "HTTP/1.1 404 Not Found" gives 404.
    const int status = answer.mid(9, 3).toInt(&ok);
    return ok ? status : -1;
}

QByteArray bodyOf(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

namespace {
long statusField(const char* name)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(name)) {
            // A value such as "123456 kB" is cut at the space; name must include the colon.
            const QByteArray value = line.mid(static_cast<qsizetype>(strlen(name))).trimmed();
            return value.split(' ').first().toLong();
        }
    }
    return -1;
}
} // namespace

int threadCount()
{
    return static_cast<int>(statusField("Threads:"));
}

long residentKb()
{
    return statusField("VmRSS:");
}

QString python()
{
    // Debian's interpreter carries python3-websockets; another one on PATH may not.
    return "/usr/bin/python3";
}

QString sourceDir()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/feeds";
}

bool pythonParsesAll(const QList<QByteArray>& documents, QString* failure)
{
    QTemporaryFile input;
    if (!input.open())
        return false;
    // One document per line, so a document must not contain a line break itself.
    for (const QByteArray& d : documents)
        input.write(d + "\n");
    // The child opens the file by name and would miss what is still in this process's buffer.
    input.flush();
    QProcess p;
    p.setStandardInputFile(input.fileName());
    p.start(python(), {sourceDir() + "/json_members.py"});
    p.waitForFinished(60000);
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() != documents.size()) {
        if (failure)
            *failure = QString("python answered %1 lines for %2 documents").arg(lines.size()).arg(documents.size());
        return false;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line that is no JSON object yields false here too, so a garbled answer counts as a
        // failure.
        if (!QJsonDocument::fromJson(lines[i]).object().value("ok").toBool()) {
            if (failure)
                *failure = QString::fromUtf8(lines[i] + " for " + documents[i]);
            return false;
        }
    }
    return true;
}

}
