/*
 * Drives LiveData through its public calls and checks what comes back. Samples enter by stage()
 * and reach the display series only when mergeStaged() runs, while camera samples count as soon as
 * they are staged; beats and face rows are stored directly. Each test builds its own LiveData, but
 * the count of lock order faults is static, so tests compare it with a value taken beforehand. The
 * lock order cases run in a forked child, because a debug build aborts on a fault.
 */
#include "mainwindow/live/LiveData.h"

#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>

// The window's live data on its own: what the threads store, what the GUI
// thread merges and copies, the idle trims and the lock order.
class TestLiveData : public QObject
{
    Q_OBJECT

private:
    // Ends the merging loop of storeAndCopyAtOnce() if the storing thread never reports that it is
    // done.
    static constexpr auto kBound = std::chrono::seconds(60);

    // The fields differ by fixed offsets, so a series that lands in the wrong slot shows: packet 0
    // gives 0, 1 and 11 in display series 0, 1 and 11.
    static NewRawPackage packet(uint16_t n)
    {
        NewRawPackage p{};
        p.bvp = n;
        p.gsr = static_cast<uint16_t>(n + 1);
        p.co2 = static_cast<uint16_t>(n + 11);
        return p;
    }

    // Values other than the first stay zero, which the tests use to check camera rows that hold
    // nothing but zeros.
    static CameraInfo camera(float yaw)
    {
        CameraInfo c{};
        c.values[0] = yaw;
        return c;
    }

    static HRVGraphPacket beat(uint32_t time)
    {
        HRVGraphPacket b{};
        b.time = time;
        b.hr = 60;
        return b;
    }

    // Stages count packets numbered from 0 in a session that accepts them. Nothing is merged here;
    // the caller does that. The number wraps at 65536, so packet 65536 carries 0 again.
    static void stage(LiveData& live, std::size_t count, float yaw = 0.0f)
    {
        const SessionState open;
        for (std::size_t n = 0; n < count; ++n) {
            NewRawPackage p = packet(static_cast<uint16_t>(n));
            live.stage(p, camera(yaw), open);
        }
    }

    // Runs body in a child process; its exit status, or 128 + the signal that ended it.
    static int inChild(const std::function<int()>& body)
    {
        const pid_t child = fork();
        // _exit skips the exit handlers and stream buffers inherited from the parent, so the
        // test's output is not written twice. It passes on only the low 8 bits of the result, and
        // values from 128 up would look like a signal.
        if (child == 0)
            _exit(body());
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

private slots:
    void stagedSamplesMergeWithTheirKey()
    {
        LiveData live(nullptr);
        stage(live, 5, 2.5f);
        QCOMPARE(live.cameraSampleCount(), std::size_t(5));
        QCOMPARE(live.displaySampleCount(), std::size_t(0));
        // The first merge has staged samples to move and returns true; the next finds none and
        // returns false. The key is repeated for each of the five samples merged.
        QVERIFY(live.mergeStaged('K', false));
        QVERIFY(!live.mergeStaged('K', false));
        QCOMPARE(live.displaySampleCount(), std::size_t(5));
        QCOMPARE(live.displaySeriesCopy(0), std::vector<float>({0, 1, 2, 3, 4}));
        QCOMPARE(live.displaySeriesCopy(1), std::vector<float>({1, 2, 3, 4, 5}));
        QCOMPARE(live.displaySeriesCopy(11), std::vector<float>({11, 12, 13, 14, 15}));
        QCOMPARE(live.eventMarkersCopy(), std::vector<char>(5, 'K'));
        QCOMPARE(live.display()[0], live.displaySeriesCopy(0));
        QCOMPARE(live.cameraSeriesCopy(0), std::vector<float>(5, 2.5f));
        // A camera row of zeros stores nothing.
        QCOMPARE(live.cameraSeriesCopy(1), std::vector<float>(5, 0.0f));
        // The copy above still has five zeros, so its length comes from the sample count and not
        // from what is stored.
        QCOMPARE(live.cameraStoredSamples(1), std::size_t(0));
        QVERIFY(live.cameraStoredSamples(0) >= 5);
    }

    void closedStagingTakesNothing()
    {
        LiveData live(nullptr);
        SessionState closed;
        closed.setReviewing(true);
        NewRawPackage p = packet(7);
        live.stage(p, camera(1.0f), closed);
        QCOMPARE(live.cameraSampleCount(), std::size_t(0));
        QVERIFY(!live.mergeStaged(0, false));
    }

    void idleHistoryIsTrimmed_data()
    {
        QTest::addColumn<bool>("idle");
        QTest::addColumn<std::size_t>("samples");
        QTest::addColumn<std::size_t>("kept");
        const std::size_t keep = LiveData::kIdleHistorySamples;
        // Trimming waits until the history is 3600 samples over the idle limit, then cuts back to
        // the limit in one go. One sample fewer leaves it whole.
        QTest::newRow("idle below the slack") << true << keep + 3599 << keep + 3599;
        QTest::newRow("idle at the slack") << true << keep + 3600 << keep;
        QTest::newRow("recording") << false << keep + 3600 << keep + 3600;
    }
    void idleHistoryIsTrimmed()
    {
        QFETCH(bool, idle);
        QFETCH(std::size_t, samples);
        QFETCH(std::size_t, kept);
        LiveData live(nullptr);
        stage(live, samples, 1.0f);
        const std::uint64_t generation = live.generation();
        QVERIFY(live.mergeStaged(0, idle));
        QCOMPARE(live.displaySampleCount(), kept);
        QCOMPARE(live.eventMarkersCopy().size(), kept);
        QCOMPARE(live.cameraSampleCount(), kept);
        // The generation has to change exactly when samples were dropped, so both sides are
        // compared as bools: unchanged for the first and third rows, changed for the second.
        QCOMPARE(live.generation() != generation, kept != samples);
        // The last samples are the ones kept.
        QCOMPARE(live.display()[0].back(), float(static_cast<uint16_t>(samples - 1)));
    }

    void idleFaceSeriesMoveOn()
    {
        LiveData live(nullptr);
        std::array<float, LiveData::FaceCount> row{};
        row.fill(1.0f);
        const long long keep = static_cast<long long>(LiveData::kIdleHistorySamples);
        live.storeFaceRow(row, 0, false);
        // A frame far beyond the idle window drops the front of every face series.
        live.storeFaceRow(row, keep + 3600, false);
        for (std::size_t i = 0; i < LiveData::FaceCount; ++i)
            QCOMPARE(live.faceSeriesCopy(i).size(), std::size_t(keep));
        // The next frame is placed on the moved axis.
        live.storeFaceRow(row, keep + 3601, false);
        // The axis has moved by 3601, so index keep + 3601 lands at keep and the series grows by
        // one.
        QCOMPARE(live.faceSeriesCopy(0).size(), std::size_t(keep + 1));
        // While recording the index is the sample's own.
        live.releaseFace();
        live.storeFaceRow(row, 10, true);
        QCOMPARE(live.faceSeriesCopy(0).size(), std::size_t(11));
        // Frames 0 to 9 were never stored and read as NaN, not as zero.
        QVERIFY(std::isnan(live.faceSeriesCopy(0).front()));
    }

    void beatsAreHandedOnOnce()
    {
        LiveData live(nullptr);
        live.storeBeat(beat(10));
        live.storeBeat(beat(20));
        QCOMPARE(live.takeFreshBeats().size(), std::size_t(2));
        QVERIFY(live.takeFreshBeats().empty());
        live.storeBeat(beat(30));
        const std::vector<HRVGraphPacket> fresh = live.takeFreshBeats();
        QCOMPARE(fresh.size(), std::size_t(1));
        QCOMPARE(static_cast<uint32_t>(fresh[0].time), uint32_t(30));
        // Taking beats only moves a mark and leaves them stored. Resetting the mark hands out all
        // three again.
        live.resetDrainedBeats();
        QCOMPARE(live.takeFreshBeats().size(), std::size_t(3));
        QCOMPARE(live.storedBeats().size(), std::size_t(3));
        live.releaseBeats();
        QVERIFY(live.storedBeats().empty());
    }

    void snapshotCopiesEverySeries()
    {
        LiveData live(nullptr);
        stage(live, 4, 3.0f);
        QVERIFY(live.mergeStaged('A', false));
        live.storeBeat(beat(2));
        std::array<float, LiveData::FaceCount> row{};
        row.fill(0.5f);
        // Index 3 is the fourth frame, so the face series come out as long as the four merged
        // samples.
        live.storeFaceRow(row, 3, true);
        const SessionSnapshot snapshot = live.snapshot();
        QCOMPARE(snapshot.sampleCount(), std::size_t(4));
        QCOMPARE(snapshot.events, std::vector<char>(4, 'A'));
        QCOMPARE(snapshot.beats.size(), std::size_t(1));
        QCOMPARE(snapshot.camera[0], std::vector<float>(4, 3.0f));
        QCOMPARE(snapshot.camera[5], std::vector<float>(4, 0.0f));
        QCOMPARE(snapshot.face[22].size(), std::size_t(4));
        QCOMPARE(snapshot.face[22].back(), 0.5f);
    }

    void cameraCacheFields()
    {
        LiveData live(nullptr);
        live.setCameraFields({{0, 1.5f}, {12, -2.0f}});
        const CameraInfo cache = live.cameraCacheCopy();
        QCOMPARE(cache.values[0], 1.5f);
        QCOMPARE(cache.values[12], -2.0f);
        QCOMPARE(cache.values[1], 0.0f);
    }

    void replayPrefix()
    {
        LiveData live(nullptr);
        LiveData::DisplaySeries display;
        display[0] = {1, 2, 3, 4};
        const std::vector<char> markers = {'a', 'b', 'c', 'd'};
        LiveData::FaceSeries face;
        // The first call goes from no samples to 3 and returns false; the second shrinks the
        // series from 3 to 1 and returns true. The face series and the other display series are
        // empty here, so a count beyond their size must be accepted.
        QVERIFY(!live.takeReplayPrefix(display, markers, face, 3));
        QCOMPARE(live.displaySeriesCopy(0), std::vector<float>({1, 2, 3}));
        QVERIFY(live.takeReplayPrefix(display, markers, face, 1));
        QCOMPARE(live.eventMarkersCopy(), std::vector<char>({'a'}));
        live.takeReplayBeats({beat(1), beat(2), beat(3)}, 2);
        QCOMPARE(live.storedBeats().size(), std::size_t(2));
    }

    // Each case nests one operation inside a reader that holds a lock. A lock
    // against the order is counted; a debug build stops there.
    void lockOrderIsChecked_data()
    {
        QTest::addColumn<int>("nesting");
        QTest::addColumn<bool>("fault");
        // The permitted order is beats, then display, then camera. Locks may be skipped, as in the
        // second row, but not taken backwards.
        QTest::newRow("display inside beats") << 0 << false;
        QTest::newRow("camera inside beats") << 1 << false;
        QTest::newRow("camera inside display") << 2 << false;
        QTest::newRow("beats inside display") << 3 << true;
        QTest::newRow("display inside beats inside display") << 4 << true;
    }
    void lockOrderIsChecked()
    {
        QFETCH(int, nesting);
        QFETCH(bool, fault);
        // The child has its own copy of the fault counter, so faults provoked here do not reach
        // the other tests.
        const int status = inChild([nesting] {
            LiveData live(nullptr);
            const std::uint64_t before = LiveData::lockOrderFaults();
            switch (nesting) {
            case 0: live.readBeats([&](const std::vector<HRVGraphPacket>&) { live.displaySampleCount(); }); break;
            case 1: live.readBeats([&](const std::vector<HRVGraphPacket>&) { live.cameraCacheCopy(); }); break;
            case 2: live.readSeries([&] { live.cameraCacheCopy(); }); break;
            case 3: live.readSeries([&] { live.storedBeats(); }); break;
            // One fault is expected, not two: taking beats inside display breaks the order, and
            // the camera copy inside them adds none.
            case 4:
                live.readSeries([&] {
                    live.readBeats([&](const std::vector<HRVGraphPacket>&) { live.cameraCacheCopy(); });
                });
                break;
            }
            // Every lock was given back: a correct nesting after it is no fault.
            live.readBeats([&](const std::vector<HRVGraphPacket>&) { live.displaySampleCount(); });
            return static_cast<int>(LiveData::lockOrderFaults() - before);
        });
#ifdef NDEBUG
        // Without assertions the child returns the number of faults as its exit status.
        QCOMPARE(status, fault ? 1 : 0);
#else
        // The child is ended by abort, which inChild() reports as 134 where SIGABRT is 6.
        QCOMPARE(status, fault ? 128 + SIGABRT : 0);
#endif
    }

    // The device thread stages and the HRV thread stores while the GUI
    // thread merges and copies; nothing is lost and no lock is out of order.
    void storeAndCopyAtOnce()
    {
        LiveData live(nullptr);
        const std::uint64_t faults = LiveData::lockOrderFaults();
        // Below 65536, so no packet number wraps and each value of series 0 is unique. A beat for
        // every tenth packet makes the 2000 expected below.
        constexpr std::size_t packets = 20000;
        constexpr std::size_t beats = 2000;
        std::atomic<bool> done{false};
        // One thread does both kinds of storing here, while the test's own thread plays the GUI
        // thread.
        std::thread device([&] {
            const SessionState open;
            for (std::size_t n = 0; n < packets; ++n) {
                NewRawPackage p = packet(static_cast<uint16_t>(n));
                live.stage(p, camera(float(n % 7)), open);
                if (n % 10 == 0)
                    live.storeBeat(beat(static_cast<uint32_t>(n)));
            }
            done.store(true);
        });
        std::size_t handed = 0;
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        while (std::chrono::steady_clock::now() < deadline) {
            // Read before merging. done is set after the last store, so a round that starts with
            // it true picks up everything; read after the merge, it could end the loop with
            // samples still staged.
            const bool last = done.load();
            live.mergeStaged(0, false);
            handed += live.takeFreshBeats().size();
            const SessionSnapshot snapshot = live.snapshot();
            // The snapshot is taken after the beats were handed out, so it holds at least those.
            QVERIFY(snapshot.beats.size() >= handed);
            // Camera samples count from staging and display samples from merging, so the camera
            // may be ahead but never behind.
            QVERIFY(snapshot.camera[0].size() >= snapshot.sampleCount());
            if (last)
                break;
        }
        device.join();
        QCOMPARE(live.displaySampleCount(), packets);
        QCOMPARE(live.cameraSampleCount(), packets);
        QCOMPARE(handed, beats);
        const std::vector<float> bvp = live.displaySeriesCopy(0);
        for (std::size_t n = 0; n < packets; ++n)
            QCOMPARE(bvp[n], float(static_cast<uint16_t>(n)));
        QCOMPARE(LiveData::lockOrderFaults(), faults);
    }
};

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestLiveData)
#include "tst_livedata.moc"
