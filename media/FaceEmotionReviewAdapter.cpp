/*
 * Rebuilds a session's face series from its JSON-lines file and works out the session video's
 * offset from the helper's log. Loading starts with NaN everywhere, places each usable line at a
 * sample index, and after the read carries values across short gaps. The claims map links these
 * two passes: it tells which frame holds a sample and how far apart neighbouring frames are in
 * time. In both readers the line callback returns true to go on and false to end the reading.
 */
#include "media/FaceEmotionReviewAdapter.h"

#include "common/BoundedLines.h"
#include "media/FaceValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <map>

using namespace FaceValues;

namespace {

// A day in milliseconds; at 60 samples a second that is 5184000 samples, the same limit as
// kMaxSamples.
constexpr double kMaxRelativeMs = 86400000.0;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Blank, malformed and non-object lines come back as an empty object, so one isEmpty test in the
// readers skips them.
QJsonObject ParseObject(const QByteArray& raw)
{
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(line);
    return document.isObject() ? document.object() : QJsonObject();
}

}

bool FaceEmotionReviewAdapter::LoadSession(const QString& dir, int sessionId, int sampleCount,
                                           FaceEmotionReviewData& out, QString* error)
{
    // Cleared before the checks, so a false return never leaves an earlier session's values
    // behind.
    out = FaceEmotionReviewData();
    if (sampleCount < 1 || sampleCount > kMaxSamples)
        return false;
    for (std::vector<float>& s : out.series)
        s.assign(static_cast<std::size_t>(sampleCount), kNaN);
    const QString path = QDir(dir).filePath(QStringLiteral("faceemotion%1.jsonl").arg(sessionId));
    if (!QFileInfo::exists(path))
        return false;

    using S = FaceEmotionReviewData;
    // Sample index to the relative time of the frame holding it, -1 if that frame has no usable
    // time. The gap pass relies on the map's ascending order.
    std::map<int, double> claims;
    std::int64_t skipped = 0;
    const bool opened = BoundedLines::read(path, BoundedLines::kFaceLineBytes, BoundedLines::kFaceFileBytes, skipped,
                                           [&](const QByteArray& raw) {
        const QJsonObject o = ParseObject(raw);
        if (o.isEmpty())
            return true;
        // What this program stored is on the face scale already: scaling it
        // again would turn a head near the centre into a full turn.
        const bool own = o.value(QStringLiteral("schema_version")).toString() == kOwnSchema;
        // This program writes null for a value the helper did not measure.
        const auto value = [&](const char* key, double fallback = 0) {
            // A missing key is Undefined, not Null, so it takes the fallback even in an own frame.
            const QJsonValue v = o.value(QLatin1String(key));
            return own && v.isNull() ? double(kNaN) : number(v, fallback);
        };
        const auto keep = [](double x) { return std::isnan(x) ? x : stored(x); };
        const auto asRatio = [&](double x) { return own ? keep(x) : ratio(x); };
        const auto asAngle = [&](double x, double r) { return own ? keep(x) : angle(x, r); };
        const auto asJitter = [&](double x) { return own ? keep(x) : jitter(x); };

        const QJsonValue presentValue = o.value(QStringLiteral("face_present"));
        const bool present = presentValue.isBool() && presentValue.toBool();
        const double rawConfidence = value("confidence");
        const QJsonValue reasonValue = o.value(QStringLiteral("degraded_reason"));
        const QString reason = reasonValue.isString() ? reasonValue.toString() : QString();

        double rel = value("relative_time_ms", -1);
        if (!std::isfinite(rel) || rel < 0 || rel > kMaxRelativeMs)
            rel = -1;
        double indexValue = 0;
        // An index that is present decides alone: a fractional or non-finite one drops the frame
        // instead of falling back to the time.
        if (o.contains(QStringLiteral("raw_sample_index"))) {
            indexValue = value("raw_sample_index", -1);
            if (!std::isfinite(indexValue) || indexValue != std::trunc(indexValue))
                return true;
        } else {
            if (rel < 0)
                return true;
            // The 60 Hz grid: 1000 ms gives sample 60, and 25 ms gives 1.5, which rounds to 2.
            indexValue = std::round(rel * 60.0 / 1000.0);
        }
        // Tested as a double, because casting a value beyond int's range would be undefined.
        if (indexValue < 0 || indexValue >= sampleCount)
            return true;
        const int index = static_cast<int>(indexValue);
        const auto at = static_cast<std::size_t>(index);

        const auto claim = claims.find(index);
        if (claim == claims.end()) {
            claims.emplace(index, rel);
        } else {
            // The later time wins, and on a tie the later line. After a frame at 500 ms, one at
            // 480 ms or without a time is dropped, while another at 500 ms replaces it.
            if (claim->second > rel)
                return true;
            claim->second = rel;
            // The new frame may fill fewer series, for example without a face, so the old values
            // must not show through.
            for (std::vector<float>& s : out.series)
                s[at] = kNaN;
        }
        const auto put = [&](int series, double v) { out.series[static_cast<std::size_t>(series)][at] = static_cast<float>(v); };

        put(S::FacePresent, present ? 1.0 : 0.0);
        put(S::DetectionConfidence, asRatio(value("detection_confidence")));
        put(S::TrackingQuality, asRatio(value("tracking_quality")));
        put(S::Confidence, asRatio(value("confidence")));
        put(S::FusionQuality, asRatio(value("fusion_quality")));
        if (!present)
            return true;
        put(S::Yaw, asAngle(value("yaw"), 90));
        put(S::Pitch, asAngle(value("pitch"), 180));
        put(S::Roll, asAngle(value("roll"), 180));
        put(S::EyeOpenness, asRatio(value("eye_openness")));
        put(S::GazeStability, asRatio(value("gaze_stability")));
        put(S::EyesGaze, asRatio(value("eyes_gaze", value("eye_contact"))));
        const bool blink = boolean(o.value(QStringLiteral("blink"))) || boolean(o.value(QStringLiteral("blink_detected")))
            || value("blink") != 0 || value("blink_detected") != 0;
        // A null blink reads as NaN above, and NaN != 0 is true, so null has to be tested before
        // the flag is used.
        put(S::Blink, own && o.value(QStringLiteral("blink")).isNull() ? double(kNaN) : blink ? 1.0 : 0.0);
        put(S::MouthActivity, asRatio(value("mouth_activity")));
        put(S::SmileIntensity, asRatio(value("smile_intensity")));
        put(S::MouthTension, asRatio(value("mouth_tension")));
        put(S::BrowFurrow, asRatio(value("brow_furrow")));
        put(S::HeadJitter, asJitter(value("head_jitter")));
        put(S::PositiveAffect, asRatio(value("positive_affect")));
        put(S::Suppression, asRatio(value("suppression")));
        // Written as a negated >= so that a NaN confidence also leaves the four series below
        // unknown.
        if (!(rawConfidence >= 0.2) || reason == QLatin1String("degraded_no_modalities"))
            return true;
        put(S::Engagement, asRatio(value("engagement")));
        put(S::Stress, asRatio(value("stress")));
        put(S::Valence, asRatio(value("valence")));
        put(S::Arousal, asRatio(value("arousal")));
        return true;
    });
    if (!opened) {
        if (error)
            *error = QStringLiteral("Failed to open %1").arg(path);
        return false;
    }

    // Short gaps between close frames hold the earlier frame's values.
    for (auto it = claims.begin(); it != claims.end(); ++it) {
        const auto next = std::next(it);
        if (next == claims.end())
            break;
        const int i = it->first;
        const int j = next->first;
        const double ri = it->second;
        const double gap = next->second - ri;
        // Thirty samples at 60 Hz are 500 ms, so both limits agree. Frames at sample 10 (167 ms)
        // and 14 (233 ms) are 66 ms apart, and 11 to 13 repeat sample 10, its NaNs included. An
        // untimed frame on either side prevents the fill.
        if (j - i > 30 || ri < 0 || !std::isfinite(gap) || gap <= 0 || gap > 500)
            continue;
        for (std::vector<float>& s : out.series) {
            const float v = s[static_cast<std::size_t>(i)];
            for (int k = i + 1; k < j; ++k)
                s[static_cast<std::size_t>(k)] = v;
        }
    }
    return true;
}

qint64 FaceEmotionReviewAdapter::VideoOffsetFromHelperLog(const QString& logPath, qint64 sessionStartMs)
{
    qint64 offset = kDefaultVideoOffsetMs;
    if (logPath.isEmpty() || !QFileInfo(logPath).isFile())
        return offset;
    std::int64_t skipped = 0;
    BoundedLines::read(logPath, BoundedLines::kFaceLineBytes, BoundedLines::kFaceFileBytes, skipped,
                       [&](const QByteArray& raw) {
        const QJsonObject o = ParseObject(raw);
        if (o.isEmpty())
            return true;
        const QJsonValue reason = object(o, QStringLiteral("health")).value(QStringLiteral("degraded_reason"));
        if (reason.isString() && reason.toString() == QLatin1String("waiting_for_camera"))
            return true;
        const QJsonValue stamp = o.value(QStringLiteral("timestamp_ms"));
        const double t = stamp.isDouble() ? std::round(stamp.toDouble()) : -1.0;
        // Without a session start no line qualifies and the default stays. The upper bound keeps
        // the cast within qint64.
        if (sessionStartMs <= 0 || !(t > 0) || t > 9.0e15)
            return true;
        const qint64 d = static_cast<qint64>(t) - sessionStartMs;
        // The two branches meet at the threshold: 5000 ms gives 3000, 5001 gives 3001 and 8000
        // gives 6000.
        offset = d > 5000 ? d - 2000 : kDefaultVideoOffsetMs;
        return false;
    });
    return offset;
}
