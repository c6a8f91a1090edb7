/*
 * Makes two short clips with ffmpeg and compares the frames that ReadMacReviewFrame returns with
 * pictures the ffmpeg program extracts. initTestCase() has to come first, since it writes both
 * clips into the temporary directory. Positions go in as milliseconds, while the returned frames
 * carry their times in microseconds. The remaining tests cover a clip with a rotation, inputs that
 * must end in an error text, and a cancel callback that stops the read.
 */
#include "media/ReviewFrameReader.h"
#include "MediaClips.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

// Exact review frames against the ffmpeg program's own picture at the same
// time, on a clip whose pictures carry their frame numbers.
class ReviewFrameReaderTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_rotated;

    // The image alone can't say why a read failed, so tests pass out and check its error before
    // they judge the picture.
    QImage read(const QString& clip, qint64 ms, ReviewFrame* out = nullptr)
    {
        ReviewFrame frame = ReadMacReviewFrame(clip, ms, {});
        if (out)
            *out = frame;
        return frame.frame.toImage();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() makes Qt Test skip the other tests too, so none of them runs
        // without its clips.
        if (MediaClips::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = m_dir.filePath(QStringLiteral("numbered.mp4"));
        m_rotated = m_dir.filePath(QStringLiteral("rotated.mp4"));
        // 25 frames per second for 12 s, a key frame every 4 s.
        QVERIFY(MediaClips::makeNumbered(m_clip, 160, 96, 25, 12, 100));
        QVERIFY(MediaClips::makeRotated(m_clip, m_rotated));
    }

    void exactFrame_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("frame");
        // A frame lasts 40 ms, so the expected number is ms / 40 rounded down: 1019 gives 25 and
        // 7930 gives 198. The clip has 300 frames, so a position past 12 s is answered with number
        // 299.
        QTest::newRow("start") << qint64(0) << 0;
        QTest::newRow("second frame") << qint64(40) << 1;
        QTest::newRow("inside a frame") << qint64(1019) << 25;
        // Before 2 s the decode reads from the start of the file.
        QTest::newRow("1500 ms") << qint64(1500) << 37;
        QTest::newRow("window edge") << qint64(2000) << 50;
        QTest::newRow("key frame") << qint64(4000) << 100;
        QTest::newRow("just before a key frame") << qint64(3999) << 99;
        QTest::newRow("deep in a group") << qint64(7930) << 198;
        QTest::newRow("10 s") << qint64(10000) << 250;
        QTest::newRow("last frame") << qint64(11960) << 299;
        QTest::newRow("past the end") << qint64(60000) << 299;
    }

    void exactFrame()
    {
        QFETCH(qint64, ms);
        QFETCH(int, frame);
        ReviewFrame result;
        const QImage image = read(m_clip, ms, &result);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(image.size(), QSize(160, 96));
        QCOMPARE(MediaClips::frameNumber(image), frame);
        // The ffmpeg program at the start of that frame shows the same picture.
        const QImage reference =
            MediaClips::ffmpegFrame(m_clip, frame * 0.04, m_dir.filePath(QStringLiteral("ref%1.png").arg(ms)));
        // Checks the reference itself first, so a wrong picture from ffmpeg isn't blamed on the
        // reader.
        QCOMPARE(MediaClips::frameNumber(reference), frame);
        QVERIFY2(MediaClips::difference(image, reference) < 3.0,
                 qPrintable(QString::number(MediaClips::difference(image, reference))));
        // The frame covers the position: it starts at or before it and ends after.
        QCOMPARE(result.frame.startTime(), qint64(frame) * 40000);
        QCOMPARE(result.frame.endTime(), qint64(frame + 1) * 40000);
        // The cap at 12 s is for the row past the end, where 60000 ms still yields the frame that
        // starts at 11.96 s.
        QVERIFY(result.frame.startTime() <= std::min<qint64>(ms * 1000, 12000000));
    }

    void rotatedClipIsTurnedByItsMatrix()
    {
        ReviewFrame result;
        const QImage image = read(m_rotated, 2000, &result);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // The numbered clip is 160 by 96; a quarter turn swaps the sides.
        QCOMPARE(image.size(), QSize(96, 160));
        const QImage reference = MediaClips::ffmpegFrame(m_rotated, 2.0, m_dir.filePath(QStringLiteral("rot.png")));
        QCOMPARE(reference.size(), QSize(96, 160));
        QVERIFY2(MediaClips::difference(image, reference) < 3.0,
                 qPrintable(QString::number(MediaClips::difference(image, reference))));
        // Turned the other way the white corner would be elsewhere.
        QVERIFY(MediaClips::difference(image, reference.mirrored(true, true)) > 20.0);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("error");
        QTest::newRow("negative position") << "numbered.mp4" << qint64(-1) << "Invalid review position";
        // The smallest millisecond value whose microseconds overflow a qint64: times 1000 it is
        // 9223372036854776000, past the limit of 9223372036854775807.
        QTest::newRow("overflowing position") << "numbered.mp4" << qint64(9223372036854776LL) << "Invalid review position";
        QTest::newRow("not a video") << "garbage.mp4" << qint64(1000) << "No readable review video";
        QTest::newRow("missing") << "missing.mp4" << qint64(1000) << "No readable review video";
        QTest::newRow("audio only") << "tone.wav" << qint64(0) << "No readable review video";
    }

    void errors()
    {
        QFETCH(QString, file);
        QFETCH(qint64, ms);
        QFETCH(QString, error);
        QFile garbage(m_dir.filePath(QStringLiteral("garbage.mp4")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        // The tone is made for the first row and kept for the rest. No step writes missing.mp4, so
        // its row finds no file.
        if (!QFile::exists(tone))
            QVERIFY(MediaClips::run(MediaClips::ffmpeg(), {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                                            "sine=d=1", tone}));
        const ReviewFrame result = ReadMacReviewFrame(m_dir.filePath(file), ms, {});
        QVERIFY(!result.frame.isValid());
        QCOMPARE(result.error, error);
    }

    void cancelledDecodeGivesNoFrame()
    {
        // A callback that is true from its first call yields an error text of its own, unlike the
        // later cancel below.
        QCOMPARE(ReadMacReviewFrame(m_clip, 5000, [] { return true; }).error, QStringLiteral("Review seek cancelled"));
        // Cancelled while decoding: no frame, the general reason.
        std::atomic<int> asked{0};
        // Three calls pass and the fourth cancels. Position 7930 is 98 frames past its key frame,
        // which leaves decoding to interrupt.
        const ReviewFrame late = ReadMacReviewFrame(m_clip, 7930, [&asked] { return ++asked > 3; });
        QVERIFY(!late.frame.isValid());
        QCOMPARE(late.error, QStringLiteral("No review frame at the requested time"));
    }
};

QTEST_MAIN(ReviewFrameReaderTest)
#include "tst_reviewframereader.moc"
