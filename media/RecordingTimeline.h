#pragma once

#include "training/Timeline.h"

#include <QString>
#include <QtGlobal>

class Clock;

// The recording clock: about four times a second it notes which 60 Hz sample
// was the newest, and keeps "session_<id>_clock.json" in the export folder up
// to date (about once a second, and a last time, finalized, at the stop), so
// that media recorded beside the session can be mapped onto its samples. The
// review reads a finalized file back with load. GUI thread only. The
// monotonic clock is injected so that tests move time themselves.
class RecordingTimeline
{
public:
    // A clock file larger than this is refused unread.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
    static constexpr qint64 maxEndedMs = 86400000;

    explicit RecordingTimeline(Clock& clock);

    // Starts a new clock and writes its file with the point (0, 0). False,
    // with no file path kept, for a session id below 1, an existing name (it
    // is never overwritten; a dangling link counts) or a failed write.
    bool begin(const QString& folder, int sessionId, qint64 startedUtcMs);
    // The clock file of a session in folder.
    static QString filePath(const QString& folder, int sessionId);
    // The recording tick's call with the count of recorded samples; false
    // only when a due write of the file failed (the next call tries again).
    bool observe(qint64 sampleCount);
    // Writes the whole file, replacing it or leaving the last one as it was.
    bool persist(bool finalize);
    // Ends the clock now, once: the moment the last sample is recorded. The
    // stop calls it before it waits for the files, so that the samples are
    // not spread over the time the files took.
    void end();
    // The stop's last point: ends the clock (once), appends (end, last
    // sample) and writes the file finalized.
    bool finish(qint64 sampleCount);
    // Reads the finalized clock file of a session of sampleCount samples. A
    // key given twice or a point past the last sample fails the load. On any
    // failure the points stay empty and the end time -1, so the review falls
    // back to its other time sources. Never writes; the path stays empty.
    bool load(const QString& folder, int sessionId, qint64 sampleCount);

    bool hasPath() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    const Training::Timeline& points() const { return m_points; }
    int sessionId() const { return m_sessionId; }
    qint64 startedUtcMs() const { return m_startedUtcMs; }
    // -1 while the recording runs or nothing is loaded.
    qint64 endedElapsedMs() const { return m_endMs; }
    // The end time once set, else the running clock's elapsed ms, else 0.
    qint64 elapsedMs() const;
    bool running() const { return m_startedAt >= 0; }

private:
    void reset(int sessionId);
    qint64 clockElapsed() const;

    Clock& m_clock;
    Training::Timeline m_points;
    // Clock reading at begin; negative while not running.
    qint64 m_startedAt = -1;
    QString m_path;
    int m_sessionId = 0;
    qint64 m_startedUtcMs = 0;
    qint64 m_endMs = -1;
    qint64 m_lastWriteMs = -1;
};
