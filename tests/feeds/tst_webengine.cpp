/*
 * Drives a WebEngine over real loopback sockets and checks its HTTP answers, WebSocket frames,
 * limits, time-outs and thread handling. Most tests build a Server, which starts an engine on a
 * free port, and talk to it through raw Clients, curl or Python scripts while AddPacket feeds it,
 * often from a second thread. Where whole documents matter, a LiveDocuments object fed with the
 * same packets supplies the expected text. Tests about which request gives way first ask the
 * engine for the order it holds them in. Helper threads must be joined before the objects they
 * refer to go away.
 */
#include "feeds/WebEngine.h"
#include "tests/support/TestWorkspace.h"
#include "WebTestTools.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using WebTest::Client;

const QByteArray kDocumentStart = R"({"err":"0")";
const QByteArray kDocumentEnd = "]}";

namespace {

// Zeroing the whole struct first gives the unset fields a fixed value, so two calls with the same
// bvp put the same content into the engine and into the expected LiveDocuments.
RawPackage rawPacket(uint16_t bvp)
{
    RawPackage p;
    std::memset(&p, 0, sizeof p);
    p.bvp = bvp;
    p.gsr = 321;
    p.spo2 = 97;
    return p;
}

IBIHRVPackage beat(uint16_t hr)
{
    IBIHRVPackage b;
    std::memset(&b, 0, sizeof b);
    b.hr = hr;
    b.mean_rr_epoch = 812.5f;
    return b;
}

// A started engine on a port of its own. The constructor returns once the port answers or the wait
// has failed; ok tells which, so tests check it before they connect.
struct Server
{
    explicit Server(int serial = 42, int requestTimeoutMs = WebEngine::kRequestTimeoutMs)
        : port(WebTest::freePort())
        , engine(std::make_unique<WebEngine>("127.0.0.1", port, serial, requestTimeoutMs))
    {
        engine->Start();
        ok = WebTest::waitListening(port);
    }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port); }
    // Extra header lines go between Host and the blank line, so each must bring its own CRLF.
    QByteArray request(const QByteArray& path, const QByteArray& extra = {}) const
    {
        return "GET " + path + " HTTP/1.1\r\nHost: " + host() + "\r\n" + extra + "\r\n";
    }

    // Declared before engine, since members are built in this order and the engine takes its port
    // from here.
    unsigned short port;
    std::unique_ptr<WebEngine> engine;
    bool ok = false;
};

struct Curl
{
    int status = -1;
    QByteArray headers;
    QByteArray body;
};

// Runs the curl program. With "-D -" it writes the response header to standard output ahead of the
// body, and the output is then cut at the first blank line. curl gives up after 10 seconds, within
// the 20 this process waits for it. A Host line passed in headers replaces the one curl would send
// itself.
Curl curl(unsigned short port, const QString& path, const QStringList& headers = {})
{
    QStringList args{"-s", "--max-time", "10", "-D", "-", "http://127.0.0.1:" + QString::number(port) + path};
    for (const QString& h : headers)
        args << "-H" << h;
    QProcess p;
    p.start("curl", args);
    p.waitForFinished(20000);
    const QByteArray out = p.readAllStandardOutput();
    Curl result;
    result.status = WebTest::statusOf(out);
    const qsizetype end = out.indexOf("\r\n\r\n");
    result.headers = out.left(end + 4);
    result.body = WebTest::bodyOf(out);
    return result;
}

using Clock = std::chrono::steady_clock;

// Generous: the server takes in thirty-odd connections and closes the one
// that gives way within a second on an idle machine; beside a whole suite on
// two busy cores that took over ten.
constexpr int kSettleBoundMs = 120000;
// A request time-out that outlasts every bound of a test that needs its slow
// requests pending throughout.
constexpr int kSlowRequestTimeoutMs = 600000;

// Packets at 60 a second, each stamped with its number, noting when each was fed.
class Feeder
{
public:
    // Slot n of m_added belongs to packet n, hence packets + 1 slots with slot 0 unused. Packet 1
    // is due 16.666 ms after the start and packet 600 after 10 seconds; the deadlines are
    // absolute, so delays do not accumulate.
    Feeder(WebEngine& engine, std::size_t packets)
        : m_added(packets + 1)
        , m_thread([this, &engine, packets] {
            const auto start = Clock::now();
            for (std::size_t n = 1; n <= packets && m_running; ++n) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(n * 1000000 / 60));
                // Stored before AddPacket, because the document can reach the reader before
                // AddPacket returns; a slot still at zero would make latency() answer -1.
                m_added[n] = Clock::now().time_since_epoch().count();
                engine.AddPacket(n, rawPacket(static_cast<uint16_t>(n)));
            }
            m_done = true;
        })
    {
    }
    ~Feeder()
    {
        m_running = false;
        m_thread.join();
    }
    bool done() const { return m_done; }
    // Milliseconds from feeding to now for a pushed document, -1 for a snapshot.
    double latency(const QByteArray& document) const
    {
        const qsizetype at = document.indexOf("\"tmr\":\"");
        // A document with two or more stamps cannot be tied to a single packet, and one without a
        // stamp cannot be timed.
        if (at < 0 || document.indexOf("\"tmr\"", at + 1) >= 0)
            return -1;
        // Skips the seven characters of "tmr":" and reads digits up to the closing quote:
        // "tmr":"42" gives 42, and the time in slot 42 is subtracted from now. Clock ticks are
        // nanoseconds here, so 1e6 of them make a millisecond.
        const std::size_t n = std::strtoul(document.constData() + at + 7, nullptr, 10);
        if (n >= m_added.size() || m_added[n] == 0)
            return -1;
        return static_cast<double>(Clock::now().time_since_epoch().count() - m_added[n]) / 1e6;
    }

private:
    std::vector<std::atomic<int64_t>> m_added;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_done{false};
    // Last member, so the slots and flags its function uses exist before the thread starts.
    std::thread m_thread;
};

// Keeps count connections halfway through a request, opening a new one as
// soon as the server drops one.
class HalfOpenFlood
{
public:
    // The thread owns the clients. Each has sent a header that breaks off inside a name, so the
    // server has no whole request to answer. poll() watches for the server's close, and the place
    // of a dropped client in the vector goes to a fresh connection.
    HalfOpenFlood(unsigned short port, int count)
        : m_thread([this, port, count] {
            std::vector<std::unique_ptr<Client>> clients;
            auto open = [&] {
                auto c = std::make_unique<Client>(port);
                c->send("GET /GetData.html HTTP/1.1\r\nHo");
                return c;
            };
            for (int i = 0; i < count; ++i)
                clients.push_back(open());
            while (m_running) {
                std::vector<pollfd> fds;
                for (const auto& c : clients)
                    fds.push_back({c->socket(), POLLIN, 0});
                // The 20 ms limit lets the loop notice m_running going false even when no socket
                // stirs.
                if (::poll(fds.data(), fds.size(), 20) <= 0)
                    continue;
                for (std::size_t i = 0; i < fds.size(); ++i) {
                    if (fds[i].revents == 0)
                        continue;
                    char scrap[256];
                    // Zero means the server closed and a negative result an error such as a reset;
                    // either way the client is replaced. Bytes that do arrive are thrown away and
                    // the connection is kept. fds is rebuilt each round, so its indexes match
                    // those of clients.
                    if (::recv(fds[i].fd, scrap, sizeof scrap, MSG_DONTWAIT) <= 0) {
                        clients[i] = open();
                        ++m_reopened;
                    }
                }
            }
        })
    {
    }
    ~HalfOpenFlood()
    {
        m_running = false;
        m_thread.join();
    }
    int reopened() const { return m_reopened; }

private:
    std::atomic<bool> m_running{true};
    std::atomic<int> m_reopened{0};
    std::thread m_thread;
};

// The clients' indexes in the order the server accepted them, once it holds
// every one's request unfinished; empty until then. Connections made one
// after another can reach the accept queue in another order on a busy
// machine, so the server's word decides which one came first.
std::vector<std::size_t> serverOrder(WebEngine& engine, const std::vector<std::unique_ptr<Client>>& clients)
{
    // Clients are recognised by their local port, which the server sees as the peer's port. With
    // clients on 5001 and 5002 and held ports 5002, 5001, the result is 1, 0. A differing count or
    // an unknown port gives an empty list, so callers repeat the call until it is filled.
    const std::vector<unsigned short> held = engine.UnfinishedRequestPeers();
    if (held.size() != clients.size())
        return {};
    std::vector<std::size_t> order;
    for (unsigned short port : held) {
        const auto it = std::find_if(clients.begin(), clients.end(), [port](const auto& c) { return c->localPort() == port; });
        if (it == clients.end())
            return {};
        order.push_back(static_cast<std::size_t>(it - clients.begin()));
    }
    return order;
}

QString heldText(WebEngine& engine)
{
    QStringList ports;
    for (unsigned short port : engine.UnfinishedRequestPeers())
        ports << QString::number(port);
    return QStringLiteral("held unfinished: ") + ports.join(QLatin1Char(' '));
}

// Takes the values by copy because it sorts them. The index is cut down, not interpolated: for 600
// values 0.5 gives 299, 0.99 gives 593 and 1.0 gives 599, the largest. p must lie between 0 and 1;
// an empty list gives -1.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// Skips the text pushes of the feed until a frame of another kind arrives.
Client::Frame nextControlFrame(Client& client, int timeoutMs = 5000)
{
    // The time-out applies to each frame, so steady pushes can stretch the whole wait beyond it. A
    // failed read is returned as well, so callers check ok or compare the opcode or payload.
    for (;;) {
        Client::Frame f = client.readFrame(timeoutMs);
        if (!f.ok || f.opcode != 1)
            return f;
    }
}

} // namespace

// Each test builds its own engine on a free port, so none depends on what another left in an
// engine.
class TestWebEngine : public QObject
{
    Q_OBJECT

private slots:
    void dataRequestAnswersTheSnapshot()
    {
        Server server(4711);
        QVERIFY(server.ok);
        // A separate LiveDocuments with the same serial gets the same packets, and its snapshot is
        // the expected body. Stamps are milliseconds at 60 packets a second: packet 1 gets 16,
        // packet 8 gets 133.
        LiveDocuments expected(4711);
        for (uint16_t i = 1; i <= 8; ++i) {
            server.engine->AddPacket(i * 1000UL / 60, rawPacket(i));
            expected.Append(i * 1000UL / 60, rawPacket(i));
        }
        server.engine->AddPacket(5000, beat(66));
        expected.Append(5000, beat(66));

        const Curl answer = curl(server.port, "/GetData.html");
        QCOMPARE(answer.status, 200);
        // The status line and Content-Length are the whole header.
        QCOMPARE(answer.headers, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(answer.body.size())
                                     + "\r\n\r\n");
        QCOMPARE(answer.body, QByteArray::fromStdString(expected.BuildJsonSnapshot()));
        QString failure;
        QVERIFY2(WebTest::pythonParsesAll({answer.body}, &failure), qPrintable(failure));
    }

    void onlyThisFeedsOwnPagesMayRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("status");
        QTest::newRow("own host") << "/GetData.html" << QStringList{} << 200;
        QTest::newRow("localhost") << "/GetData.html" << QStringList{"Host: localhost:PORT"} << 200;
        QTest::newRow("foreign host") << "/GetData.html" << QStringList{"Host: evil.example:PORT"} << 403;
        QTest::newRow("rebound name") << "/GetData.html" << QStringList{"Host: evil.example"} << 403;
        QTest::newRow("other port") << "/GetData.html" << QStringList{"Host: 127.0.0.1:OTHER"} << 403;
        QTest::newRow("foreign host, page") << "/" << QStringList{"Host: evil.example:PORT"} << 403;
        QTest::newRow("own origin") << "/GetData.html" << QStringList{"Origin: http://127.0.0.1:PORT"} << 200;
        QTest::newRow("own origin by name") << "/GetData.html" << QStringList{"Origin: http://localhost:PORT"} << 200;
        QTest::newRow("foreign origin") << "/GetData.html" << QStringList{"Origin: https://evil.example"} << 403;
        QTest::newRow("opaque origin") << "/GetData.html" << QStringList{"Origin: null"} << 403;
        QTest::newRow("origin other port") << "/GetData.html" << QStringList{"Origin: http://localhost:OTHER"} << 403;
        QTest::newRow("foreign origin, page") << "/" << QStringList{"Origin: https://evil.example"} << 200;
    }
    void onlyThisFeedsOwnPagesMayRead()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, headers);
        QFETCH(int, status);
        Server server;
        QVERIFY(server.ok);
        for (QString& h : headers)
            h.replace("PORT", QString::number(server.port)).replace("OTHER", QString::number(server.port + 1));
        const Curl answer = curl(server.port, path, headers);
        QCOMPARE(answer.status, status);
        if (status == 403)
            QCOMPARE(answer.body, QByteArray());
    }

    void requestsWithoutOneOwnHostAreForbidden()
    {
        Server server;
        QVERIFY(server.ok);
        Client none(server.port);
        none.send("GET /GetData.html HTTP/1.1\r\n\r\n");
        QCOMPARE(WebTest::statusOf(none.readAll(5000)), 403);
        // The first of the two Host lines is a valid one, so looking at that line alone would let
        // the request through.
        Client two(server.port);
        two.send("GET /GetData.html HTTP/1.1\r\nHost: " + server.host() + "\r\nHost: evil.example\r\n\r\n");
        QCOMPARE(WebTest::statusOf(two.readAll(5000)), 403);
        Client upgrade(server.port);
        QVERIFY(upgrade.upgrade("dGhlIHNhbXBsZSBub25jZQ==", "Origin: https://evil.example\r\n").isEmpty());
    }

    void otherRequestsGetTheMainPage()
    {
        Server server;
        QVERIFY(server.ok);
        // The page served when no localTX.html is found, still with status 200. /ws is in the list
        // below because without upgrade headers it is an ordinary path.
        const QByteArray notFound = "<!DOCTYPE html><html><body><div>localTX.html not found</div></body></html>";
        QCOMPARE(QByteArray::fromStdString(server.engine->MainPage()), notFound);
        for (const QByteArray& path : {QByteArray("/"), QByteArray("/index.html"), QByteArray("/ws")}) {
            const QByteArray answer = WebTest::httpGet(server.port, path);
            QCOMPARE(WebTest::statusOf(answer), 200);
            QCOMPARE(WebTest::bodyOf(answer), notFound);
        }
    }

    void handshakeUsesTheStandardAcceptValue()
    {
        // The sample pair of RFC 6455: the accept value is the Base64 form of a SHA-1 hash over
        // the key and a fixed GUID. The same pair is then checked in a real handshake, after which
        // the first frame must be the snapshot, here without values as nothing was fed.
        QCOMPARE(WebEngine::BuildWebSocketAcceptKey("dGhlIHNhbXBsZSBub25jZQ=="), std::string("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        QCOMPARE(client.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                              "Connection: Upgrade\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="
                                              "\r\n\r\n"));
        const Client::Frame snapshot = client.readFrame(5000);
        QVERIFY(snapshot.ok);
        QCOMPARE(snapshot.opcode, 1);
        QCOMPARE(snapshot.payload, QByteArray(R"({"err":"0","err_msg":"","srl":"42","values":[]})"));
    }

    void upgradeWithoutKeyIsClosedWithoutAnswer()
    {
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        // The key header is left out, so there is nothing to derive an accept value from.
        client.send(server.request("/ws", "Upgrade: websocket\r\nConnection: Upgrade\r\n"));
        QVERIFY(client.closedWithoutAnswer(3000));
    }

    void requestInOneBytePiecesIsAnsweredAtTheBlankLine()
    {
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        const QByteArray request = server.request("/GetData.html");
        // Stops one byte short of the whole request. At every eighth byte a 5 ms read checks that
        // nothing has come back yet, and a longer one follows before the final line feed, which
        // completes the blank line.
        for (qsizetype i = 0; i + 1 < request.size(); ++i) {
            QVERIFY(client.send(request.mid(i, 1)));
            if (i % 8 == 0)
                QVERIFY(client.readAll(5).isEmpty());
        }
        QVERIFY(client.readAll(100).isEmpty());
        client.send(request.right(1));
        QCOMPARE(WebTest::statusOf(client.readAll(5000)), 200);
    }

    void bodyOfContentLengthIsAwaited()
    {
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        // Even a GET waits for its announced body: nothing may come after the header, nor after
        // four of the five bytes, and the fifth releases the answer.
        client.send(server.request("/GetData.html", "Content-Length: 5\r\n"));
        QVERIFY(client.readAll(300).isEmpty());
        client.send("abcd");
        QVERIFY(client.readAll(300).isEmpty());
        client.send("e");
        QCOMPARE(WebTest::statusOf(client.readAll(5000)), 200);
    }

    void requestsAreBounded()
    {
        Server server;
        QVERIFY(server.ok);
        // Headers just under 8 KiB are served.
        const QByteArray base = server.request("/GetData.html", "X-Pad: \r\n");
        // base already counts the X-Pad line with an empty value, so a pad of 8192 - base.size()
        // brings the request to exactly 8192 bytes, blank line included.
        const QByteArray padded = server.request("/GetData.html", "X-Pad: " + QByteArray(8192 - base.size(), 'a') + "\r\n");
        QCOMPARE(padded.size(), 8192);
        Client fits(server.port);
        fits.send(padded);
        QCOMPARE(WebTest::statusOf(fits.readAll(5000)), 200);

        // A header line of over 9000 bytes passes the limit with no blank line in sight. The close
        // must come within two seconds, prompted by the size.
        QElapsedTimer timer;
        timer.start();
        Client endless(server.port);
        endless.send("GET /GetData.html HTTP/1.1\r\nHost: " + server.host() + "\r\nX-Pad: " + QByteArray(9000, 'a'));
        QVERIFY(endless.closedWithoutAnswer(3000));
        QVERIFY(timer.elapsed() < 2000);

        // A body of 65536 bytes, 64 KiB, is still accepted at the end of this test. One byte more
        // is refused on the announced length alone, since no body is sent here.
        Client large(server.port);
        large.send(server.request("/GetData.html", "Content-Length: 65537\r\n"));
        QVERIFY(large.closedWithoutAnswer(3000));

        // This number does not fit in 64 bits, so the length check must not work with a wrapped
        // value, which could look small enough.
        Client huge(server.port);
        huge.send(server.request("/GetData.html", "Content-Length: 99999999999999999999999\r\n"));
        QVERIFY(huge.closedWithoutAnswer(3000));

        Client largest(server.port);
        largest.send(server.request("/GetData.html", "Content-Length: 65536\r\n") + QByteArray(65536, 'b'));
        QCOMPARE(WebTest::statusOf(largest.readAll(5000)), 200);
    }

    void silentAndTricklingClientsAreClosedAfterTheTimeOut()
    {
        Server server;
        QVERIFY(server.ok);
        QElapsedTimer timer;
        timer.start();
        Client silent(server.port);
        Client trickle(server.port);
        bool trickleClosed = false;
        qint64 trickleClosedAt = 0;
        const QByteArray request = server.request("/GetData.html");
        // A byte goes out about every 250 ms, so this client is never quiet for long and must
        // still be closed at the time-out: the clock may not restart with each byte. Forty bytes
        // end before the blank line, so the request cannot complete by itself.
        for (int i = 0; i < 40 && !trickleClosed; ++i) {
            trickle.send(request.mid(i, 1));
            trickle.readAll(250, &trickleClosed);
            trickleClosedAt = timer.elapsed();
        }
        QVERIFY(trickleClosed);
        QVERIFY2(trickleClosedAt >= WebEngine::kRequestTimeoutMs - 500 && trickleClosedAt < WebEngine::kRequestTimeoutMs + 2000,
                 qPrintable(QString::number(trickleClosedAt)));
        QVERIFY(silent.closedWithoutAnswer(3000));
        QVERIFY(timer.elapsed() < WebEngine::kRequestTimeoutMs + 3000);
    }

    void stopIsPromptWhateverTheClientsDo()
    {
        auto server = std::make_unique<Server>();
        QVERIFY(server->ok);
        // Three clients that could each hold up a stop: one with half a request, one that upgrades
        // and sends nothing more, and one that does not read.
        Client half(server->port);
        half.send("GET /GetData.html HTTP/1.1\r\nHo");
        Client listener(server->port);
        QVERIFY(!listener.upgrade().isEmpty());
        // A client that never reads: its receive buffer fills while the feed pushes.
        const int small = 1024;
        Client stalled(server->port);
        ::setsockopt(stalled.socket(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        QVERIFY(!stalled.upgrade().isEmpty());
        std::atomic<bool> pumping{true};
        // Goes on feeding while Stop() runs, so the two calls overlap from different threads and
        // Stop() cannot count on a pause in the feed.
        std::thread pump([&] {
            uint16_t n = 0;
            while (pumping) {
                server->engine->AddPacket(n, beat(n));
                ++n;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        QTest::qWait(1000);
        QElapsedTimer timer;
        timer.start();
        server->engine->Stop();
        const qint64 stopMs = timer.elapsed();
        // The pump is joined before the checks below, because a failing check returns at once and
        // destroying a joinable std::thread ends the program.
        pumping = false;
        pump.join();
        QVERIFY2(stopMs < 1000, qPrintable(QString::number(stopMs)));
        bool closed = false;
        half.readAll(1000, &closed);
        QVERIFY(closed);
        QVERIFY(!server->engine->IsRunning());
        server->engine->Stop();
    }

    void pingIsAnsweredAndCloseEchoed()
    {
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        QVERIFY(!client.upgrade().isEmpty());
        QVERIFY(client.sendFrame(9, "abc"));
        Client::Frame pong = nextControlFrame(client);
        QVERIFY(pong.ok);
        QCOMPARE(pong.opcode, 10);
        QCOMPARE(pong.payload, QByteArray("abc"));
        // Unmasked frames are accepted too; text from the client is ignored.
        QVERIFY(client.sendFrame(1, "hello", false));
        QVERIFY(client.sendFrame(9, "xyz", false));
        pong = nextControlFrame(client);
        QCOMPARE(pong.payload, QByteArray("xyz"));

        // Bytes 03 e8 are close code 1000, normal closure, high byte first. The text is a separate
        // literal because b is a hexadecimal digit and would be read as part of the escape before
        // it.
        const QByteArray reason = QByteArray("\x03\xe8", 2) + "bye";
        QVERIFY(client.sendFrame(8, reason));
        const Client::Frame close = nextControlFrame(client);
        QCOMPARE(close.opcode, 8);
        QCOMPARE(close.payload, reason);
        bool closed = false;
        client.readAll(3000, &closed);
        QVERIFY(closed);
    }

    void framesAboveOneMebibyteEndTheConnection()
    {
        Server server;
        QVERIFY(server.ok);
        // 1 MiB is just allowed. The ping behind it shows that the connection survived, since the
        // large frame has to be read before the ping can be.
        Client exact(server.port);
        QVERIFY(!exact.upgrade().isEmpty());
        QVERIFY(exact.sendFrame(2, QByteArray(1024 * 1024, 'x')));
        QVERIFY(exact.sendFrame(9, "alive"));
        QCOMPARE(nextControlFrame(exact).payload, QByteArray("alive"));

        Client over(server.port);
        QVERIFY(!over.upgrade().isEmpty());
        // A hand-made header: 82 marks a final binary frame, ff a masked one whose length follows
        // in eight bytes, high byte first. 2 MiB becomes 00 00 00 00 00 20 00 00. Four bytes of
        // masking key follow but no payload, so the server has to act on the length alone.
        QByteArray head("\x82\xff", 2);
        const quint64 size = 2 * 1024 * 1024;
        for (int shift = 56; shift >= 0; shift -= 8)
            head.append(static_cast<char>((size >> shift) & 0xFF));
        over.send(head + QByteArray(4, '\0'));
        bool closed = false;
        over.readAll(3000, &closed);
        QVERIFY(closed);
    }

    void arrivingClientBringsTheSnapshotToEveryone()
    {
        Server server(7);
        QVERIFY(server.ok);
        server.engine->AddPacket(16, rawPacket(500));
        server.engine->AddPacket(33, rawPacket(501));
        // Lets the pushes of both packets pass while nobody is connected, so the first frame a
        // client reads is the snapshot and not a late push.
        QTest::qWait(300);
        LiveDocuments expected(7);
        expected.Append(16, rawPacket(500));
        expected.Append(33, rawPacket(501));
        const QByteArray snapshot = QByteArray::fromStdString(expected.BuildJsonSnapshot());

        Client first(server.port);
        QVERIFY(!first.upgrade().isEmpty());
        // Each arrival sends the snapshot to those already connected too: first reads it once for
        // its own arrival and again for second's.
        QCOMPARE(first.readFrame(5000).payload, snapshot);
        Client second(server.port);
        QVERIFY(!second.upgrade().isEmpty());
        QCOMPARE(second.readFrame(5000).payload, snapshot);
        QCOMPARE(first.readFrame(5000).payload, snapshot);
    }

    void webSocketClientReceivesPushedDocuments()
    {
        Server server(99);
        QVERIFY(server.ok);
        QProcess client;
        client.start(WebTest::python(), {WebTest::sourceDir() + "/ws_client.py",
                                         "ws://127.0.0.1:" + QString::number(server.port) + "/ws", "6",
                                         "--origin", "http://localhost:" + QString::number(server.port)});
        // Feeding waits until the script reports its connection, as a beat fed earlier would turn
        // up in the first snapshot, which is expected to be empty.
        QVERIFY(client.waitForReadyRead(15000));
        QCOMPARE(client.readLine().trimmed(), QByteArray("open"));
        // Spaced so that each document is pushed before the next replaces it.
        for (uint16_t i = 1; i <= 5; ++i) {
            QTest::qWait(150);
            server.engine->AddPacket(i * 1000UL / 60, beat(static_cast<uint16_t>(60 + i)));
        }
        QVERIFY(client.waitForFinished(20000));
        QCOMPARE(client.exitCode(), 0);
        const QList<QByteArray> documents = client.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(documents.size(), 6);
        QCOMPARE(documents[0], QByteArray(R"({"err":"0","err_msg":"","srl":"99","values":[]})"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(documents[i].contains("\"hr\":\"" + QByteArray::number(60 + i) + '"'), documents[i]);
        QString failure;
        QVERIFY2(WebTest::pythonParsesAll(documents, &failure), qPrintable(failure));
    }

    void webSocketFromForeignOriginIsRefused()
    {
        Server server;
        QVERIFY(server.ok);
        QProcess client;
        client.start(WebTest::python(), {WebTest::sourceDir() + "/ws_client.py",
                                         "ws://127.0.0.1:" + QString::number(server.port) + "/ws", "1",
                                         "--origin", "https://evil.example"});
        QVERIFY(client.waitForFinished(20000));
        // The script reports a refused handshake through its exit code and prints the HTTP status,
        // so both are checked.
        QCOMPARE(client.exitCode(), 3);
        QCOMPARE(client.readAllStandardOutput().trimmed(), QByteArray("status 403"));
    }

    void portInUseLeavesNoServerAndALaterStartWorks()
    {
        const unsigned short port = WebTest::freePort();
        const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(holder, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        QCOMPARE(::listen(holder, 1), 0);

        WebEngine engine("127.0.0.1", port, 1);
        engine.Start();
        // The failed bind shows through IsRunning(), which is polled because it may change only
        // after Start() has returned. Feeding the engine in this state must do no harm.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.IsRunning(), 3000);
        engine.AddPacket(1, rawPacket(1));
        ::close(holder);

        // The same object starts again once the port is free, so the failed start may leave
        // nothing behind that blocks it. Stop() is then called twice, the second time on a stopped
        // engine.
        engine.Start();
        QVERIFY(WebTest::waitListening(port));
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(port, "/GetData.html")), 200);
        engine.Stop();
        engine.Stop();
    }

    void finishedClientThreadsAreReclaimedAndRequestsCapped()
    {
        // The server's own threads, accepting and sending, besides ours.
        const int baseline = WebTest::threadCount() + 2;
        // The waiting requests stay pending however long a busy machine
        // takes to open them all.
        Server server(42, kSlowRequestTimeoutMs);
        QVERIFY(server.ok);
        for (int i = 0; i < 300; ++i)
            QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)), 200);
        QTRY_COMPARE_WITH_TIMEOUT(WebTest::threadCount(), baseline, kSettleBoundMs);

        // One byte makes a connection an unfinished request, and as many are opened as the engine
        // allows to be pending. The thread count must then show one thread for each.
        const int cap = static_cast<int>(WebEngine::kMaxPendingRequests);
        std::vector<std::unique_ptr<Client>> waiting;
        for (int i = 0; i < cap; ++i) {
            waiting.push_back(std::make_unique<Client>(server.port));
            waiting.back()->send("G");
        }
        // Each one's thread has read its byte: the server holds them all
        // unfinished.
        std::vector<std::size_t> order;
        QTRY_VERIFY2_WITH_TIMEOUT(!(order = serverOrder(*server.engine, waiting)).empty(),
                                  qPrintable(heldText(*server.engine)), kSettleBoundMs);
        QCOMPARE(WebTest::threadCount(), baseline + cap);
        // One more request is served: the unfinished one that came first gives way, no other.
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)), 200);
        int closedIndex = -1;
        int closedCount = 0;
        // The macro evaluates its condition repeatedly, so closedIndex is tested first: after a
        // hit, another scan would count the same client again. A scan looks at all the clients, so
        // two closed ones would make closedCount 2.
        QTRY_VERIFY_WITH_TIMEOUT(closedIndex >= 0 || [&] {
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                bool closed = false;
                waiting[i]->readAll(0, &closed);
                if (closed) {
                    closedIndex = static_cast<int>(i);
                    ++closedCount;
                }
            }
            return closedIndex >= 0;
        }(), kSettleBoundMs);
        QCOMPARE(closedCount, 1);
        QCOMPARE(closedIndex, static_cast<int>(order.front()));
        QTRY_VERIFY_WITH_TIMEOUT(WebTest::threadCount() <= baseline + cap, kSettleBoundMs);
        // The clients' departure must free their threads as well, and the engine must still serve
        // afterwards.
        waiting.clear();
        QTRY_COMPARE_WITH_TIMEOUT(WebTest::threadCount(), baseline, kSettleBoundMs);
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)), 200);
    }

    // Whatever the scheduler makes of the churn, no request is refused and
    // the threads stay within the server's own bound.
    void halfOpenRequestsReopenedAtOnceLockNobodyOut()
    {
        const int baseline = WebTest::threadCount() + 2;
        Server server;
        QVERIFY(server.ok);
        // Declared after server, so it ends first. Its own thread is not in the baseline, hence
        // the 1 added in the last check.
        HalfOpenFlood flood(server.port, 64);
        QTest::qWait(500);
        int answered = 0;
        int mostThreads = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 20; ++i) {
            // A refusal is a close without an answer, seen at once; only an
            // answer may take long on a busy machine.
            if (WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)) == 200)
                ++answered;
            mostThreads = std::max(mostThreads, WebTest::threadCount());
        }
        qInfo("%d of 20 requests answered in %lld ms beside 64 half-open requests, reopened %d times, at most %d threads",
              answered, timer.elapsed(), flood.reopened(), mostThreads - baseline);
        QCOMPARE(answered, 20);
        // The flood's own thread besides the connections' threads, ending ones included.
        QVERIFY2(mostThreads <= baseline + 1 + static_cast<int>(WebEngine::kMaxConnectionThreads),
                 qPrintable(QString::number(mostThreads - baseline)));
    }

    // Slow requests that each sent a byte a moment ago fill the pending table,
    // with or without every WebSocket place taken: a whole request is still
    // answered, and the slow one that came first gives way, not the one
    // silent the longest.
    void requestAdmittedWhileSlowRequestsFillTheTable_data()
    {
        QTest::addColumn<bool>("webSocketsFull");
        QTest::newRow("pending table full") << false;
        QTest::newRow("every place taken") << true;
    }
    void requestAdmittedWhileSlowRequestsFillTheTable()
    {
        QFETCH(bool, webSocketsFull);
        // The slow requests must still be pending when the newcomer comes,
        // however long a busy machine takes to open them all.
        Server server(42, kSlowRequestTimeoutMs);
        QVERIFY(server.ok);
        std::vector<std::unique_ptr<Client>> listeners;
        // With webSocketsFull false the condition fails at once and listeners stays empty;
        // otherwise the WebSocket places are all taken before the slow requests come.
        for (std::size_t i = 0; webSocketsFull && i < WebEngine::kMaxWebSocketClients; ++i) {
            listeners.push_back(std::make_unique<Client>(server.port));
            QVERIFY2(!listeners.back()->upgrade().isEmpty(), qPrintable(QString::number(i)));
        }
        const QByteArray request = server.request("/GetData.html");
        std::vector<std::unique_ptr<Client>> slow;
        for (std::size_t i = 0; i < WebEngine::kMaxPendingRequests; ++i) {
            slow.push_back(std::make_unique<Client>(server.port));
            // The first 20 characters are "GET /GetData.html HT" and the byte sent later is the T
            // after them, so the requests stay unfinished throughout.
            QVERIFY(slow.back()->send(request.left(20)));
        }
        // Their threads have read the first bytes: the server holds them all
        // unfinished.
        std::vector<std::size_t> order;
        QTRY_VERIFY2_WITH_TIMEOUT(!(order = serverOrder(*server.engine, slow)).empty(),
                                  qPrintable(heldText(*server.engine)), kSettleBoundMs);
        // Each sends one more byte, the first to come the last, so the one
        // silent the longest is the last to come.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            QVERIFY(slow[*it]->send(request.mid(20, 1)));
        // With an order of 2, 0, 1 the extra bytes went out from 1, 0, 2. Client 2 came first and
        // spoke last, so the server must close it; a choice by silence would hit client 1.
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)), 200);

        int closedIndex = -1;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (std::size_t i = 0; i < slow.size() && closedIndex < 0; ++i) {
                bool closed = false;
                slow[i]->readAll(0, &closed);
                if (closed)
                    closedIndex = static_cast<int>(i);
            }
            return closedIndex >= 0;
        }(), kSettleBoundMs);
        QCOMPARE(closedIndex, static_cast<int>(order.front()));
        // The other slow requests must still be open, and so must the listeners: admitting a plain
        // request costs another request its place, not a WebSocket.
        for (std::size_t i = 0; i < slow.size(); ++i) {
            bool closed = false;
            slow[i]->readAll(0, &closed);
            QVERIFY2(!closed || static_cast<int>(i) == closedIndex, qPrintable(QString::number(i)));
        }
        for (const auto& listener : listeners) {
            bool closed = false;
            listener->readAll(0, &closed);
            QVERIFY(!closed);
        }
    }

    // A slow request whose client has gone holds no place, even while its
    // thread has yet to see it go: the newcomer makes nobody give way.
    void goneRequestHoldsNoPlace()
    {
        Server server(42, kSlowRequestTimeoutMs);
        QVERIFY(server.ok);
        std::vector<std::unique_ptr<Client>> slow;
        for (std::size_t i = 0; i < WebEngine::kMaxPendingRequests; ++i) {
            slow.push_back(std::make_unique<Client>(server.port));
            QVERIFY(slow.back()->send(server.request("/GetData.html").left(20)));
        }
        std::vector<std::size_t> order;
        QTRY_VERIFY2_WITH_TIMEOUT(!(order = serverOrder(*server.engine, slow)).empty(),
                                  qPrintable(heldText(*server.engine)), kSettleBoundMs);
        // The second to come is closed, not the first. If the server still counted it as pending,
        // the first would give way and be found closed in the loop below; with the first one gone,
        // that mistake would stay hidden.
        const std::size_t gone = order[1];
        slow[gone]->close();
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html", {}, kSettleBoundMs)), 200);
        for (std::size_t i = 0; i < slow.size(); ++i) {
            bool closed = false;
            if (i != gone)
                slow[i]->readAll(0, &closed);
            QVERIFY2(!closed, qPrintable(QString::number(i)));
        }
    }

    // 64 clients that upgrade and then do nothing, ten that stop reading, and
    // one that reads: the reader gets every push at once, whoever else waits.
    void readingClientIsNotHeldUpByIdleOrStalledOnes()
    {
        Server server;
        QVERIFY(server.ok);
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < 64; ++i) {
            idle.push_back(std::make_unique<Client>(server.port));
            QVERIFY2(!idle.back()->upgrade().isEmpty(), qPrintable(QString::number(i)));
        }
        // Their sends block after a few seconds of the feed.
        std::vector<std::unique_ptr<Client>> stalled;
        for (int i = 0; i < 10; ++i) {
            stalled.push_back(std::make_unique<Client>(server.port, 1024));
            QVERIFY2(!stalled.back()->upgrade().isEmpty(), qPrintable(QString::number(i)));
        }
        Client reader(server.port);
        QVERIFY(!reader.upgrade().isEmpty());

        const std::size_t packets = 10 * 60;
        std::vector<double> latencies;
        {
            // The inner block joins the feeding thread before the results are judged. Reading goes
            // on until the feed is done and 600 latencies are in; if some documents were replaced
            // on the way, the read time-out of 2 seconds ends the loop instead. Frames for which
            // latency() gives -1 are not counted.
            Feeder feeder(*server.engine, packets);
            while (!feeder.done() || latencies.size() < packets) {
                const Client::Frame f = reader.readFrame(2000);
                if (!f.ok)
                    break;
                const double ms = feeder.latency(f.payload);
                if (ms >= 0)
                    latencies.push_back(ms);
            }
        }
        qInfo("reader: %zu of %zu documents, latency p50 %.2f ms, p99 %.2f ms, max %.2f ms", latencies.size(), packets,
              percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0));
        // A document may replace one not yet sent when the machine is busy; most arrive.
        QVERIFY2(latencies.size() >= packets * 3 / 4, qPrintable(QString::number(latencies.size())));
        // At least 450 values are in by now, so percentile() cannot return its -1 for an empty
        // list. A sender that waited for blocked clients would show up here as long delays.
        QVERIFY2(percentile(latencies, 0.99) < 100, qPrintable(QString::number(percentile(latencies, 0.99))));
        // The clients that stopped reading were dropped, not waited for.
        for (const auto& c : stalled) {
            bool closed = false;
            c->readAll(5000, &closed);
            QVERIFY(closed);
        }
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html")), 200);
    }

    // Pages answer pings by themselves; a connection that answers nothing is
    // not a page and gives its place back.
    void silentWebSocketClientsArePingedThenClosed()
    {
        Server server;
        QVERIFY(server.ok);
        Client silent(server.port);
        QVERIFY(!silent.upgrade().isEmpty());
        Client answering(server.port);
        QVERIFY(!answering.upgrade().isEmpty());
        QElapsedTimer timer;
        timer.start();
        int pings = 0;
        qint64 firstPing = -1;
        qint64 silentClosedAt = -1;
        // Both connections are handled in one loop: the answering one is read for up to 50 ms a
        // round and returns each ping's payload in a pong, while the silent one is read without
        // any reply. The loop runs 2.5 seconds past the idle time-out, so a close up to 1.5
        // seconds late, the most allowed, still falls inside it.
        while (timer.elapsed() < WebEngine::kIdleTimeoutMs + 2500) {
            const Client::Frame f = answering.readFrame(50);
            if (f.ok && f.opcode == 9) {
                ++pings;
                QVERIFY(answering.sendFrame(10, f.payload));
            }
            // A closed socket stays readable, so the silent client is left alone once its close is
            // noted. poll() with no waiting time keeps a quiet socket from delaying the pongs.
            if (silentClosedAt < 0) {
                pollfd p{silent.socket(), POLLIN, 0};
                if (::poll(&p, 1, 0) > 0) {
                    const Client::Frame g = silent.readFrame(100);
                    if (!g.ok)
                        silentClosedAt = timer.elapsed();
                    else if (g.opcode == 9 && firstPing < 0)
                        firstPing = timer.elapsed();
                }
            }
        }
        QVERIFY2(firstPing >= WebEngine::kPingIntervalMs - 500 && firstPing < WebEngine::kPingIntervalMs + 1000,
                 qPrintable(QString::number(firstPing)));
        QVERIFY2(silentClosedAt >= WebEngine::kIdleTimeoutMs - 500 && silentClosedAt < WebEngine::kIdleTimeoutMs + 1500,
                 qPrintable(QString::number(silentClosedAt)));
        // Two pings or more show that pinging repeats, and the last exchange that pongs keep a
        // connection open past the idle time-out.
        QVERIFY(pings >= 2);
        QVERIFY(answering.sendFrame(9, "still here"));
        QCOMPARE(nextControlFrame(answering).payload, QByteArray("still here"));
    }

    // A full table never locks a new client out: the client that has sent
    // no request or message for the longest gives way, one that spoke lately stays.
    void fullTableMakesTheLongestIdleClientGiveWay()
    {
        Server server;
        QVERIFY(server.ok);
        std::vector<std::unique_ptr<Client>> clients;
        // Each handshake is finished before the next client connects, so index order is also the
        // order of idleness until client 0 speaks.
        for (std::size_t i = 0; i < WebEngine::kMaxWebSocketClients; ++i) {
            clients.push_back(std::make_unique<Client>(server.port));
            QVERIFY(!clients.back()->upgrade().isEmpty());
        }
        // The oldest sends a message and is no longer the idlest.
        QVERIFY(clients[0]->sendFrame(1, "hello"));
        // Gives the server time to read the message before the newcomer arrives; otherwise client
        // 0 could still count as the idlest. Client 1 is then the one to go, and client 2 has to
        // stay.
        QTest::qWait(200);
        Client newcomer(server.port);
        QVERIFY(!newcomer.upgrade().isEmpty());
        bool closed = false;
        clients[1]->readAll(3000, &closed);
        QVERIFY(closed);
        clients[0]->readAll(300, &closed);
        QVERIFY(!closed);
        clients[2]->readAll(300, &closed);
        QVERIFY(!closed);
        QCOMPARE(WebTest::statusOf(WebTest::httpGet(server.port, "/GetData.html")), 200);
        // Still served: it answers a ping.
        QVERIFY(newcomer.sendFrame(9, "here"));
        QCOMPARE(nextControlFrame(newcomer).payload, QByteArray("here"));
    }

    // Clients that answer every ping hold the table as long as they like;
    // a new page still gets in and receives the feed.
    void pingAnsweringCrowdLeavesRoomForANewPage()
    {
        Server server;
        QVERIFY(server.ok);
        const QString url = QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.port);
        QProcess crowd;
        crowd.start(WebTest::python(), {WebTest::sourceDir() + "/ws_crowd.py", url, "130"});
        QVERIFY(crowd.waitForStarted(10000));
        int opened = 0;
        QList<int> closed;
        QElapsedTimer timer;
        timer.start();
        while (opened < 130 && timer.elapsed() < 120000) {
            crowd.waitForReadyRead(200);
            // Takes whole lines only; a partial one stays buffered until the rest arrives.
            // Closings can be reported while the crowd is still opening, so this loop collects
            // them too.
            while (crowd.canReadLine()) {
                const QList<QByteArray> words = crowd.readLine().trimmed().split(' ');
                if (words.value(0) == "open")
                    ++opened;
                else if (words.value(0) == "closed")
                    closed.append(words.value(1).toInt());
            }
        }
        QCOMPARE(opened, 130);

        QProcess page;
        page.start(WebTest::python(), {WebTest::sourceDir() + "/ws_client.py", url, "1"});
        QVERIFY(page.waitForFinished(30000));
        QCOMPARE(page.exitCode(), 0);
        const QList<QByteArray> lines = page.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.value(0), QByteArray("open"));
        // The script was asked for one document, so its output is the line "open" and that
        // document.
        QCOMPARE(lines.size(), 2);

        timer.restart();
        while (closed.size() < 3 && timer.elapsed() < 10000) {
            crowd.waitForReadyRead(200);
            while (crowd.canReadLine()) {
                const QList<QByteArray> words = crowd.readLine().trimmed().split(' ');
                if (words.value(0) == "closed")
                    closed.append(words.value(1).toInt());
            }
        }
        crowd.kill();
        crowd.waitForFinished(5000);
        // The first three to arrive made way, in the order they came.
        std::sort(closed.begin(), closed.end());
        // 130 crowd clients and the page make 131 connections; three give way, which leaves 128.
        // The list is sorted first, so the order in which the script reported the closings does
        // not matter.
        QCOMPARE(closed, (QList<int>{0, 1, 2}));
    }

    // The sender's pushes and the client thread's pongs share the socket;
    // interleaved bytes would break the framing.
    void framesNeverInterleave()
    {
        Server server;
        QVERIFY(server.ok);
        Client client(server.port);
        QVERIFY(!client.upgrade().isEmpty());
        std::atomic<bool> pumping{true};
        std::thread pump([&] {
            uint16_t n = 0;
            while (pumping) {
                server.engine->AddPacket(n, beat(n));
                ++n;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        const int pings = 500;
        // Pings come from a thread of their own, so this thread can read frames while they are
        // being sent.
        std::thread pinger([&] {
            for (int i = 0; i < pings; ++i)
                client.sendFrame(9, "p" + QByteArray::number(i));
        });
        int pongs = 0;
        int texts = 0;
        // On a busy machine every pong can come back before the first push.
        while (pongs < pings || texts == 0) {
            const Client::Frame f = client.readFrame(5000);
            if (!f.ok)
                break;
            if (f.opcode == 1) {
                // A pong's bytes inside a push would damage a frame header or the text, and the
                // opcode, the start or the end would no longer fit. Pongs must also arrive in the
                // order of the pings, p0 to p499, which the counter checks.
                const bool whole = f.payload.startsWith(kDocumentStart) && f.payload.endsWith(kDocumentEnd);
                QVERIFY(whole);
                ++texts;
            } else {
                QCOMPARE(f.opcode, 10);
                QCOMPARE(f.payload, "p" + QByteArray::number(pongs));
                ++pongs;
            }
        }
        pinger.join();
        pumping = false;
        pump.join();
        QCOMPARE(pongs, pings);
        QVERIFY(texts > 0);
    }

    // Clients come and go while the feed pushes; the descriptors they leave
    // are reused at once by pipes of this process, which must never receive a
    // byte of the feed.
    void closedSocketsAreNeverWrittenAgain()
    {
        Server server;
        QVERIFY(server.ok);
        std::atomic<bool> running{true};
        std::thread pump([&] {
            uint16_t n = 0;
            while (running) {
                server.engine->AddPacket(n, rawPacket(n));
                ++n;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
        std::thread churn([&] {
            // Each round connects, upgrades and drops a client, so the server keeps closing
            // sockets while the pump makes it send.
            while (running) {
                Client c(server.port);
                c.upgrade();
            }
        });
        int stray = 0;
        int pipes = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 3000) {
            int fds[2];
            // A new pipe gets the lowest free descriptor numbers, which can be those of a socket
            // just closed. O_NONBLOCK makes the read below return at once when the pipe is empty.
            if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
                continue;
            ++pipes;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            char buffer[64];
            // The test writes nothing to this pipe, so a byte in it comes from code still using an
            // old descriptor number.
            if (::read(fds[0], buffer, sizeof buffer) > 0)
                ++stray;
            ::close(fds[0]);
            ::close(fds[1]);
        }
        running = false;
        churn.join();
        pump.join();
        // Keeps the test from passing without having watched a fair number of pipes.
        QVERIFY(pipes > 100);
        QCOMPARE(stray, 0);
    }

    void packetsWithoutARunningServer()
    {
        // Start() is not called. There is no value to compare: the test passes if feeding,
        // broadcasting and stopping all return and the engine can be destroyed afterwards.
        WebEngine engine("127.0.0.1", WebTest::freePort(), 5);
        for (uint16_t i = 0; i < 100; ++i)
            engine.AddPacket(i, rawPacket(i));
        engine.BroadcastJsonSnapshot();
        engine.Stop();
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWebEngine)
#include "tst_webengine.moc"
