/*
 * Drives a real Communication over loopback against a LinkPeer child process and judges it by the
 * frames the peer decoded. A test usually starts the peer, connects the link, fetches parameters
 * to open the gate for uploads, sends samples and events, and then compares the message codes. A
 * reply must be handed to the peer before the request it answers. Sends do not wait for delivery,
 * so Probe comes before the frames are read; it acts as a barrier and adds a 0x16 frame of its
 * own, as Configure adds a 0x0F frame.
 */
#include "LinkPeer.h"
#include "Replies.h"
#include "WebTestTools.h"

#include "common/IBIHRVPackage.h"
#include "feeds/Communication.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <thread>

namespace {

// Also the configured host that the reconnect test compares other names with.
const std::string Loopback = "127.0.0.1";

// Gives the peer a parameters reply with id 77, then makes the link ask for it. The values
// returned are thrown away; what matters is that the link now holds the mask, time limit and mode.
// Hex keeps the binary reply on one command line.
bool Configure(Communication& link, LinkPeer& peer, uint32_t mask, uint32_t limit, char mode)
{
    if (!peer.command(QStringLiteral("params ") + QString::fromLatin1(Replies::Parameters(77, mask, limit, mode).toHex())))
        return false;
    unsigned long v[5];
    std::string text, host, port;
    return link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, host, port);
}

// Everything written before it has reached the peer once its reply is back.
bool Probe(Communication& link, LinkPeer& peer)
{
    // The notice is compared as well, so a reply meant for another request does not pass as the
    // barrier.
    peer.command(QStringLiteral("version ") + QString::fromLatin1(Replies::Version("probe").toHex()));
    std::string notice;
    return link.CheckSoftwareVersion("probe", "1", notice) && notice == "probe";
}

// One empty packet of each signal. The BVP moves the session count on by 60 ticks, so in the first
// second the four packets before it go out at 0 and it goes out at 60.
void SendOneSecond(Communication& link)
{
    link.Send(TGSR{});
    link.Send(TTEMP{});
    link.Send(RESP{}, RESP_TYPE);
    link.Send(RESP{}, RESP2_TYPE);
    link.Send(BVP{});
    link.Send(BPHEG{});
    link.Send(PRES{}, PRES_TYPE);
    link.Send(PRES{}, PRES2_TYPE);
    link.Send(PRES{}, PRES3_TYPE);
    link.Send(RES{}, RES_TYPE);
    link.Send(RES{}, RES2_TYPE);
    link.Send(TCO2{});
}

// The codes of the twelve packets in the order SendOneSecond sends them; a change to one needs the
// same change in the other.
const QList<int> SecondCodes = {0x06, 0x07, 0x14, 0x15, 0x03, 0x0A, 0x0B, 0x10, 0x11, 0x12, 0x13, 0x0D};

// The eight fields all differ, so two that changed places would not look alike. One beat goes out
// as two messages, 0x02 and then 0x04.
IBIHRVPackage Beat()
{
    IBIHRVPackage p{};
    p.t1 = 1, p.t2 = 2, p.t3 = 3, p.t4 = 4, p.s = 5, p.p1 = 6, p.v = 7, p.p2 = 8;
    p.epoch_time = 120;
    return p;
}

// The system picks the port, and the server closes as it leaves scope, so a connection to it is
// refused at once.
quint16 ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Works on its own copy of the list. The tests use it to take out the request codes 0x0F and 0x16,
// which pass whether or not uploads may.
QList<int> Without(QList<int> codes, int code)
{
    codes.removeAll(code);
    return codes;
}

}

// Each test builds its own peers and link, so none depends on what ran before. The link is
// declared after its peer and is therefore destroyed first, while the peer still runs.
class TestCommunication : public QObject
{
    Q_OBJECT

private slots:
    void versionNoticeFromThePeer()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        QVERIFY(peer.command("version " + Replies::Version("  Please update to 3.1 \n").toHex()));
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(link.IsConnected());
        std::string notice;
        QVERIFY(link.CheckSoftwareVersion("Orvane_Mac.exe", "3.00.2", notice));
        // The spaces and the line break around the notice are gone.
        QCOMPARE(notice, std::string("Please update to 3.1"));
        const QJsonObject request = peer.frames().value(0);
        QCOMPARE(request.value("product").toString(), QString("Orvane_Mac.exe"));
        QCOMPARE(request.value("version").toString(), QString("3.00.2"));
        QCOMPARE(peer.errors(), QStringList());
    }

    // Without a server the program must start at once: nothing is looked up,
    // nothing is waited for, and nothing is reported.
    void noServerCostsNoTime_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("empty host") << "" << 720;
        // Names under .invalid never resolve, so this row costs time only if a lookup is tried.
        QTest::newRow("reserved name") << "data.orvane.invalid" << 720;
        QTest::newRow("nobody listening") << "127.0.0.1" << int(ClosedPort());
    }
    void noServerCostsNoTime()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QElapsedTimer timer;
        timer.start();
        Communication link(host.toStdString(), static_cast<unsigned short>(port), "", 0);
        // A failed check must leave the caller's string alone, not empty it.
        std::string notice = "untouched";
        QVERIFY(!link.CheckSoftwareVersion("Orvane_Mac.exe", "3.00.2", notice));
        unsigned long v[5];
        std::string text, h, p;
        QVERIFY(!link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, h, p));
        link.SendEvent(SESSION_START, "");
        QVERIFY(!link.IsConnected());
        QCOMPARE(notice, std::string("untouched"));
        // The limit covers the constructor, both requests and the event together.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void splitReplyIsReadWhole()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        // The reply is 64 bytes long and its time limit starts at byte 40, behind a text of
        // variable length. A link that took the first piece for the whole would miss it.
        QVERIFY(peer.command("split 4 120"));
        Communication link(Loopback, peer.port(), "", 5);
        QVERIFY(Configure(link, peer, 0x00FF, 900, 'y'));
        QCOMPARE(link.assignedId(), 77u);
        QCOMPARE(link.timeLimit(), 900u);
        QCOMPARE(link.signalMask(), 0x00FFu);
        // The last constructor argument travels in the request as the client number.
        QCOMPARE(peer.frames().value(0).value("client").toInt(), 5);
    }

    void staleBytesDoNotPoisonTheNextReply_data()
    {
        QTest::addColumn<QByteArray>("stale");
        // The tail of a reply that came too late for its request.
        QTest::newRow("late reply tail") << Replies::Version("late notice").left(5);
        QTest::newRow("more than the read buffer") << QByteArray(100 * 1024, 'x');
    }
    // Both a 5-byte scrap that begins like a real reply and 102,400 bytes of junk must be gone
    // before the next reply is parsed, or its fields would be read from the wrong place.
    void staleBytesDoNotPoisonTheNextReply()
    {
        QFETCH(QByteArray, stale);
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(peer.waitConnected());
        QVERIFY(peer.command("stale " + stale.toHex()));
        // Lets the stale bytes arrive before the request goes out; later ones could not be told
        // from the reply.
        QTest::qWait(300);
        QVERIFY(Configure(link, peer, 1, 600, 'y'));
        QCOMPARE(link.assignedId(), 77u);
        QVERIFY(link.IsConnected());
        // Leftovers found before a request are thrown away without counting as a violation.
        QVERIFY(!link.DroppedForViolation());
    }

    // A server that sends what nobody asked for while a recording uploads:
    // the link holds a bounded part of it at a time, throws it away and then
    // drops the connection, whether the server reads the uploads or not.
    void floodingServerIsDroppedWithBoundedMemory_data()
    {
        QTest::addColumn<bool>("serverReads");
        QTest::newRow("server reads") << true;
        QTest::newRow("server stops reading") << false;
    }
    void floodingServerIsDroppedWithBoundedMemory()
    {
        QFETCH(bool, serverReads);
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        // At 60 ticks a second this limit is 60,000,000 ticks, far beyond what the loop reaches,
        // so uploads do not stop by themselves.
        QVERIFY(Configure(link, peer, 0xFFFF, 1000000, 'y'));
        if (!serverReads)
            QVERIFY(peer.command("stop-reading"));
        // Lets the connection settle before memory is measured, so that the peak is compared with
        // a steady value.
        QTest::qWait(200);
        const long before = WebTest::residentKb();
        long peak = before;
        // Must be set up before the flood. It also fails the test when the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Server link: the server sends data no request asked for"));
        QVERIFY(peer.command("flood"));
        QElapsedTimer timer;
        timer.start();
        QJsonObject ended;
        // Uploading goes on during the flood, so both directions are busy. The 10 ms wait for the
        // peer's report paces the rounds as well.
        while (ended.isEmpty() && timer.elapsed() < 15000) {
            SendOneSecond(link);
            peak = std::max(peak, WebTest::residentKb());
            ended = peer.waitLine("flood_ended", 10);
        }
        qInfo("flooded %.1f MB in %lld ms; resident memory %ld kB before, %ld kB at most",
              ended.value("flood_ended").toDouble() / 1e6, timer.elapsed(), before, peak);
        QVERIFY2(!ended.isEmpty(), "the link never dropped the flooding server");
        // The peer can notice the end before the link has handled it, so this keeps the event loop
        // running for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(!link.IsConnected(), 5000);
        QVERIFY(link.DroppedForViolation());
        // 32 MB, counted in kB like the readings, and only for the growth since the flood began.
        QVERIFY2(peak - before < 32 * 1024, qPrintable(QString::number(peak - before)));
        QCOMPARE(peer.errors(), QStringList());
        // Down for good: nothing reconnects by itself.
        link.Send(BVP{});
        unsigned long v[5];
        std::string text, host, port;
        QVERIFY(!link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, host, port));
    }

    // Modes y and m leave the decision to the user's consent; n blocks even with it.
    void gateEndToEnd_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("sent");
        QTest::newRow("y, consent") << 'y' << true << true;
        QTest::newRow("y, no consent") << 'y' << false << false;
        QTest::newRow("m, consent") << 'm' << true << true;
        // The server cannot override the user's refusal.
        QTest::newRow("m, no consent") << 'm' << false << false;
        QTest::newRow("n, consent") << 'n' << true << false;
    }
    void gateEndToEnd()
    {
        QFETCH(char, mode);
        QFETCH(bool, consent);
        QFETCH(bool, sent);
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 9);
        QVERIFY(Configure(link, peer, 0xFFFF, 600, mode));
        link.SetUserOpinionForDataTransmition(consent);
        link.ResetSession();
        link.SendEvent(SESSION_START, "");
        SendOneSecond(link);
        link.Send(Beat(), 97, 0);
        link.SendEvent(SESSION_END, "");
        QVERIFY(Probe(link, peer));
        // When sending is allowed: start event, twelve signals, the two messages of the beat, end
        // event, 16 in all. Otherwise nothing may arrive, not even the events.
        const QList<int> expected = sent ? QList<int>{0x01} + SecondCodes + QList<int>{0x02, 0x04, 0x01} : QList<int>{};
        QCOMPARE(Without(Without(peer.codes(), 0x0F), 0x16), expected);
        QCOMPARE(peer.errors(), QStringList());
    }

    // The gate starts closed. What is sent before the first parameters is dropped, not kept for
    // later, while the version request still passes.
    void nothingBeforeTheFirstParameters()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        link.SendEvent(SESSION_START, "");
        SendOneSecond(link);
        link.Send(Beat(), 0, 0);
        QVERIFY(Probe(link, peer));
        QCOMPARE(peer.codes(), QList<int>{0x16});
    }

    void maskLetsOnlyItsSignalsThrough()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(Configure(link, peer, 0x0001, 600, 'y'));
        link.SendEvent(SESSION_START, "");
        SendOneSecond(link);
        link.Send(Beat(), 0, 0);
        link.SendEvent(SESSION_END, "");
        QVERIFY(Probe(link, peer));
        // With mask 0x0001, BVP (0x03) is the only one of the twelve signals left; the events and
        // both beat messages still go out.
        QCOMPARE(Without(peer.codes(), 0x0F), (QList<int>{0x01, 0x03, 0x02, 0x04, 0x01, 0x16}));
    }

    // 600 s limit: the BVP that brings the count to 36,000 stays home, the
    // GSR before it (still at 35,940) goes; the late end event is not sent
    // and does not zero the count; the next start does.
    void timeLimitBoundary()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(Configure(link, peer, 0xFFFF, 600, 'y'));
        link.ResetSession();
        link.SendEvent(SESSION_START, "");
        // One second more than the limit allows, to show that nothing resumes after it.
        for (int second = 1; second <= 601; ++second) {
            link.Send(TGSR{});
            link.Send(BVP{});
        }
        link.SendEvent(SESSION_END, "");
        // The count runs on although sending has stopped: 601 * 60 = 36,060.
        QCOMPARE(link.TickCounter(), quint64(601 * 60));
        link.SendEvent(SESSION_START, "");
        QCOMPARE(link.TickCounter(), quint64(0));
        QVERIFY(Probe(link, peer));

        int gsr = 0, bvp = 0, lastGsr = -1, lastBvp = -1;
        QList<int> events;
        for (const QJsonObject& f : peer.frames()) {
            const int code = f.value("code").toInt();
            if (code == 0x06) {
                ++gsr;
                lastGsr = f.value("ticks").toInt();
            } else if (code == 0x03) {
                ++bvp;
                lastBvp = f.value("ticks").toInt();
            } else if (code == 0x01) {
                events << f.value("event").toInt();
            }
        }
        // The GSR of second n leaves at (n - 1) * 60 ticks: 35,940 for the 600th, which passes,
        // and 36,000 for the next, which does not. The BVP leaves at n * 60, so its last is the
        // 599th, also at 35,940.
        QCOMPARE(gsr, 600);
        QCOMPARE(lastGsr, 35940);
        QCOMPARE(bvp, 599);
        QCOMPARE(lastBvp, 35940);
        QCOMPARE(events, (QList<int>{1, 1}));  // the two starts
        QCOMPARE(peer.errors(), QStringList());
    }

    // Beats and seconds come from the engine threads; the end event from the
    // GUI thread goes out after all of them.
    void endEventFollowsWhatOtherThreadsPosted()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(Configure(link, peer, 0xFFFF, 600, 'y'));
        link.ResetSession();
        link.SendEvent(SESSION_START, "");
        std::thread engine([&] {
            for (int i = 0; i < 3; ++i)
                link.Send(Beat(), 97, 0);
            SendOneSecond(link);
        });
        // Joining proves only that the calls were made. They are posted to the link's own thread,
        // and SendEvent has to deliver them before its own message.
        engine.join();
        link.SendEvent(SESSION_END, "");
        // Its request is the last frame, which makes the end event the last but one below.
        QVERIFY(Probe(link, peer));
        const QList<int> expected = QList<int>{0x01, 0x02, 0x04, 0x02, 0x04, 0x02, 0x04} + SecondCodes + QList<int>{0x01};
        QCOMPARE(Without(Without(peer.codes(), 0x0F), 0x16), expected);
        QList<int> beats;
        for (const QJsonObject& f : peer.frames()) {
            if (f.value("code").toInt() == 0x02)
                beats << f.value("beat").toInt();
        }
        // The three beats are identical when sent; the link numbers them itself, from 1.
        QCOMPARE(beats, (QList<int>{1, 2, 3}));
        // The end event was sent at the session time of the last second, then the count went to 0.
        QCOMPARE(peer.frames().value(peer.frames().size() - 2).value("ticks").toInt(), 60);
        QCOMPARE(link.TickCounter(), quint64(0));
        QCOMPARE(peer.errors(), QStringList());
    }

    void resetSessionDeliversPostedCallsFirst()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(Configure(link, peer, 0xFFFF, 600, 'y'));
        std::thread engine([&] {
            link.Send(Beat(), 0, 0);
            link.Send(BVP{});
            link.SetUserOpinionForDataTransmition(false);
        });
        engine.join();
        // Still 0 after the BVP: the posted calls have not run yet.
        QCOMPARE(link.TickCounter(), quint64(0));
        // Had the reset cleared the counters before delivering, the posted BVP and beat would
        // leave them at 60 and 1.
        link.ResetSession();
        QCOMPARE(link.TickCounter(), quint64(0));
        QCOMPARE(link.BeatCounter(), quint64(0));
        // The refusal was posted last, so the beat and the BVP before it still went out. The reset
        // does not bring consent back.
        QVERIFY(!link.Consent());
        QVERIFY(Probe(link, peer));
        QCOMPARE(Without(peer.codes(), 0x0F), (QList<int>{0x02, 0x04, 0x03, 0x16}));
    }

    void reconnectOnlyToAllowedHosts()
    {
        LinkPeer first, second;
        QVERIFY(first.start());
        QVERIFY(second.start());
        Communication link(Loopback, first.port(), "", 0);
        QVERIFY(first.waitConnected());

        // Nothing changes for the same address, port 0 or no host.
        link.Reconnect(Loopback, first.port());
        link.Reconnect(Loopback, 0);
        link.Reconnect("", second.port());
        // A host the server names but nobody configured is refused.
        link.Reconnect("localhost", second.port());
        // Waits 500 ms to show that no connection comes. "localhost" was refused although it leads
        // to the same machine, so the name counts as written. The probe then shows that the first
        // connection survived.
        QVERIFY(!second.waitConnected(500));
        QVERIFY(Probe(link, first));

        // The list holds hosts only; the second peer's port needs no permission.
        link.SetAllowedHosts({"localhost"});
        link.Reconnect("localhost", second.port());
        QVERIFY(second.waitConnected());
        QVERIFY(link.IsConnected());
        // Each peer has its own replies, so success proves which of them the link now talks to.
        QVERIFY(Probe(link, second));
        // The configured host itself is always allowed.
        link.Reconnect(Loopback, first.port());
        QVERIFY(Probe(link, first));
    }

    void reconnectToTheSameAddressWhileDisconnectedStaysDisconnected()
    {
        // Asked for once and kept, since a second call could give another port and so another
        // address.
        const quint16 closed = ClosedPort();
        Communication link(Loopback, closed, "", 0);
        QVERIFY(!link.IsConnected());
        link.Reconnect(Loopback, closed);
        QVERIFY(!link.IsConnected());
    }

    // A server that stops reading: the owner's thread never waits for it; what
    // cannot be queued is dropped, and what was queued arrives in order.
    void stalledPeerDoesNotHoldTheCaller()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link(Loopback, peer.port(), "", 0);
        QVERIFY(Configure(link, peer, 0xFFFF, 1000000, 'y'));
        QVERIFY(peer.command("stop-reading"));
        QElapsedTimer timer;
        timer.start();
        qint64 longest = 0;
        // Must be more than the socket buffers and the link's queue can hold together, or nothing
        // would be dropped.
        const int seconds = 40000;
        for (int i = 0; i < seconds; ++i) {
            // Timed call by call: a total would hide a single long block.
            QElapsedTimer one;
            one.start();
            link.Send(BVP{});
            longest = std::max(longest, one.elapsed());
        }
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        QVERIFY(link.DroppedMessages() > 0);
        // Commands come through the peer's stdin, so it can be woken while it ignores the socket.
        QVERIFY(peer.command("resume-reading"));
        const int expected = seconds - static_cast<int>(link.DroppedMessages());
        // Each BVP was either queued or counted as dropped; the extra frame is the parameters
        // request.
        QVERIFY(peer.waitFrames(1 + expected, 120000));
        int previous = -1;
        for (const QJsonObject& f : peer.frames()) {
            if (f.value("code").toInt() != 0x03)
                continue;
            const int ticks = f.value("ticks").toInt();
            // Strictly rising ticks rule out both reordering and duplicates, while gaps from
            // dropped messages are allowed.
            QVERIFY(ticks > previous);
            previous = ticks;
        }
        QCOMPARE(peer.errors(), QStringList());
    }
};

// Provides an event loop without needing a display. The include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCommunication)
#include "tst_communication.moc"
