/*
 * A single thread owns the TCP socket and works through a job queue, one job at a time. Callers
 * only queue jobs: post returns at once, while connectTo and request block on an Outcome shared
 * with the worker. Writes and requests run in queue order; a connect goes to the front, removes
 * queued writes and raises m_interrupt to cut short the wait in progress. Socket work runs outside
 * the queue's mutex, and atomics publish the link state to other threads.
 */
#include "feeds/LinkWorker.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QTcpSocket>

#include <algorithm>

// Held by shared_ptr on both sides, so a caller whose wait ran out can leave and the worker's
// later finish still writes to live memory.
struct LinkWorker::Outcome
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ok = false;
    QByteArray reply;

    void finish(bool success, QByteArray bytes = {})
    {
        std::lock_guard lock(mutex);
        finished = true;
        ok = success;
        reply = std::move(bytes);
        done.notify_all();
    }

    // False when the wait ran out; the job may still finish later.
    bool wait(int waitMs)
    {
        std::unique_lock lock(mutex);
        // The predicate covers a finish that came before the wait began, as well as spurious
        // wakeups.
        return done.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return finished; });
    }
};

// waitMs is the connection timeout for a Connect and the reply timeout for a Request. Posted
// writes keep the default writeMs.
struct LinkWorker::Job
{
    enum Kind { Connect, Write, Request } kind = Write;
    QByteArray bytes;
    QString host;
    quint16 port = 0;
    int writeMs = 30000;
    int waitMs = 10000;
    Missing missing;
    std::shared_ptr<Outcome> outcome;
};

// m_thread is the last member declared, so the mutex, queue and flags exist before run starts
// using them.
LinkWorker::LinkWorker() : m_thread([this] { run(); }) {}

LinkWorker::~LinkWorker()
{
    // The session-end event is usually the last thing queued before the link goes.
    waitIdle(3000);
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // Ends a write or reply wait within about 100 ms. A connection attempt does not look at this
    // flag, so join waits for it to end.
    m_interrupt = true;
    m_wake.notify_all();
    m_thread.join();
}

std::shared_ptr<LinkWorker::Outcome> LinkWorker::enqueue(Job job, bool front)
{
    job.outcome = std::make_shared<Outcome>();
    // Copied before the job is moved away; once queued, the job belongs to the worker.
    std::shared_ptr<Outcome> outcome = job.outcome;
    {
        std::lock_guard lock(m_mutex);
        if (front) {
            // What was queued for the old connection is not sent to the new one.
            m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(), [](const Job& j) { return j.kind == Job::Write; }),
                         m_jobs.end());
            m_queuedWrites = 0;
            m_jobs.push_front(std::move(job));
            // Set under the same lock under which run clears it on taking the connect, so it stops
            // the job now running but not the connect itself.
            m_interrupt = true;
        } else {
            m_jobs.push_back(std::move(job));
        }
    }
    m_wake.notify_one();
    return outcome;
}

bool LinkWorker::connectTo(const QString& host, quint16 port, int waitMs)
{
    Job job;
    job.kind = Job::Connect;
    job.host = host;
    job.port = port;
    job.waitMs = waitMs;
    std::shared_ptr<Outcome> outcome = enqueue(std::move(job), true);
    // A little longer than the connection wait, for the abandoned write before it.
    if (!outcome->wait(waitMs + 1000))
        return false;
    return outcome->ok;
}

bool LinkWorker::post(const QByteArray& message)
{
    {
        std::lock_guard lock(m_mutex);
        // Only posted writes count toward the limit; connects and requests are still accepted when
        // it is reached.
        if (m_queuedWrites >= MaxQueued) {
            // fetch_add returns the old count, so only the first drop is logged while all are
            // counted.
            if (m_dropped.fetch_add(1) == 0)
                qWarning() << "Server link: the server does not take data; messages are being dropped";
            return false;
        }
        Job job;
        job.kind = Job::Write;
        job.bytes = message;
        m_jobs.push_back(std::move(job));
        ++m_queuedWrites;
    }
    m_wake.notify_one();
    return true;
}

QByteArray LinkWorker::request(const QByteArray& message, const Missing& missing, int writeMs, int replyMs)
{
    Job job;
    job.kind = Job::Request;
    job.bytes = message;
    job.missing = missing;
    job.writeMs = writeMs;
    job.waitMs = replyMs;
    std::shared_ptr<Outcome> outcome = enqueue(std::move(job), false);
    // The time also runs while earlier jobs are ahead in the queue. When it expires the caller
    // gets an empty reply, but the job stays queued.
    if (!outcome->wait(writeMs + replyMs + 1000))
        return {};
    return outcome->reply;
}

bool LinkWorker::waitIdle(int waitMs)
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: run removes a job before carrying it out, and m_busy covers
    // that span.
    return m_idle.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return m_jobs.empty() && !m_busy; });
}

void LinkWorker::run()
{
    // Created on this thread because a QTcpSocket must be used in the thread it belongs to. The
    // blocking waitFor calls drive it, with no event loop.
    QTcpSocket socket;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_busy = false;
            if (m_jobs.empty())
                m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            // Stop is tested before the queue, so jobs still queued at this point are not run.
            if (m_stop)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            if (job.kind == Job::Write)
                --m_queuedWrites;
            m_busy = true;
            if (job.kind == Job::Connect)
                m_interrupt = false;
        }
        runJob(job, socket);
        m_connected = socket.state() == QAbstractSocket::ConnectedState;
    }
    socket.abort();
    m_connected = false;
    std::lock_guard lock(m_mutex);
    m_busy = false;
    m_idle.notify_all();
}

void LinkWorker::runJob(Job& job, QTcpSocket& socket)
{
    switch (job.kind) {
    case Job::Connect: {
        socket.abort();
        // Every wait of this socket reads what the server sends; only this much is ever held.
        socket.setReadBufferSize(ReadBufferBytes);
        m_unrequested = 0;
        bool ok = false;
        // With an empty host the job only disconnects, and its outcome is false.
        if (!job.host.isEmpty()) {
            socket.connectToHost(job.host, job.port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
            ok = socket.waitForConnected(job.waitMs);
        }
        if (ok)
            m_violated = false;
        m_connected = ok;
        job.outcome->finish(ok);
        break;
    }
    // post sets no outcome on its jobs, so this branch must not call finish.
    case Job::Write:
        writeAll(socket, job.bytes, job.writeMs);
        break;
    case Job::Request: {
        // Bytes left over from an earlier, late reply would be taken for this one.
        bool clean = true;
        // The round limit keeps a peer that sends without pause from holding the worker here.
        for (int round = 0; clean && round < 1024 && socket.state() == QAbstractSocket::ConnectedState; ++round) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(0))
                break;
            clean = discardUnrequested(socket);
        }
        if (!clean || !writeAll(socket, job.bytes, job.writeMs)) {
            // Published before finish, so the woken caller already sees the new state; run updates
            // it only after the job returns.
            m_connected = socket.state() == QAbstractSocket::ConnectedState;
            job.outcome->finish(false);
            break;
        }
        // Only what the reply still misses is taken; the rest is not this request's.
        QByteArray reply;
        const QDeadlineTimer deadline(job.waitMs);
        while (!deadline.hasExpired() && !m_interrupt && socket.state() == QAbstractSocket::ConnectedState) {
            // Waiting in slices of at most 100 ms lets the loop notice m_interrupt long before the
            // deadline.
            if (socket.bytesAvailable() == 0
                && !socket.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100))))
                continue;
            // A negative count also ends the reading, and the bytes so far still go to the caller.
            const qsizetype missing = job.missing(reply);
            if (missing <= 0)
                break;
            reply += socket.read(std::min<qint64>(missing, ReadBufferBytes));
            if (job.missing(reply) <= 0)
                break;
        }
        // A connection the peer closed may still hold its last bytes.
        for (qsizetype missing = job.missing(reply); missing > 0 && socket.bytesAvailable() > 0;
             missing = job.missing(reply))
            reply += socket.read(std::min<qint64>(missing, ReadBufferBytes));
        m_unrequested = 0;
        // Success means the request was written. A timeout or interrupt also ends here, with a
        // partial or empty reply.
        job.outcome->finish(true, reply);
        break;
    }
    }
}

bool LinkWorker::writeAll(QTcpSocket& socket, const QByteArray& bytes, int writeMs)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // This only fills the socket's own buffer; the loop below pushes it to the network.
        const qint64 n = socket.write(bytes.constData() + done, bytes.size() - done);
        if (n < 0)
            return false;
        done += n;
    }
    const QDeadlineTimer deadline(writeMs);
    while (socket.bytesToWrite() > 0) {
        // Giving up here can leave part of the message already sent.
        if (deadline.hasExpired() || m_interrupt)
            return false;
        // The result is ignored because a slice that runs out is normal; the state check below
        // finds a lost connection.
        socket.waitForBytesWritten(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
        if (socket.state() != QAbstractSocket::ConnectedState || !discardUnrequested(socket))
            return false;
    }
    return discardUnrequested(socket);
}

bool LinkWorker::discardUnrequested(QTcpSocket& socket)
{
    char scrap[16 * 1024];
    while (socket.bytesAvailable() > 0) {
        const qint64 n = socket.read(scrap, sizeof scrap);
        if (n <= 0)
            break;
        // The total builds up across calls until a connect or a finished request resets it.
        // Exactly 4 MiB, or 256 full pieces, is still accepted; one more byte drops the link.
        m_unrequested += n;
        if (m_unrequested > MaxUnrequestedBytes) {
            dropForViolation(socket, "the server sends data no request asked for");
            return false;
        }
    }
    return true;
}

void LinkWorker::dropForViolation(QTcpSocket& socket, const char* what)
{
    qWarning().nospace() << "Server link: " << what << "; the link is dropped";
    socket.abort();
    // Stays set until a later connect succeeds; a failed attempt does not clear it.
    m_violated = true;
    m_connected = false;
}
