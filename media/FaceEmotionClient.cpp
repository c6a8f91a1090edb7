/*
 * Receives face measurements over a websocket on a thread of its own and hands them on as frames.
 * FaceEmotionClient lives with its owner and posts start, setToken and stop to the worker, whose
 * signals it passes on. The worker opens the socket, checks the peer's proof if a token is set,
 * and then parses each text message into a frame. A lost connection starts a timer that connects
 * again while m_running holds. parsePayload reads absent numbers as defaults first, and afterwards
 * turns those named as unmeasured into NaN.
 */
#include "media/FaceEmotionClient.h"

#include "media/FaceHelperToken.h"
#include "media/FaceValues.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <cmath>
#include <limits>

using namespace FaceValues;

namespace {

constexpr int kReconnectMs = 1500;
constexpr int kThreadQuitMs = 3000;

// Every name listed after a label in "label:a,b;label:c", the helper's way
// of saying which values a frame does not carry.
QSet<QString> NamedUnmeasured(const QString& reason)
{
    // For "x:a, b;y" the result is {"a", "b"}: the first part gives its names trimmed, and "y" has
    // no colon and is skipped.
    QSet<QString> names;
    for (const QString& part : reason.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        for (const QString& name : part.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            names.insert(name.trimmed());
    }
    return names;
}

}

// The timer and socket are not made here but in start, which runs on the worker's thread after the
// move.
FaceEmotionClientWorker::FaceEmotionClientWorker(const QString& url, QObject* parent) : QObject(parent), m_url(url) {}

// A second start during a run does nothing. After a stop, the timer and socket are reused, while
// the log counters begin anew. m_nextFrameIndex is left alone, so fallback frame numbers carry on.
void FaceEmotionClientWorker::start()
{
    if (m_running)
        return;
    m_running = true;
    m_invalidPayloadCount = 0;
    m_firstPayloadLogged = false;
    if (!m_reconnectTimer) {
        m_reconnectTimer = new QTimer(this);
        m_reconnectTimer->setSingleShot(true);
        m_reconnectTimer->setInterval(kReconnectMs);
        connect(m_reconnectTimer, &QTimer::timeout, this, &FaceEmotionClientWorker::connectSocket);
    }
    if (!m_socket) {
        m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
        // Refused at the frame header, before the payload is buffered.
        m_socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        m_socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        connect(m_socket, &QWebSocket::connected, this, &FaceEmotionClientWorker::onConnected);
        connect(m_socket, &QWebSocket::disconnected, this, &FaceEmotionClientWorker::onDisconnected);
        connect(m_socket, &QWebSocket::textMessageReceived, this, &FaceEmotionClientWorker::onTextMessageReceived);
        // Qt 6.4 names the socket's error signal "error".
        connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &FaceEmotionClientWorker::onErrorOccurred);
    }
    connectSocket();
}

// m_running is cleared before the close, so that the disconnected signal it causes does not start
// the reconnect timer. That signal reports the state as well, so listeners may hear false twice.
void FaceEmotionClientWorker::stop()
{
    m_running = false;
    if (m_reconnectTimer)
        m_reconnectTimer->stop();
    if (m_socket)
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    emit connectionStateChanged(false);
}

void FaceEmotionClientWorker::connectSocket()
{
    if (!m_running || !m_socket)
        return;
    // The reconnect timer and start both lead here, and a connection that is open or being set up
    // must not be opened a second time.
    const QAbstractSocket::SocketState state = m_socket->state();
    if (state == QAbstractSocket::ConnectingState || state == QAbstractSocket::ConnectedState
        || state == QAbstractSocket::HostLookupState)
        return;
    emit logMessage(QStringLiteral("Connecting to camera websocket: %1").arg(m_url));
    QNetworkRequest request(QUrl::fromUserInput(m_url));
    // Decided anew for each attempt: with no token there is nothing to prove, and with one the
    // peer starts out unproven even if the previous connection had passed.
    m_peerProven = m_token.isEmpty();
    if (!m_token.isEmpty()) {
        // The nonce is kept because the helper's answer is checked against the one sent with this
        // very attempt.
        m_nonce = FaceHelperToken::nonce();
        request.setRawHeader(FaceHelperToken::kClientHeader, FaceHelperToken::clientHeader(m_token, m_nonce));
    }
    m_socket->open(request);
}

// Setting the same token again leaves a working connection alone. An unconnected socket needs no
// action, since connectSocket reads m_token at its next attempt.
void FaceEmotionClientWorker::setToken(const QByteArray& token)
{
    if (token == m_token)
        return;
    m_token = token;
    // A peer proven with the old token is not the helper of the new one.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

void FaceEmotionClientWorker::onConnected()
{
    // With a token the peer counts only once its proof has arrived.
    if (!m_peerProven)
        return;
    emit connectionStateChanged(true);
    emit logMessage(QStringLiteral("Connected to camera websocket."));
}

// The timer is single-shot, so each disconnect leads to one new attempt after 1500 ms. With
// m_running false the connection stays down.
void FaceEmotionClientWorker::onDisconnected()
{
    emit connectionStateChanged(false);
    emit logMessage(QStringLiteral("Disconnected from camera websocket."));
    if (m_running && m_reconnectTimer)
        m_reconnectTimer->start();
}

// Errors are only logged here; the retry hangs on the disconnected signal.
void FaceEmotionClientWorker::onErrorOccurred()
{
    emit logMessage(QStringLiteral("Camera websocket error: %1").arg(m_socket ? m_socket->errorString() : QString()));
}

void FaceEmotionClientWorker::onTextMessageReceived(const QString& text)
{
    // Until the proof has come, a message is never parsed as a frame. The matching proof is itself
    // consumed here, and it is the point at which listeners first hear that the connection is up.
    if (!m_peerProven) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QByteArray proof = message.value(QLatin1String(FaceHelperToken::kHelperProofKey)).toString().toLatin1();
        // An empty proof is refused before the comparison, so a message without the key cannot
        // match an empty expected value.
        if (!proof.isEmpty() && proof == FaceHelperToken::proof(m_token, "helper", m_nonce)) {
            m_peerProven = true;
            emit connectionStateChanged(true);
            emit logMessage(QStringLiteral("Connected to camera websocket."));
            return;
        }
        emit logMessage(QStringLiteral("Camera websocket peer is not the face helper this program started; its frames are refused."));
        if (m_socket)
            m_socket->abort();
        return;
    }
    bool ok = false;
    const FaceEmotionFrame frame = parsePayload(text, ok);
    if (ok) {
        if (!m_firstPayloadLogged) {
            m_firstPayloadLogged = true;
            emit logMessage(QStringLiteral("First camera payload received."));
        }
        emit faceFrameReady(frame);
        return;
    }
    ++m_invalidPayloadCount;
    // Logs the 1st, 25th, 50th and so on, so a steady stream of bad messages does not flood the
    // log.
    if (m_invalidPayloadCount == 1 || m_invalidPayloadCount % 25 == 0)
        emit logMessage(QStringLiteral("Skipped invalid camera payloads: %1").arg(m_invalidPayloadCount));
}

// ok turns true only at the very end. A frame returned with ok false may be partly filled and has
// to be dropped by the caller, as onTextMessageReceived does.
FaceEmotionFrame FaceEmotionClientWorker::parsePayload(const QString& text, bool& ok)
{
    ok = false;
    FaceEmotionFrame frame;
    frame.receivedTimestampMs = QDateTime::currentMSecsSinceEpoch();
    frame.rawPayload = text;

    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return frame;
    const QJsonObject top = document.object();
    // Both keys must be present for the message to count as a face payload; the other sections may
    // be missing.
    if (!top.contains(QStringLiteral("quality")) || !top.contains(QStringLiteral("raw_face")))
        return frame;

    const QJsonObject quality = object(top, QStringLiteral("quality"));
    const QJsonObject health = object(top, QStringLiteral("health"));
    const QJsonObject rawFace = object(top, QStringLiteral("raw_face"));
    const QJsonObject affective = object(top, QStringLiteral("affective_analysis"));
    const QJsonObject recording = object(top, QStringLiteral("recording"));
    const QJsonObject face = object(rawFace, QStringLiteral("face"));
    const QJsonObject eyes = object(rawFace, QStringLiteral("eyes"));
    const QJsonObject head = object(rawFace, QStringLiteral("head"));
    const QJsonObject mouth = object(rawFace, QStringLiteral("mouth"));
    const QJsonObject attention = object(rawFace, QStringLiteral("attention"));
    const QJsonObject rolling = object(rawFace, QStringLiteral("rolling"));
    const QJsonObject blendshapes = object(rawFace, QStringLiteral("blendshapes"));
    const QJsonObject derived = object(blendshapes, QStringLiteral("derived"));
    const QJsonObject core = object(affective, QStringLiteral("core"));
    const QJsonObject proxies = object(affective, QStringLiteral("state_proxies"));

    // The fallback can itself be a num call, which gives a second key to read when the first
    // yields no number, as with the gaze direction and the head jitter below.
    const auto num = [](const QJsonObject& o, const char* key, double fallback = 0) {
        return number(o.value(QLatin1String(key)), fallback);
    };

    const double timestamp = std::trunc(num(top, "timestamp_ms"));
    // The bound lies just under the qint64 maximum of about 9.22e18, as converting a double beyond
    // the range is undefined. For example, 1700000000123.9 becomes 1700000000123, while an
    // infinite or too large time becomes 0 and is rejected at the end.
    frame.sourceTimestampMs = std::isfinite(timestamp) && std::fabs(timestamp) < 9.2e18 ? static_cast<qint64>(timestamp) : 0;
    // -1 marks a missing index, which is replaced by the worker's own counter once the frame is
    // otherwise accepted.
    frame.frameIndex = recording.isEmpty() ? -1 : integer(recording.value(QStringLiteral("frame_index")), -1);

    frame.detectionConfidence = ratio(num(face, "detection_confidence"));
    frame.trackingQuality = ratio(num(rawFace, "tracking_quality"));
    // Any one of these five signs is enough. The last one uses trackingQuality, so that has to be
    // read before this line.
    frame.facePresent = boolean(rawFace.value(QStringLiteral("face_detected")))
        || boolean(health.value(QStringLiteral("face_tracking_ok")))
        || !object(face, QStringLiteral("face_bbox")).isEmpty()
        || integer(rawFace.value(QStringLiteral("face_count")), 0) > 0 || frame.trackingQuality > 0.01;
    frame.confidence = ratio(num(quality, "overall_analysis_confidence"));
    frame.engagement = ratio(num(proxies, "engagement_proxy"));
    frame.stress = ratio(num(proxies, "stress_proxy"));
    frame.valence = ratio(num(core, "valence_estimate"));
    frame.arousal = ratio(num(core, "arousal_estimate"));
    frame.yaw = angle(num(head, "yaw"), 90);
    frame.pitch = angle(num(head, "pitch"), 180);
    frame.roll = angle(num(head, "roll"), 180);
    frame.eyeOpenness = ratio(num(eyes, "combined_eye_openness"));
    frame.gazeStability = ratio(num(eyes, "gaze_stability_score"));
    frame.eyesGaze = ratio(num(eyes, "approximate_gaze_left_right", num(eyes, "eye_contact_proxy")));
    frame.blink = boolean(eyes.value(QStringLiteral("blink")));
    frame.mouthActivity = ratio(num(mouth, "speaking_activity_proxy"));
    frame.smileIntensity = ratio(num(derived, "smile_intensity"));
    frame.mouthTension = ratio(num(derived, "mouth_tension"));
    frame.browFurrow = ratio(num(derived, "brow_furrow"));
    frame.headJitter = jitter(num(head, "head_jitter_score", num(rolling, "head_jitter_score")));
    frame.positiveAffect = ratio(num(derived, "positive_affect_proxy", num(proxies, "positive_affect_proxy")));
    frame.suppression = ratio(num(derived, "suppression_proxy", num(proxies, "suppression_proxy")));
    frame.faceQuality = ratio(num(quality, "face_quality"));
    frame.fusionQuality = ratio(num(quality, "fusion_quality"));
    // The attention index steps in when the proxy is absent, which reads as 0, and also when a 0
    // was really sent.
    if (frame.engagement <= 0)
        frame.engagement = ratio(num(attention, "engagement_index"));

    // An absent value has been read as a default such as 0, which looks like a measurement. This
    // step runs after the reads so that it can overwrite those defaults.
    const QSet<QString> unmeasured = NamedUnmeasured(string(health.value(QStringLiteral("degraded_reason")), QString()));
    if (!unmeasured.isEmpty()) {
        const auto carried = [](const QJsonObject& o, const char* key) {
            const QJsonValue v = o.value(QLatin1String(key));
            // A null counts as not sent. Strings count as sent alongside numbers.
            return v.isDouble() || v.isString();
        };
        // A value that was sent wins over its name in the list. With "x:stress" and no
        // stress_proxy the stress becomes NaN, but with a stress_proxy of 0.4 the value read above
        // stays.
        const auto unknownUnless = [&](bool sent, const char* name, std::initializer_list<double*> fields) {
            if (sent || !unmeasured.contains(QLatin1String(name)))
                return;
            for (double* field : fields)
                *field = std::numeric_limits<double>::quiet_NaN();
        };
        // Where a field has two source keys, both must be tested here just as both were read
        // above; otherwise a value taken from the second key would be wiped.
        unknownUnless(carried(proxies, "engagement_proxy") || carried(attention, "engagement_index"), "engagement",
                      {&frame.engagement});
        unknownUnless(carried(proxies, "stress_proxy"), "stress", {&frame.stress});
        unknownUnless(carried(core, "valence_estimate"), "valence", {&frame.valence});
        unknownUnless(carried(core, "arousal_estimate"), "arousal", {&frame.arousal});
        // The pose is treated as one measurement: a single angle that was sent keeps all three,
        // and the others stay at their defaults.
        unknownUnless(carried(head, "yaw") || carried(head, "pitch") || carried(head, "roll"), "head_pose",
                      {&frame.yaw, &frame.pitch, &frame.roll});
        unknownUnless(carried(eyes, "combined_eye_openness"), "eye_openness", {&frame.eyeOpenness});
        unknownUnless(carried(eyes, "gaze_stability_score"), "gaze_stability", {&frame.gazeStability});
        unknownUnless(carried(eyes, "approximate_gaze_left_right") || carried(eyes, "eye_contact_proxy"),
                      "gaze_direction", {&frame.eyesGaze});
        unknownUnless(carried(mouth, "speaking_activity_proxy"), "mouth_activity", {&frame.mouthActivity});
        unknownUnless(carried(derived, "smile_intensity"), "smile_intensity", {&frame.smileIntensity});
        unknownUnless(carried(derived, "mouth_tension"), "mouth_tension", {&frame.mouthTension});
        unknownUnless(carried(derived, "brow_furrow"), "brow_furrow", {&frame.browFurrow});
        unknownUnless(carried(head, "head_jitter_score") || carried(rolling, "head_jitter_score"), "head_jitter",
                      {&frame.headJitter});
        unknownUnless(carried(derived, "positive_affect_proxy") || carried(proxies, "positive_affect_proxy"),
                      "positive_affect", {&frame.positiveAffect});
        unknownUnless(carried(derived, "suppression_proxy") || carried(proxies, "suppression_proxy"), "suppression",
                      {&frame.suppression});
        unknownUnless(carried(quality, "fusion_quality"), "fusion_quality", {&frame.fusionQuality});
    }

    frame.mode = string(top.value(QStringLiteral("mode")), QString());
    frame.degradedReason = string(health.value(QStringLiteral("degraded_reason")), QString());
    frame.engineVersion = string(top.value(QStringLiteral("version")), QStringLiteral("unknown"));

    // A frame needs a positive source time. This also catches times that were missing, not finite
    // or out of range, since they were set to 0.
    if (frame.sourceTimestampMs <= 0)
        return frame;
    // Standing after the time check, this uses up a number only for a frame that is accepted, so
    // rejected messages leave no gaps in the fallback numbering.
    if (frame.frameIndex < 0)
        frame.frameIndex = m_nextFrameIndex++;
    ok = true;
    return frame;
}

// The worker is created without a parent, because Qt does not move an object with a parent to
// another thread. Its deletion hangs on the thread's finished signal, and its own signals cross
// over to this object's thread as queued calls.
FaceEmotionClient::FaceEmotionClient(const QString& url, QObject* parent) : QObject(parent)
{
    m_worker = new FaceEmotionClientWorker(url);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &FaceEmotionClientWorker::faceFrameReady, this, &FaceEmotionClient::faceFrameReady);
    connect(m_worker, &FaceEmotionClientWorker::connectionStateChanged, this,
            &FaceEmotionClient::connectionStateChanged);
    connect(m_worker, &FaceEmotionClientWorker::logMessage, this, &FaceEmotionClient::logMessage);
    // This starts the thread's event loop, not the connection; the worker stays idle until start
    // is posted to it.
    m_thread.start(QThread::InheritPriority);
}

FaceEmotionClient::~FaceEmotionClient()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "stop", Qt::QueuedConnection);
    m_thread.quit();
    // The worker and its socket are deleted on their own thread as it ends;
    // the thread object must outlive that, however long the socket takes.
    if (!m_thread.wait(QDeadlineTimer(kThreadQuitMs)))
        m_thread.wait();
    // The worker was deleted as its thread finished, so the pointer must not be used any more.
    m_worker = nullptr;
}

// The call is queued and returns at once. Calls posted from one thread run in their order, so a
// setToken made before start is in place when the first connection opens.
void FaceEmotionClient::start()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "start", Qt::QueuedConnection);
}

void FaceEmotionClient::setToken(const QByteArray& token)
{
    // The queued call carries its own copy of the token, so the caller's array may go away right
    // after. The slot is looked up by name at run time, so renaming it means changing this string
    // too.
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "setToken", Qt::QueuedConnection, Q_ARG(QByteArray, token));
}

// Returns before the socket is closed; the false from connectionStateChanged tells that the worker
// has handled it.
void FaceEmotionClient::stop()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "stop", Qt::QueuedConnection);
}
