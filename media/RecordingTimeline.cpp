/*
 * Records pairs of elapsed milliseconds and newest sample index against an injected clock, and
 * stores them as one JSON document that can be read back. A recording goes through begin, then
 * observe on each tick, then end and finish; begin fixes the zero point from which the later times
 * count. The end time doubles as a state flag: negative means still open, and once it is set
 * observe adds nothing. load fills the same fields from a finalized file, without starting the
 * clock or keeping a path.
 */
#include "media/RecordingTimeline.h"

#include "common/Clock.h"
#include "common/DurableFile.h"
#include "common/StrictJson.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int SampleIndex(qint64 sampleCount)
{
    // A count becomes the index of its newest sample: 600 gives 599. A count of 0 gives 0 too, so
    // that no point carries the index -1.
    return static_cast<int>(std::clamp<qint64>(sampleCount - 1, 0, INT_MAX));
}

}

RecordingTimeline::RecordingTimeline(Clock& clock) : m_clock(clock) {}

qint64 RecordingTimeline::clockElapsed() const
{
    return running() ? m_clock.NowMs() - m_startedAt : 0;
}

qint64 RecordingTimeline::elapsedMs() const
{
    return m_endMs >= 0 ? m_endMs : clockElapsed();
}

QString RecordingTimeline::filePath(const QString& folder, int sessionId)
{
    return QDir(folder).filePath(QStringLiteral("session_%1_clock.json").arg(sessionId));
}

void RecordingTimeline::reset(int sessionId)
{
    m_points = Training::Timeline();
    m_path.clear();
    m_startedAt = -1;
    m_sessionId = sessionId;
    m_startedUtcMs = 0;
    m_endMs = -1;
    m_lastWriteMs = -1;
}

bool RecordingTimeline::begin(const QString& folder, int sessionId, qint64 startedUtcMs)
{
    reset(sessionId);
    m_startedUtcMs = startedUtcMs;
    const QString path = filePath(folder, sessionId);
    // A dangling link counts: the file would otherwise be written where it points.
    if (sessionId < 1 || DurableFile::present(path))
        return false;
    m_path = path;
    m_startedAt = m_clock.NowMs();
    m_points.append(0, 0);
    return persist(false);
}

bool RecordingTimeline::observe(qint64 sampleCount)
{
    if (!running() || m_endMs >= 0)
        return true;
    const qint64 now = clockElapsed();
    // Points lie at least 250 ms apart: after one at 1000 the next can come at 1250, not at 1249.
    if (m_points.isEmpty() || now - m_points.points().constLast().ms > 249)
        m_points.append(now, SampleIndex(sampleCount));
    // m_lastWriteMs moves on after a successful write, so a failed one stays due. It starts at -1,
    // which makes the first write here due at 999 ms.
    if (now - m_lastWriteMs <= 999)
        return true;
    if (!persist(false))
        return false;
    m_lastWriteMs = now;
    return true;
}

void RecordingTimeline::end()
{
    if (m_endMs >= 0)
        return;
    // A stop in the millisecond of the last point still gets its own point:
    // the end must carry the last sample written.
    const qint64 lastMs = m_points.isEmpty() ? -1 : m_points.points().constLast().ms;
    // With the last point at 5000 and the clock still at 5000 the end becomes 5001, so finish
    // appends a later time, not a repeated one.
    m_endMs = std::max(clockElapsed(), lastMs + 1);
}

bool RecordingTimeline::finish(qint64 sampleCount)
{
    end();
    m_points.append(m_endMs, SampleIndex(std::max<qint64>(sampleCount, 1)));
    return persist(true);
}

bool RecordingTimeline::persist(bool finalize)
{
    if (m_path.isEmpty())
        return false;
    // A clock that is still open has the end time -1, which goes out as 0 beside finalized false.
    const QJsonObject object{
        {QStringLiteral("version"), 1},
        {QStringLiteral("session_id"), m_sessionId},
        {QStringLiteral("started_utc_ms"), static_cast<double>(m_startedUtcMs)},
        {QStringLiteral("ended_elapsed_ms"), m_endMs < 1 ? 0.0 : static_cast<double>(m_endMs)},
        {QStringLiteral("finalized"), finalize},
        {QStringLiteral("timeline"), m_points.json()},
    };
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // Replaced whole or not at all: a reader never sees half a clock.
    return DurableFile::replaceWith(m_path, bytes);
}

bool RecordingTimeline::load(const QString& folder, int sessionId, qint64 sampleCount)
{
    reset(sessionId);
    QByteArray bytes;
    QJsonObject object;
    if (!DurableFile::readBack(filePath(folder, sessionId), maxFileBytes, bytes) || !StrictJson::parseObject(bytes, object))
        return false;

    const QJsonValue endedValue = object.value(QStringLiteral("ended_elapsed_ms"));
    const double ended = endedValue.isDouble() ? endedValue.toDouble() : -1.0;
    // The INT_MIN default makes a missing or non-integer value fail the comparison.
    if (object.value(QStringLiteral("version")).toInt(INT_MIN) != 1
        || object.value(QStringLiteral("session_id")).toInt(INT_MIN) != sessionId
        || object.value(QStringLiteral("finalized")).toBool(false) != true || !std::isfinite(ended) || ended < 0
        || ended > static_cast<double>(maxEndedMs))
        return false;
    const Training::Timeline points = Training::Timeline::read(object.value(QStringLiteral("timeline")).toArray());
    // Samples never decrease, so the last point holds the highest index.
    if (points.isEmpty() || points.points().constLast().ms > static_cast<qint64>(ended)
        || points.points().constLast().sample >= sampleCount)
        return false;

    // The members are assigned after the last check, so a refused file leaves them as reset set
    // them.
    m_points = points;
    m_endMs = static_cast<qint64>(ended);
    const double started = object.value(QStringLiteral("started_utc_ms")).toDouble(0);
    // A start beyond what 64 bits hold is no start at all.
    m_startedUtcMs = std::isfinite(started) && std::fabs(started) < 9.0e18 ? static_cast<qint64>(started) : 0;
    return true;
}
