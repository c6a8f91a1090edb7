/*
 * Follows samples from DataUpdater to the messages a local peer receives. Newer and Older build
 * packets whose channels carry consecutive values, so a value in a received frame shows which
 * channel and sample it came from. Configure queues a parameters reply at the peer and lets the
 * link fetch it, which has to happen before samples can pass the gate. The threaded tests then
 * feed packets and compare the order, tick counts and contents of the peer's frames. Tests without
 * a link look at the samples staged for the display, and the last ones check the scaling in
 * DynamicValueControl.
 */
#include "LinkPeer.h"
#include "Replies.h"

#include "common/IBIHRVPackage.h"
#include "feeds/Communication.h"
#include "feeds/DataUpdater.h"
#include "feeds/DynamicValueControl.h"

#include <QJsonObject>
#include <QtEndian>
#include <QtTest>

#include <random>
#include <thread>

namespace {

// Gives channel i the value base + i, in the order that Series::merge uses, so s.v[c] is expected
// to hold base + c.
NewRawPackage Newer(uint16_t base)
{
    NewRawPackage p{};
    uint16_t* fields[] = {&p.bvp, &p.gsr, &p.temp, &p.resp, &p.resp2, &p.bpheg,
                          &p.pres, &p.pres2, &p.pres3, &p.res1, &p.res2, &p.co2};
    for (int i = 0; i < 12; ++i)
        *fields[i] = static_cast<uint16_t>(base + i);
    return p;
}

// Uses the same offsets as Newer, which is why co2 gets base + 11. The three numbers left out, 8
// to 10, belong to pres3, res1 and res2, which are not set here.
RawPackage Older(uint16_t base)
{
    RawPackage p{};
    p.bvp = base;
    p.gsr = base + 1;
    p.temp = base + 2;
    p.resp = base + 3;
    p.resp2 = base + 4;
    p.bpheg = base + 5;
    p.pres = base + 6;
    p.pres2 = base + 7;
    p.co2 = base + 11;
    return p;
}

// Queues the reply first, since the request in GetOrvaneParameters is answered with it. The full
// mask, the long limit and mode 'y' keep the gate from holding back any channel in the tests that
// use this.
bool Configure(Communication& link, LinkPeer& peer)
{
    peer.command(QStringLiteral("params ") + QString::fromLatin1(Replies::Parameters(1, 0xFFFF, 100000, 'y').toHex()));
    unsigned long v[5];
    std::string text, host, port;
    return link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, host, port);
}

// The ten uint16 values of a 48-byte signal message.
QList<int> TenValues(const QJsonObject& frame)
{
    const QByteArray bytes = QByteArray::fromHex(frame.value("hex").toString().toLatin1());
    QList<int> values;
    // The values start at byte 20 and end at byte 39, so the frame needs at least 40 bytes.
    for (int i = 0; i < 10; ++i)
        values << qFromLittleEndian<uint16_t>(bytes.constData() + 20 + 2 * i);
    return values;
}

// Returns the earliest frame with this code, or an empty object if there is none.
QJsonObject FirstOf(LinkPeer& peer, int code)
{
    for (const QJsonObject& f : peer.frames()) {
        if (f.value("code").toInt() == code)
            return f;
    }
    return {};
}

// One vector for each display channel, in the channel order of Newer.
struct Series
{
    std::vector<float> v[12];
    bool merge(DataUpdater& u)
    {
        return u.Merge(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    }
};

}

class TestDataUpdater : public QObject
{
    Q_OBJECT

private slots:
    void flagOffOnlyStagesForTheDisplay()
    {
        // With the flag off nothing is uploaded, so the updater works without a link.
        DataUpdater updater(nullptr);
        // 90 samples are more than the 60 that make up an upload second, which shows that the
        // staged display samples are not cut at that size.
        for (int i = 0; i < 90; ++i) {
            NewRawPackage p = Newer(100);
            updater.Update(p, false);
        }
        QCOMPARE(updater.sampleCounter(), quint64(0));
        Series s;
        QVERIFY(s.merge(updater));
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(s.v[c].size(), std::size_t(90));
            QCOMPARE(s.v[c].front(), float(100 + c));
        }
        // The first merge has taken the staged samples, so a second one finds none and returns
        // false.
        QVERIFY(!s.merge(updater));
        NewRawPackage p = Newer(1);
        updater.Update(p, false);
        updater.Clear();
        QVERIFY(!s.merge(updater));
        // The size is still 90, so the merges that returned false have left the vector as it was.
        QCOMPARE(s.v[0].size(), std::size_t(90));
    }

    void olderPacketsStageEightChannels()
    {
        DataUpdater updater(nullptr);
        RawPackage p = Older(200);
        updater.Update(p, false);
        Series s;
        QVERIFY(s.merge(updater));
        // Index 7 is 0 although Older sets pres2: it is not staged for the display, yet it is
        // uploaded, as the values 107 under code 0x10 in everySessionStartsEmpty show. Indexes 8
        // to 10 have no field in the older packet.
        const int staged[12] = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(int(s.v[c].size()), staged[c]);
        QCOMPARE(s.v[11].front(), 211.0f);
    }

    // Sixty samples from the device thread: twelve upload calls after the
    // 60th, in the link's order, the first four at the count before the second.
    void sixtySamplesGiveTwelveCallsInOrder()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link("127.0.0.1", peer.port(), "", 0);
        QVERIFY(Configure(link, peer));
        link.ResetSession();
        DataUpdater updater(&link);
        std::thread device([&] {
            for (int i = 0; i < 59; ++i) {
                NewRawPackage p = Newer(static_cast<uint16_t>(1000 + i));
                updater.Update(p, true);
            }
        });
        device.join();
        // Gives frames sent too early time to arrive. After 59 samples the peer may have seen
        // nothing but the parameters request, code 0x0F.
        QTest::qWait(50);
        QCOMPARE(peer.codes(), QList<int>{0x0F});
        std::thread last([&] {
            NewRawPackage p = Newer(1059);
            updater.Update(p, true);
        });
        last.join();
        // The counter is back at 0 as soon as the thread has ended, before this thread has waited
        // for the frames.
        QCOMPARE(updater.sampleCounter(), quint64(0));
        QVERIFY(peer.waitFrames(13));
        // Thirteen frames have arrived; the extra wait would let a fourteenth show up in the
        // comparison.
        QTest::qWait(200);
        QCOMPARE(peer.codes(), (QList<int>{0x0F, 0x06, 0x07, 0x14, 0x15, 0x03, 0x0A, 0x0B, 0x10, 0x11, 0x12, 0x13, 0x0D}));
        QList<int> ticks;
        for (const QJsonObject& f : peer.frames().mid(1))
            ticks << f.value("ticks").toInt();
        QCOMPARE(ticks, (QList<int>{0, 0, 0, 0, 60, 60, 60, 60, 60, 60, 60, 60}));
        // GSR: samples 0, 6, ..., 54 of the second.
        QCOMPARE(TenValues(FirstOf(peer, 0x06)), (QList<int>{1001, 1007, 1013, 1019, 1025, 1031, 1037, 1043, 1049, 1055}));
        QCOMPARE(peer.errors(), QStringList());
    }

    // A new session's first second never carries the last session's samples,
    // whether the flag went off in between or the sensor was silent.
    void everySessionStartsEmpty_data()
    {
        QTest::addColumn<bool>("explicitStart");
        QTest::newRow("flag off in between") << false;
        QTest::newRow("window starts the session") << true;
    }
    void everySessionStartsEmpty()
    {
        QFETCH(bool, explicitStart);
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link("127.0.0.1", peer.port(), "", 0);
        QVERIFY(Configure(link, peer));
        DataUpdater updater(&link);
        // An older stream leaves pres3, res and res2 untouched: they show
        // whether anything of the first session survived.
        for (int i = 0; i < 30; ++i) {
            // Thirty samples are half a second. Had they survived, thirty of the new samples would
            // complete the second and the GSR message would begin with 5001 instead of 101.
            NewRawPackage p = Newer(5000);
            updater.Update(p, true);
        }
        if (explicitStart) {
            updater.StartSession();
        } else {
            NewRawPackage p = Newer(5000);
            // A single sample with the flag off has to be enough to end the session.
            updater.Update(p, false);
        }
        for (int i = 0; i < 60; ++i) {
            RawPackage p = Older(100);
            updater.Update(p, true);
        }
        QCoreApplication::processEvents();
        QVERIFY(peer.waitFrames(13));
        // The round brackets matter: QList<int>(10, 101) is ten times 101, while braces would make
        // a list of two numbers.
        QCOMPARE(TenValues(FirstOf(peer, 0x06)), QList<int>(10, 101));
        QCOMPARE(TenValues(FirstOf(peer, 0x10)), QList<int>(10, 107));
        // The older packets never write these three channels, so a leftover from the first session
        // would show here as 5008, 5009 or 5010 even if the counter had been reset.
        QCOMPARE(TenValues(FirstOf(peer, 0x11)), QList<int>(10, 0));
        QCOMPARE(TenValues(FirstOf(peer, 0x12)), QList<int>(10, 0));
        QCOMPARE(TenValues(FirstOf(peer, 0x13)), QList<int>(10, 0));
    }

    // A recording as the window drives it: parameters, reset and start event
    // at the start, samples from the device thread and beats from the HRV
    // thread meanwhile, the end event at stop. The server hears exactly what
    // the gate lets through (here mask BVP and CO2), in order, end event last.
    void scriptedRecording()
    {
        LinkPeer peer;
        QVERIFY(peer.start());
        Communication link("127.0.0.1", peer.port(), "", 0);
        peer.command(QStringLiteral("params ") + QString::fromLatin1(Replies::Parameters(1, 0x1001, 600, 'y').toHex()));
        unsigned long v[5];
        std::string text, host, port;
        QVERIFY(link.GetOrvaneParameters(v[0], v[1], v[2], v[3], v[4], text, host, port));
        DataUpdater updater(&link);
        // Sets the session time back before the start event, so that the event and the samples
        // after it share one clock.
        link.ResetSession();
        link.SendEvent(SESSION_START, "");

        std::thread device([&] {
            // 600 samples stand for ten seconds of recording. The short sleep makes them arrive
            // much faster than in real time but still interleaved with the beats.
            for (int i = 0; i < 10 * 60; ++i) {
                NewRawPackage p = Newer(static_cast<uint16_t>(2000 + i % 60));
                updater.Update(p, true);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        std::thread hrv([&] {
            for (int i = 0; i < 8; ++i) {
                IBIHRVPackage beat{};
                beat.epoch_time = 120;
                link.Send(beat, 97, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        // Counts the parameters request, the start event, a BVP and a CO2 message for each of ten
        // seconds, and two messages for each of eight beats: 38 frames. Waiting for them before
        // the end event is sent means that a late one cannot come after it.
        while (!peer.waitFrames(1 + 1 + 2 * 10 + 2 * 8, 10))
            QCoreApplication::processEvents();
        device.join();
        hrv.join();
        link.SendEvent(SESSION_END, "");
        QVERIFY(peer.waitFrames(1 + 1 + 2 * 10 + 2 * 8 + 1));
        QTest::qWait(200);

        const QList<int> codes = peer.codes();
        QCOMPARE(codes.size(), 1 + 1 + 2 * 10 + 2 * 8 + 1);
        QCOMPARE(codes.first(), 0x0F);
        QCOMPARE(codes.value(1), 0x01);
        QCOMPARE(codes.last(), 0x01);
        QCOMPARE(peer.frames().last().value("event").toInt(), 9999);
        QCOMPARE(codes.count(0x03), 10);
        QCOMPARE(codes.count(0x0D), 10);
        // Beats give one message of code 0x02 and one of 0x04 each. They pass although the mask
        // names only BVP and CO2.
        QCOMPARE(codes.count(0x02), 8);
        QCOMPARE(codes.count(0x04), 8);
        // Each second's BVP comes before its CO2; the session time never runs back.
        int previous = -1;
        bool expectBvp = true;
        for (const QJsonObject& f : peer.frames().mid(1)) {
            const int code = f.value("code").toInt();
            QVERIFY(f.value("ticks").toInt() >= previous);
            previous = f.value("ticks").toInt();
            if (code == 0x03 || code == 0x0D) {
                QCOMPARE(code, expectBvp ? 0x03 : 0x0D);
                expectBvp = !expectBvp;
            }
        }
        QCOMPARE(peer.frames().last().value("ticks").toInt(), 600);
        QCOMPARE(peer.errors(), QStringList());
    }

    void scalerFollowsTheWave()
    {
        DynamicValueControl scaler;
        // With the starting offset 1400 and gain 10, (1990 - 1400) / 10 is 59 and (2000 - 1400) /
        // 10 is 60. For 1995 the quotient is 59.5 and the result 59.
        QCOMPARE(scaler.ConvertValue(1990), 59);
        QCOMPARE(scaler.ConvertValue(2000), 60);
        // Equal inputs repeat the last output.
        QCOMPARE(scaler.ConvertValue(2000), 60);
        // Falling input never rises.
        QCOMPARE(scaler.ConvertValue(1995), 59);
        QCOMPARE(scaler.offset(), 1400);
        QCOMPARE(scaler.gain(), 10.0f);
    }

    void scalerKeepsItsStartingValuesForTheFirst119()
    {
        DynamicValueControl scaler;
        // The inputs cycle through 1500, 1510 and so on up to 1560, so the later scan finds 1500
        // as the lowest and 1560 as the highest value.
        for (int i = 0; i < 119; ++i)
            scaler.ConvertValue(1500 + (i % 7) * 10);
        QCOMPARE(scaler.offset(), 1400);
        QCOMPARE(scaler.gain(), 10.0f);
        // The 120th call is the first one that may move the offset and the gain.
        scaler.ConvertValue(1500);
        // Slots 0..118 scanned: lowest 1500, so the offset moves toward 1400 = 1500 - 100; unchanged.
        QCOMPARE(scaler.offset(), 1400);
        // (1560 - 1400 + 100) / 100 = 2.6 is below 10: the gain falls by 0.1.
        QCOMPARE(scaler.gain(), float(10.0 - 0.1));
    }

    void scaledValuesStayIn2To100()
    {
        DynamicValueControl scaler;
        // A fixed seed repeats the same inputs on each run. The range reaches far below and above
        // the starting offset, so both bounds of the result are put to the test.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> raw(0, 65535);
        for (int i = 0; i < 5000; ++i) {
            const int v = scaler.ConvertValue(raw(random));
            QVERIFY(v >= 2 && v <= 100);
        }
        DynamicValueControl constant;
        const int first = constant.ConvertValue(3000);
        // Goes well past the 120th call, from which the gain may move, so a steady input must keep
        // its output even then.
        for (int i = 0; i < 500; ++i)
            QCOMPARE(constant.ConvertValue(3000), first);
    }
};

QTEST_GUILESS_MAIN(TestDataUpdater)
#include "tst_dataupdater.moc"
