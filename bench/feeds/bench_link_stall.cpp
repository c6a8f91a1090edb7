// A recording uploaded to a server that stops reading, at 1000 times real
// time: the longest time the GUI thread (the link's owner) went without
// running its timers, and how many messages the link had to leave out. For
// comparison, the longest single call when the GUI thread writes to such a
// server itself and waits for each write as long as the link may (30 s).
#include "../../tests/feeds/LinkPeer.h"
#include "../../tests/feeds/Replies.h"
#include "feeds/Communication.h"
#include "feeds/DataUpdater.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

void print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %14.3f %s\n", name, value, unit);
}

bool Configure(Communication& link, LinkPeer& peer)
{
    peer.command(QStringLiteral("params ") + QString::fromLatin1(Replies::Parameters(1, 0xFFFF, 4000000000u, 'y').toHex()));
    unsigned long v[5];
    std::string text, host, port;
    return link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, host, port);
}

double LinkStall(uint64_t* dropped, double* recorded)
{
    LinkPeer peer;
    if (!peer.start())
        return -1;
    Communication link("127.0.0.1", peer.port(), "", 0);
    if (!Configure(link, peer))
        return -1;
    peer.command(QStringLiteral("stop-reading"));
    link.ResetSession();
    link.SendEvent(SESSION_START, "");

    DataUpdater updater(&link);
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> samples{0};
    // 60,000 samples a second: a thousand seconds of recording per second.
    std::thread device([&] {
        uint64_t n = 0;
        while (!stop) {
            for (int i = 0; i < 600; ++i, ++n) {
                NewRawPackage p{};
                p.bvp = static_cast<uint16_t>(2000 + (n % 60) * 10);
                updater.Update(p, true);
            }
            samples = n;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    QTimer::singleShot(15000, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    stop = true;
    device.join();
    QCoreApplication::processEvents();
    *dropped = link.DroppedMessages();
    *recorded = samples / 60.0;
    peer.command(QStringLiteral("quit"));
    return static_cast<double>(longest);
}

double BlockingWriteStall()
{
    LinkPeer peer;
    if (!peer.start())
        return -1;
    peer.command(QStringLiteral("stop-reading"));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
    if (!socket.waitForConnected(10000))
        return -1;
    const QByteArray message(208, 'x');
    qint64 longest = 0;
    // Until one write has waited for more than a second.
    for (int i = 0; i < 200000 && longest < 1000; ++i) {
        QElapsedTimer one;
        one.start();
        socket.write(message);
        socket.waitForBytesWritten(30000);
        longest = std::max(longest, one.elapsed());
    }
    socket.abort();
    peer.command(QStringLiteral("quit"));
    return static_cast<double>(longest);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("ORVANE_SOURCE_DIR"))
        qputenv("ORVANE_SOURCE_DIR", ORVANE_SOURCE_DIR);
    uint64_t dropped = 0;
    double recorded = 0;
    const double stall = LinkStall(&dropped, &recorded);
    print("link_gui_stall_max", stall, "ms");
    print("link_recorded_seconds", recorded, "s");
    print("link_messages_dropped", static_cast<double>(dropped), "messages");
    print("blocking_write_stall_max", BlockingWriteStall(), "ms");
    return 0;
}
