// The program's own face helper on clips made from skimage's pictures: it
// sends only what it measured, counts no blink where it found no eyes, names
// smile as not measured, and serves only the client that knows the secret of
// its launch.
#include "media/FaceEmotionClient.h"
#include "media/FaceHelperHost.h"
#include "tests/support/HelperLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <cmath>

namespace {

// Generous: the helper's Python libraries and the clip's decoding took over
// half a minute on a loaded machine.
constexpr int kHelperBoundMs = 180000;

// Has to stay above kClips, whose initializer joins this string to file names: objects in one file
// are initialized in the order in which they are written.
const QString kData = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");

// The name becomes the file name of the video. The input holds the ffmpeg arguments that differ
// between clips; initTestCase adds the common output options.
struct Clip
{
    const char* name;
    QStringList input;
};

// Still pictures as 10 s videos at 5 frames a second.
const Clip kClips[] = {
    {"still_smile", {"-loop", "1", "-i", kData + "astronaut.png"}},
    {"two_faces",
     {"-loop", "1", "-i", kData + "astronaut.png", "-loop", "1", "-i", kData + "astronaut.png", "-filter_complex",
      "hstack,scale=640:320"}},
    {"no_face", {"-loop", "1", "-i", kData + "coffee.png"}},
};

// Returns the names listed after a label, so for "eyes_not_found:blink;not_measured:valence" and
// the label not_measured it gives valence. The colon is part of the comparison, so a label that
// merely begins another one doesn't match. An absent label gives an empty list, in which
// contains() is false.
QStringList ReasonNames(const QString& reason, const QString& label)
{
    for (const QString& part : reason.split(QLatin1Char(';'))) {
        if (part.startsWith(label + QLatin1Char(':')))
            return part.mid(label.size() + 1).split(QLatin1Char(','));
    }
    return {};
}

}

class TestFaceHelperClips : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Makes the helper read a video in place of a camera by storing the clip's path as the camera
    // setting. All tests share one settings file, so each call replaces the clip of the one
    // before.
    FaceHelperSetup setup(const QString& clip)
    {
        FaceHelperSetup s;
        s.applicationDir = qEnvironmentVariable("ORVANE_BINARY_DIR");
        s.workingDir = m_dir.path() + QStringLiteral("/work/");
        s.settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
        s.environment = QProcessEnvironment::systemEnvironment();
        s.processId = QCoreApplication::applicationPid();
        // Being local, this object writes its values to disk when the function returns, before a
        // host is built from the result.
        QSettings settings(s.settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("FaceHelper/CameraUid"), clip);
        return s;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FaceEmotionFrame>("FaceEmotionFrame");
        QVERIFY(m_dir.isValid());
        for (const Clip& clip : kClips) {
            QProcess ffmpeg;
            // A looped picture never ends by itself, so -t 10 is what stops ffmpeg. At -r 5 each
            // clip has 50 frames.
            ffmpeg.start(QStringLiteral("ffmpeg"),
                         QStringList{"-hide_banner", "-loglevel", "error", "-y"} + clip.input
                             + QStringList{"-t", "10", "-r", "5", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                           m_dir.filePath(QString::fromLatin1(clip.name) + ".mp4")});
            // The limit is given because waitForFinished() stops waiting after 30 seconds by
            // default.
            QVERIFY(ffmpeg.waitForFinished(120000));
            QCOMPARE(ffmpeg.exitCode(), 0);
        }
    }

    void measuredValuesOnly_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("face");
        QTest::addColumn<bool>("eyes");
        QTest::newRow("still smiling face") << "still_smile" << true << true;
        // Here a face is expected in every frame, but eyes in none, so this row checks a face
        // without eye values.
        QTest::newRow("two faces") << "two_faces" << true << false;
        QTest::newRow("no face") << "no_face" << false << false;
    }
    void measuredValuesOnly()
    {
        QFETCH(QString, clip);
        QFETCH(bool, face);
        QFETCH(bool, eyes);
        const FaceHelperSetup s = setup(m_dir.filePath(clip + ".mp4"));
        // The lambda holds its own copy of the setup, so each call by the host gets the same one.
        FaceHelperHost host([s] { return s; }, s.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        QVERIFY(!host.token().isEmpty());

        FaceEmotionClient client(QStringLiteral("ws://127.0.0.1:8765"));
        QSignalSpy frames(&client, &FaceEmotionClient::faceFrameReady);
        // The client is given the secret of this very launch. It has to be set before start, and
        // read after the helper was started.
        client.setToken(host.token());
        client.start();
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 15, kHelperBoundMs);
        client.stop();
        // Stopped before the checks, because a failed check in the loop leaves the function at
        // once. The next row starts its own helper for the same port.
        host.StopManagedFaceHelper();

        int withFace = 0;
        int withEyes = 0;
        for (const QList<QVariant>& args : frames) {
            const FaceEmotionFrame frame = args.at(0).value<FaceEmotionFrame>();
            // The text as it was sent is parsed again, so that the keys the helper really sent can
            // be held against the values the client made of them.
            const QJsonObject payload = QJsonDocument::fromJson(frame.rawPayload.toUtf8()).object();
            const QJsonObject rawFace = payload.value("raw_face").toObject();
            const QJsonObject eyeKeys = rawFace.value("eyes").toObject();
            const QString reason = payload.value("health").toObject().value("degraded_reason").toString();
            // Smile is not measured, and says so.
            QVERIFY2(ReasonNames(reason, "not_measured").contains("smile_intensity"), qPrintable(reason));
            QVERIFY(!rawFace.contains("blendshapes"));
            // The client turns a value that is named as not measured into NaN; a 0 here would look
            // like a measurement.
            QVERIFY(std::isnan(frame.smileIntensity));
            QVERIFY(std::isnan(frame.valence) && std::isnan(frame.engagement) && std::isnan(frame.stress));
            withFace += rawFace.value("face_detected").toBool() ? 1 : 0;
            // toInt() gives 0 for a missing key too, so a frame without any eye data, as with no
            // face, is held to the same rules.
            if (eyeKeys.value("eyes_found").toInt() == 0) {
                // No eyes found: no openness, no blink, and the reason names them.
                QVERIFY(!eyeKeys.contains("combined_eye_openness"));
                QVERIFY(!eyeKeys.contains("blink"));
                QVERIFY(std::isnan(frame.eyeOpenness));
                QVERIFY(!frame.blink);
                QVERIFY2(ReasonNames(reason, "eyes_not_found").contains("eye_openness")
                             && ReasonNames(reason, "eyes_not_found").contains("blink"),
                         qPrintable(reason));
            } else {
                ++withEyes;
                QVERIFY(eyeKeys.contains("combined_eye_openness"));
                QVERIFY(std::isfinite(frame.eyeOpenness));
            }
            // A still picture never blinks.
            QVERIFY(!eyeKeys.value("blink").toBool());
        }
        // With a face in the clip every frame has to report it, not just some.
        QCOMPARE(withFace == frames.size(), face);
        // Together with the line above this rules out a mixture: without a face in the clip, no
        // frame at all may report one.
        QCOMPARE(withFace == 0, !face);
        // One frame with eyes is enough where they are expected; where they are not, there may be
        // none.
        QCOMPARE(withEyes > 0, eyes);
    }

    // Another program on this machine that connects without the launch's
    // secret is refused in the handshake; the same with the secret is served.
    void otherClientsAreRefused()
    {
        const FaceHelperSetup s = setup(m_dir.filePath(QStringLiteral("still_smile.mp4")));
        FaceHelperHost host([s] { return s; }, s.workingDir + QStringLiteral("sessions"));
        host.setWaitLimits(TestSupport::generousHelperLimits());
        QVERIFY(host.EnsureFaceHelperRunning(QStringLiteral("camera_monitor")));
        // The host finds its own helper, while the two probes below, one without a secret and one
        // with a wrong one, must report no listener although the same helper is running.
        QVERIFY(host.listenerAvailable(host.waitLimits().probeWhileWaitingMs));
        QVERIFY(!FaceHelperHost::IsFaceHelperListenerAvailable(500));
        QVERIFY(!FaceHelperHost::IsFaceHelperListenerAvailable(500, QByteArray("not the secret")));

        QWebSocket stranger;
        // Both spies are attached before open(), so that no message and no early disconnect can be
        // missed.
        QSignalSpy messages(&stranger, &QWebSocket::textMessageReceived);
        QSignalSpy closed(&stranger, &QWebSocket::disconnected);
        stranger.open(QUrl(QStringLiteral("ws://127.0.0.1:8765")));
        QTRY_VERIFY_WITH_TIMEOUT(closed.size() >= 1, kHelperBoundMs);
        // Checked only after the disconnect, when nothing more can arrive: the stranger must not
        // have been sent a single frame.
        QCOMPARE(messages.size(), 0);
        host.StopManagedFaceHelper();
    }
};

QTEST_MAIN(TestFaceHelperClips)
#include "tst_facehelperclips.moc"
