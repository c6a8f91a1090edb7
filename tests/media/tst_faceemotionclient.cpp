/*
 * Tests how face payloads become frames and how the client behaves on a live connection. The table
 * tests call parsePayload on a worker directly and compare single fields with expected values. The
 * connection tests run FrameServer, a child process that plays a list of steps for each incoming
 * connection, and watch the client's frames, states and log lines through signal spies. Those
 * spies are made before client.start(), so that no early signal is missed. Expected values are
 * mostly given as parts of the full scale S.
 */
#include "media/FaceEmotionClient.h"
#include "media/FaceValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Parts of this scale keep the expected values readable: S / 2 is what a ratio of 0.5 or of 50
// percent has to become.
constexpr double S = FaceValues::kFullScale;

// A port nobody listens on right now.
quint16 freePort()
{
    // Port 0 lets the system choose a free port. The local server closes on return, which leaves
    // the number for the caller to use, or to find unanswered.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The quality and raw_face keys are there from the start because parsePayload refuses a payload
// without them. Entries of extra go in last, so they can add top-level keys such as health or
// replace one of the standard three.
QString frameText(qint64 timestamp, const QJsonObject& rawFace = {}, const QJsonObject& extra = {})
{
    QJsonObject o{{"timestamp_ms", double(timestamp)}, {"quality", QJsonObject{}}, {"raw_face", rawFace}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The scripted stand-in of the face helper, a real WebSocket server.
class FrameServer
{
public:
    // Ends the child even when a failed check leaves the test early, so that it doesn't go on
    // holding its port. The wait lets the process be gone before the members are destroyed.
    ~FrameServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // connections: one array of steps per incoming connection.
    bool start(quint16 port, const QJsonArray& connections, int delayMs = 0)
    {
        const QString script = m_dir.filePath(QStringLiteral("script.json"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The script is written and closed before the process starts, so that the server finds all
        // of it on disk.
        file.write(QJsonDocument(connections).toJson());
        file.close();
        // The FRAME_SERVER environment variable has to hold the path of the server's Python
        // program. The delay lets a test have the client running before anything listens.
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {qEnvironmentVariable("FRAME_SERVER"), QString::number(port), script, QStringLiteral("--delay-ms"),
                         QString::number(delayMs)});
        // True only means that the process runs. Whether it listens yet is for waitReady to tell.
        return m_process.waitForStarted(10000);
    }
    bool waitReady(int ms = 15000)
    {
        // Waits in slices of up to 100 ms and handles events in between, so timers and signals of
        // the test thread keep running. Output lines that don't start with READY are read and
        // dropped.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (m_process.canReadLine() && m_process.readLine().startsWith("READY"))
                return true;
            m_process.waitForReadyRead(100);
            QCoreApplication::processEvents();
        }
        return false;
    }

private:
    // Declared before the process and so destroyed after it; the directory holds the script file
    // that the process was given.
    QTemporaryDir m_dir;
    QProcess m_process;
};

// One step that sends a text message. The other steps used in these tests are objects with the key
// "binary" or "close".
QJsonObject text(const QString& t) { return QJsonObject{{"text", t}}; }

}

class TestFaceEmotionClient : public QObject
{
    Q_OBJECT
private slots:
    // The spies hand frames back through QVariant, for which the meta-type system has to know the
    // type before the first spy is made.
    void initTestCase() { qRegisterMetaType<FaceEmotionFrame>("FaceEmotionFrame"); }

    void validity_data()
    {
        // A payload is valid when it is an object with the keys quality and raw_face and a
        // timestamp of at least 1. The kind of quality doesn't matter, since even a number passes.
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty object") << "{}" << false;
        QTest::newRow("not json") << "face!" << false;
        QTest::newRow("array") << "[1,2]" << false;
        QTest::newRow("no quality") << R"({"timestamp_ms":5,"raw_face":{}})" << false;
        QTest::newRow("no raw_face") << R"({"timestamp_ms":5,"quality":{}})" << false;
        // Fractions are cut off, so 0.9 becomes 0, which is below the smallest valid timestamp.
        QTest::newRow("timestamp below one") << R"({"timestamp_ms":0.9,"quality":{},"raw_face":{}})" << false;
        QTest::newRow("timestamp missing") << R"({"quality":{},"raw_face":{}})" << false;
        // A timestamp may also come as a string of digits.
        QTest::newRow("timestamp as digits") << R"({"timestamp_ms":"1700000000123","quality":{},"raw_face":{}})" << true;
        QTest::newRow("quality a number") << R"({"timestamp_ms":7,"quality":3,"raw_face":{}})" << true;
    }
    void validity()
    {
        QFETCH(QString, payload);
        QFETCH(bool, valid);
        FaceEmotionClientWorker worker(QStringLiteral("ws://127.0.0.1:1"));
        // Starts as the opposite of the expected result, so the comparison passes only if
        // parsePayload really sets it.
        bool ok = !valid;
        const FaceEmotionFrame frame = worker.parsePayload(payload, ok);
        QCOMPARE(ok, valid);
        // The text and the time of receipt are filled in for refused payloads too.
        QCOMPARE(frame.rawPayload, payload);
        QVERIFY(frame.receivedTimestampMs > 0);
    }

    // One field and its scaled value for a payload.
    void fields_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        // Builds a payload with a single key under raw_face.head, so that no other value can
        // influence the result.
        const auto head = [](const char* key, double v) {
            return frameText(1, QJsonObject{{"head", QJsonObject{{key, v}}}});
        };
        const auto eyes = [](const QJsonValue& v) {
            return frameText(1, QJsonObject{{"eyes", QJsonObject{{"combined_eye_openness", v}}}});
        };
        // The size of a ratio decides how it is read: 0.5 is a fraction, 50 a percentage, and both
        // give S / 2. 150 counts as already scaled and stays 150, while 70000 is capped at S. For
        // -0.25 the sign is dropped.
        QTest::newRow("ratio fraction") << eyes(0.5) << "eyeOpenness" << S / 2;
        QTest::newRow("ratio percent") << eyes(50) << "eyeOpenness" << S / 2;
        QTest::newRow("ratio scaled") << eyes(150) << "eyeOpenness" << 150.0;
        QTest::newRow("ratio above scale") << eyes(70000) << "eyeOpenness" << S;
        QTest::newRow("ratio negative") << eyes(-0.25) << "eyeOpenness" << 0.25 * S;
        // Numbers in strings are read like numbers; a string that isn't one gives 0 without making
        // the frame invalid.
        QTest::newRow("ratio string") << eyes(QStringLiteral("0.5")) << "eyeOpenness" << S / 2;
        QTest::newRow("ratio bad string") << eyes(QStringLiteral("half")) << "eyeOpenness" << 0.0;
        // A negative yaw is taken as degrees from -90 to 90: (-45 + 90) / 180 = 0.25 of the scale.
        // A positive 45 stays 45, as an already scaled value.
        QTest::newRow("yaw -45") << head("yaw", -45) << "yaw" << 0.25 * S;
        QTest::newRow("yaw 45") << head("yaw", 45) << "yaw" << 45.0;
        QTest::newRow("yaw 0") << head("yaw", 0) << "yaw" << 0.0;
        QTest::newRow("yaw near middle") << head("yaw", 32767) << "yaw" << S;
        // Below -90 the same formula goes under zero, and the result is held at 0.
        QTest::newRow("yaw -100") << head("yaw", -100) << "yaw" << 0.0;
        // The range of pitch is twice as wide, -180 to 180: (-90 + 180) / 360 = 0.25.
        QTest::newRow("pitch -90") << head("pitch", -90) << "pitch" << 0.25 * S;
        QTest::newRow("roll 200") << head("roll", 200) << "roll" << 200.0;
        // Jitter has its own middle range: 2 is divided by 2.5 and gives 0.8, whereas 0.5 is still
        // a fraction and 3 is already a percentage, 0.03.
        QTest::newRow("jitter 2") << head("head_jitter_score", 2) << "headJitter" << 0.8 * S;
        QTest::newRow("jitter 0.5") << head("head_jitter_score", 0.5) << "headJitter" << S / 2;
        QTest::newRow("jitter 3") << head("head_jitter_score", 3) << "headJitter" << 0.03 * S;
        // Without a head object the score is taken from raw_face.rolling, and scaled in the same
        // way.
        QTest::newRow("jitter from rolling")
            << frameText(1, QJsonObject{{"rolling", QJsonObject{{"head_jitter_score", 2}}}}) << "headJitter" << 0.8 * S;
        // A proxy of 0 counts as no value, so the engagement index of 0.4 is used: 0.4 * 65535 =
        // 26214.
        QTest::newRow("engagement fallback")
            << frameText(1, QJsonObject{{"attention", QJsonObject{{"engagement_index", 0.4}}}},
                         QJsonObject{{"affective_analysis",
                                      QJsonObject{{"state_proxies", QJsonObject{{"engagement_proxy", 0}}}}}})
            << "engagement" << 26214.0;
        // The eye contact value under raw_face.eyes serves when no other gaze value is sent.
        QTest::newRow("eyes gaze fallback")
            << frameText(1, QJsonObject{{"eyes", QJsonObject{{"eye_contact_proxy", 0.25}}}}) << "eyesGaze" << 0.25 * S;
        // Both quality keys are sent to show which one wins: the overall confidence of 0.5, not
        // the fusion quality of 1.
        QTest::newRow("confidence from quality")
            << R"({"timestamp_ms":1,"quality":{"overall_analysis_confidence":0.5,"fusion_quality":1},"raw_face":{}})"
            << "confidence" << S / 2;
        // A number for quality is valid but has no keys to read, so the confidence is 0 and not
        // 0.7.
        QTest::newRow("quality a number") << R"({"timestamp_ms":1,"quality":0.7,"raw_face":{}})" << "confidence" << 0.0;
        // An index sent by the helper is used in place of the client's own count.
        QTest::newRow("frame index given")
            << frameText(1, {}, QJsonObject{{"recording", QJsonObject{{"frame_index", 41}}}}) << "frameIndex" << 41.0;
        QTest::newRow("timestamp truncated") << R"({"timestamp_ms":12.9,"quality":{},"raw_face":{}})" << "sourceTimestampMs" << 12.0;
    }
    void fields()
    {
        QFETCH(QString, payload);
        QFETCH(QString, field);
        QFETCH(double, expected);
        FaceEmotionClientWorker worker(QStringLiteral("ws://127.0.0.1:1"));
        bool ok = false;
        const FaceEmotionFrame f = worker.parsePayload(payload, ok);
        QVERIFY(ok);
        const QMap<QString, double> values{{"eyeOpenness", f.eyeOpenness}, {"yaw", f.yaw}, {"pitch", f.pitch},
                                           {"roll", f.roll}, {"headJitter", f.headJitter}, {"engagement", f.engagement},
                                           {"eyesGaze", f.eyesGaze}, {"confidence", f.confidence},
                                           {"frameIndex", double(f.frameIndex)},
                                           {"sourceTimestampMs", double(f.sourceTimestampMs)}};
        // QMap::value() returns 0 for an unknown key, so a misspelt field name could pass in a row
        // that expects 0.
        QVERIFY(values.contains(field));
        QVERIFY2(std::fabs(values.value(field) - expected) < 1e-6,
                 qPrintable(QStringLiteral("%1 = %2").arg(values.value(field)).arg(expected)));
    }

    // A key the frame leaves out stays unknown only when the helper names it
    // as not measured; a key that is sent, or left out unnamed, reads as the
    // format says.
    void unmeasured_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        // NaN marks a value that nobody measured, as opposed to a measured 0.
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        const auto health = [](const char* reason) { return QJsonObject{{"health", QJsonObject{{"degraded_reason", reason}}}}; };
        const QJsonObject face{{"face_detected", true}};
        // The reason is a list of groups divided by semicolons, each a label, a colon and names
        // divided by commas. These names are not the field names: head_pose covers yaw, pitch and
        // roll, and gaze_direction stands for eyesGaze. Blink is named too but has no row, as a
        // bool can't hold NaN.
        const char* helperReason = "eyes_not_found:eye_openness,blink,head_pose,gaze_stability;"
                                   "not_measured:valence,arousal,engagement,stress,gaze_direction,smile_intensity,"
                                   "mouth_tension,brow_furrow,positive_affect,suppression,fusion_quality";
        // Nothing but face_detected is sent under raw_face, so each of these fields has to come
        // out as unknown because its name is in the reason.
        for (const char* field : {"engagement", "stress", "valence", "arousal", "eyesGaze", "smileIntensity", "mouthTension",
                                  "browFurrow", "positiveAffect", "suppression", "fusionQuality", "eyeOpenness", "yaw",
                                  "pitch", "roll", "gazeStability"})
            QTest::newRow(qPrintable(QStringLiteral("named %1").arg(field))) << frameText(1, face, health(helperReason))
                                                                            << field << unknown;
        // A value that is sent wins over a reason that names it as missing.
        QTest::newRow("named but sent")
            << frameText(1, QJsonObject{{"eyes", QJsonObject{{"combined_eye_openness", 0.5}}}},
                         health("eyes_not_found:eye_openness"))
            << "eyeOpenness" << S / 2;
        // Only valence is named here, so the missing engagement reads as 0 and not as unknown.
        QTest::newRow("left out, not named") << frameText(1, face, health("not_measured:valence")) << "engagement" << 0.0;
        QTest::newRow("no reason") << frameText(1, face) << "valence" << 0.0;
        // A value found under a fallback key counts as sent, although the reason names engagement
        // as not measured.
        QTest::newRow("engagement from attention")
            << frameText(1, QJsonObject{{"attention", QJsonObject{{"engagement_index", 0.4}}}}, health("not_measured:engagement"))
            << "engagement" << 0.4 * S;
        QTest::newRow("measured head kept")
            << frameText(1, QJsonObject{{"head", QJsonObject{{"yaw", -45}}}}, health("not_measured:valence")) << "yaw"
            << 0.25 * S;
    }
    void unmeasured()
    {
        QFETCH(QString, payload);
        QFETCH(QString, field);
        QFETCH(double, expected);
        FaceEmotionClientWorker worker(QStringLiteral("ws://127.0.0.1:1"));
        bool ok = false;
        const FaceEmotionFrame f = worker.parsePayload(payload, ok);
        QVERIFY(ok);
        const QMap<QString, double> values{
            {"engagement", f.engagement}, {"stress", f.stress}, {"valence", f.valence}, {"arousal", f.arousal},
            {"eyesGaze", f.eyesGaze}, {"smileIntensity", f.smileIntensity}, {"mouthTension", f.mouthTension},
            {"browFurrow", f.browFurrow}, {"positiveAffect", f.positiveAffect}, {"suppression", f.suppression},
            {"fusionQuality", f.fusionQuality}, {"eyeOpenness", f.eyeOpenness}, {"yaw", f.yaw}, {"pitch", f.pitch},
            {"roll", f.roll}, {"gazeStability", f.gazeStability}};
        QVERIFY(values.contains(field));
        const double value = values.value(field);
        // NaN equals nothing, and a difference with it is NaN, so the comparison below would fail
        // for a correct unknown. It needs its own check. In the other branch an unexpected NaN
        // fails, as it should.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
        else
            QVERIFY2(std::fabs(value - expected) < 1e-6, qPrintable(QString::number(value)));
    }

    void readings_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("blink");
        QTest::newRow("nothing") << frameText(1) << false << false;
        // Case and outer spaces are ignored in a text such as " TRUE ". The row also shows that a
        // blink alone doesn't make a face present.
        QTest::newRow("blink TRUE with spaces")
            << frameText(1, QJsonObject{{"eyes", QJsonObject{{"blink", " TRUE "}}}}) << false << true;
        // The word "yes" is not taken as true, while in the next row a number other than 1, here
        // 2, is.
        QTest::newRow("blink yes") << frameText(1, QJsonObject{{"eyes", QJsonObject{{"blink", "yes"}}}}) << false << false;
        QTest::newRow("blink 2") << frameText(1, QJsonObject{{"eyes", QJsonObject{{"blink", 2}}}}) << false << true;
        // From here on the rows test one sign of a face at a time, so each sign that counts has to
        // be enough by itself.
        QTest::newRow("face detected") << frameText(1, QJsonObject{{"face_detected", true}}) << true << false;
        QTest::newRow("tracking ok")
            << frameText(1, {}, QJsonObject{{"health", QJsonObject{{"face_tracking_ok", "1"}}}}) << true << false;
        QTest::newRow("bbox") << frameText(1, QJsonObject{{"face", QJsonObject{{"face_bbox", QJsonObject{{"x", 1}}}}}})
                              << true << false;
        // The bounding box must have content; an empty object doesn't count as a face.
        QTest::newRow("empty bbox") << frameText(1, QJsonObject{{"face", QJsonObject{{"face_bbox", QJsonObject{}}}}})
                                    << false << false;
        QTest::newRow("face count") << frameText(1, QJsonObject{{"face_count", 1}}) << true << false;
        // Even a very low tracking quality is enough for a face to be present.
        QTest::newRow("tracking quality") << frameText(1, QJsonObject{{"tracking_quality", 0.01}}) << true << false;
    }
    void readings()
    {
        QFETCH(QString, payload);
        QFETCH(bool, present);
        QFETCH(bool, blink);
        FaceEmotionClientWorker worker(QStringLiteral("ws://127.0.0.1:1"));
        bool ok = false;
        const FaceEmotionFrame f = worker.parsePayload(payload, ok);
        QVERIFY(ok);
        QCOMPARE(f.facePresent, present);
        QCOMPARE(f.blink, blink);
    }

    void texts()
    {
        FaceEmotionClientWorker worker(QStringLiteral("ws://127.0.0.1:1"));
        bool ok = false;
        FaceEmotionFrame f = worker.parsePayload(
            R"({"timestamp_ms":3,"quality":{},"raw_face":{},"mode":"full","version":7,"health":{"degraded_reason":"no_face"}})", ok);
        QVERIFY(ok);
        QCOMPARE(f.mode, QStringLiteral("full"));
        // The version was sent as a number and is turned into text.
        QCOMPARE(f.engineVersion, QStringLiteral("7"));
        QCOMPARE(f.degradedReason, QStringLiteral("no_face"));
        // The payload names neither engine nor schema, so both of these are the defaults set by
        // the parser.
        QCOMPARE(f.engineName, QStringLiteral("face_tracking_helper"));
        QCOMPARE(f.schemaVersion, QStringLiteral("orvane_face_v1"));
        f = worker.parsePayload(R"({"timestamp_ms":3,"quality":{},"raw_face":{},"version":[1]})", ok);
        // A version that is neither text nor number, here an array, becomes "unknown".
        QCOMPARE(f.engineVersion, QStringLiteral("unknown"));
    }

    // A helper that is not there yet: the client keeps trying every 1500 ms
    // and takes the frames once it listens; invalid ones are counted, the
    // 1st and the 25th logged.
    void lateStartAndMalformedFrames()
    {
        const quint16 port = freePort();
        QJsonArray steps;
        steps.append(text(QStringLiteral("not json at all")));
        // This holds a valid frame, but in a binary message. It must not come out as a frame: the
        // first one expected below has the timestamp 10, not 99.
        steps.append(QJsonObject{{"binary", frameText(99)}});
        steps.append(text(frameText(10, QJsonObject{{"face_detected", true}, {"head", QJsonObject{{"yaw", -45}}}})));
        // With the text before them, these 24 bring the count of invalid payloads to 25, the
        // second one that is logged.
        for (int i = 0; i < 24; ++i)
            steps.append(text(QStringLiteral("{}")));
        steps.append(text(frameText(11)));
        // One more invalid payload after the 25th, which must not add a log line.
        steps.append(text(R"({"timestamp_ms":0.9,"quality":{},"raw_face":{}})"));
        FrameServer server;
        // A delay of 3200 ms outlasts the attempts at about 0, 1500 and 3000 ms, so the client has
        // to fail repeatedly before it gets through.
        QVERIFY(server.start(port, QJsonArray{steps}, 3200));

        FaceEmotionClient client(QStringLiteral("ws://127.0.0.1:%1").arg(port));
        QSignalSpy frames(&client, &FaceEmotionClient::faceFrameReady);
        QSignalSpy states(&client, &FaceEmotionClient::connectionStateChanged);
        QSignalSpy logs(&client, &FaceEmotionClient::logMessage);
        client.start();
        // A second start while already running must change nothing: two frames and a single line
        // for the first payload are still expected.
        client.start();
        QVERIFY(server.waitReady());
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 2, 10000);

        // This list is a copy of the log as it stands now; later messages don't appear in it until
        // it is filled again below.
        QStringList lines;
        for (const QList<QVariant>& l : logs)
            lines << l.at(0).toString();
        const QString connecting = QStringLiteral("Connecting to camera websocket: ws://127.0.0.1:%1").arg(port);
        // At least two failed attempts 1500 ms apart before the server came.
        QVERIFY2(lines.count(connecting) >= 3, qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("Connected to camera websocket.")));
        QCOMPARE(lines.count(QStringLiteral("First camera payload received.")), 1);
        // The macro evaluates its expression anew at each try, so the lambda reads the spy afresh
        // every time instead of using the copy in lines.
        QTRY_VERIFY([&] {
            QStringList all;
            for (const QList<QVariant>& l : logs)
                all << l.at(0).toString();
            return all.contains(QStringLiteral("Skipped invalid camera payloads: 25"));
        }());
        lines.clear();
        for (const QList<QVariant>& l : logs)
            lines << l.at(0).toString();
        // Compares the whole filtered list, so a line for one of the payloads between the 1st and
        // the 25th would fail as well.
        QCOMPARE(lines.filter(QStringLiteral("Skipped invalid camera payloads:")),
                 (QStringList{"Skipped invalid camera payloads: 1", "Skipped invalid camera payloads: 25"}));
        QVERIFY(states.size() >= 1);
        QCOMPARE(states.last().at(0).toBool(), true);

        const FaceEmotionFrame first = frames.at(0).at(0).value<FaceEmotionFrame>();
        QCOMPARE(first.sourceTimestampMs, 10);
        QVERIFY(first.facePresent);
        QCOMPARE(first.yaw, 0.25 * S);
        // The client numbers the valid frames itself, starting at 0. The invalid payloads between
        // the two frames use up no number, so the second one gets 1.
        QCOMPARE(first.frameIndex, 0);
        QCOMPARE(frames.at(1).at(0).value<FaceEmotionFrame>().frameIndex, 1);
    }

    // With the token of the helper the host launched, a program that answers
    // on the port without the helper's proof is not taken for it: no frame,
    // no connected state, and the client keeps trying for the real one.
    void standInWithoutProofIsRefused()
    {
        const quint16 port = freePort();
        QJsonArray steps;
        for (int i = 0; i < 5; ++i)
            steps.append(text(frameText(100 + i, QJsonObject{{"face_detected", true}})));
        FrameServer server;
        // The same steps are given for three connections, so the client is offered frames again
        // when it returns after the first refusal.
        QVERIFY(server.start(port, QJsonArray{steps, steps, steps}));
        QVERIFY(server.waitReady());

        FaceEmotionClient client(QStringLiteral("ws://127.0.0.1:%1").arg(port));
        QSignalSpy frames(&client, &FaceEmotionClient::faceFrameReady);
        QSignalSpy states(&client, &FaceEmotionClient::connectionStateChanged);
        QSignalSpy logs(&client, &FaceEmotionClient::logMessage);
        // The token is set before start, so that the very first connection is already checked
        // against it. The server here knows nothing of it.
        client.setToken(QByteArray("0123456789abcdef"));
        client.start();
        // Compared with the whole log line, so a change of the client's wording has to be made
        // here too.
        const QString refused =
            QStringLiteral("Camera websocket peer is not the face helper this program started; its frames are refused.");
        // Two connections refused: the second after the reconnect wait.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Counts over the whole log at each try. A second refusal shows that the client
                // came back after the first instead of giving up.
                int n = 0;
                for (const QList<QVariant>& l : logs)
                    n += l.at(0).toString() == refused ? 1 : 0;
                return n >= 2;
            }(),
            15000);
        QCOMPARE(frames.size(), 0);
        // Reports of a lost or missing connection are allowed, and so are none; only a report of
        // being connected is wrong.
        for (const QList<QVariant>& state : states)
            QCOMPARE(state.at(0).toBool(), false);
    }

    // The helper drops the connection: the client reports it, comes back
    // 1500 ms later and the frame numbering runs on, also across stop/start.
    void reconnectAndFrameIndexAcrossStopStart()
    {
        const quint16 port = freePort();
        // One script for each connection in turn: the first sends two frames and closes, the
        // second serves the reconnect, and the third is left for the start after stop().
        const QJsonArray first{text(frameText(1)), text(frameText(2)), QJsonObject{{"close", true}}};
        const QJsonArray second{text(frameText(3))};
        const QJsonArray third{text(frameText(4)), text(frameText(5, {}, QJsonObject{{"recording", QJsonObject{{"frame_index", 900}}}})),
                               text(frameText(6))};
        FrameServer server;
        QVERIFY(server.start(port, QJsonArray{first, second, third}));
        QVERIFY(server.waitReady());

        FaceEmotionClient client(QStringLiteral("ws://127.0.0.1:%1").arg(port));
        QSignalSpy frames(&client, &FaceEmotionClient::faceFrameReady);
        QSignalSpy states(&client, &FaceEmotionClient::connectionStateChanged);
        QElapsedTimer timer;
        client.start();
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 2, 10000);
        // At least two reports ending in false mean that the client announced the connection first
        // and then its loss.
        QTRY_VERIFY(states.size() >= 2 && !states.last().at(0).toBool());
        // The clock starts only when the test notices the loss, a little after the client did. The
        // measured pause can therefore be shorter than 1500 ms, and the check below allows for
        // that with 1300.
        timer.start();
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 3, 10000);
        // Not before the 1500 ms pause.
        QVERIFY2(timer.elapsed() >= 1300, qPrintable(QString::number(timer.elapsed())));

        client.stop();
        QTRY_VERIFY(!states.last().at(0).toBool());
        // Longer than the 1500 ms pause: a reconnect still pending after stop() would fire within
        // this time and bring in frames of the third script.
        QTest::qWait(2000);
        QCOMPARE(frames.size(), 3);
        client.start();
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 6, 10000);
        QList<int> indexes;
        for (const QList<QVariant>& f : frames)
            indexes << f.at(0).value<FaceEmotionFrame>().frameIndex;
        // The numbering runs on over the reconnect and over stop and start. The given 900 is used
        // for its own frame only and doesn't move the count, so the next frame gets 4.
        QCOMPARE(indexes, (QList<int>{0, 1, 2, 3, 900, 4}));
    }

    void destructionWhileConnecting()
    {
        // Nothing listens on this port, so the client can't connect and is still busy trying when
        // it is destroyed.
        auto client = std::make_unique<FaceEmotionClient>(QStringLiteral("ws://127.0.0.1:%1").arg(freePort()));
        client->start();
        QTest::qWait(100);
        QElapsedTimer timer;
        timer.start();
        // Destruction has to return soon, also in the middle of an attempt or of the pause before
        // the next one, or closing the program would hang.
        client.reset();
        QVERIFY(timer.elapsed() < 3000);
    }
};

QTEST_MAIN(TestFaceEmotionClient)
#include "tst_faceemotionclient.moc"
