#include "hrv/HRVEngine.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/RecordingDigest.h"
#include "tests/support/SyntheticPulse.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QtTest>

#include <atomic>
#include <cstring>

namespace {

// Stands in for the main window's beat listener.
class BeatCounter : public HRVNotifier
{
public:
    void NewHRV(int, int, IBIHRVPackage& package) override
    {
        ++beats;
        if (package.fake)
            ++fakes;
    }
    std::atomic<int> beats{0};
    std::atomic<int> fakes{0};
};

QString Sql(const QString& db, const QString& statement)
{
    return QString::fromUtf8(TestSupport::sqlite3(db, statement)).trimmed();
}

}

// A session as the main window runs it: every sensor sample goes to the saver
// (with the face metrics) and its pulse value to the HRV engine.
class TstRecording : public QObject
{
    Q_OBJECT

private slots:
    void pulseWaveWithDropoutReachesTheWorkspace()
    {
        TestSupport::TestWorkspace workspace;
        QVERIFY(workspace.isValid());
        const QString db = workspace.filePath("Orvane.db");
        const QString sessions = workspace.filePath("sessions/");
        QVERIFY(QDir().mkpath(sessions));

        // 72 per minute for two minutes; the sensor loses the finger from 40 s to 48 s.
        const double dropFrom = 40.0, dropTo = 48.0;
        std::vector<uint16_t> wave = TestSupport::makePulse(TestSupport::steadyIntervals(72, 120),
                                                            TestSupport::PulseShape()).samples;
        for (size_t i = size_t(dropFrom * 60); i < size_t(dropTo * 60); ++i)
            wave[i] = 2000;

        DetectorLog log(db.toStdWString());
        QVERIFY(log.IsReady());
        SaverEngine saver(&log, sessions.toStdWString());
        HRVEngine hrv(&log);
        BeatCounter listener;
        hrv.listener = &listener;

        QVERIFY(log.AddCustomer(L"Synthetic", L""));
        const int session = log.StartNewSession(log.FindCustomer(L"Synthetic"));
        QVERIFY(session > 0);
        QVERIFY(saver.StartSession(session));
        hrv.Clear();
        hrv.SetSessionID(session);

        CameraInfo face;
        for (int i = 0; i < 20; ++i)
            face.values[i] = 0.5f;
        for (uint16_t sample : wave) {
            RawPackage packet;
            std::memset(&packet, 0, sizeof(packet));
            packet.bvp = sample;
            packet.gsr = 3000;
            saver.NewPackage(packet, &face);
            hrv.AddBVPValue(packet.bvp);
        }
        QCOMPARE(hrv.StopSession(), session);
        QVERIFY(saver.StopSession());
        QVERIFY(!saver.HasWriteError());
        QCOMPARE(saver.GetPacketCount(), qint64(wave.size()));

        const qint64 n = qint64(wave.size());
        QCOMPARE(QFileInfo(sessions + QString::number(session)).size(), 26 * n);
        QCOMPARE(QFileInfo(sessions + "cam" + QString::number(session)).size(), 80 * n);

        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(session, beats));
        QCOMPARE(int(beats.size()), listener.beats.load());
        QVERIFY(beats.size() > 130);

        // The session's first row is the restart marker at the detector's lock.
        QCOMPARE(int(beats[0].fake), 1);
        QCOMPARE(int(beats[0].hr_raw), 3600 / beats[0].time);
        int fakeRows = 0;
        for (size_t i = 1; i < beats.size(); ++i) {
            const HRVGraphPacket& b = beats[i];
            // Packed fields are copied out: QCOMPARE binds references.
            const int iterval = b.iterval;
            const int time = b.time;
            QCOMPARE(iterval, time);
            QCOMPARE(b.time - beats[i - 1].time, 50);
            QCOMPARE(int(b.hr), 72);
            QCOMPARE(int(b.hr_raw), 72);
            const bool inGap = b.time > dropFrom * 60 && b.time <= dropTo * 60;
            QCOMPARE(int(b.fake), inGap ? 1 : 0);
            fakeRows += b.fake;
        }
        // Eight seconds at 72 per minute, the last fake at the point where the lock came back.
        QVERIFY(fakeRows >= 9 && fakeRows <= 10);
        QCOMPARE(listener.fakes.load(), fakeRows + 1);
        QCOMPARE(Sql(db, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1 AND hr=72 AND fake=1;").arg(session)),
                 QString::number(fakeRows + 1));

        const QByteArray raw = TestSupport::readFile(sessions + QString::number(session));
        const QByteArray cam = TestSupport::readFile(sessions + "cam" + QString::number(session));
        for (qint64 i = 0; i < n; ++i) {
            GraphPacket record;
            std::memcpy(&record, raw.constData() + i * 26, 26);
            const uint16_t bvp = record.bvp;
            QCOMPARE(bvp, wave[size_t(i)]);
            QCOMPARE(int(record.gsr), 3000);
            QVERIFY(std::memcmp(cam.constData() + i * 80, &face, 80) == 0);
        }
        QCOMPARE(Sql(db, "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    // Twenty minutes of a varying rhythm, recorded as the window records it:
    // the pulse rows and both session files must stay bit for bit those of the
    // reference recording, whatever is done to make the recording faster.
    void recordedSessionMatchesTheReference()
    {
        TestSupport::TestWorkspace workspace;
        QVERIFY(workspace.isValid());
        const QString db = workspace.filePath("Orvane.db");
        const QString sessions = workspace.filePath("sessions/");
        QVERIFY(QDir().mkpath(sessions));
        TestSupport::PulseShape shape;
        shape.noise = 3.0;
        shape.wanderAmplitude = 150.0;
        const std::vector<uint16_t> wave = TestSupport::makePulse(TestSupport::sessionIntervals(1200.0), shape, 0.5, 1.0).samples;

        DetectorLog log(db.toStdWString());
        QVERIFY(log.IsReady());
        SaverEngine saver(&log, sessions.toStdWString());
        HRVEngine hrv(&log);
        QVERIFY(log.AddCustomer(L"Reference", L""));
        const int session = log.StartNewSession(1);
        QCOMPARE(session, 1);
        QVERIFY(saver.StartSession(session));
        hrv.Clear();
        hrv.SetSessionID(session);
        CameraInfo face;
        for (size_t i = 0; i < wave.size(); ++i) {
            for (int v = 0; v < 20; ++v)
                face.values[v] = 0.01f * float((i + size_t(v)) % 97);
            RawPackage packet;
            std::memset(&packet, 0, sizeof(packet));
            packet.bvp = wave[i];
            packet.gsr = uint16_t(2500 + i % 13);
            saver.NewPackage(packet, &face);
            hrv.AddBVPValue(packet.bvp);
        }
        QCOMPARE(hrv.StopSession(), session);
        QVERIFY(saver.StopSession());

        QCOMPARE(Sql(db, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=1;")), QStringLiteral("%1").arg(kReferenceRows));
        QCOMPARE(TestSupport::pulseRowsDigest(db, session), QByteArray(kReferenceRowsDigest));
        QCOMPARE(TestSupport::fileDigest(sessions + "1"), QByteArray(kReferenceRawDigest));
        QCOMPARE(TestSupport::fileDigest(sessions + "cam1"), QByteArray(kReferenceCameraDigest));
    }

private:
    // Recorded by the build before the beat writes and the maths were made faster.
    static constexpr int kReferenceRows = 1414;
    static constexpr const char* kReferenceRowsDigest = "1081b8e6a114f9aa1566c211586cd9161d693e3f6438c572a58bed6b654720d1";
    static constexpr const char* kReferenceRawDigest = "d40859db30a148b7073d89b70739603e8b86f6061dc0538c286c34f54bd4fb60";
    static constexpr const char* kReferenceCameraDigest = "75345ee20d8093f23192a285e2c39d8db3a167815fe3feefa6d4c0cc2b747093";
};

QTEST_GUILESS_MAIN(TstRecording)
#include "tst_recording.moc"
