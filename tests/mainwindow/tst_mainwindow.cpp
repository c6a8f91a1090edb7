#include "app/Engines.h"
#include "ui/LanguageManager.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // The window listens to both engines while it lives and lets go before it dies,
    // so the engine threads never call into a destroyed window.
    void listensToTheEnginesWhileItLives()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir(dir.path()).mkpath("sessions"));
        QFile replay(dir.filePath("replay.txt"));
        QVERIFY(replay.open(QIODevice::WriteOnly));
        for (int i = 0; i < 600; ++i)
            replay.write(QByteArray::number(2000 + (i % 50) * 10) + "\n");
        replay.close();

        LanguageManager languages;
        DetectorLog database(dir.filePath("Orvane.db").toStdWString());
        Engines engines;
        DeviceEngine& device = engines.startDevice(DeviceDescriptor{}, dir.filePath("replay.txt").toStdString(), false);
        engines.startRecording(database, (dir.path() + "/sessions/").toStdWString());
        HRVEngine& hrv = *engines.hrv();
        {
            MainWindowOptions options;
            options.webPort = 0;
            options.deviceText = "Test sensor";
            MainWindow window(device, *engines.saver(), hrv, database, options);
            QCOMPARE(device.listener.load(), static_cast<PackageNotify*>(&window));
            QCOMPARE(hrv.listener.load(), static_cast<HRVNotifier*>(&window));
            QVERIFY(window.findChild<QToolButton*>("languageButton"));
            QTRY_VERIFY_WITH_TIMEOUT(window.PacketCount() > 0, 15000);
            engines.stop();
        }
        QCOMPARE(device.listener.load(), nullptr);
        QCOMPARE(hrv.listener.load(), nullptr);
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
