/*
 * Feeds files of JSON lines to the review loader and checks the per-sample series it returns,
 * where NaN marks a gap. Two kinds of line are used: foreign ones without a schema mark, whose
 * ratios and angles are scaled up to 65535, and ones built by the program's own frame code, which
 * are read as stored and clamped. A typical case writes a file into a Session folder, loads it
 * with 200 samples and reads single values through at(). The last cases work out a video's start
 * offset from a helper log.
 */
#include "media/FaceEmotionBuffer.h"
#include "media/FaceEmotionReviewAdapter.h"
#include "media/FaceValues.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using S = FaceEmotionReviewData;

namespace {

// Compact JSON has no line breaks of its own, so one object is exactly one line of the file.
QByteArray line(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// A line as another writer (no schema of ours) would store it.
QJsonObject foreign(QJsonObject o)
{
    // Only an absent field is filled in: an explicit false, or the string "true", stays as the
    // test gave it. The confidence of 0.9 below keeps a line from losing its affect values for low
    // confidence.
    o.insert(QStringLiteral("face_present"), o.value(QStringLiteral("face_present")).isUndefined()
                                                 ? QJsonValue(true)
                                                 : o.value(QStringLiteral("face_present")));
    if (!o.contains(QStringLiteral("confidence")))
        o.insert(QStringLiteral("confidence"), 0.9);
    return o;
}

// A temporary folder holding one session's file. write and load share the default id 3, so they
// meet at the same file name, and a second write replaces the first one's content.
class Session
{
public:
    Session() { QVERIFY(m_dir.isValid()); }
    void write(const QByteArray& bytes, int id = 3)
    {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("faceemotion%1.jsonl").arg(id)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    bool load(FaceEmotionReviewData& out, int samples = 200, QString* error = nullptr, int id = 3)
    {
        return FaceEmotionReviewAdapter::LoadSession(m_dir.path(), id, samples, out, error);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Reads one value; i must stay below the sample count given to load.
float at(const FaceEmotionReviewData& d, int series, int i)
{
    return d.series[std::size_t(series)][std::size_t(i)];
}

}

class TestFaceReviewAdapter : public QObject
{
    Q_OBJECT
private slots:
    void sampleIndex_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("filled");
        const auto l = [](const QJsonObject& o) { return line(foreign(o)); };
        // Times map to samples at 60 a second: 1000 ms is sample 60, 25 ms is 1.5 and rounds to 2,
        // 8.3 ms is 0.498 and rounds to 0. A time written as a string counts like a number.
        QTest::newRow("rel 1000 as digits") << l({{"relative_time_ms", "1000"}}) << 60;
        QTest::newRow("rel 25 rounds up") << l({{"relative_time_ms", 25}}) << 2;
        QTest::newRow("rel 8.3") << l({{"relative_time_ms", 8.3}}) << 0;
        QTest::newRow("index 7 wins over time") << l({{"relative_time_ms", 1000}, {"raw_sample_index", 7}}) << 7;
        // A fractional index voids the line; it does not fall back to the time, which would have
        // given sample 60.
        QTest::newRow("index 10.5") << l({{"relative_time_ms", 1000}, {"raw_sample_index", 10.5}}) << -1;
        QTest::newRow("rel beyond a day") << l({{"relative_time_ms", 86400001}}) << -1;
        QTest::newRow("no time") << l({}) << -1;
        // With 200 samples the last valid index is 199.
        QTest::newRow("index out of range") << l({{"raw_sample_index", 200}}) << -1;
        // A line that does not parse is passed over, and the load itself still succeeds.
        QTest::newRow("not json") << QByteArray("{\"raw_sample_index\":4,\n") << -1;
    }
    void sampleIndex()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, filled);
        Session s;
        s.write(file);
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        // Every sample is looked at, so a value in the wrong place fails as well as a missing one.
        // An expected -1 matches no index, which demands gaps throughout.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(std::isnan(at(d, S::FacePresent, i)), i != filled);
    }

    void claims()
    {
        Session s;
        QByteArray file;
        // Same sample: the greater relative time wins, equal times the later
        // line; the loser leaves nothing behind.
        file += line(foreign({{"raw_sample_index", 5}, {"relative_time_ms", "90"}, {"smile_intensity", 0.5}}));
        // The later line loses here, 80 against 90, so sample 5 keeps the smile of 0.5, stored as
        // 32767.5.
        file += line(foreign({{"raw_sample_index", 5}, {"relative_time_ms", "80"}, {"smile_intensity", 0.25}}));
        file += line(foreign({{"raw_sample_index", 6}, {"relative_time_ms", "100"}, {"smile_intensity", 0.5}, {"yaw", 45}}));
        // Equal times, so this line replaces the one above completely. Its smile and yaw must turn
        // into gaps and not linger from the loser.
        file += line(foreign({{"raw_sample_index", 6}, {"relative_time_ms", "100"}, {"face_present", false}}));
        s.write(file);
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        QCOMPARE(at(d, S::SmileIntensity, 5), float(0.5 * 65535));
        // Zero is a measured "no face", which is different from the NaN of a sample without data.
        QCOMPARE(at(d, S::FacePresent, 6), 0.0f);
        QVERIFY(std::isnan(at(d, S::SmileIntensity, 6)));
        QVERIFY(std::isnan(at(d, S::Yaw, 6)));
        QCOMPARE(at(d, S::Confidence, 6), float(0.9 * 65535));
    }

    void presenceAndAffect()
    {
        Session s;
        QByteArray file;
        // The string "true" is not the boolean, so the sample counts as having no face. Tracking
        // quality survives that, while yaw becomes a gap.
        file += line(foreign({{"raw_sample_index", 1}, {"face_present", "true"}, {"tracking_quality", 0.5}, {"yaw", 45}}));
        // A confidence of 0.1 is too low for stress, but the blink is still taken.
        file += line(foreign({{"raw_sample_index", 2}, {"confidence", 0.1}, {"stress", 0.5}, {"blink", true}}));
        // The degraded reason removes stress although the confidence is 0.9. With a face present
        // and no blink field, blink reads 0 and not a gap.
        file += line(foreign({{"raw_sample_index", 3}, {"degraded_reason", "degraded_no_modalities"}, {"stress", 0.5}}));
        // The same blink series is also fed by this second key, and the number 1 counts as true.
        file += line(foreign({{"raw_sample_index", 4}, {"stress", 0.5}, {"blink_detected", 1}}));
        s.write(file);
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        QCOMPARE(at(d, S::FacePresent, 1), 0.0f);
        QCOMPARE(at(d, S::TrackingQuality, 1), float(0.5 * 65535));
        QVERIFY(std::isnan(at(d, S::Yaw, 1)));
        QVERIFY(std::isnan(at(d, S::Stress, 2)));
        QCOMPARE(at(d, S::Blink, 2), 1.0f);
        QVERIFY(std::isnan(at(d, S::Stress, 3)));
        QCOMPARE(at(d, S::Blink, 3), 0.0f);
        QCOMPARE(at(d, S::Stress, 4), float(0.5 * 65535));
        QCOMPARE(at(d, S::Blink, 4), 1.0f);
    }

    void gaps()
    {
        Session s;
        QByteArray file;
        // Samples 10 and 13 are 50 ms apart, so 11 and 12 are filled from sample 10.
        file += line(foreign({{"raw_sample_index", 10}, {"relative_time_ms", 166}, {"yaw", -45}}));
        file += line(foreign({{"raw_sample_index", 13}, {"relative_time_ms", 216}, {"yaw", 0}}));
        file += line(foreign({{"raw_sample_index", 50}, {"relative_time_ms", 800}, {"yaw", -45}}));
        // From sample 50 to this one there are 31 samples and 500 ms, which is too far to fill.
        file += line(foreign({{"raw_sample_index", 81}, {"relative_time_ms", 1300}, {"yaw", -45}}));
        file += line(foreign({{"raw_sample_index", 100}, {"relative_time_ms", 1500}}));
        // Only 10 samples after the line before, but 501 ms later, so the space between stays
        // empty.
        file += line(foreign({{"raw_sample_index", 110}, {"relative_time_ms", 2001}}));
        s.write(file);
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        for (int series = 0; series < S::Count; ++series) {
            for (int i : {11, 12}) {
                const float v = at(d, series, i), ref = at(d, series, 10);
                // NaN never equals itself, so a gap in sample 10 has to be matched by its own
                // check.
                QVERIFY(std::isnan(ref) ? std::isnan(v) : v == ref);
            }
        }
        // The earlier value is held, not blended towards the 0 degrees of sample 13: -45 within
        // -90 to 90 is a quarter of the scale.
        QCOMPARE(at(d, S::Yaw, 12), float(0.25 * 65535));
        QVERIFY(std::isnan(at(d, S::Yaw, 60)));
        QVERIFY(std::isnan(at(d, S::FacePresent, 105)));
    }

    // Values this program stored are on the face scale: read as they are,
    // clamped, never scaled again.
    // A value the helper named as not measured (NaN in the frame) is stored
    // as null, never as a number, and comes back from the file as a gap;
    // the values it did measure come back as they were.
    void unknownValuesStayUnknown()
    {
        Session s;
        FaceEmotionFrame f;
        f.sourceTimestampMs = 5;
        f.relativeTimeMs = 500;
        f.rawSampleIndex = 30;
        f.facePresent = true;
        f.confidence = 60000;
        f.yaw = 1000;
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        // Blink is not set here; it keeps the frame's default and is expected to be stored as null
        // as well.
        f.engagement = f.stress = f.valence = f.arousal = f.eyeOpenness = f.smileIntensity = f.fusionQuality = unknown;
        FaceEmotionBuffer buffer;
        // The id must be the one Session loads by default, or the file written below would not be
        // found.
        buffer.beginSession(3);
        buffer.appendFrame(f);
        const QString path = buffer.finalizeToJsonl(s.path());
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file parses as a single document only because one frame was appended.
        const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
        // isNull is false for an absent key, so each key must be present and hold an explicit
        // null.
        for (const char* key : {"engagement", "stress", "valence", "arousal", "eye_openness", "smile_intensity",
                                "fusion_quality", "blink"})
            QVERIFY2(stored.value(QLatin1String(key)).isNull(), key);
        QCOMPARE(stored.value(QStringLiteral("yaw")).toDouble(), 1000.0);
        QCOMPARE(stored.value(QStringLiteral("stress")).type(), QJsonValue::Null);

        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        for (int series : {int(S::Engagement), int(S::Stress), int(S::Valence), int(S::Arousal), int(S::EyeOpenness),
                           int(S::SmileIntensity), int(S::FusionQuality), int(S::Blink)})
            QVERIFY2(std::isnan(at(d, series, 30)), qPrintable(QString::number(series)));
        QCOMPARE(at(d, S::Yaw, 30), 1000.0f);
        QCOMPARE(at(d, S::FacePresent, 30), 1.0f);
    }

    void ownValuesAreNotScaledTwice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("series");
        QTest::addColumn<double>("expected");
        // 32767.5 is the middle of the scale from 0 to 65535. Taken for an angle and scaled again,
        // it would not come back as the centre.
        QTest::newRow("head at the centre") << "yaw" << 32767.5 << int(S::Yaw) << 32767.5;
        QTest::newRow("pitch near the centre") << "pitch" << 32900.0 << int(S::Pitch) << 32900.0;
        QTest::newRow("small ratio") << "tracking_quality" << 0.5 << int(S::TrackingQuality) << 0.5;
        QTest::newRow("40000") << "tracking_quality" << 40000.0 << int(S::TrackingQuality) << 40000.0;
        QTest::newRow("jitter 2") << "head_jitter" << 2.0 << int(S::HeadJitter) << 2.0;
        // The last two rows show the clamp at both ends of the scale.
        QTest::newRow("above the scale") << "smile_intensity" << 70000.0 << int(S::SmileIntensity) << 65535.0;
        QTest::newRow("negative") << "smile_intensity" << -3.0 << int(S::SmileIntensity) << 0.0;
    }
    void ownValuesAreNotScaledTwice()
    {
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(int, series);
        QFETCH(double, expected);
        Session s;
        FaceEmotionFrame f;
        f.sourceTimestampMs = 5;
        f.relativeTimeMs = 500;
        f.rawSampleIndex = 30;
        f.facePresent = true;
        f.confidence = 60000;
        // Building a complete stored frame first supplies the schema version; one key is then
        // overwritten, so only that value differs between the rows.
        QJsonObject o = BuildStoredFrameObject(f);
        o.insert(key, stored);
        s.write(line(o));
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        QCOMPARE(at(d, series, 30), float(expected));

        // The same number from a writer without our schema goes through the scaling rules.
        o.remove(QStringLiteral("schema_version"));
        s.write(line(o));
        QVERIFY(s.load(d));
        // Only the yaw row compares the scaled result; for the other rows the load just has to
        // succeed.
        if (key == QLatin1String("yaw"))
            QCOMPARE(at(d, series, 30), float(FaceValues::angle(stored, 90)));
    }

    void failures()
    {
        Session s;
        FaceEmotionReviewData d;
        QString error;
        // A missing file makes the load fail without an error text, unlike a file that is there
        // but cannot be opened.
        QVERIFY(!s.load(d, 200, &error));
        QVERIFY(error.isEmpty());
        // The failed load still sizes the series to the samples asked for, so a caller can index
        // them.
        QCOMPARE(d.series[0].size(), std::size_t(200));
        // A count of zero is refused and also empties the series that the load before had sized.
        QVERIFY(!s.load(d, 0, &error));
        QVERIFY(d.series[0].empty());
        QVERIFY(!s.load(d, FaceEmotionReviewAdapter::kMaxSamples + 1, &error));
        // A folder at the name cannot be read as a file.
        QVERIFY(QDir(s.path()).mkdir(QStringLiteral("faceemotion3.jsonl")));
        QVERIFY(!s.load(d, 200, &error));
        QCOMPARE(error, QStringLiteral("Failed to open %1").arg(QDir(s.path()).filePath(QStringLiteral("faceemotion3.jsonl"))));
    }

    // A line beyond the line limit is passed over whole without being kept;
    // the lines after it still count.
    void overlongLineSkipped()
    {
        Session s;
        QByteArray file = line(foreign({{"raw_sample_index", 1}}));
        QJsonObject huge = foreign({{"raw_sample_index", 2}});
        // Two MiB of padding push this one line over the limit, while the short lines around it
        // stay well below.
        huge.insert(QStringLiteral("padding"), QString(2 * 1024 * 1024, QLatin1Char('x')));
        file += line(huge);
        file += line(foreign({{"raw_sample_index", 3}}));
        s.write(file);
        FaceEmotionReviewData d;
        QVERIFY(s.load(d));
        QCOMPARE(at(d, S::FacePresent, 1), 1.0f);
        // Neither neighbour carries a time, and sample 2 must stay a gap and not be filled from
        // sample 1.
        QVERIFY(std::isnan(at(d, S::FacePresent, 2)));
        QCOMPARE(at(d, S::FacePresent, 3), 1.0f);
    }

    void videoOffset_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("offset");
        const qint64 start = 1700000000000;
        const auto l = [](double t, const char* reason = nullptr) {
            QJsonObject o{{"timestamp_ms", t}};
            // The reason sits in a nested "health" object, not beside the timestamp.
            if (reason)
                o.insert(QStringLiteral("health"), QJsonObject{{"degraded_reason", reason}});
            return line(o);
        };
        // The offset is the time since the session's start less 2000 ms, and never below 3000:
        // 12000 gives 10000, while 4000 would give 2000 and is raised to 3000.
        QTest::newRow("12 s after") << l(double(start + 12000)) << start << qint64(10000);
        QTest::newRow("4 s after") << l(double(start + 4000)) << start << qint64(3000);
        // The waiting line at 1 s, the junk and the blank line are all skipped; the line at 9 s is
        // the first that counts, and 9000 less 2000 is 7000.
        QTest::newRow("waiting lines passed over")
            << (l(double(start + 1000), "waiting_for_camera") + "junk\n\n" + l(double(start + 9000))) << start << qint64(7000);
        // Without a start there is nothing to subtract from, so the smallest offset is the answer.
        QTest::newRow("no session start") << l(double(start + 12000)) << qint64(0) << qint64(3000);
        QTest::newRow("empty") << QByteArray() << start << qint64(3000);
    }
    void videoOffset()
    {
        QFETCH(QByteArray, log);
        QFETCH(qint64, start);
        QFETCH(qint64, offset);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x face.jsonl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(log);
        // Closing flushes the buffered bytes, so the reader below sees the whole log.
        file.close();
        QCOMPARE(FaceEmotionReviewAdapter::VideoOffsetFromHelperLog(path, start), offset);
        // A missing log gives the same 3000 as an empty one, whatever the start.
        QCOMPARE(FaceEmotionReviewAdapter::VideoOffsetFromHelperLog(dir.filePath(QStringLiteral("missing")), start), qint64(3000));
    }
};

QTEST_MAIN(TestFaceReviewAdapter)
#include "tst_facereviewadapter.moc"
