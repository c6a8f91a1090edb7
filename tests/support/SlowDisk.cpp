/*
 * Swaps a pipe in under an open file and drains it on a thread, keeping what was written in
 * memory. attach sets up the pipe and starts run, which reads at the current pace until the write
 * side closes or the destructor asks it to stop. Pace and state flags cross between threads as
 * atomics, the bytes under a mutex.
 */
#include "tests/support/SlowDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace TestSupport {

SlowDisk::SlowDisk() = default;

SlowDisk::~SlowDisk()
{
    // The thread is joined before m_read is closed, so it cannot poll a closed or reused
    // descriptor number.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_read >= 0)
        ::close(m_read);
}

bool SlowDisk::attach(const QString& path)
{
    // The links in /proc/self/fd name the resolved file, so path has to be resolved before the
    // comparison. A missing file gives an empty string.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) {
        m_error = QStringLiteral("no file at %1").arg(path);
        return false;
    }
    int found = -1;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& name : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(name)) != target)
            continue;
        if (found >= 0) {
            m_error = QStringLiteral("%1 is open more than once").arg(path);
            return false;
        }
        found = name.toInt();
    }
    if (found < 0) {
        m_error = QStringLiteral("%1 is not open").arg(path);
        return false;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("pipe: %1").arg(errno);
        return false;
    }
    // One page, the least a pipe holds, so a slow reader is felt at once.
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    // The writer keeps its descriptor number, which now means the pipe. The spare write end is
    // closed afterwards, because the reader sees end of file only when no write end is left.
    if (::dup2(ends[1], found) < 0) {
        m_error = QStringLiteral("dup2: %1").arg(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    ::close(ends[1]);
    std::signal(SIGPIPE, SIG_IGN);
    m_read = ends[0];
    m_thread = std::thread(&SlowDisk::run, this);
    return true;
}

void SlowDisk::setPace(std::size_t bytesPerStep, std::chrono::milliseconds pause)
{
    // The pause is stored before the step and run loads them the other way round, so a reader that
    // sees the new step does not pair it with the older pause.
    m_pauseMs = pause.count();
    m_step = bytesPerStep;
}

bool SlowDisk::waitForClose(int timeoutMs)
{
    unthrottle();
    QElapsedTimer timer;
    timer.start();
    while (!m_closed && timer.elapsed() < timeoutMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return m_closed;
}

QByteArray SlowDisk::bytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

void SlowDisk::run()
{
    std::vector<char> chunk(1 << 16);
    while (!m_stop && !m_closed) {
        const std::size_t step = std::min(m_step.load(), chunk.size());
        const long long pauseMs = m_pauseMs.load();
        if (step == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // The 20 ms limit lets the loop notice m_stop while the writer is idle.
        pollfd readable{m_read, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0)
            continue;
        const ssize_t n = ::read(m_read, chunk.data(), step);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the last write end was closed; a read error ends the loop the same way.
        if (n <= 0) {
            m_closed = true;
            break;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bytes.append(chunk.data(), n);
        }
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
}

}
