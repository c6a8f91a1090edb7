#include "media/FaceEmotionClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The peak resident size of this process, in KiB.
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}

// A peer that sends huge messages in the helper's place: each is refused
// before it is held, the client reconnects and takes the helper's frames.
class TstFaceClientBound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<FaceEmotionFrame>("FaceEmotionFrame"); }

    void hugeMessagesAreRefused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("one frame") << QStringLiteral("single");
        QTest::newRow("fragments") << QStringLiteral("fragmented");
    }

    void hugeMessagesAreRefused()
    {
        QFETCH(QString, mode);
        const quint16 port = freePort();
        QProcess server;
        server.start(QStringLiteral("/usr/bin/python3"), {qEnvironmentVariable("FLOOD_SERVER"), QString::number(port),
                                                          QStringLiteral("3"), QString::number(30 * 1024 * 1024), mode});
        QVERIFY(server.waitForStarted(10000));
        QVERIFY(server.waitForReadyRead(20000));
        QVERIFY(server.readLine().startsWith("READY"));

        const qint64 before = peakKiB();
        QVERIFY(before > 0);
        FaceEmotionClient client(QStringLiteral("ws://127.0.0.1:%1").arg(port));
        QSignalSpy frames(&client, &FaceEmotionClient::faceFrameReady);
        QSignalSpy logs(&client, &FaceEmotionClient::logMessage);
        client.start();
        // Three refused connections, each followed by a reconnect.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        client.stop();
        server.kill();
        server.waitForFinished(5000);

        // Three messages of 30 MB held as text would take several times that.
        const qint64 grown = peakKiB() - before;
        QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(grown)));
        int disconnects = 0;
        for (const QList<QVariant>& line : logs)
            disconnects += line.at(0).toString() == QLatin1String("Disconnected from camera websocket.");
        QVERIFY(disconnects >= 3);
    }
};

QTEST_MAIN(TstFaceClientBound)
#include "tst_faceclientbound.moc"
