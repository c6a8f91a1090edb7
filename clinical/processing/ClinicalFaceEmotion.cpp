/*
 * Turns a recording's JSON Lines file of face frames into the session rows and per-second rows of
 * face and emotion monitoring. processFaceEmotionData adds each parsed line both to the window of
 * its second and to the session totals, divides the sums once reading has ended, and hands the
 * result to UpsertFaceEmotionSessionData, which replaces what an earlier run stored. Values that a
 * frame holds as null are counted apart from the sums, so that averages can leave them out. The
 * upsert takes frame counts, capture quality and engine texts from the SessionContext, so these
 * have to be set there before it is called.
 */
#include "clinical/processing/ClinicalProcessor.h"

#include "clinical/processing/ClinicalValues.h"
#include "common/BoundedLines.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <limits>
#include <map>

using namespace ClinicalValues;

namespace {

// A text as a JSON string literal, quotes and escapes included.
QString JsonQuoted(const QString& text)
{
    // QJsonDocument takes only an array or an object at its top level, so the text is wrapped in
    // an array of one and the two brackets are cut off again: ["a\"b"] becomes "a\"b".
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1).chopped(1);
}

// Seconds since the start of the recording, from a time value that may be
// anything the file holds: negative, not finite or far beyond any session.
int WindowIndex(double relativeTimeMs)
{
    // NaN, infinity and negative times all fall into window 0, so the frame still counts for the
    // session.
    if (!std::isfinite(relativeTimeMs) || relativeTimeMs < 0)
        return 0;
    // Whole seconds, rounded down: 1999.7 ms becomes 1999 ms and then window 1. The result stays a
    // double until the limit below is checked, because converting a double outside the range of
    // int is undefined behaviour.
    const double seconds = std::trunc(std::trunc(relativeTimeMs) / 1000.0);
    // Times past the limit share the last window, which also bounds how many windows one file can
    // create.
    if (seconds >= ClinicalProcessor::kMaxFaceWindowIndex)
        return ClinicalProcessor::kMaxFaceWindowIndex;
    return int(seconds);
}

// The values a frame may hold as null: the helper named them as not measured.
// Such a frame counts for none of that value's averages.
enum Measured { MYaw, MPitch, MRoll, MEyes, MMouth, MEngagement, MStress, MValence, MArousal, MeasuredCount };
using UnknownCounts = std::array<qint64, MeasuredCount>;

// The average of a sum over n frames of which some held the value as
// unknown; NaN when none held it.
double KnownAverage(double sum, qint64 n, qint64 unknown)
{
    // With 10 frames, 4 of them unknown, and a sum of 3.0, the average is 3.0 / 6 = 0.5. If all 10
    // are unknown the result is NaN, which is later stored as NULL. With no frames at all the
    // divisor is 1, so the untouched sum of 0 comes back instead of a division by zero.
    return n - unknown > 0 ? sum / double(n - unknown)
        : n > 0           ? std::numeric_limits<double>::quiet_NaN()
                          : sum / double(std::max<qint64>(n, 1));
}

// Session-wide sums and counts, kept beside the windows so that the session averages weigh every
// frame equally rather than every second. The sums have different divisors: detection, confidence
// and quality go by frames, the head pose, eye and mouth values by facePresent, and engagement to
// arousal by emotionFrames.
struct FaceTotals
{
    qint64 frames = 0;
    qint64 facePresent = 0;
    // Frames with a face and enough confidence. This can exceed emotionFrames, which also leaves
    // out frames marked as having no modalities.
    qint64 usable = 0;
    qint64 blinkOnsets = 0;
    qint64 emotionFrames = 0;
    double detection = 0;
    double confidence = 0;
    double quality = 0;
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double eyeOpenness = 0;
    double mouthActivity = 0;
    double engagement = 0;
    double stress = 0;
    double valence = 0;
    double arousal = 0;
};

// Reads the file line by line within the limits of the processor; false only
// when the file cannot be opened.
template <typename OnLine>
bool ReadBoundedLines(const QString& path, qint64& skipped, OnLine onLine)
{
    // A separate counter, because std::int64_t and qint64 can be different types on some
    // platforms, and a reference to one does not bind to the other.
    std::int64_t count = 0;
    const bool opened = BoundedLines::read(path, ClinicalProcessor::kMaxFaceLineBytes,
                                           ClinicalProcessor::kMaxFaceFileBytes, count, [&](const QByteArray& line) {
                                               onLine(line);
                                               return true;
                                           });
    // Added rather than assigned: the callback may have raised the same counter for malformed
    // lines while the file was being read.
    skipped += count;
    return opened;
}

}

// Returns false only when storing the rows fails. A recording without usable input is a normal
// outcome: it sets the two qualities and returns true without writing anything to the database.
bool ClinicalProcessor::processFaceEmotionData(SessionContext& context)
{
    // Shared exit for a file that is missing, empty, unreadable or without a single valid frame.
    // It leaves the frame counts and hasEmotion in the context as they were.
    const auto noFrames = [&context]() {
        context.faceCaptureQuality = context.hasCamera ? 1.0 : 0.0;
        context.emotionInferenceQuality = 0;
        return true;
    };
    const QFileInfo info(context.faceJsonlPath);
    if (context.faceJsonlPath.isEmpty() || !info.exists() || info.size() <= 0)
        return noFrames();

    // Ordered by window index, so frames that arrive out of time order still join their own
    // second, and the list built from the map is ascending. Seconds without a frame get no entry.
    std::map<int, FaceIntervalRecord> windows;
    std::map<int, UnknownCounts> windowUnknown;
    UnknownCounts totalUnknown{};
    FaceTotals totals;
    qint64 skipped = 0;
    // Lives outside the callback because a blink can span several frames and cross from one window
    // into the next.
    bool previousBlink = false;
    const QString unknownVersion = QStringLiteral("unknown");
    const QString defaultSchema = QStringLiteral("orvane_face_v1");

    const bool opened = ReadBoundedLines(context.faceJsonlPath, skipped, [&](const QByteArray& raw) {
        const QByteArray line = raw.trimmed();
        // Blank lines are ignored and do not count as skipped.
        if (line.isEmpty())
            return;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        // A line that is broken JSON, or valid JSON but no object, is counted and passed over. It
        // adds no frame and leaves previousBlink alone, so a blink that continues after it is not
        // counted twice.
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            ++skipped;
            return;
        }
        const QJsonObject frame = doc.object();
        const bool facePresent = SafeJsonBool(frame, QStringLiteral("face_present"), false);
        const bool blink = SafeJsonBool(frame, QStringLiteral("blink"), false);
        const double detection = SafeJsonDouble(frame, QStringLiteral("detection_confidence"), 0);
        const double confidence = SafeJsonDouble(frame, QStringLiteral("confidence"), 0);
        // null is how this program stores a value the helper did not measure.
        const auto measured = [&frame](const char* key) {
            const QString name = QLatin1String(key);
            // Only an explicit null means unknown. For an absent key, value() returns Undefined,
            // for which isNull() is false, so the default of 0 is used and the frame counts in the
            // average.
            return frame.value(name).isNull() ? std::numeric_limits<double>::quiet_NaN() : SafeJsonDouble(frame, name, 0);
        };
        const double yaw = measured("yaw");
        const double pitch = measured("pitch");
        const double roll = measured("roll");
        const double eyes = measured("eye_openness");
        const double mouth = measured("mouth_activity");
        // face_quality is the fallback for frames without a tracking_quality, and 0 the fallback
        // when neither is there.
        const double tracking = SafeJsonDouble(frame, QStringLiteral("tracking_quality"),
                                               SafeJsonDouble(frame, QStringLiteral("face_quality"), 0));
        const double engagement = measured("engagement");
        const double stress = measured("stress");
        const double valence = measured("valence");
        const double arousal = measured("arousal");
        const QString mode = SafeJsonString(frame, QStringLiteral("mode"), QString());
        const QString degradedReason = SafeJsonString(frame, QStringLiteral("degraded_reason"), QString());
        const double relativeMs = SafeJsonDouble(frame, QStringLiteral("relative_time_ms"), 0);

        const bool usable = facePresent && confidence >= 0.2;
        // Stricter than usable: a frame can have a good face and still carry no basis for emotion
        // values. Other reasons for degradation do not exclude it here; they only lower its
        // quality below.
        const bool emotionUsable = usable && degradedReason != QLatin1String("degraded_no_modalities");
        const bool degraded = mode.startsWith(QLatin1String("degraded")) || !degradedReason.isEmpty();
        // Degraded frames are capped, not replaced: a tracking value of 0.9 counts as 0.25, while
        // 0.1 stays 0.1.
        const double quality = degraded ? std::min(tracking, 0.25) : tracking;
        // Only the change from open to closed counts, so the blink flags 0, 1, 1, 0, 1 give two
        // onsets. Counting flagged frames instead would make the blink rate depend on the frame
        // rate.
        const bool blinkOnset = blink && !previousBlink;
        previousBlink = blink;

        const int index = WindowIndex(relativeMs);
        // Creates the window at its first frame and finds it again for later ones. The reference
        // taken from it stays valid, as std::map does not move its entries.
        auto [it, created] = windows.try_emplace(index);
        FaceIntervalRecord& w = it->second;
        if (created) {
            w.windowIndex = index;
            // Both ends are inclusive: window 3 covers 3000 to 3999 ms. The multiplication is done
            // in 64 bits.
            w.startOffsetMs = std::int64_t(index) * 1000;
            w.endOffsetMs = std::int64_t(index) * 1000 + 999;
        }
        // operator[] value-initialises a new entry, so its counts start at zero.
        UnknownCounts& wUnknown = windowUnknown[index];
        // Adds a known value to its sum, counts an unknown one apart.
        const auto add = [&](double& windowSum, double& totalSum, Measured which, double v) {
            // One NaN added to a sum would turn the whole average into NaN, for this window and
            // for the session. The unknown count is subtracted from the divisor later, so add may
            // be called only for frames that the divisor includes.
            if (std::isnan(v)) {
                ++wUnknown[which];
                ++totalUnknown[which];
                return;
            }
            windowSum += v;
            totalSum += v;
        };
        ++w.frameCount;
        w.facePresent = w.facePresent || facePresent;
        w.blinkDetected = w.blinkDetected || blink;
        w.detectionConfidence += detection;
        w.analysisConfidence += confidence;
        w.faceQuality += quality;
        // Without a face there is nothing to measure, so these frames touch neither the sums nor
        // the unknown counts.
        if (facePresent) {
            add(w.headPoseYaw, totals.yaw, MYaw, yaw);
            add(w.headPosePitch, totals.pitch, MPitch, pitch);
            add(w.headPoseRoll, totals.roll, MRoll, roll);
            add(w.eyeOpenness, totals.eyeOpenness, MEyes, eyes);
            add(w.mouthActivity, totals.mouthActivity, MMouth, mouth);
        }
        if (emotionUsable) {
            // One such frame makes the whole window valid for emotion; the divisor for its
            // averages is emotionFrameCount, not frameCount.
            w.emotionValid = true;
            ++w.emotionFrameCount;
            add(w.engagement, totals.engagement, MEngagement, engagement);
            add(w.stress, totals.stress, MStress, stress);
            add(w.valence, totals.valence, MValence, valence);
            add(w.arousal, totals.arousal, MArousal, arousal);
        }

        // Each frame may supply the version while it is still "unknown". The first one to name it
        // decides for the session, and a version already set in the context before the call is
        // kept.
        if (context.faceEngineVersion == unknownVersion)
            context.faceEngineVersion = SafeJsonString(frame, QStringLiteral("engine_version"), unknownVersion);
        // Here the fallback ends the search: once it has been set, later frames no longer change
        // the name.
        if (context.faceEngineName.isEmpty())
            context.faceEngineName =
                SafeJsonString(frame, QStringLiteral("engine_name"), QStringLiteral("face_tracking_helper"));
        if (context.faceSchemaVersion == defaultSchema)
            context.faceSchemaVersion = SafeJsonString(frame, QStringLiteral("schema_version"), defaultSchema);

        // Reached only by lines that parsed as an object, so this is the number of valid frames
        // and not of lines.
        ++totals.frames;
        totals.facePresent += facePresent ? 1 : 0;
        totals.usable += usable ? 1 : 0;
        totals.blinkOnsets += blinkOnset ? 1 : 0;
        totals.detection += detection;
        totals.confidence += confidence;
        totals.quality += quality;
        if (emotionUsable)
            ++totals.emotionFrames;
    });
    if (!opened) {
        Log(QStringLiteral("Unable to open face/emotion JSONL for clinical_session_id=%1 at %2")
                .arg(context.clinicalSessionId)
                .arg(context.faceJsonlPath));
        return noFrames();
    }
    if (skipped > 0)
        Log(QStringLiteral("Face/emotion JSONL for clinical_session_id=%1: skipped %2 malformed or oversized lines")
                .arg(context.clinicalSessionId)
                .arg(skipped));
    // From here on totals.frames is above zero, which the divisions by frames below rely on.
    if (totals.frames == 0)
        return noFrames();

    std::vector<FaceIntervalRecord> list;
    list.reserve(windows.size());
    // Turns the sums into averages in place, so this must run once, and only after the whole file
    // has been read.
    for (auto& [index, w] : windows) {
        if (w.frameCount > 0) {
            w.detectionConfidence /= w.frameCount;
            w.analysisConfidence /= w.frameCount;
            w.faceQuality /= w.frameCount;
        }
        const UnknownCounts& unknown = windowUnknown[index];
        if (w.facePresent) {
            w.headPoseYaw = KnownAverage(w.headPoseYaw, w.frameCount, unknown[MYaw]);
            w.headPosePitch = KnownAverage(w.headPosePitch, w.frameCount, unknown[MPitch]);
            w.headPoseRoll = KnownAverage(w.headPoseRoll, w.frameCount, unknown[MRoll]);
            w.eyeOpenness = KnownAverage(w.eyeOpenness, w.frameCount, unknown[MEyes]);
            w.mouthActivity = KnownAverage(w.mouthActivity, w.frameCount, unknown[MMouth]);
        }
        // Windows without an emotion frame are not divided; the upsert stores NULL for their
        // emotion values, going by emotionValid.
        if (w.emotionFrameCount > 0) {
            w.engagement = KnownAverage(w.engagement, w.emotionFrameCount, unknown[MEngagement]);
            w.stress = KnownAverage(w.stress, w.emotionFrameCount, unknown[MStress]);
            w.valence = KnownAverage(w.valence, w.emotionFrameCount, unknown[MValence]);
            w.arousal = KnownAverage(w.arousal, w.emotionFrameCount, unknown[MArousal]);
        }
        list.push_back(w);
    }

    const double frames = double(totals.frames);

    // At least one second, so that a duration of 0 cannot divide by zero. 12 onsets in 90 seconds
    // give 12 / 1.5 = 8 per minute.
    const double minutes = std::max(double(context.durationSeconds) / 60.0, 1.0 / 60.0);
    FaceSessionAverages averages;
    averages.yaw = KnownAverage(totals.yaw, totals.facePresent, totalUnknown[MYaw]);
    averages.pitch = KnownAverage(totals.pitch, totals.facePresent, totalUnknown[MPitch]);
    averages.roll = KnownAverage(totals.roll, totals.facePresent, totalUnknown[MRoll]);
    averages.eyeOpenness = KnownAverage(totals.eyeOpenness, totals.facePresent, totalUnknown[MEyes]);
    averages.blinkRatePerMinute = double(totals.blinkOnsets) / minutes;
    averages.mouthActivity = KnownAverage(totals.mouthActivity, totals.facePresent, totalUnknown[MMouth]);
    averages.engagement = KnownAverage(totals.engagement, totals.emotionFrames, totalUnknown[MEngagement]);
    averages.stress = KnownAverage(totals.stress, totals.emotionFrames, totalUnknown[MStress]);
    averages.valence = KnownAverage(totals.valence, totals.emotionFrames, totalUnknown[MValence]);
    averages.arousal = KnownAverage(totals.arousal, totals.emotionFrames, totalUnknown[MArousal]);
    averages.detectionConfidence = totals.detection / frames;
    averages.confidence = totals.confidence / frames;
    averages.facePresentFraction = double(totals.facePresent) / frames;

    // Limited before the conversion, as a 64-bit count above INT32_MAX would not fit in an int.
    context.faceFramesTotal = int(std::min<qint64>(totals.frames, INT32_MAX));
    context.faceFramesUsable = int(std::min<qint64>(totals.usable, INT32_MAX));
    // Valid frames prove that there was a camera, whatever the context said before.
    context.hasCamera = true;
    context.hasEmotion = totals.emotionFrames > 0;
    context.faceCaptureQuality = totals.quality / frames;
    // Uses the confidence averaged over all frames, not only over those that counted for emotion.
    context.emotionInferenceQuality = context.hasEmotion ? averages.confidence : 0.0;

    return UpsertFaceEmotionSessionData(context, list, averages);
}

// Writes the face session row, its intervals, the emotion session row and its intervals, in that
// order, since each set of intervals needs the id of its session row. Running it again for the
// same session updates both session rows and rebuilds the intervals. The first statement that
// fails ends it with false, and it begins no transaction of its own.
bool ClinicalProcessor::UpsertFaceEmotionSessionData(const SessionContext& context,
                                                     const std::vector<FaceIntervalRecord>& windows,
                                                     const FaceSessionAverages& averages)
{
    const int session = context.clinicalSessionId;
    // NaN: every frame that would count held the value as not measured.
    const auto nullUnless = [](bool valid, double v) { return valid && !std::isnan(v) ? QVariant(Round6(v)) : QVariant(); };
    // For values whose only reason to be NULL is that they were not measured. nullUnless also asks
    // for a flag that says whether any frame counted at all.
    const auto known = [](double v) { return std::isnan(v) ? QVariant() : QVariant(Round6(v)); };

    // Stays at or below 0 when the session has no row yet, as in its first run. That is no error,
    // so the result of the read is not checked.
    int faceId = -1;
    ReadSingleInt(m_db,
                  QStringLiteral("SELECT face_monitoring_session_id FROM face_monitoring_sessions "
                                 "WHERE clinical_session_id = ?1 LIMIT 1;"),
                  {session}, faceId);
    // The old intervals go first, because the loop below inserts without looking for existing ones
    // and a second run would otherwise double them.
    if (faceId > 0
        && !Exec(QStringLiteral("DELETE FROM face_monitoring_intervals WHERE face_monitoring_session_id = ?1;"),
                 {faceId}))
        return false;

    // The order must match ?1 to ?21 in both statements below. The session comes last because it
    // is the WHERE value of the UPDATE and the last column of the INSERT. The face fraction is
    // stored as a percentage, so 0.875 becomes 87.5.
    const QVariantList faceValues{
        NullableText(context.faceEngineName),
        NullableText(context.faceEngineVersion),
        NullableText(context.faceSchemaVersion),
        NullableText(context.faceJsonlPath),
        NullableText(context.startedAtIso),
        NullableText(context.endedAtIso),
        context.faceFramesTotal,
        context.faceFramesUsable,
        Round6(100.0 * averages.facePresentFraction),
        Round6(averages.detectionConfidence),
        known(averages.yaw),
        known(averages.pitch),
        known(averages.roll),
        known(averages.eyeOpenness),
        Round6(averages.blinkRatePerMinute),
        known(averages.mouthActivity),
        known(averages.engagement),
        known(averages.stress),
        Round6(context.faceCaptureQuality),
        QStringLiteral("Derived from face_tracking_helper websocket JSONL."),
        session,
    };
    if (!Exec(QStringLiteral("UPDATE face_monitoring_sessions SET engine_name = ?1, engine_version = ?2, "
                             "schema_version = ?3, raw_jsonl_path = ?4, capture_started_at = ?5, "
                             "capture_ended_at = ?6, total_frames_processed = ?7, usable_frames = ?8, "
                             "face_detected_percentage = ?9, avg_face_confidence = ?10, avg_head_pose_yaw = ?11, "
                             "avg_head_pose_pitch = ?12, avg_head_pose_roll = ?13, avg_eye_openness_score = ?14, "
                             "avg_blink_rate = ?15, avg_mouth_activity_score = ?16, avg_engagement_score = ?17, "
                             "avg_distress_score = ?18, capture_quality_score = ?19, notes = ?20 "
                             "WHERE clinical_session_id = ?21;"),
              faceValues))
        return false;
    // SQLite counts a matched row as changed even if its values stay the same, so 0 means that the
    // session has no row yet. The count belongs to the latest statement, so nothing may run
    // between the UPDATE and this test.
    if (Changes() == 0) {
        if (!Exec(QStringLiteral("INSERT INTO face_monitoring_sessions (engine_name, engine_version, schema_version, "
                                 "raw_jsonl_path, capture_started_at, capture_ended_at, total_frames_processed, "
                                 "usable_frames, face_detected_percentage, avg_face_confidence, avg_head_pose_yaw, "
                                 "avg_head_pose_pitch, avg_head_pose_roll, avg_eye_openness_score, avg_blink_rate, "
                                 "avg_mouth_activity_score, avg_engagement_score, avg_distress_score, "
                                 "capture_quality_score, notes, clinical_session_id) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
                                 "?17, ?18, ?19, ?20, ?21);"),
                  faceValues))
            return false;
        // Has to be read before the interval inserts, which set a new last id.
        faceId = LastInsertId();
    } else if (faceId <= 0
               && !ReadSingleInt(m_db,
                                 QStringLiteral("SELECT face_monitoring_session_id FROM face_monitoring_sessions "
                                                "WHERE clinical_session_id = ?1 LIMIT 1;"),
                                 {session}, faceId)) {
        // The UPDATE found a row but its id could not be read, so the intervals would have no
        // parent to refer to.
        return false;
    }

    for (const FaceIntervalRecord& w : windows) {
        // The version texts come from the recording, so they are written as quoted JSON strings
        // with their escapes.
        const QString summary = QStringLiteral("{\"engine_version\":%1,\"frame_count\":%2,\"schema_version\":%3}")
                                    .arg(JsonQuoted(context.faceEngineVersion))
                                    .arg(w.frameCount)
                                    .arg(JsonQuoted(context.faceSchemaVersion));
        // The distress_score column takes the window's stress value. Engagement and stress are
        // NULL in a window without an emotion frame, while valence and arousal go only to the
        // emotion intervals further down.
        if (!Exec(QStringLiteral("INSERT INTO face_monitoring_intervals (face_monitoring_session_id, window_index, "
                                 "start_offset_ms, end_offset_ms, face_present, detection_confidence, "
                                 "eye_openness_combined, mouth_activity_score, analysis_confidence, head_pose_yaw, "
                                 "head_pose_pitch, head_pose_roll, blink_detected, engagement_score, distress_score, "
                                 "face_quality_score, raw_summary_json) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17);"),
                  {faceId, w.windowIndex, qint64(w.startOffsetMs), qint64(w.endOffsetMs), w.facePresent ? 1 : 0,
                   Round6(w.detectionConfidence), known(w.eyeOpenness), known(w.mouthActivity),
                   Round6(w.analysisConfidence), known(w.headPoseYaw), known(w.headPosePitch),
                   known(w.headPoseRoll), w.blinkDetected ? 1 : 0, nullUnless(w.emotionValid, w.engagement),
                   nullUnless(w.emotionValid, w.stress), Round6(w.faceQuality), summary}))
            return false;
    }

    // The emotion tables follow the same steps as the face tables: find the row, clear its
    // intervals, update or insert, then add the intervals.
    int emotionId = -1;
    ReadSingleInt(m_db,
                  QStringLiteral("SELECT emotion_monitoring_session_id FROM emotion_monitoring_sessions "
                                 "WHERE clinical_session_id = ?1 LIMIT 1;"),
                  {session}, emotionId);
    if (emotionId > 0
        && !Exec(QStringLiteral("DELETE FROM emotion_monitoring_intervals WHERE emotion_monitoring_session_id = ?1;"),
                 {emotionId}))
        return false;

    int validWindows = 0;
    for (const FaceIntervalRecord& w : windows)
        validWindows += w.emotionValid ? 1 : 0;
    // Again one list for both statements, with the session last as ?11. The total is the number of
    // seconds that hold at least one frame, so frames in seconds 0, 1 and 5 give 3. Valence and
    // arousal are NULL when no frame of the session counted for emotion.
    const QVariantList emotionValues{
        NullableText(context.faceEngineName),
        NullableText(context.faceEngineVersion),
        NullableText(context.faceSchemaVersion),
        NullableText(context.faceJsonlPath),
        qint64(windows.size()),
        validWindows,
        Round6(averages.confidence),
        nullUnless(context.hasEmotion, averages.valence),
        nullUnless(context.hasEmotion, averages.arousal),
        QStringLiteral("Proxy-level affective estimates from face_tracking_helper."),
        session,
    };
    if (!Exec(QStringLiteral("UPDATE emotion_monitoring_sessions SET engine_name = ?1, engine_version = ?2, "
                             "schema_version = ?3, raw_jsonl_path = ?4, total_windows_processed = ?5, "
                             "valid_windows = ?6, confidence_avg = ?7, valence_avg = ?8, arousal_avg = ?9, "
                             "notes = ?10 WHERE clinical_session_id = ?11;"),
              emotionValues))
        return false;
    if (Changes() == 0) {
        if (!Exec(QStringLiteral("INSERT INTO emotion_monitoring_sessions (engine_name, engine_version, "
                                 "schema_version, raw_jsonl_path, total_windows_processed, valid_windows, "
                                 "confidence_avg, valence_avg, arousal_avg, notes, clinical_session_id) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11);"),
                  emotionValues))
            return false;
        emotionId = LastInsertId();
    } else if (emotionId <= 0
               && !ReadSingleInt(m_db,
                                 QStringLiteral("SELECT emotion_monitoring_session_id FROM emotion_monitoring_sessions "
                                                "WHERE clinical_session_id = ?1 LIMIT 1;"),
                                 {session}, emotionId)) {
        return false;
    }

    // Windows without emotion values get a row as well, with NULL in those four columns, so both
    // interval tables cover the same windows.
    for (const FaceIntervalRecord& w : windows) {
        const QString summary = QStringLiteral("{\"engine_version\":%1,\"frame_count\":%2}")
                                    .arg(JsonQuoted(context.faceEngineVersion))
                                    .arg(w.frameCount);
        if (!Exec(QStringLiteral("INSERT INTO emotion_monitoring_intervals (emotion_monitoring_session_id, "
                                 "window_index, start_offset_ms, end_offset_ms, confidence, valence, arousal, "
                                 "stress_score, engagement_score, raw_summary_json) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);"),
                  {emotionId, w.windowIndex, qint64(w.startOffsetMs), qint64(w.endOffsetMs),
                   Round6(w.analysisConfidence), nullUnless(w.emotionValid, w.valence),
                   nullUnless(w.emotionValid, w.arousal), nullUnless(w.emotionValid, w.stress),
                   nullUnless(w.emotionValid, w.engagement), summary}))
            return false;
    }

    Log(QStringLiteral("Face/emotion data stored for clinical_session_id=%1: frames=%2 usable=%3 quality=%4")
            .arg(session)
            .arg(context.faceFramesTotal)
            .arg(context.faceFramesUsable)
            .arg(QString::number(context.faceCaptureQuality, 'f', 3)));
    return true;
}
