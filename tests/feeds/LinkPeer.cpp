/*
 * Runs a Python script as a child process and turns the JSON lines it emits into state that tests
 * can poll. Input passes through pump(), which reads the child's standard output until a port is
 * known and the log file from then on. Parsed lines either update the port or a counter, or are
 * kept in m_lines for the queries. Nothing reads in the background, so the waits and queries call
 * pump() themselves, and start() must succeed first.
 */
#include "LinkPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>

#include <algorithm>

LinkPeer::LinkPeer() = default;

LinkPeer::~LinkPeer()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Asks for a clean exit first; kill() follows only after 3 seconds, and the last wait lets
        // the killed child be reaped.
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool LinkPeer::start()
{
    const QString script = qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/tests/feeds/link_peer.py");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!m_dir.isValid())
        return false;
    m_log.setFileName(m_dir.filePath(QStringLiteral("peer.jsonl")));
    // With -u Python does not hold back output written to a pipe, so the port line arrives as soon
    // as it is printed.
    m_process.start(QStringLiteral("python3"), {QStringLiteral("-u"), script, m_log.fileName()});
    if (!m_process.waitForStarted(5000))
        return false;
    // Python can take a while to start on a machine busy with other tests.
    const QDeadlineTimer deadline(30000);
    while (m_port == 0 && !deadline.hasExpired())
        pump(100);
    return m_port != 0;
}

void LinkPeer::pump(int waitMs)
{
    if (m_port == 0) {
        // waitForReadyRead() waits for new data, so it is skipped when unread bytes are already
        // there.
        if (m_process.bytesAvailable() == 0)
            m_process.waitForReadyRead(waitMs);
        m_buffer += m_process.readAllStandardOutput();
    } else {
        if (!m_log.isOpen())
            m_log.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const QByteArray more = m_log.readAll();
        // The sleep is capped: pump(50) pauses at most 20 ms and pump(0) not at all, so callers
        // loop against their own deadline.
        if (more.isEmpty() && waitMs > 0)
            QThread::msleep(static_cast<unsigned long>(std::min(waitMs, 20)));
        m_buffer += more;
    }
    qsizetype nl;
    // Only complete lines are parsed; a partial tail stays in m_buffer until a later pump() brings
    // its newline.
    while ((nl = m_buffer.indexOf('\n')) >= 0) {
        const QJsonObject line = QJsonDocument::fromJson(m_buffer.left(nl)).object();
        m_buffer.remove(0, nl + 1);
        if (line.contains(QLatin1String("port")))
            m_port = static_cast<quint16>(line.value(QLatin1String("port")).toInt());
        else if (line.contains(QLatin1String("ack")))
            ++m_acks;
        else if (line.contains(QLatin1String("connected")))
            ++m_connects;
        else
            m_lines.append(line);
    }
}

bool LinkPeer::command(const QString& line)
{
    // Taken before the write, so an ack raising the count from 3 to 4 ends the wait.
    const int before = m_acks;
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    // Each wait hands over one piece; a long line takes several.
    while (m_process.bytesToWrite() > 0 && m_process.waitForBytesWritten(3000)) {
    }
    const QDeadlineTimer deadline(5000);
    while (m_acks == before && !deadline.hasExpired())
        pump(50);
    return m_acks > before;
}

bool LinkPeer::waitFrames(int n, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        pump(20);
        if (frames().size() >= n)
            return true;
        if (deadline.hasExpired())
            return false;
        // Lets Qt objects on this thread make progress between polls.
        QCoreApplication::processEvents();
    }
}

bool LinkPeer::waitConnected(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (m_connects == 0 && !deadline.hasExpired())
        pump(50);
    return m_connects > 0;
}

QJsonObject LinkPeer::waitLine(const QString& key, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        pump(20);
        // Lines are never removed, so one received before the call matches too, oldest first.
        for (const QJsonObject& line : m_lines) {
            if (line.contains(key))
                return line;
        }
        if (deadline.hasExpired())
            return {};
    }
}

QList<QJsonObject> LinkPeer::frames()
{
    // Picks up what has already arrived without sleeping; the result covers everything since the
    // start.
    pump(0);
    QList<QJsonObject> result;
    for (const QJsonObject& line : m_lines) {
        if (line.contains(QLatin1String("code")))
            result.append(line);
    }
    return result;
}

QList<int> LinkPeer::codes()
{
    QList<int> result;
    for (const QJsonObject& f : frames())
        result.append(f.value(QLatin1String("code")).toInt());
    return result;
}

QStringList LinkPeer::errors()
{
    pump(0);
    QStringList result;
    for (const QJsonObject& line : m_lines) {
        if (line.contains(QLatin1String("error")))
            result.append(line.value(QLatin1String("error")).toString());
    }
    return result;
}
