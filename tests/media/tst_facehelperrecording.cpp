/*
 * Starts the helper script as a child process, lets it read a generated clip as its camera and
 * checks its answer to one recording request. Each data row fills a fresh folder, snapshots it,
 * waits for the camera's ready line, sends one JSON line and reads one reply. Rows with a leftover
 * expect an error line and an unchanged folder; the row without one expects a ready line and a
 * video with content. The folder is looked at only after the process has ended, so nothing is
 * still writing to it.
 */
#include "tests/support/FileFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A line the helper writes on standard output, or empty after timeoutMs.
QByteArray waitForLine(QProcess& helper, const QByteArray& prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Lines already buffered are used up before the next wait, because waitForReadyRead
        // reports new data only. Lines with another prefix are dropped, so a later call cannot
        // find them.
        while (helper.canReadLine()) {
            const QByteArray line = helper.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        // Checked after the buffer is drained, so a last line written just before the exit is
        // still found.
        if (helper.state() == QProcess::NotRunning)
            return {};
        helper.waitForReadyRead(100);
    }
    return {};
}

}

// The real face helper, a video file for its camera, in a network namespace
// of its own so that its fixed port meets no other test: a recording request
// whose files exist already is refused with the helper's error line and
// leaves them as they were.
class TstFaceHelperRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A trial run of the same unshare options; a missing unshare program also gives a non-zero
        // result. Skipping here skips every test of the class.
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("true")}) != 0)
            QSKIP("no network namespace for the helper's fixed port");
        QVERIFY(m_clip.isValid());
        const int made = QProcess::execute(QStringLiteral("ffmpeg"),
                                           {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                                            QStringLiteral("lavfi"), QStringLiteral("-i"),
                                            QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-t"),
                                            QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                            m_clip.filePath(QStringLiteral("camera.mp4"))});
        QCOMPARE(made, 0);
    }

    void earlierRecordingIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QString>("kind");
        QTest::newRow("video") << QStringLiteral("P face.mp4") << QStringLiteral("file");
        QTest::newRow("frame log") << QStringLiteral("P face.jsonl") << QStringLiteral("file");
        QTest::newRow("meta file") << QStringLiteral("P face_meta.json") << QStringLiteral("file");
        QTest::newRow("dangling link as video") << QStringLiteral("P face.mp4") << QStringLiteral("dangling link");
        QTest::newRow("dangling link as frame log") << QStringLiteral("P face.jsonl") << QStringLiteral("dangling link");
        QTest::newRow("free names") << QString() << QString();
    }

    void earlierRecordingIsNeverReplaced()
    {
        QFETCH(QString, leftover);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QTemporaryDir outside;
        // The row's word "file" is not passed on: it stands for the "oversized" fixture with its
        // own size and content arguments.
        if (kind == QLatin1String("file"))
            QVERIFY(TestSupport::placeHostile(QStringLiteral("oversized"), folder.filePath(leftover), outside.path(), 9,
                                              "earlier"));
        else if (!kind.isEmpty())
            QVERIFY(TestSupport::placeHostile(kind, folder.filePath(leftover), outside.path()));
        const auto before = TestSupport::snapshot(folder.path());

        QProcess helper;
        helper.setProcessChannelMode(QProcess::SeparateChannels);
        helper.start(QStringLiteral("unshare"),
                     {QStringLiteral("-rn"), QStringLiteral("/usr/bin/python3"), qEnvironmentVariable("FACE_HELPER"),
                      QStringLiteral("--camera-uid"), m_clip.filePath(QStringLiteral("camera.mp4")),
                      QStringLiteral("--managed-recording"), QStringLiteral("--record-dir"), folder.path()});
        QVERIFY(helper.waitForStarted(10000));
        QVERIFY2(!waitForLine(helper, "OV_CAMERA_READY", 60000).isEmpty(), helper.readAllStandardError().constData());
        // The prefix "P" must match the names in the data rows, and the newline completes the
        // request. The id 5 comes back in the reply.
        helper.write("{\"session_id\": 5, \"prefix\": \"P\", \"started_utc_ms\": 1700000000000}\n");
        // The prefix is the part shared by the READY and ERROR replies, so a refusal returns at
        // once and does not run into the timeout.
        const QByteArray reply = waitForLine(helper, "OV_RECORDING_", 30000);
        helper.terminate();
        QVERIFY(helper.waitForFinished(20000));

        if (leftover.isEmpty()) {
            QCOMPARE(reply, QByteArray("OV_RECORDING_READY 5"));
            QVERIFY(QFileInfo(folder.filePath(QStringLiteral("P face.mp4"))).size() > 0);
            return;
        }
        QCOMPARE(reply, QByteArray("OV_RECORDING_ERROR 5"));
        QCOMPARE(TestSupport::snapshot(folder.path()), before);
        QVERIFY(TestSupport::entries(outside.path()).isEmpty());
    }

private:
    QTemporaryDir m_clip;
};

QTEST_MAIN(TstFaceHelperRecording)
#include "tst_facehelperrecording.moc"
