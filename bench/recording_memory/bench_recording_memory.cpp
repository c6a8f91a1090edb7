// The main window's memory and display tick over a long recording of the
// newer sensor without a camera, as the program runs it: the clinic switch on,
// a user signed in, a session started through the window for a patient, a
// 1920x1080 window, the default blocks with the HRV
// plot and beat bands. Samples arrive as from the device thread with a beat
// every 51 of them. At each checkpoint (minutes of session time; the
// arguments, or 1 10 60 120 240) the window runs 200 ticks of three new samples
// each (with their beats) and the tick's p50 and p95 are printed. Then the recording stops.
// Memory is the process's resident set: idle (the window open with its idle
// history), at the end of the recording and after Stop.
#include "app/Engines.h"
#include "device/DeviceEngine.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-48s %12.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

NewRawPackage packetAt(uint64_t n)
{
    NewRawPackage p;
    std::memset(&p, 0, sizeof p);
    const double t = n / 60.0;
    p.bvp = static_cast<uint16_t>(2000 + 800 * std::sin(2 * M_PI * 1.17 * t));
    p.gsr = static_cast<uint16_t>(3000 + 200 * std::sin(t / 30));
    p.temp = static_cast<uint16_t>(3300 + n % 7);
    p.resp = static_cast<uint16_t>(2000 + 500 * std::sin(2 * M_PI * 0.2 * t));
    p.resp2 = p.resp;
    p.bpheg = static_cast<uint16_t>(1000 + n % 100);
    p.pres = p.pres2 = p.pres3 = static_cast<uint16_t>(500 + n % 50);
    p.res1 = p.res2 = static_cast<uint16_t>(700 + n % 30);
    p.co2 = static_cast<uint16_t>(400 + n % 20);
    return p;
}

IBIHRVPackage beatAt(uint32_t stamp)
{
    IBIHRVPackage beat;
    std::memset(&beat, 0, sizeof beat);
    beat.time = stamp;
    beat.p1 = 450;
    beat.hr = 70;
    beat.s = 12;
    beat.vlf_power_epoch = 100;
    beat.lf_power_epoch = 300;
    beat.hf_power_epoch = 200;
    return beat;
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))];
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<double> checkpoints;
    for (int i = 1; i < argc; ++i) {
        if (const double m = std::atof(argv[i]); m > 0)
            checkpoints.push_back(m);
    }
    if (checkpoints.empty())
        checkpoints = {1, 10, 60, 120, 240};
    std::sort(checkpoints.begin(), checkpoints.end());

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    const QString db = dir.path() + QStringLiteral("/Orvane.db");
    DetectorLog database(db.toStdWString());
    {
        TestSupport::ClinicUsers clinic(db);
        if (!clinic.ready) {
            std::fprintf(stderr, "clinic: %s\n", qPrintable(clinic.error));
            return 1;
        }
        if (!database.AddCustomer(L"Long session", L"")) {
            std::fprintf(stderr, "no patient\n");
            return 1;
        }
        // The sensor is the project's replay of a four-minute recording; it
        // connects the device, but the window hears only the feed below,
        // which never ends, so a recording runs as long as the checkpoints ask.
        Engines engines;
        engines.startDevice(DeviceDescriptor{}, ORVANE_REPLAY_FILE, false);
        engines.startRecording(database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
        MainWindowOptions options;
        // As start-up gives it: the tasks outlive the window.
        PostSessionTasks postSession{SessionEndProcessorFactory()};
        options.postSession = &postSession;
        options.webPort = 0;
        // The export after Stop asks where to write; it is not measured here.
        options.autoExportCsv = false;
        MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
        engines.device()->listener.store(nullptr);
        window.resize(1920, 1080);
        window.show();
        app.processEvents();
        for (const char* name : {"actionHRV", "actionDraw_IBI", "actionBVP"})
            window.findChild<QAction*>(QString::fromLatin1(name))->setChecked(true);
        window.on_actionHRV_triggered();

        uint64_t n = 0;
        uint64_t beatStamp = 0;
        // Samples come in chunks from a thread standing in for the device
        // thread; each chunk ends with a tick, which merges them.
        const auto feed = [&](uint64_t count) {
            while (count > 0) {
                const uint64_t chunk = std::min<uint64_t>(count, 6000);
                std::thread device([&] {
                    for (uint64_t i = 0; i < chunk; ++i, ++n) {
                        NewRawPackage p = packetAt(n);
                        window.NewNewRawPackage(p, nullptr);
                        if (window.IsRecording() && ++beatStamp % 51 == 0) {
                            IBIHRVPackage beat = beatAt(static_cast<uint32_t>(beatStamp));
                            window.NewHRV(70, static_cast<int>(beatStamp), beat);
                        }
                    }
                });
                device.join();
                count -= chunk;
                window.timer_overflow();
                // The window's own timers run only while idle: the guard of a
                // recording would take a feed faster than real time for a
                // stalled clock.
                if (!window.IsRecording())
                    app.processEvents();
                else
                    // What the device thread queued for the window, as the
                    // event loop would have run it meanwhile.
                    QCoreApplication::sendPostedEvents();
            }
        };
        const auto ticks = [&](const char* label) {
            std::vector<double> ms;
            for (int tick = 0; tick < 200; ++tick) {
                std::thread device([&] {
                    for (int k = 0; k < 3; ++k, ++n) {
                        NewRawPackage p = packetAt(n);
                        window.NewNewRawPackage(p, nullptr);
                        if (window.IsRecording() && ++beatStamp % 51 == 0) {
                            IBIHRVPackage beat = beatAt(static_cast<uint32_t>(beatStamp));
                            window.NewHRV(70, static_cast<int>(beatStamp), beat);
                        }
                    }
                });
                device.join();
                const auto begin = Steady::now();
                window.timer_overflow();
                ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - begin).count());
                if (!window.IsRecording())
                    app.processEvents();
                else
                    QCoreApplication::sendPostedEvents();
            }
            char name[96];
            std::snprintf(name, sizeof name, "recording_memory tick at %s p50", label);
            print(name, percentile(ms, 0.5), "ms");
            std::snprintf(name, sizeof name, "recording_memory tick at %s p95", label);
            print(name, percentile(ms, 0.95), "ms");
        };

        // Idle: the window shows the sensor for ten minutes before the start
        // and keeps only its idle history.
        feed(10 * 60 * 60);
        ticks("idle");
        const double idle = residentMiB();
        print("recording_memory idle", idle, "MiB");

        TestSupport::whenModal<ClinicalCustomersWindow>([](ClinicalCustomersWindow* browser) { browser->accept(); });
        window.on_actionStart_New_Session_triggered();
        if (!window.IsRecording() || window.CurrentSessionId() <= 0) {
            std::fprintf(stderr, "the recording did not start\n");
            return 1;
        }
        const uint64_t startSamples = window.DisplaySampleCount();
        double minutes = 0;
        double recording = 0;
        for (double checkpoint : checkpoints) {
            feed(static_cast<uint64_t>((checkpoint - minutes) * 60 * 60));
            minutes = checkpoint;
            char label[48];
            std::snprintf(label, sizeof label, "recording_memory at minute %g", checkpoint);
            recording = residentMiB();
            print(label, recording, "MiB");
            std::snprintf(label, sizeof label, "minute %g", checkpoint);
            ticks(label);
        }
        window.drainSessionHrv();
        const double samples = static_cast<double>(window.DisplaySampleCount() - startSamples);
        print("recording_memory per sample", (recording - idle) * 1024 * 1024 / samples, "bytes");

        if (!window.IsRecording()) {
            std::fprintf(stderr, "the recording stopped before the last checkpoint\n");
            return 1;
        }
        window.on_actionStop_triggered();
        for (int i = 0; i < 5; ++i) {
            window.timer_overflow();
            app.processEvents();
        }
        print("recording_memory right after stop over idle", residentMiB() - idle, "MiB");
        // The post-session analysis holds the session while it runs; after
        // Stop is when it has finished.
        if (!window.waitForSessionAnalysis()) {
            std::fprintf(stderr, "the post-session analysis was cancelled\n");
            return 1;
        }
        for (int i = 0; i < 5; ++i) {
            window.timer_overflow();
            app.processEvents();
        }
        const double stopped = residentMiB();
        print("recording_memory after stop", stopped, "MiB");
        print("recording_memory after stop over idle", stopped - idle, "MiB");
        engines.stop();
    }
    return 0;
}
