#pragma once

#include "common/HRVNotifier.h"
#include "common/PackageNotify.h"

#include <QMainWindow>

#include <atomic>
#include <string>

class DeviceEngine;
class DetectorLog;
class HRVEngine;
class QLabel;
class QTimer;
class SaverEngine;

// The window of a training run. It is the device engine's packet listener and
// the HRV engine's beat listener; the engines stay owned by the entry point.
class MainWindow : public QMainWindow, public PackageNotify, public HRVNotifier
{
    Q_OBJECT
public:
    MainWindow(DeviceEngine& deviceEngine, SaverEngine& saverEngine, HRVEngine& hrvEngine,
               DetectorLog& database, unsigned short webPort, int webSerial, const QString& deviceText,
               const std::string& executeOnStart, bool autoExportCsv, const std::string& executeOnStop,
               bool minimizeOnStart, bool minimizeOnStop, QWidget* parent = nullptr);
    ~MainWindow() override;

    void NewPackage(RawPackage& package, CameraInfo* camera) override;
    void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) override;
    void EndOfPresavedData() override;
    void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) override;

    std::wstring sessionsFolder;

    long long PacketCount() const { return m_packets.load(); }

private:
    void OnTick();

    DeviceEngine& m_deviceEngine;
    SaverEngine& m_saverEngine;
    HRVEngine& m_hrvEngine;
    DetectorLog& m_database;
    QString m_deviceText;
    QLabel* m_status = nullptr;
    QTimer* m_displayTimer = nullptr;
    std::atomic<long long> m_packets{0};
    std::atomic<bool> m_endOfData{false};
};
