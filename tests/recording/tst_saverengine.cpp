#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

RawPackage OldPacket(uint16_t base)
{
    RawPackage p;
    std::memset(&p, 0xEE, sizeof(p));
    p.bvp = base;
    p.gsr = base + 1;
    p.temp = base + 2;
    p.resp = base + 3;
    p.resp2 = base + 4;
    p.bpheg = base + 5;
    p.pres = base + 6;
    p.pres2 = base + 7;
    p.co2 = base + 8;
    return p;
}

NewRawPackage NewPacket(uint16_t base)
{
    NewRawPackage p;
    std::memset(&p, 0xEE, sizeof(p));
    uint16_t* channels = &p.bvp;
    for (int i = 0; i < 12; ++i)
        channels[i] = static_cast<uint16_t>(base + i);
    return p;
}

CameraInfo Face(float seed)
{
    CameraInfo c;
    for (int i = 0; i < 20; ++i)
        c.values[i] = seed + static_cast<float>(i) / 100.0f;
    return c;
}

GraphPacket RecordAt(const QByteArray& file, int index)
{
    GraphPacket r;
    std::memcpy(&r, file.constData() + index * 26, 26);
    return r;
}

// Lowers the process's file-size limit for the lifetime of the object; a
// write past it then fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

// Time the calling thread has spent ready to run but waiting for a CPU
// (the second field of its schedstat); 0 where the kernel does not keep it.
std::chrono::nanoseconds RunQueueDelay()
{
    char text[128] = {};
    const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    if (n <= 0 || std::sscanf(text, "%llu %llu", &running, &waiting) != 2)
        return {};
    return std::chrono::nanoseconds(waiting);
}

// The device thread at the sensor's 60 samples a second: packet i carries i in
// its first channel (old and new records alternate) and face metrics Face(i).
// Keeps the longest time one call into the saver took.
class Producer
{
public:
    // holdAt: the producer waits before that packet until release(), so a
    // test can act while packets are still to come however late it runs.
    Producer(SaverEngine& saver, int count, int holdAt = -1)
        : m_saver(saver)
        , m_count(count)
        , m_holdAt(holdAt)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~Producer()
    {
        release();
        join();
    }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    int appended() const { return m_appended.load(); }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_holdMutex);
            m_released = true;
        }
        m_holdChanged.notify_all();
    }
    // Wall time of the slowest call.
    std::chrono::nanoseconds longest() const { return m_longest; }
    // The slowest call less the time the thread stood ready but waiting for a
    // CPU on a busy machine: what it spent working or blocked on the saver.
    // Equals longest() where the kernel keeps no scheduler statistics.
    std::chrono::nanoseconds longestBlocked() const { return m_longestBlocked; }

    static QByteArray rawRecords(int from, int to)
    {
        QByteArray out;
        for (int i = from; i < to; ++i) {
            const GraphPacket record = i % 2 ? SaverEngine::MakeRecord(NewPacket(uint16_t(i)), 0)
                                             : SaverEngine::MakeRecord(OldPacket(uint16_t(i)), 0);
            out.append(reinterpret_cast<const char*>(&record), sizeof record);
        }
        return out;
    }
    static QByteArray cameraRecords(int from, int to)
    {
        QByteArray out;
        for (int i = from; i < to; ++i) {
            const CameraInfo face = Face(static_cast<float>(i));
            out.append(reinterpret_cast<const char*>(&face), sizeof face);
        }
        return out;
    }

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::microseconds(16667);
        const auto start = Clock::now();
        for (int i = 0; i < m_count; ++i) {
            if (i == m_holdAt) {
                std::unique_lock<std::mutex> lock(m_holdMutex);
                m_holdChanged.wait(lock, [this] { return m_released; });
            }
            std::this_thread::sleep_until(start + i * period);
            CameraInfo face = Face(static_cast<float>(i));
            RawPackage old = OldPacket(uint16_t(i));
            NewRawPackage fresh = NewPacket(uint16_t(i));
            const std::chrono::nanoseconds delayBefore = RunQueueDelay();
            const auto before = Clock::now();
            if (i % 2)
                m_saver.NewNewRawPackage(fresh, &face);
            else
                m_saver.NewPackage(old, &face);
            const std::chrono::nanoseconds took = Clock::now() - before;
            const std::chrono::nanoseconds preempted = RunQueueDelay() - delayBefore;
            m_longest = std::max(m_longest, took);
            m_longestBlocked = std::max(m_longestBlocked, took - preempted);
            m_appended = i + 1;
        }
    }

    SaverEngine& m_saver;
    const int m_count;
    const int m_holdAt;
    std::mutex m_holdMutex;
    std::condition_variable m_holdChanged;
    bool m_released = false;
    std::thread m_thread;
    std::atomic<int> m_appended{0};
    std::chrono::nanoseconds m_longest{0};
    std::chrono::nanoseconds m_longestBlocked{0};
};

// A call into the saver only copies a record: well under a millisecond. The
// slack covers the saver thread being preempted inside its short hold of the
// mutex on a loaded machine; waiting for the disk here takes a second or more.
constexpr auto kAppendLimit = std::chrono::milliseconds(5);
// How long a loaded machine may take to run three seconds of packets.
constexpr int kProducerBoundMs = 60000;

}

class TstSaverEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString sessions() const { return m_dir.filePath(QStringLiteral("sessions/")); }
    std::wstring prefix() const { return sessions().toStdWString(); }

private slots:
    void init()
    {
        QDir(sessions()).removeRecursively();
        QDir().mkpath(sessions());
    }

    void packetsOutsideASessionAreDropped()
    {
        SaverEngine saver(nullptr, prefix());
        RawPackage p = OldPacket(1);
        saver.NewPackage(p, nullptr);
        saver.EndOfPresavedData();
        QCOMPARE(saver.GetPacketCount(), 0);
        QCOMPARE(saver.GetSessionID(), -1);
        QVERIFY(!saver.HasWriteError());
        QVERIFY(saver.StopSession());
        QVERIFY(saver.StopSession());
        QCOMPARE(QDir(sessions()).entryList(QDir::Files).size(), 0);
    }

    void recordsBothFilesInPacketOrder()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(12));
        QCOMPARE(saver.GetSessionID(), 12);
        const int n = 500;
        for (int i = 0; i < n; ++i) {
            CameraInfo face = Face(static_cast<float>(i));
            if (i % 2) {
                NewRawPackage p = NewPacket(static_cast<uint16_t>(i));
                saver.NewNewRawPackage(p, &face);
            } else {
                RawPackage p = OldPacket(static_cast<uint16_t>(i));
                saver.NewPackage(p, &face);
            }
        }
        // One packet without face metrics adds only a raw record.
        RawPackage last = OldPacket(9000);
        saver.NewPackage(last, nullptr);
        saver.EndOfPresavedData();
        QCOMPARE(saver.GetPacketCount(), n + 1);
        QVERIFY(saver.StopSession());
        QVERIFY(saver.StopSession());
        QCOMPARE(saver.GetSessionID(), -1);

        const QByteArray raw = TestSupport::readFile(sessions() + "12");
        const QByteArray cam = TestSupport::readFile(sessions() + "cam12");
        QCOMPARE(raw.size(), 26 * (n + 1));
        QCOMPARE(cam.size(), 80 * n);
        for (int i = 0; i < n; ++i) {
            const GraphPacket r = RecordAt(raw, i);
            QCOMPARE(int(r.bvp), i);
            QCOMPARE(int(r.key), 0);
            if (i % 2) {
                const NewRawPackage p = NewPacket(static_cast<uint16_t>(i));
                QVERIFY(std::memcmp(raw.constData() + i * 26, &p, 24) == 0);
                QCOMPARE(int(r.format), 1);
            } else {
                QCOMPARE(int(r.gsr), i + 1);
                QCOMPARE(int(r.bpheg), i + 5);
                QCOMPARE(int(r.pres), i + 6);
                QCOMPARE(int(r.co2), i + 8);
                QCOMPARE(int(r.pres2) + r.pres3 + r.res1 + r.res2, 0);
                QCOMPARE(int(r.format), 0);
            }
            const CameraInfo face = Face(static_cast<float>(i));
            QVERIFY(std::memcmp(cam.constData() + i * 80, &face, 80) == 0);
        }
        QCOMPARE(int(RecordAt(raw, n).bvp), 9000);
    }

    void eventMarkerKeyGoesIntoRecords()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(3));
        RawPackage p = OldPacket(1);
        saver.NewPackage(p, nullptr);
        saver.SetEventKey('A');
        saver.NewPackage(p, nullptr);
        saver.NewPackage(p, nullptr);
        saver.SetEventKey(0);
        saver.NewPackage(p, nullptr);
        QVERIFY(saver.StopSession());
        const QByteArray raw = TestSupport::readFile(sessions() + "3");
        QCOMPARE(raw.size(), 4 * 26);
        QCOMPARE(int(RecordAt(raw, 0).key), 0);
        QCOMPARE(int(RecordAt(raw, 1).key), 'A');
        QCOMPARE(int(RecordAt(raw, 2).key), 'A');
        QCOMPARE(int(RecordAt(raw, 3).key), 0);
    }

    void invalidOrTakenSessionIsRefused_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("existing");
        QTest::newRow("id 0") << 0 << QString();
        QTest::newRow("negative id") << -4 << QString();
        QTest::newRow("raw file exists") << 7 << QStringLiteral("7");
        QTest::newRow("camera file exists") << 7 << QStringLiteral("cam7");
    }
    void invalidOrTakenSessionIsRefused()
    {
        QFETCH(int, id);
        QFETCH(QString, existing);
        if (!existing.isEmpty())
            QVERIFY(TestSupport::writeFile(sessions() + existing, "keep"));
        SaverEngine saver(nullptr, prefix());
        QVERIFY(!saver.StartSession(id));
        QCOMPARE(saver.GetSessionID(), -1);
        RawPackage p = OldPacket(1);
        saver.NewPackage(p, nullptr);
        QCOMPARE(saver.GetPacketCount(), 0);
        const QStringList files = QDir(sessions()).entryList(QDir::Files);
        QCOMPARE(files, existing.isEmpty() ? QStringList() : QStringList{existing});
        if (!existing.isEmpty())
            QCOMPARE(TestSupport::readFile(sessions() + existing), QByteArray("keep"));
    }

    void danglingLinkAtTargetIsRefused()
    {
        QVERIFY(QFile::link(m_dir.filePath("nowhere"), sessions() + "8"));
        SaverEngine saver(nullptr, prefix());
        QVERIFY(!saver.StartSession(8));
        QVERIFY(!QFile::exists(m_dir.filePath("nowhere")));
    }

    void newSessionClosesThePreviousOne()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(1));
        CameraInfo face = Face(1);
        RawPackage p = OldPacket(1);
        for (int i = 0; i < 10; ++i)
            saver.NewPackage(p, &face);
        QVERIFY(saver.StartSession(2));
        QCOMPARE(saver.GetPacketCount(), 0);
        QCOMPARE(TestSupport::readFile(sessions() + "1").size(), 260);
        QCOMPARE(TestSupport::readFile(sessions() + "cam1").size(), 800);
        saver.NewPackage(p, &face);
        saver.StopAndWait();
        QCOMPARE(TestSupport::readFile(sessions() + "2").size(), 26);
        // After the stop nothing is taken any more, and a second stop changes nothing.
        saver.NewPackage(p, &face);
        saver.StopAndWait();
        QCOMPARE(saver.GetPacketCount(), 1);
        QCOMPARE(TestSupport::readFile(sessions() + "2").size(), 26);
    }

    void idleThreadWritesWithoutBeingStopped()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(4));
        RawPackage p = OldPacket(1);
        for (int i = 0; i < 30; ++i)
            saver.NewPackage(p, nullptr);
        QTRY_COMPARE(QFileInfo(sessions() + "4").size(), qint64(30 * 26));
    }

    void failedWriteBreaksTheRecording()
    {
        const int before = 40;
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(5));
        CameraInfo face = Face(2);
        RawPackage p = OldPacket(1);
        for (int i = 0; i < before; ++i)
            saver.NewPackage(p, &face);
        QTRY_COMPARE(QFileInfo(sessions() + "cam5").size(), qint64(before * 80));
        {
            // Room for 10 more camera records only.
            FileSizeLimit limit((before + 10) * 80);
            QVERIFY(limit.ok());
            for (int i = 0; i < 100; ++i)
                saver.NewPackage(p, &face);
            QTRY_VERIFY(saver.HasWriteError());
            const int64_t appended = saver.GetPacketCount();
            QVERIFY(appended > before + 10);
            // Broken: further packets are dropped, stopping cannot finish the files.
            saver.NewPackage(p, &face);
            QCOMPARE(saver.GetPacketCount(), appended);
            QVERIFY(!saver.StopSession());
            QCOMPARE(saver.GetSessionID(), 5);
            QVERIFY(!saver.StartSession(6));
            QVERIFY(!QFile::exists(sessions() + "6"));
            limit.lift();
            // The saver thread's retry writes what was kept and clears the flag.
            QTRY_VERIFY(!saver.HasWriteError());
            QVERIFY(saver.StopSession());
            QCOMPARE(saver.GetSessionID(), -1);
            QCOMPARE(QFileInfo(sessions() + "5").size(), appended * 26);
            QCOMPARE(QFileInfo(sessions() + "cam5").size(), appended * 80);
        }
        QVERIFY(saver.StartSession(6));
    }

    // A disk that stalls for longer than the sensor's serial buffer lasts and
    // then keeps up with less than the sensor sends must not hold up the device
    // thread; every record still reaches the file, in order.
    void slowDiskDoesNotHoldUpTheDeviceThread()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(21));
        TestSupport::SlowDisk disk;
        QVERIFY2(disk.attach(sessions() + "21"), qPrintable(disk.error()));
        const int n = 240;
        Producer producer(saver, n);
        // The one-page pipe is full after about 2.6 s of records.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        disk.setPace(52, std::chrono::milliseconds(100));
        producer.join();
        disk.unthrottle();
        QVERIFY(saver.StopSession());
        QVERIFY(disk.waitForClose(10000));
        qInfo("longest append %.3f ms, %.3f ms of it not spent waiting for a CPU",
              std::chrono::duration<double, std::milli>(producer.longest()).count(),
              std::chrono::duration<double, std::milli>(producer.longestBlocked()).count());
        QCOMPARE(saver.GetPacketCount(), n);
        QCOMPARE(disk.bytes(), Producer::rawRecords(0, n));
        QCOMPARE(TestSupport::readFile(sessions() + "cam21"), Producer::cameraRecords(0, n));
        QVERIFY2(producer.longestBlocked() < kAppendLimit,
                 qPrintable(QStringLiteral("the device thread waited %1 ms for the saver")
                                .arg(std::chrono::duration<double, std::milli>(producer.longestBlocked()).count())));
    }

    // A new session started while the old one's file is slow: what was appended
    // before the switch goes to the old files, what comes after it to the new
    // ones, nothing to both, and the device thread never waits.
    void sessionSwitchOnASlowDisk()
    {
        SaverEngine saver(nullptr, prefix());
        QVERIFY(saver.StartSession(22));
        TestSupport::SlowDisk disk;
        QVERIFY2(disk.attach(sessions() + "22"), qPrintable(disk.error()));
        const int n = 240;
        // The switch comes after three seconds of packets and before the last
        // forty, however late a loaded machine runs the test's thread.
        Producer producer(saver, n, 200);
        QTRY_VERIFY_WITH_TIMEOUT(producer.appended() >= 180, kProducerBoundMs);
        disk.setPace(520, std::chrono::milliseconds(100));
        const int beforeSwitch = producer.appended();
        QVERIFY(saver.StartSession(23));
        const int afterSwitch = producer.appended();
        producer.release();
        QVERIFY(disk.waitForClose(10000));
        producer.join();
        QVERIFY(saver.StopSession());
        qInfo("longest append %.3f ms, %.3f ms of it not spent waiting for a CPU; switch between packets %d and %d",
              std::chrono::duration<double, std::milli>(producer.longest()).count(),
              std::chrono::duration<double, std::milli>(producer.longestBlocked()).count(), beforeSwitch,
              afterSwitch);

        const QByteArray oldRaw = disk.bytes();
        const QByteArray newRaw = TestSupport::readFile(sessions() + "23");
        QCOMPARE(oldRaw.size() % 26, 0);
        QCOMPARE(newRaw.size() % 26, 0);
        const int oldCount = oldRaw.size() / 26;
        const int newCount = newRaw.size() / 26;
        QVERIFY(oldCount >= beforeSwitch);
        QVERIFY(newCount > 0);
        const int firstNew = int(RecordAt(newRaw, 0).bvp);
        QVERIFY(firstNew >= oldCount);
        QVERIFY(firstNew <= afterSwitch);
        QCOMPARE(firstNew + newCount, n);
        QCOMPARE(saver.GetPacketCount(), newCount);
        QCOMPARE(oldRaw, Producer::rawRecords(0, oldCount));
        QCOMPARE(TestSupport::readFile(sessions() + "cam22"), Producer::cameraRecords(0, oldCount));
        QCOMPARE(newRaw, Producer::rawRecords(firstNew, n));
        QCOMPARE(TestSupport::readFile(sessions() + "cam23"), Producer::cameraRecords(firstNew, n));
        QVERIFY2(producer.longestBlocked() < kAppendLimit,
                 qPrintable(QStringLiteral("the device thread waited %1 ms for the saver")
                                .arg(std::chrono::duration<double, std::milli>(producer.longestBlocked()).count())));
    }

    // Destruction with the disk still full neither hangs nor writes past the limit.
    void brokenSaverCanBeDestroyed()
    {
        auto saver = std::make_unique<SaverEngine>(nullptr, prefix());
        QVERIFY(saver->StartSession(9));
        CameraInfo face = Face(3);
        RawPackage p = OldPacket(1);
        FileSizeLimit limit(1000);
        QVERIFY(limit.ok());
        for (int i = 0; i < 100; ++i)
            saver->NewPackage(p, &face);
        saver->StopAndWait();
        QVERIFY(saver->HasWriteError());
        QCOMPARE(saver->GetSessionID(), 9);
        const int64_t appended = saver->GetPacketCount();
        saver.reset();
        limit.lift();
        QCOMPARE(QFileInfo(sessions() + "cam9").size(), qint64(1000));
        QCOMPARE(QFileInfo(sessions() + "9").size(), qMin(qint64(1000), qint64(appended * 26)));
    }
};

QTEST_GUILESS_MAIN(TstSaverEngine)
#include "tst_saverengine.moc"
