#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Clock;

// The recording clock: about four times a second it notes which 60 Hz sample
// was the newest, and keeps "session_<id>_clock.json" in the export folder up
// to date (about once a second, and a last time, finalized, at the stop), so
// that media recorded beside the session can be mapped onto its samples.
// GUI thread only. The clock is injected so that tests move time themselves.
class RecordingTimeline
{
public:
    struct Point
    {
        qint64 ms = 0;
        int sample = 0;
    };

    explicit RecordingTimeline(Clock& clock);

    // Starts a new clock and writes its file with the point (0, 0). False,
    // with no file path kept, for a session id below 1, an existing file (it
    // is never overwritten) or a failed write.
    bool begin(const QString& folder, int sessionId, qint64 startedUtcMs);
    // The clock file of a session in folder.
    static QString filePath(const QString& folder, int sessionId);
    // The recording tick's call with the count of recorded samples; false
    // only when a due write of the file failed (the next call tries again).
    bool observe(qint64 sampleCount);
    // Writes the whole file, replacing it or leaving the last one as it was.
    bool persist(bool finalize);
    // The stop's last point: ends the clock (once), appends (end, last
    // sample) and writes the file finalized.
    bool finish(qint64 sampleCount);

    bool hasPath() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    const QList<Point>& points() const { return m_points; }
    qint64 endedElapsedMs() const { return m_endMs; }

private:
    // Keeps the points ascending in both time and sample, within one day.
    void append(qint64 ms, int sample);
    bool running() const { return m_startedAt >= 0; }
    qint64 elapsed() const;

    Clock& m_clock;
    QList<Point> m_points;
    // Clock reading at begin; negative while not running.
    qint64 m_startedAt = -1;
    QString m_path;
    int m_sessionId = 0;
    qint64 m_startedUtcMs = 0;
    qint64 m_endMs = -1;
    qint64 m_lastWriteMs = -1;
};
