#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

// Puts a session's video and its conversation into one MP4 on the session's
// time axis: time 0 is the session start, each track begins at its offset
// (whole milliseconds) and is empty before it. The video is copied as it was
// recorded, its display matrix kept; the conversation (a WAV) is encoded to
// AAC. start() opens and checks the sources on the caller's thread, then
// writes on a thread of its own; the caller polls done() and progress(), may
// cancel() at any time, and reads the outcome once done. The output is a
// scratch file: on a failure or a cancel it is left incomplete for the caller
// to remove. The destructor cancels and joins.
class SessionMediaMux
{
public:
    SessionMediaMux();
    ~SessionMediaMux();
    SessionMediaMux(const SessionMediaMux&) = delete;
    SessionMediaMux& operator=(const SessionMediaMux&) = delete;

    // Either path may be empty, not both. False (with error()) when a source
    // cannot be read, has no track of its kind or no usable duration, or an
    // offset lies outside 0..86,400,000 ms; nothing is written then.
    bool start(const QString& videoPath, qint64 videoOffsetMs, const QString& audioPath, qint64 audioOffsetMs,
               const QString& outputPath);
    bool done() const { return m_done.load(); }
    // 0..1 of the output's length written so far.
    double progress() const { return m_progress.load(); }
    void cancel() { m_cancel.store(true); }
    // Once done: the output is a finished MP4.
    bool completed() const { return m_completed.load(); }
    QString error() const;

    static constexpr qint64 kMaxOffsetMs = 86400000;

private:
    struct Job;
    void run();

    std::unique_ptr<Job> m_job;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_completed{false};
    std::atomic<double> m_progress{0.0};
    QString m_error; // written by the thread before done is set
};
