/*
 * Pairs elapsed recording time with sample indexes and keeps the pairs in a JSON file. begin()
 * resets the state and starts the clock, observe() adds points and saves at limited rates, and
 * finish() fixes the end time, after which observe() does nothing. append() filters what both
 * offer, so a refused point is simply missing from the list.
 */
#include "mainwindow/RecordingTimeline.h"

#include "common/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <climits>

RecordingTimeline::RecordingTimeline(Clock& clock) : m_clock(clock) {}

qint64 RecordingTimeline::elapsed() const
{
    return running() ? m_clock.NowMs() - m_startedAt : 0;
}

void RecordingTimeline::append(qint64 ms, int sample)
{
    if (sample < 0 || ms > 86400000)
        return;
    // Time must grow but the sample may repeat: after (250, 14), the point (500, 14) is kept,
    // while (500, 13) and (250, 15) are dropped.
    if (!m_points.isEmpty() && (ms <= m_points.last().ms || sample < m_points.last().sample))
        return;
    m_points.append({ms, sample});
}

QString RecordingTimeline::filePath(const QString& folder, int sessionId)
{
    return QDir(folder).filePath(QStringLiteral("session_%1_clock.json").arg(sessionId));
}

bool RecordingTimeline::begin(const QString& folder, int sessionId, qint64 startedUtcMs)
{
    m_points.clear();
    m_path.clear();
    m_startedAt = -1;
    m_sessionId = sessionId;
    m_startedUtcMs = startedUtcMs;
    m_endMs = -1;
    m_lastWriteMs = -1;
    const QString path = filePath(folder, sessionId);
    if (sessionId < 1 || QFileInfo::exists(path))
        return false;
    m_path = path;
    m_startedAt = m_clock.NowMs();
    append(0, 0);
    return persist(false);
}

bool RecordingTimeline::observe(qint64 sampleCount)
{
    if (!running() || m_endMs >= 0)
        return true;
    const qint64 now = elapsed();
    // Turns a count into the index of the newest sample: 61 gives 60, while 0 and 1 both give 0.
    // Clamping before the cast keeps a huge count from wrapping.
    if (m_points.isEmpty() || now - m_points.last().ms > 249)
        append(now, sampleCount < 2 ? 0 : static_cast<int>(std::min<qint64>(sampleCount - 1, INT_MAX)));
    if (now - m_lastWriteMs <= 999)
        return true;
    if (!persist(false))
        return false;
    // Moved on only after a successful write, so a failed one is due again at the next call and
    // not a second later.
    m_lastWriteMs = now;
    return true;
}

bool RecordingTimeline::finish(qint64 sampleCount)
{
    // A repeated call, for instance after a failed write, keeps the first end time and writes the
    // file again.
    if (m_endMs < 0)
        m_endMs = elapsed();
    append(m_endMs, static_cast<int>(std::min<qint64>(std::max<qint64>(sampleCount, 1) - 1, INT_MAX)));
    return persist(true);
}

bool RecordingTimeline::persist(bool finalize)
{
    if (m_path.isEmpty())
        return false;
    QJsonArray timeline;
    for (const Point& point : m_points)
        timeline.append(QJsonObject{{QStringLiteral("ms"), static_cast<double>(point.ms)},
                                    {QStringLiteral("sample"), point.sample}});
    const QJsonObject object{
        {QStringLiteral("version"), 1},
        {QStringLiteral("session_id"), m_sessionId},
        {QStringLiteral("started_utc_ms"), static_cast<double>(m_startedUtcMs)},
        {QStringLiteral("ended_elapsed_ms"), m_endMs < 1 ? 0.0 : static_cast<double>(m_endMs)},
        {QStringLiteral("finalized"), finalize},
        {QStringLiteral("timeline"), timeline},
    };
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // Replaced whole or not at all: a reader never sees half a clock.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
