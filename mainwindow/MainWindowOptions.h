#pragma once

#include "media/CameraDevices.h"

#include <QString>

#include <functional>
#include <string>

class Clock;
class Communication;
class PostSessionWork;

// What start-up hands the main window besides the engines and the database,
// in the order the window takes them.
struct MainWindowOptions
{
    unsigned short webPort = 8080;
    // The decimal digits of the sensor's serial as a number; 0 when none.
    int webSerial = 0;
    // The chosen sensor's label; the window keeps it trimmed.
    QString deviceText;
    std::string executeOnStart;
    bool autoExportCsv = true;
    std::string executeOnStop;
    bool minimizeOnStart = false;
    bool minimizeOnStop = false;
    // Where session files go; ends with a separator.
    std::wstring sessionsFolder;
    // The work that follows each recording and the catch-up at construction,
    // owned by start-up and outliving the window; without it nothing runs
    // after a recording.
    PostSessionWork* postSession = nullptr;
    // The data-server link, owned by start-up and outliving the window.
    Communication* serverLink = nullptr;
    // Milliseconds of the review replay's wall clock; the steady clock when empty.
    std::function<qint64()> reviewClock;
    // The recording clock's time; the steady clock when none is given.
    Clock* clock = nullptr;
    // The cameras the camera chooser offers; the system's list when empty.
    CameraDeviceSource cameraDevices;
    // UTC milliseconds the face-frame slot takes as "now"; the system clock
    // when empty.
    std::function<qint64()> faceClock;
};
