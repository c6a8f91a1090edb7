#include "platform/BleCentral.h"
#include "platform/BleLayer.h"

#include <QBluetoothLocalDevice>
#include <QtTest>

// The Qt Bluetooth central on the machine at hand. Build and test machines
// have no adapter: the layer must then answer at once and never hang.
class TestBleQtCentral : public QObject {
    Q_OBJECT

private slots:
    void scanWithoutAdapterFindsNothing();
    void subscribeWithoutScanFails();
    void replaceAndShutDown();
};

void TestBleQtCentral::scanWithoutAdapterFindsNothing()
{
    UseBleCentral(CreateDefaultBleCentral());
    StartDeviceScan();
    DeviceUpdate update;
    int found = 0;
    for (int i = 0; i < 10; ++i) {
        const int result = PollDevice(&update, true);
        QVERIFY(result == 0 || result == 1);
        found += result == 1;
    }
    StopDeviceScan();
    QCOMPARE(PollDevice(&update, false), 2);
    if (QBluetoothLocalDevice::allDevices().isEmpty())
        QCOMPARE(found, 0);
}

void TestBleQtCentral::subscribeWithoutScanFails()
{
    QVERIFY(!SubscribeCharacteristic(L"00:11:22:33:44:55", L"0000ffa0-0000-1000-8000-00805f9b34fb",
                                     L"0000ffa1-0000-1000-8000-00805f9b34fb", true));
    BLEData data;
    QVERIFY(!PollData(&data, true));
    ReleaseBleSession(L"00:11:22:33:44:55");
    Quit();
}

void TestBleQtCentral::replaceAndShutDown()
{
    // Tearing a running central down and building another must not block.
    for (int i = 0; i < 3; ++i) {
        UseBleCentral(CreateDefaultBleCentral());
        StartDeviceScan();
        DeviceUpdate update;
        PollDevice(&update, true);
    }
    Quit();
    // The last central stays alive until the application object goes.
}

QTEST_GUILESS_MAIN(TestBleQtCentral)
#include "tst_bleqtcentral.moc"
