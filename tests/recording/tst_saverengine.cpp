#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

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
