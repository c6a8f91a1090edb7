// Wall time of the start-up device search with the program's own Bluetooth
// stack, over the machine's serial ports and over a folder without any.

#include "device/ComAdapter.h"
#include "device/DeviceSelection.h"
#include "platform/BleLayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void measure(const char* name, const std::string& folder)
{
    std::vector<int> ports;
    GetSystemCOMPorts(ports, folder);
    QElapsedTimer timer;
    timer.start();
    const DeviceSelectionData data = CollectDeviceSelectionData({}, folder);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%s_ports %zu count\n", name, ports.size());
    std::printf("%s_found %zu count\n", name, data.labels.size());
    // The bound for a search is 3 s of scan plus 1.8 s per serial port.
    std::printf("%s_time %.3f s (%.2f of its bound)\n", name, seconds, seconds / (3.0 + 1.8 * ports.size()));
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir empty;
    measure("device_search_no_ports", empty.path().toStdString());
    measure("device_search_dev", "/dev");
    Quit();
    return 0;
}
