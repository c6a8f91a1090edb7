#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The socket of the server link and the thread that owns it. A peer that
// stops reading makes every write wait; those waits happen here, never on the
// caller's thread, and the messages waiting meanwhile sit in a bounded queue
// that keeps their order. Connects and requests are queued in the same order
// and their callers wait for the outcome.
//
// The server only ever answers a request. What it sends besides is read in
// bounded pieces and thrown away; past MaxUnrequestedBytes since the last
// request the link is dropped, as if the server had gone.
class LinkWorker
{
public:
    // For a reply: bytes still missing, 0 when whole, -1 when never a reply.
    using Missing = std::function<qsizetype(const QByteArray&)>;

    static constexpr std::size_t MaxQueued = 4096;
    // The socket's own buffer: writes that wait read into it.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;
    // Room for one late reply (three texts of at most 1 MiB each).
    static constexpr qint64 MaxUnrequestedBytes = 4 * 1024 * 1024;

    LinkWorker();
    // Gives what is queued a short while to go out, then ends the thread.
    ~LinkWorker();

    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    // Drops the connection and what is still queued for it, then connects to
    // host (empty: stays unconnected). True when connected within waitMs.
    bool connectTo(const QString& host, quint16 port, int waitMs);
    // Queues one message; false (and nothing queued) when the queue is full.
    bool post(const QByteArray& message);
    // Drains stale input, writes the request and reads until the reply is
    // whole or replyMs after the write have passed. Empty on a failed write.
    QByteArray request(const QByteArray& message, const Missing& missing, int writeMs, int replyMs);

    bool isConnected() const { return m_connected.load(); }
    uint64_t dropped() const { return m_dropped.load(); }
    // True once the server broke the protocol and the link was dropped for it.
    bool violated() const { return m_violated.load(); }
    // True once every queued message has been handed to the connection or given up.
    bool waitIdle(int waitMs);

private:
    struct Outcome;
    struct Job;

    void run();
    void runJob(Job& job, class QTcpSocket& socket);
    bool writeAll(QTcpSocket& socket, const QByteArray& bytes, int writeMs);
    // Reads and discards what arrived unasked; false when the link was dropped for it.
    bool discardUnrequested(QTcpSocket& socket);
    void dropForViolation(QTcpSocket& socket, const char* what);
    std::shared_ptr<Outcome> enqueue(Job job, bool front);

    // Guards m_jobs, m_busy and m_stop.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::size_t m_queuedWrites = 0;
    bool m_busy = false;
    bool m_stop = false;
    // Set to abandon a write that waits on a stalled peer.
    std::atomic<bool> m_interrupt{false};
    std::atomic<bool> m_connected{false};
    std::atomic<uint64_t> m_dropped{0};
    std::atomic<bool> m_violated{false};
    // Worker thread only: bytes discarded since the last request.
    qint64 m_unrequested = 0;
    std::thread m_thread;
};
