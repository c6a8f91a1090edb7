/*
 * Exercises the blocking camera and microphone requests on Linux, where the environment variable
 * ORVANE_MEDIA_PERMISSION picks the outcome to play. A table sends each outcome through both
 * requests, and further tests cover the wait and the settings page. The variable is shared by the
 * whole process, so it has to be cleared between rows.
 */
#include "platform/MediaPermissions.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class TestMediaPermissions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row too. The first row of answers needs the variable
    // unset, so a mode left behind would change its result.
    void cleanup() { qunsetenv("ORVANE_MEDIA_PERMISSION"); }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("cameraError");
        QTest::newRow("linux grants") << QByteArray() << true << QString();
        QTest::newRow("denied") << QByteArray("denied") << false << QStringLiteral("Camera access is denied in macOS settings.");
        QTest::newRow("restricted") << QByteArray("restricted") << false << QStringLiteral("Camera access is restricted on this Mac.");
        QTest::newRow("asked and refused") << QByteArray("refused") << false << QStringLiteral("Camera access was not granted.");
        QTest::newRow("never answered") << QByteArray("timeout") << false
                                        << QStringLiteral("Timed out while waiting for the macOS camera permission dialog.");
    }
    void answers()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, granted);
        QFETCH(QString, cameraError);
        if (!mode.isEmpty())
            qputenv("ORVANE_MEDIA_PERMISSION", mode);
        // The preset text shows that a granted request leaves the caller's string as it was.
        QString error = QStringLiteral("untouched");
        QCOMPARE(RequestMacCameraAccessBlocking(&error, 300), granted);
        QCOMPARE(error, granted ? QStringLiteral("untouched") : cameraError);
        // The microphone's refusal has its own text, whatever the cause.
        error = QStringLiteral("untouched");
        QCOMPARE(RequestMacMicrophoneAccessBlocking(&error, 300), granted);
        QCOMPARE(error, granted ? QStringLiteral("untouched")
                                : QStringLiteral("Microphone access was not granted in macOS privacy settings."));
        // The error pointer is optional: null gives the same answer.
        QCOMPARE(RequestMacCameraAccessBlocking(nullptr, 300), granted);
    }

    // The wait keeps the GUI thread's events turning and ends at its limit.
    void waitKeepsEventsTurningAndEndsOnTime()
    {
        qputenv("ORVANE_MEDIA_PERMISSION", "timeout");
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        QString error;
        QVERIFY(!RequestMacCameraAccessBlocking(&error, 400));
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY(clock.elapsed() < 2000);
        // A 20 ms timer can fire about 20 times in 400 ms. Asking for 5 leaves room for a loaded
        // machine, while a wait that blocks events gives 0.
        QVERIFY(ticks >= 5);
        // A zero limit still asks and gives the time-out text.
        QVERIFY(!RequestMacCameraAccessBlocking(&error, 0));
        QCOMPARE(error, QStringLiteral("Timed out while waiting for the macOS camera permission dialog."));
    }

    void noSettingsPageOnLinux() { QVERIFY(!OpenMacCameraPrivacySettings()); }
};

QTEST_MAIN(TestMediaPermissions)
#include "tst_mediapermissions.moc"
