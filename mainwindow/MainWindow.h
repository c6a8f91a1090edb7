#pragma once

#include "common/HRVNotifier.h"
#include "common/PackageNotify.h"

#include <QMainWindow>

#include <atomic>
#include <string>

class Communication;
class DeviceEngine;
class DetectorLog;
class HRVEngine;
class QLabel;
class QTimer;
class SaverEngine;

// What start-up hands the main window besides the engines and the database.
struct MainWindowOptions
{
    unsigned short webPort = 8080;
    int webSerial = 0;
    QString deviceText;
    std::string executeOnStart;
    bool autoExportCsv = true;
    std::string executeOnStop;
    bool minimizeOnStart = false;
    bool minimizeOnStop = false;
    // Where session files go; ends with a separator.
    std::wstring sessionsFolder;
    // The data-server link, owned by start-up and outliving the window.
    Communication* serverLink = nullptr;
};

// The window of a training run. It is the device engine's packet listener and
// the HRV engine's beat listener; the engines stay owned by the entry point.
class MainWindow : public QMainWindow, public PackageNotify, public HRVNotifier
{
    Q_OBJECT
public:
    MainWindow(DeviceEngine& deviceEngine, SaverEngine& saverEngine, HRVEngine& hrvEngine,
               DetectorLog& database, const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    void NewPackage(RawPackage& package, CameraInfo* camera) override;
    void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) override;
    void EndOfPresavedData() override;
    void NewHRV(int hrRaw, int beatStamp, IBIHRVPackage& package) override;

    const MainWindowOptions& options() const { return m_options; }

    long long PacketCount() const { return m_packets.load(); }

private:
    void OnTick();

    DeviceEngine& m_deviceEngine;
    SaverEngine& m_saverEngine;
    HRVEngine& m_hrvEngine;
    DetectorLog& m_database;
    MainWindowOptions m_options;
    QLabel* m_status = nullptr;
    QTimer* m_displayTimer = nullptr;
    std::atomic<long long> m_packets{0};
    std::atomic<bool> m_endOfData{false};
};
