#pragma once

#include "media/FaceEmotionFrame.h"

#include <QObject>
#include <QString>
#include <QThread>

class QTimer;
class QWebSocket;

// Keeps a receive-only WebSocket connection to the face helper on the
// client's thread, reconnects 1500 ms after every disconnect and turns each
// text message into a frame. Everything here runs on that thread.
class FaceEmotionClientWorker : public QObject
{
    Q_OBJECT
public:
    // The helper's frames stay under 2 KB; a larger message closes the
    // connection (which then reconnects) before it is held in memory.
    static constexpr quint64 kMaxMessageBytes = 16 * 1024;

    explicit FaceEmotionClientWorker(const QString& url, QObject* parent = nullptr);

    // One text message as a frame; ok tells whether it is valid. A valid
    // frame without its own index takes the next one of the worker's counter,
    // which runs on across stops and starts. A value the payload leaves out
    // while its health names it as not measured is NaN: unknown, not 0.
    FaceEmotionFrame parsePayload(const QString& text, bool& ok);

signals:
    void faceFrameReady(FaceEmotionFrame frame);
    void connectionStateChanged(bool connected);
    void logMessage(QString text);

public slots:
    void start();
    void stop();
    // With a token, only a peer that proves it knows it (the helper the host
    // launched with it) counts as connected, and only its frames are taken.
    void setToken(const QByteArray& token);

private slots:
    void connectSocket();
    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString& text);
    void onErrorOccurred();

private:
    QString m_url;
    QWebSocket* m_socket = nullptr;
    QTimer* m_reconnectTimer = nullptr;
    bool m_running = false;
    qint32 m_nextFrameIndex = 0;
    qint32 m_invalidPayloadCount = 0;
    bool m_firstPayloadLogged = false;
    QByteArray m_token;
    QByteArray m_nonce;
    bool m_peerProven = false;
};

// The face helper's frames for the GUI thread. Owns a thread with one worker;
// start and stop only post requests to it, and the worker's signals arrive
// here queued. Constructing the client does not connect.
class FaceEmotionClient : public QObject
{
    Q_OBJECT
public:
    explicit FaceEmotionClient(const QString& url, QObject* parent = nullptr);
    ~FaceEmotionClient() override;

    void start();
    void stop();
    // Takes effect before a start posted after it.
    void setToken(const QByteArray& token);

signals:
    void faceFrameReady(FaceEmotionFrame frame);
    void connectionStateChanged(bool connected);
    void logMessage(QString text);

private:
    QThread m_thread;
    FaceEmotionClientWorker* m_worker = nullptr;
};
