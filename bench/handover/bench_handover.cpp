// What the device thread pays per packet in the main window's listener, and
// how long it can be held up on the display mutex: while the display tick
// merges the staged samples, and while an export copies a one-hour session.
// Every figure is the duration of whole listener calls, so it includes the
// wait for the mutex.
#include "app/Engines.h"
#include "device/DeviceEngine.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "tests/support/FakeDeviceThread.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-40s %12.3f %s\n", name, value, unit);
}

// Calls the listener from its own thread, one packet every periodUs, and
// keeps the duration of every call.
class TimedDevice
{
public:
    TimedDevice(MainWindow& window, int periodUs) : m_window(window), m_periodUs(periodUs) {}

    void start()
    {
        m_stop = false;
        m_durations.clear();
        m_thread = std::thread([this] {
            NewRawPackage packet;
            std::memset(&packet, 0, sizeof packet);
            auto next = Steady::now();
            uint64_t n = 0;
            while (!m_stop.load()) {
                packet.bvp = static_cast<uint16_t>(2000 + n++ % 1000);
                const auto begin = Steady::now();
                m_window.NewNewRawPackage(packet, nullptr);
                m_durations.push_back(std::chrono::duration<double, std::micro>(Steady::now() - begin).count());
                next += std::chrono::microseconds(m_periodUs);
                std::this_thread::sleep_until(next);
            }
        });
    }
    std::vector<double> stop()
    {
        m_stop = true;
        m_thread.join();
        return m_durations;
    }

private:
    MainWindow& m_window;
    int m_periodUs;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<double> m_durations;
};

void report(const char* prefix, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<std::size_t>(q * us.size()))]; };
    char name[96];
    std::snprintf(name, sizeof name, "%s_calls", prefix);
    print(name, static_cast<double>(us.size()), "count");
    std::snprintf(name, sizeof name, "%s_p50", prefix);
    print(name, at(0.50), "us");
    std::snprintf(name, sizeof name, "%s_p99", prefix);
    print(name, at(0.99), "us");
    std::snprintf(name, sizeof name, "%s_max", prefix);
    print(name, us.back(), "us");
}

void runEvents(std::chrono::milliseconds span)
{
    const auto until = Steady::now() + span;
    while (Steady::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    {
        DetectorLog database((dir.path() + QStringLiteral("/Orvane.db")).toStdWString());
        Engines engines;
        engines.startDevice(DeviceDescriptor{}, std::string(), false);
        engines.startRecording(database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
        MainWindowOptions options;
        // As start-up gives it: the tasks outlive the window.
        PostSessionTasks postSession{SessionEndProcessorFactory()};
        options.postSession = &postSession;
        options.webPort = 0;
        MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);

        // 1. The sensor's rate with the display tick running every 50 ms.
        {
            TimedDevice device(window, 16667);
            device.start();
            runEvents(std::chrono::seconds(10));
            report("handover_packet_60hz_with_ticks", device.stop());
        }

        // 2. Ten times the sensor's rate: more ticks meet a packet in flight.
        {
            TimedDevice device(window, 1667);
            device.start();
            runEvents(std::chrono::seconds(10));
            report("handover_packet_600hz_with_ticks", device.stop());
        }

        // 3. A one-hour recording, then exports copying it while packets flow.
        window.SetRecording(true);
        {
            TestSupport::FakeDeviceThread fill(window);
            fill.start(216000, true, 0);
            fill.wait(std::chrono::minutes(10));
            window.timer_overflow();
        }
        print("handover_session_samples", static_cast<double>(window.DisplaySampleCount()), "samples");
        {
            TimedDevice device(window, 1667);
            device.start();
            std::vector<double> copies;
            for (int i = 0; i < 20; ++i) {
                const auto begin = Steady::now();
                MainWindow::SessionSnapshot snapshot = window.CopySessionSnapshot();
                copies.push_back(std::chrono::duration<double, std::micro>(Steady::now() - begin).count());
                runEvents(std::chrono::milliseconds(100));
            }
            report("handover_packet_during_export_copy", device.stop());
            report("handover_export_copy_1h", copies);
        }
        window.SetRecording(false);
        engines.stop();
    }
    return 0;
}
