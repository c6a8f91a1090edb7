#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>

namespace TestSupport {

// A slow disk under a file that code in this process already has open: the
// descriptor open on the file is replaced (dup2) by the write end of a small
// pipe, which a reader thread empties at the pace the test sets. A writer
// then blocks whenever the reader falls behind, the way write(2) does on a
// stalled disk, without any change to the code that writes.
class SlowDisk
{
public:
    SlowDisk();
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    // Puts the pipe in place of the one descriptor of this process open on
    // path and starts the reader, stalled. False (see error()) when there is
    // no such descriptor or more than one. SIGPIPE is ignored from then on, so
    // a write after the reader has gone fails instead of ending the process.
    bool attach(const QString& path);
    QString error() const { return m_error; }

    // The reader takes up to bytesPerStep, then pauses; 0 bytes stalls it.
    void setPace(std::size_t bytesPerStep, std::chrono::milliseconds pause);
    // Reads as fast as the writer writes.
    void unthrottle() { setPace(1 << 16, std::chrono::milliseconds(0)); }

    // Unthrottles and waits until every write end is closed; true when that
    // happened within timeoutMs.
    bool waitForClose(int timeoutMs);
    // Everything read so far, in order.
    QByteArray bytes();

private:
    void run();

    int m_read = -1;
    QString m_error;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closed{false};
    std::atomic<std::size_t> m_step{0};
    std::atomic<long long> m_pauseMs{10};
    // Guards m_bytes.
    std::mutex m_mutex;
    QByteArray m_bytes;
};

}
