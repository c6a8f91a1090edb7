/*
 * Collects face frames in memory under one mutex and turns them into a JSON Lines file at the end
 * of a session. beginSession opens the collection, appendFrame fills it, and finalizeToJsonl
 * converts each frame through BuildStoredFrameObject. The data goes to a temporary file that takes
 * its final name after it has been written, synced and closed. Success empties the buffer and sets
 * the id to -1, so further frames are ignored until the next beginSession.
 */
#include "media/FaceEmotionBuffer.h"

#include "common/DurableFile.h"
#include "media/FaceValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonDocument>

#include <fcntl.h>

#include <cmath>

QString FaceEmotionBuffer::fileName(int sessionId)
{
    return QStringLiteral("faceemotion%1.jsonl").arg(sessionId);
}

// Frames of an earlier session that were not written out are dropped here, so finalizeToJsonl has
// to come first if they matter.
void FaceEmotionBuffer::beginSession(int sessionId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionId = sessionId;
    m_frames.clear();
}

void FaceEmotionBuffer::appendFrame(const FaceEmotionFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessionId > 0)
        m_frames.push_back(frame);
}

bool FaceEmotionBuffer::hasFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_frames.empty();
}

std::size_t FaceEmotionBuffer::frameCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

int FaceEmotionBuffer::sessionId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessionId;
}

void FaceEmotionBuffer::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
    m_sessionId = -1;
}

QJsonObject BuildStoredFrameObject(const FaceEmotionFrame& frame)
{
    // An unknown value (NaN: the helper named it as not measured) is null,
    // never a number; a blink is unknown where the eyes were.
    const auto number = [](double v) { return std::isnan(v) ? QJsonValue(QJsonValue::Null) : QJsonValue(v); };
    QJsonObject o;
    // The 64-bit times are stored as decimal strings, because a reader that holds JSON numbers as
    // doubles is exact only up to 2^53.
    o.insert(QStringLiteral("source_timestamp_ms"), QString::number(frame.sourceTimestampMs));
    o.insert(QStringLiteral("received_timestamp_ms"), QString::number(frame.receivedTimestampMs));
    o.insert(QStringLiteral("relative_time_ms"), QString::number(frame.relativeTimeMs));
    o.insert(QStringLiteral("frame_index"), frame.frameIndex);
    // A negative index leaves the key out altogether, unlike an unknown measurement, which is
    // written as null.
    if (frame.rawSampleIndex >= 0)
        o.insert(QStringLiteral("raw_sample_index"), frame.rawSampleIndex);
    o.insert(QStringLiteral("face_present"), frame.facePresent);
    o.insert(QStringLiteral("blink"), FaceValues::blinkKnown(frame.eyeOpenness, frame.blink) ? QJsonValue(frame.blink)
                                                                                            : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("detection_confidence"), number(frame.detectionConfidence));
    o.insert(QStringLiteral("tracking_quality"), number(frame.trackingQuality));
    o.insert(QStringLiteral("confidence"), number(frame.confidence));
    o.insert(QStringLiteral("engagement"), number(frame.engagement));
    o.insert(QStringLiteral("stress"), number(frame.stress));
    o.insert(QStringLiteral("valence"), number(frame.valence));
    o.insert(QStringLiteral("arousal"), number(frame.arousal));
    o.insert(QStringLiteral("yaw"), number(frame.yaw));
    o.insert(QStringLiteral("pitch"), number(frame.pitch));
    o.insert(QStringLiteral("roll"), number(frame.roll));
    o.insert(QStringLiteral("eye_openness"), number(frame.eyeOpenness));
    o.insert(QStringLiteral("gaze_stability"), number(frame.gazeStability));
    o.insert(QStringLiteral("eyes_gaze"), number(frame.eyesGaze));
    o.insert(QStringLiteral("mouth_activity"), number(frame.mouthActivity));
    o.insert(QStringLiteral("smile_intensity"), number(frame.smileIntensity));
    o.insert(QStringLiteral("mouth_tension"), number(frame.mouthTension));
    o.insert(QStringLiteral("brow_furrow"), number(frame.browFurrow));
    o.insert(QStringLiteral("head_jitter"), number(frame.headJitter));
    o.insert(QStringLiteral("positive_affect"), number(frame.positiveAffect));
    o.insert(QStringLiteral("suppression"), number(frame.suppression));
    o.insert(QStringLiteral("fusion_quality"), number(frame.fusionQuality));
    o.insert(QStringLiteral("mode"), frame.mode);
    o.insert(QStringLiteral("degraded_reason"), frame.degradedReason);
    o.insert(QStringLiteral("engine_name"), frame.engineName);
    o.insert(QStringLiteral("engine_version"), frame.engineVersion);
    o.insert(QStringLiteral("schema_version"), frame.schemaVersion);
    // This is the time of the conversion, so in a finalized file it tells when the line was built
    // and not when the frame arrived. The format carries no zone, hence the appended Z.
    o.insert(QStringLiteral("stored_at_utc"),
             QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z'));

    // A payload that parses as a JSON object is nested as such. Other non-blank text is kept as it
    // came, untrimmed, under a different key, and a blank payload adds neither key.
    const QString trimmed = frame.rawPayload.trimmed();
    if (!trimmed.isEmpty()) {
        const QJsonDocument payload = QJsonDocument::fromJson(trimmed.toUtf8());
        if (payload.isObject()) {
            QJsonObject source = payload.object();
            const QJsonValue quality = source.value(QStringLiteral("quality"));
            // The face quality stays in memory; the file never carries it.
            if (quality.isObject() && !quality.toObject().isEmpty()) {
                QJsonObject kept = quality.toObject();
                kept.remove(QStringLiteral("face_quality"));
                source.insert(QStringLiteral("quality"), kept);
            }
            o.insert(QStringLiteral("source_payload"), source);
        } else {
            o.insert(QStringLiteral("source_payload_raw"), frame.rawPayload);
        }
    }
    return o;
}

// The mutex is held through the whole disk write, so appendFrame and the getters wait until it
// ends.
QString FaceEmotionBuffer::finalizeToJsonl(const QString& dir)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessionId < 1 || m_frames.empty())
        return QString();
    const QString path = QDir(dir).filePath(fileName(m_sessionId));
    // Written once: a file of an earlier session with this number stays as it is.
    if (DurableFile::present(path))
        return QString();
    // For session 7 and process 1234 the name is ".faceemotion7.jsonl.1234.tmp". It lies in the
    // target directory, so the later rename stays within one file system.
    const QString temp = QDir(dir).filePath(QStringLiteral(".%1.%2.tmp")
                                                .arg(fileName(m_sessionId))
                                                .arg(QCoreApplication::applicationPid()));
    DurableFile::unlinkPath(temp);
    const int fd = DurableFile::createNew(DurableFile::native(temp).constData(), 0644);
    if (fd < 0)
        return QString();
    bool ok = true;
    for (const FaceEmotionFrame& frame : m_frames) {
        QJsonObject stored = BuildStoredFrameObject(frame);
        // The frame does not know its session, so the id is added here.
        stored.insert(QStringLiteral("legacy_session_id"), m_sessionId);
        // Compact output has no line breaks, and those inside strings are escaped, so the appended
        // newline alone separates the records.
        QByteArray line = QJsonDocument(stored).toJson(QJsonDocument::Compact);
        line.append('\n');
        if (!DurableFile::writeAll(fd, line.constData(), static_cast<size_t>(line.size()))) {
            ok = false;
            break;
        }
    }
    ok = ok && DurableFile::fsyncFd(fd);
    // closeFd stands first so that the descriptor is closed even after a failed write or sync.
    ok = DurableFile::closeFd(fd) && ok;
    // Renaming comes after the sync and close, so the final name never stands for a half-written
    // file. It also covers a target that appeared after the check above.
    ok = ok && DurableFile::renameNoReplace(temp, path);
    // On failure the frames and the session id are untouched, which is what makes another attempt
    // possible.
    if (!ok) {
        DurableFile::unlinkPath(temp);
        return QString();
    }
    // The rename changes the directory, so that is synced as well for the new name to last through
    // a crash.
    DurableFile::syncDirectory(QDir(dir).absolutePath());
    m_frames.clear();
    m_sessionId = -1;
    return path;
}
