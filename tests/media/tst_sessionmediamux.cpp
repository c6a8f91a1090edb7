/*
 * Builds one numbered video and one WAV in a temporary directory, has the muxer join them at
 * various offsets, and measures the resulting file with outside tools rather than trusting the
 * muxer's own account. initTestCase has to succeed first, because the later tests rely on the two
 * inputs it leaves behind m_video and m_audio. Outputs get separate names in the same directory,
 * so one test's file is not mistaken for another's. The last two tests leave the muxer aside and
 * check the MediaExport helpers for file identity and copying.
 */
#include "media/MediaExportFiles.h"
#include "media/SessionMediaMux.h"
#include "MediaClips.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

// The session media MP4 read back by ffprobe and decoded by the ffmpeg
// program: both tracks, each at its offset on the session's axis.
class SessionMediaMuxTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;

    // Runs a mux to its end by polling. A false result can mean a refused start, a failed run or
    // two minutes without an end, so callers print m.error() along with it.
    static bool mux(SessionMediaMux& m, const QString& video, qint64 videoMs, const QString& audio, qint64 audioMs,
                    const QString& out)
    {
        if (!m.start(video, videoMs, audio, audioMs, out))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!m.done() && clock.elapsed() < 120000)
            QThread::msleep(5);
        return m.completed();
    }

    // Gives an empty array when ffprobe fails or its output does not parse, so a caller's check on
    // the stream count fails cleanly.
    static QJsonArray streams(const QString& file)
    {
        QByteArray json;
        if (!MediaClips::run(QStringLiteral("ffprobe"),
                             {"-v", "error", "-of", "json", "-show_streams", "-show_format", file}, &json))
            return {};
        return QJsonDocument::fromJson(json).object().value(QStringLiteral("streams")).toArray();
    }

    // Picks the first stream of the type. With none, the empty object yields empty strings for its
    // fields, which then fail the comparisons in the tests.
    static QJsonObject stream(const QJsonArray& all, const QString& type)
    {
        for (const QJsonValue& s : all)
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == type)
                return s.toObject();
        return {};
    }

    // Seconds from the start of the file's time axis to the first loud
    // sample, as the ffmpeg program plays the audio (edit lists applied).
    static double audioOnset(const QString& file)
    {
        // Forcing 48000 Hz, one channel and 16-bit samples is what lets a sample index be turned
        // into seconds below: sample 48000 is at 1.0 s. Returns -1 if decoding fails or nothing is
        // loud enough.
        QByteArray pcm;
        if (!MediaClips::run(MediaClips::ffmpeg(), {"-hide_banner", "-loglevel", "error", "-i", file, "-map", "0:a",
                                                    "-af", "aresample=48000", "-ac", "1", "-f", "s16le", "-"},
                             &pcm))
            return -1;
        // The track's own start, since the decoded stream begins there.
        const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
        for (qsizetype i = 0; i < pcm.size() / 2; ++i)
            if (std::abs(samples[i]) > 8000)
                return double(i) / 48000.0;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips the whole class, so machines without the tools report a skip
        // instead of failures.
        if (MediaClips::ffmpeg().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg is not installed");
        // The space in the name is deliberate input: this path goes through the muxer and the
        // command-line tools with it.
        m_video = m_dir.filePath(QStringLiteral("session_7 face.mp4"));
        m_audio = m_dir.filePath(QStringLiteral("session_7_audio.wav"));
        QVERIFY(MediaClips::makeNumbered(m_video, 160, 96, 25, 6, 50));
        // One second of silence, then a tone: its onset marks where the conversation is.
        QVERIFY(MediaClips::run(MediaClips::ffmpeg(),
                                {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 "anullsrc=r=48000:cl=mono:d=1", "-f", "lavfi", "-i", "sine=f=1000:r=48000:d=2",
                                 "-filter_complex", "[0][1]concat=n=2:v=0:a=1,volume=4", "-c:a", "pcm_s16le", m_audio}));
    }

    void tracksSitAtTheirOffsets_data()
    {
        QTest::addColumn<qint64>("videoMs");
        QTest::addColumn<qint64>("audioMs");
        QTest::newRow("audio 1.5 s after the video") << qint64(0) << qint64(1500);
        QTest::newRow("video 2 s after the audio") << qint64(2000) << qint64(0);
        QTest::newRow("both at the start") << qint64(0) << qint64(0);
    }

    void tracksSitAtTheirOffsets()
    {
        // The offsets are part of the output name, for example out_0_1500.mp4, so the rows do not
        // overwrite one another.
        QFETCH(qint64, videoMs);
        QFETCH(qint64, audioMs);
        const QString out = m_dir.filePath(QStringLiteral("out_%1_%2.mp4").arg(videoMs).arg(audioMs));
        SessionMediaMux m;
        QVERIFY2(mux(m, m_video, videoMs, m_audio, audioMs, out), qPrintable(m.error()));
        QCOMPARE(m.progress(), 1.0);
        const QJsonArray all = streams(out);
        QCOMPARE(all.size(), 2);
        const QJsonObject video = stream(all, QStringLiteral("video"));
        const QJsonObject audio = stream(all, QStringLiteral("audio"));
        QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
        // 150 is 25 times 6, two of the numbers given to makeNumbered in initTestCase; change them
        // there and this count has to follow. ffprobe writes this field as a JSON string, hence
        // the text comparison.
        QCOMPARE(video.value(QStringLiteral("nb_frames")).toString(), QStringLiteral("150"));
        const double videoStart = video.value(QStringLiteral("start_time")).toString().toDouble();
        const double audioStart = audio.value(QStringLiteral("start_time")).toString().toDouble();
        QVERIFY2(std::abs(videoStart - videoMs / 1000.0) < 0.001, qPrintable(QString::number(videoStart)));
        // The AAC track starts with the encoder's 1024 priming samples, which
        // play out just before the offset; the conversation itself begins at it.
        const double priming = audioMs > 0 ? 1024.0 / 48000.0 : 0.0;
        // With an offset of 1500 ms the track has to start at 1.5 - 0.0213 = 1.4787 s. At offset 0
        // there is no room before the axis begins, so the expected start is 0.
        QVERIFY2(std::abs(audioStart - (audioMs / 1000.0 - priming)) < 0.001, qPrintable(QString::number(audioStart)));
        // The decoded samples count from the track's start, so that start is added back. For 1500
        // ms the tone comes about 1.0213 s into the decoded audio, and 1.0213 + 1.4787 gives 2.5
        // s: the offset plus the one second of silence.
        const double onset = audioOnset(out) + audioStart;
        QVERIFY2(std::abs(onset - (audioMs / 1000.0 + 1.0)) < 0.005, qPrintable(QString::number(onset)));
    }

    void videoOnlyAndAudioOnly()
    {
        // An empty path leaves that track out, and the file must then hold a single stream rather
        // than an empty second one.
        SessionMediaMux videoOnly;
        const QString v = m_dir.filePath(QStringLiteral("video_only.mp4"));
        QVERIFY2(mux(videoOnly, m_video, 0, QString(), 0, v), qPrintable(videoOnly.error()));
        QCOMPARE(streams(v).size(), 1);
        QVERIFY(!stream(streams(v), QStringLiteral("video")).isEmpty());
        SessionMediaMux audioOnly;
        const QString a = m_dir.filePath(QStringLiteral("audio_only.mp4"));
        QVERIFY2(mux(audioOnly, QString(), 0, m_audio, 0, a), qPrintable(audioOnly.error()));
        QCOMPARE(streams(a).size(), 1);
        QVERIFY(!stream(streams(a), QStringLiteral("audio")).isEmpty());
    }

    void refusedBeforeAnythingIsWritten_data()
    {
        // File names are relative to m_dir, and an empty one means that the track is not given.
        QTest::addColumn<QString>("video");
        QTest::addColumn<qint64>("videoMs");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<qint64>("audioMs");
        QTest::newRow("nothing") << "" << qint64(0) << "" << qint64(0);
        QTest::newRow("negative offset") << "session_7 face.mp4" << qint64(-1) << "" << qint64(0);
        // A day is 24 * 3600 * 1000 = 86400000 ms, so this is the first value past it.
        QTest::newRow("offset past a day") << "session_7 face.mp4" << qint64(0) << "session_7_audio.wav"
                                           << qint64(86400001);
        QTest::newRow("video without a video track") << "session_7_audio.wav" << qint64(0) << "" << qint64(0);
        QTest::newRow("audio without an audio track") << "" << qint64(0) << "session_7 face.mp4" << qint64(0);
        QTest::newRow("missing file") << "none.mp4" << qint64(0) << "" << qint64(0);
    }

    void refusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, video);
        QFETCH(qint64, videoMs);
        QFETCH(QString, audio);
        QFETCH(qint64, audioMs);
        const QString out = m_dir.filePath(QStringLiteral("refused.mp4"));
        SessionMediaMux m;
        QVERIFY(!m.start(video.isEmpty() ? QString() : m_dir.filePath(video), videoMs,
                         audio.isEmpty() ? QString() : m_dir.filePath(audio), audioMs, out));
        // Rows without a video are excused from giving an error text; for them the refusal itself
        // is enough.
        QVERIFY(!m.error().isEmpty() || video.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    void cancelEndsTheMux()
    {
        SessionMediaMux m;
        const QString out = m_dir.filePath(QStringLiteral("cancelled.mp4"));
        QVERIFY(m.start(m_video, 0, m_audio, 0, out));
        // The outcome is read only after done() turns true, so cancel() itself need not wait for
        // the work to stop.
        m.cancel();
        while (!m.done())
            QThread::msleep(5);
        QVERIFY(!m.completed());
        QCOMPARE(m.error(), QStringLiteral("cancelled"));
    }

    void recordedFilesAreNeverTheDestination()
    {
        const QString link = m_dir.filePath(QStringLiteral("link.wav"));
        QVERIFY(QFile::link(m_audio, link));
        QVERIFY(MediaExport::isSameFile(m_audio, m_audio));
        QVERIFY(MediaExport::isSameFile(link, m_audio));
        // Same file under a differently spelled path: comparing the strings alone would miss it.
        QVERIFY(MediaExport::isSameFile(m_dir.path() + QStringLiteral("/./session_7_audio.wav"), m_audio));
        QVERIFY(!MediaExport::isSameFile(m_dir.filePath(QStringLiteral("new.wav")), m_audio));
        QVERIFY(!MediaExport::isSameFile(m_dir.filePath(QStringLiteral("new.wav")), QString()));
    }

    void copyKeepsTheOldFileUnlessAllowedToTheEnd()
    {
        const QString target = m_dir.filePath(QStringLiteral("copy.wav"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        // The callback answers whether the copy may go on. Refusing must leave the target's
        // previous bytes in place, which the next read confirms.
        QVERIFY(!MediaExport::copyThroughSaveFile(m_audio, target, [] { return false; }));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        // Closed again before the next copy, since some systems do not let an open file be
        // replaced.
        old.close();
        QVERIFY(!MediaExport::copyThroughSaveFile(m_dir.filePath(QStringLiteral("none.wav")), target, {}));
        QVERIFY(MediaExport::copyThroughSaveFile(m_audio, target, [] { return true; }));
        QFile a(m_audio), b(target);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }
};

QTEST_GUILESS_MAIN(SessionMediaMuxTest)
#include "tst_sessionmediamux.moc"
