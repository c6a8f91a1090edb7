#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "hrv/HRVEngine.h"
#include "recording/SaverEngine.h"
#include "tests/support/FakeDeviceThread.h"

#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>
#include <thread>

namespace {

IBIHRVPackage beatWith(uint32_t stamp)
{
    IBIHRVPackage beat;
    std::memset(&beat, 0, sizeof beat);
    beat.time = stamp;
    return beat;
}

// Calls NewHRV from a thread of its own, as the HRV thread does.
void reportBeat(MainWindow& window, int hrRaw, int beatStamp, IBIHRVPackage beat)
{
    std::thread([&window, hrRaw, beatStamp, &beat] { window.NewHRV(hrRaw, beatStamp, beat); }).join();
}

// Sends packets from a thread of its own and returns once they are sent.
void sendPackets(MainWindow& window, int count, bool newer = true)
{
    TestSupport::FakeDeviceThread device(window);
    device.start(static_cast<uint64_t>(count), newer, 0);
    QVERIFY(device.wait());
}

}

class TstLiveHandOver : public QObject
{
    Q_OBJECT
private slots:
    void stampOfTheNthSample_data()
    {
        QTest::addColumn<quint64>("accepted");
        QTest::addColumn<quint64>("stamp");
        QTest::newRow("first") << quint64(1) << quint64(0);
        QTest::newRow("second") << quint64(2) << quint64(16);
        QTest::newRow("third") << quint64(3) << quint64(33);
        QTest::newRow("fourth") << quint64(4) << quint64(50);
        QTest::newRow("61st") << quint64(61) << quint64(1000);
        QTest::newRow("an hour on") << quint64(216001) << quint64(3600000);
    }
    void stampOfTheNthSample()
    {
        QFETCH(quint64, accepted);
        QFETCH(quint64, stamp);
        QCOMPARE(MainWindow::SampleStampMs(accepted - 1), stamp);
    }

    // A paused sample takes no number: the first one after the pause gets the
    // stamp the next one before it would have had.
    void pausedSamplesAreNotCounted()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        sendPackets(*window, 2);
        window->parts().state.setPaused(true);
        sendPackets(*window, 5);
        QCOMPARE(window->PacketCount(), 2LL);
        window->parts().state.setPaused(false);
        sendPackets(*window, 1);
        QCOMPARE(window->PacketCount(), 3LL);
        QCOMPARE(MainWindow::SampleStampMs(static_cast<uint64_t>(window->PacketCount() - 1)), quint64(33));
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(3));
        QCOMPARE(window->parts().live.cameraSampleCount(), std::size_t(3));
    }

    void storedBeatFields_data()
    {
        QTest::addColumn<int>("fake");
        QTest::addColumn<int>("hrRaw");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("storedFake");
        QTest::addColumn<int>("storedHrRaw");
        QTest::addColumn<float>("inverse");
        QTest::newRow("fake 2") << 2 << 70 << 10 << 1 << 70 << 2.0f;
        QTest::newRow("fake 1") << 1 << 70 << 10 << 1 << 70 << 2.0f;
        QTest::newRow("real beat") << 0 << 70 << 10 << 0 << 70 << 2.0f;
        QTest::newRow("hrRaw 65537") << 0 << 65537 << 10 << 0 << 1 << 2.0f;
        QTest::newRow("p1 0") << 0 << 70 << 0 << 0 << 70 << 0.0f;
        QTest::newRow("p1 40") << 0 << 70 << 40 << 0 << 70 << 0.5f;
    }
    void storedBeatFields()
    {
        QFETCH(int, fake);
        QFETCH(int, hrRaw);
        QFETCH(int, p1);
        IBIHRVPackage beat = beatWith(600);
        beat.fake = static_cast<uint16_t>(fake);
        beat.p1 = static_cast<uint16_t>(p1);
        const HRVGraphPacket record = MainWindow::MakeStoredBeat(hrRaw, 600, beat);
        QTEST(int(record.fake), "storedFake");
        QTEST(int(record.hr_raw), "storedHrRaw");
        // The record is packed: its fields are compared as copies, never bound to a reference.
        const float inverse = record.p1_inverse;
        QTEST(inverse, "inverse");
    }

    // Every byte of the stored record, from a beat whose fields all differ.
    void storedBeatLayout()
    {
        IBIHRVPackage beat;
        auto* raw = reinterpret_cast<unsigned char*>(&beat);
        for (std::size_t i = 0; i < sizeof beat; ++i)
            raw[i] = static_cast<unsigned char>(i + 1);
        beat.fake = 0;
        const HRVGraphPacket record = MainWindow::MakeStoredBeat(1234, 98765, beat);
        const auto* out = reinterpret_cast<const unsigned char*>(&record);
        QCOMPARE(std::memcmp(out, raw, 4), 0); // time
        const int32_t interval = record.iterval;
        QCOMPARE(interval, 98765);
        QCOMPARE(int(record.fake), 0);
        QCOMPARE(std::memcmp(out + 9, raw + 4, 16), 0); // t1 .. p2
        const uint16_t hr = record.hr, beatHr = beat.hr;
        QCOMPARE(hr, beatHr);
        QCOMPARE(int(record.hr_raw), 1234);
        for (int i = 29; i < 33; ++i)
            QCOMPARE(int(out[i]), 0);
        const uint16_t spo2 = record.spo2, beatSpo2 = beat.spo2;
        QCOMPARE(spo2, beatSpo2);
        QCOMPARE(std::memcmp(out + 35, raw + 28, 128), 0);
        for (int i = 163; i < 175; ++i)
            QCOMPARE(int(out[i]), 0);
        const float inverse = record.p1_inverse;
        QCOMPARE(inverse, static_cast<float>(20.0 / beat.p1));
    }

    // Beats reach the stored list on the HRV thread and the derived traces on
    // the GUI thread; a drain with nothing new does nothing.
    void drainHandsOnNewBeatsOnce()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        sendPackets(*window, 200);
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(200));

        IBIHRVPackage beat = beatWith(60);
        beat.hr = 72;
        reportBeat(*window, 72, 60, beat);
        QCOMPARE(window->StoredBeats().size(), std::size_t(1));
        window->drainSessionHrv();
        const std::vector<float>& hr = window->DerivedSignals().series(DerivedHrvTraces::HeartRate);
        QCOMPARE(hr.size(), std::size_t(61));
        QCOMPARE(hr.back(), 72.0f);

        window->drainSessionHrv();
        QCOMPARE(hr.size(), std::size_t(61));
        QVERIFY(window->DerivedSignals().coherenceStarted());

        beat = beatWith(120);
        beat.hr = 66;
        reportBeat(*window, 66, 120, beat);
        window->drainSessionHrv();
        QCOMPARE(hr.size(), std::size_t(121));
        QCOMPARE(hr[100], 72.0f);
        QCOMPARE(hr[120], 66.0f);
    }

    void endOfReplayCountsOnlyWhileRecording()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        std::thread([&] { window->EndOfPresavedData(); }).join();
        QVERIFY(!window->parts().run.replayEnded());
        window->SetRecording(true);
        std::thread([&] { window->EndOfPresavedData(); }).join();
        QVERIFY(window->parts().run.replayEnded());
        window->SetRecording(false);
    }

    // Outside a recording the display and the camera series get every sample
    // and the saver and the HRV engine none, even with their session open.
    void saverAndHrvOnlyWhileRecording()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        SaverEngine& saver = *f.engines.saver();
        QVERIFY(saver.StartSession(1));
        f.engines.hrv()->SetSessionID(1);

        sendPackets(*window, 90);
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(90));
        QCOMPARE(window->parts().live.cameraSampleCount(), std::size_t(90));
        QCOMPARE(saver.GetPacketCount(), int64_t(0));
        f.engines.hrv()->StopSession();
        QCOMPARE(window->StoredBeats().size(), std::size_t(0));

        f.engines.hrv()->SetSessionID(1);
        window->SetRecording(true);
        sendPackets(*window, 60);
        QCOMPARE(saver.GetPacketCount(), int64_t(60));
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(150));
        window->SetRecording(false);
        f.engines.hrv()->StopSession();
        QVERIFY(saver.StopSession());
        QCOMPARE(QFileInfo(f.path("sessions/1")).size(), qint64(60 * 26));
        QCOMPARE(QFileInfo(f.path("sessions/cam1")).size(), qint64(60 * 80));
    }

    // The window publishes every sample to its local feed, stamped by the
    // packet counter at 60 per second.
    void localFeedGetsEverySample()
    {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        WindowFixture f;
        MainWindowOptions options;
        options.webPort = port;
        auto window = f.makeWindow(options);
        TestSupport::FakeDeviceThread device(*window);
        device.start(30, true, 0.0);
        QVERIFY(device.wait());

        // The server binds on its own thread; it may not listen yet.
        QTcpSocket socket;
        QTRY_VERIFY_WITH_TIMEOUT((socket.abort(), socket.connectToHost(QHostAddress::LocalHost, port),
                                  socket.waitForConnected(1000)), 10000);
        socket.write(QStringLiteral("GET /GetData.html HTTP/1.1\r\nHost: 127.0.0.1:%1\r\n\r\n").arg(port).toLatin1());
        QByteArray reply;
        QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll(), reply.contains("\"tmr\":\"483\"")), 10000);
        // The last sample (the fake sensor's BVP ramp gives it 29) at 29 * 1000 / 60.
        QVERIFY(reply.contains("{\"tmr\":\"483\",\"bv\":\"29\""));
        QVERIFY2(reply.startsWith("HTTP/1.1 200"), reply.left(400).constData());
    }

    // The fake sensor at its real rate while the GUI thread runs its ticks.
    void sixtyHertzDeviceThreadWhileTheGuiRuns()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        TestSupport::FakeDeviceThread device(*window);
        device.start(90, true, 60.0);
        QVERIFY(device.wait());
        QCOMPARE(device.sent(), quint64(90));
        QCOMPARE(window->PacketCount(), 90LL);
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(90));
        QTRY_VERIFY(window->parts().blocks.BlocksBuilt());
        QCOMPARE(window->BlockCount(), std::size_t(62));
    }

    // The device thread never waits for the GUI: with the GUI thread busy and
    // handling no events, every packet still gets through.
    void deviceThreadDoesNotWaitForTheGui()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        TestSupport::FakeDeviceThread device(*window);
        device.start(600, true, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (device.sent() < 600 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QCOMPARE(device.sent(), quint64(600));
        QCOMPARE(window->PacketCount(), 600LL);
        QCOMPARE(window->parts().live.cameraSampleCount(), std::size_t(600));
        QVERIFY(!window->parts().blocks.BlocksBuilt());
        QVERIFY(device.wait());
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(600));
        QVERIFY(window->parts().blocks.BlocksBuilt());
    }

    // While nothing records only the recent samples stay; a recording keeps all.
    void idleHistoryIsBounded()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        const std::size_t window5 = LiveData::kIdleHistorySamples;
        const int total = static_cast<int>(window5 + 3 * 3600);
        TestSupport::FakeDeviceThread device(*window);
        device.start(static_cast<uint64_t>(total), true, 0);
        std::size_t largest = 0;
        while (device.sent() < static_cast<uint64_t>(total)) {
            window->timer_overflow();
            largest = std::max(largest, window->DisplaySampleCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QVERIFY(device.wait());
        window->timer_overflow();
        QCOMPARE(window->PacketCount(), static_cast<long long>(total));
        QVERIFY(largest < window5 + 3600 + 3600);
        QVERIFY(window->DisplaySampleCount() >= window5);
        QVERIFY(window->DisplaySampleCount() < window5 + 3600);
        QVERIFY(window->parts().live.cameraSampleCount() < window5 + 3600);

        window->SetRecording(true);
        device.start(static_cast<uint64_t>(2 * 3600), true, 0);
        QVERIFY(device.wait());
        window->timer_overflow();
        const std::size_t before = window->DisplaySampleCount();
        QVERIFY(before >= window5 + 2 * 3600);
        window->SetRecording(false);
    }

    // A recording starts with an empty block table, so its first packet sets
    // the layout; without that, a table built for the older sensor stays.
    void recordingStartLetsTheFirstPacketDecide()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        sendPackets(*window, 3, false);
        QTRY_VERIFY(window->parts().blocks.BlocksBuilt());
        QCOMPARE(window->BlockCount(), std::size_t(58));
        sendPackets(*window, 3, true);
        QTest::qWait(100);
        QCOMPARE(window->BlockCount(), std::size_t(58));
        QVERIFY(!window->parts().blocks.NewerDeviceBlocks());

        window->PrepareRecordingBlocks();
        QCOMPARE(window->BlockCount(), std::size_t(0));
        sendPackets(*window, 3, true);
        QTRY_COMPARE(window->BlockCount(), std::size_t(62));
        QVERIFY(window->parts().blocks.NewerDeviceBlocks());
        QCOMPARE(window->parts().blocks.SensorBlockCount(), std::size_t(12));
        QCOMPARE(window->BlockAction(12)->objectName(), QStringLiteral("derivedBreathing"));
    }

    // What an export copies is the same as what the window holds.
    void snapshotCopiesEverySeries()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        sendPackets(*window, 30);
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(30));
        reportBeat(*window, 70, 10, beatWith(10));
        const MainWindow::SessionSnapshot snapshot = window->CopySessionSnapshot();
        QCOMPARE(snapshot.beats.size(), std::size_t(1));
        QCOMPARE(snapshot.display[0].size(), std::size_t(30));
        QCOMPARE(snapshot.display[0][29], 29.0f);
        QCOMPARE(snapshot.camera[19].size(), std::size_t(30));
        QCOMPARE(snapshot.events.size(), std::size_t(30));
    }
};

QTEST_MAIN(TstLiveHandOver)
#include "tst_livehandover.moc"
