/*
 * Copies Qt's current video inputs into plain entries, reading each device id as UTF-8 text.
 */
#include "media/CameraDevices.h"

#include <QCameraDevice>
#include <QMediaDevices>

QList<CameraEntry> MacCameraDevices()
{
    QList<CameraEntry> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        cameras.append({QString::fromUtf8(device.id()), device.description()});
    return cameras;
}
