#pragma once

#include <QList>
#include <QString>

#include <functional>

// One video capture device as the system lists it.
struct CameraEntry
{
    QString uid;
    QString name;
    bool operator==(const CameraEntry& other) const = default;
};

using CameraDeviceSource = std::function<QList<CameraEntry>()>;

// The system's video capture devices in the order it gives them, unfiltered;
// empty when there is no camera.
QList<CameraEntry> MacCameraDevices();
