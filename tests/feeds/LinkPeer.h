#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QString>

// The Python stand-in for the data server (link_peer.py) as a child process:
// it decodes and checks what the link sends and answers as told.
class LinkPeer
{
public:
    LinkPeer();
    ~LinkPeer();

    bool start();
    quint16 port() const { return m_port; }

    // One stdin command; waits until the peer has taken it.
    bool command(const QString& line);
    // Waits until at least n frames have come, or waitMs passed.
    bool waitFrames(int n, int waitMs = 10000);
    bool waitConnected(int waitMs = 5000);
    // Waits for a line of the peer's log that holds key; empty when none came.
    QJsonObject waitLine(const QString& key, int waitMs);

    QList<QJsonObject> frames();
    QList<int> codes();
    // Every complaint of the peer about what it received.
    QStringList errors();

private:
    void pump(int waitMs);

    QTemporaryDir m_dir;
    QFile m_log;
    QProcess m_process;
    QByteArray m_buffer;
    QList<QJsonObject> m_lines;
    quint16 m_port = 0;
    int m_acks = 0;
    int m_connects = 0;
};
