// Face-series memory while the camera monitor runs idle for an hour of
// frames at 5 per second, on a clock the bench moves: the series length and
// bytes after each simulated ten minutes, the process's resident memory
// growth, and the cost of one frame in the slot. The idle display history
// keeps five minutes; the face series must stay within the same bound.
#include "app/Engines.h"
#include "common/WorkingDir.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/live/LiveData.h"
#include "media/FaceHelperHost.h"
#include "recording/DetectorLog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// The bench brings up the real window with a fake helper behind it, switches the camera on through
// its action and, once connected, hands frames straight to the window's slot. The window is given
// a clock that reads a local variable, and the loop moves that variable by 200 ms a frame, so the
// hour passes without waiting. The figures are printed, not judged: the exit status tells only
// whether the camera came on.
void print(const char* name, double value, const char* unit)
{
    std::printf("%-40s %12.3f %s\n", name, value, unit);
}

// Resident memory in MiB, from the second field of statm, which counts pages: 25600 pages of 4096
// bytes give 100. Returns 0 if the file can't be opened or has too few fields.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    QDir(dir.path()).mkpath(QStringLiteral("app/face_tracking_helper"));
    QFile::copy(QStringLiteral(ORVANE_FAKE_HELPER), dir.filePath(QStringLiteral("app/face_tracking_helper/main.py")));
    app.setProperty("workspaceRoot", dir.path());
    DetectorLog database((dir.path() + QStringLiteral("/Orvane.db")).toStdWString());
    // Declared before the window, which is built on references to these engines, so that they are
    // destroyed after it.
    Engines engines;
    engines.startDevice(DeviceDescriptor{}, std::string(), false);
    engines.startRecording(database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
    qint64 now = 1700000000000;
    MainWindowOptions options;
    // As start-up gives it: the tasks outlive the window.
    PostSessionTasks postSession{SessionEndProcessorFactory()};
    options.postSession = &postSession;
    options.webPort = 0;
    options.sessionsFolder = (dir.path() + QStringLiteral("/sessions/")).toStdWString();
    // Captured by reference, so each step of the variable in the frame loop is seen at the next
    // call.
    options.faceClock = [&now] { return now; };
    MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
    window.show();

    FaceHelperSetup setup;
    setup.applicationDir = dir.filePath(QStringLiteral("app"));
    setup.workingDir = GetWorkingDirPath();
    setup.settingsPath = dir.filePath(QStringLiteral("Orvane_Mac.ini"));
    setup.environment = QProcessEnvironment::systemEnvironment();
    setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("record"));
    setup.environment.insert(QStringLiteral("FAKE_OUT"), dir.filePath(QStringLiteral("fake.json")));
    setup.processId = QCoreApplication::applicationPid();
    auto* host = new FaceHelperHost([setup] { return setup; }, dir.filePath(QStringLiteral("sessions")), &window);
    window.SetFaceHelperHost(host);
    window.findChild<QAction*>(QStringLiteral("actionCamera"))->trigger();
    QElapsedTimer wait;
    wait.start();
    // The connection comes about through events, so the loop has to keep running them; after 30 s
    // the bench gives up.
    while (!window.CameraConnected() && wait.elapsed() < 30000)
        app.processEvents(QEventLoop::AllEvents, 50);
    if (!window.CameraConnected()) {
        std::fprintf(stderr, "the camera monitor did not come on\n");
        return 1;
    }

    // Only yaw changes from frame to frame; the source timestamp stays at 1, so simulated time
    // advances through the clock alone.
    FaceEmotionFrame frame;
    frame.sourceTimestampMs = 1;
    frame.facePresent = true;
    frame.confidence = 40000;
    // Read once the window and camera are up, so their start-up memory is not counted as growth.
    const double rssBefore = residentMb();
    const int frames = 3600 * 5;
    qint64 slotNs = 0;
    std::size_t longest = 0;
    QElapsedTimer timer;
    for (int i = 1; i <= frames; ++i) {
        frame.yaw = 1000 + i % 300;
        // Restarted for each frame so that the sum holds the slot alone, without the event
        // processing and series copies further down.
        timer.start();
        window.onFaceEmotionFrameReady(frame);
        slotNs += timer.nsecsElapsed();
        now += 200;
        if (i % 50 == 0)
            app.processEvents();
        // 3000 frames at 5 per second are ten minutes. The label divides by 300 frames a minute,
        // so frame 3000 prints as 10 and frame 18000 as 60.
        if (i % (600 * 5) == 0) {
            const std::size_t n = window.FaceSeriesCopy(0).size();
            // The largest of the six ten-minute readings; a peak between two of them would not
            // show.
            longest = std::max(longest, n);
            char name[64];
            std::snprintf(name, sizeof name, "face_series_samples_after_%d_min", i / (60 * 5));
            print(name, double(n), "samples");
        }
    }
    const std::size_t n = window.FaceSeriesCopy(0).size();
    print("face_series_longest", double(longest), "samples");
    print("face_series_bound", double(LiveData::kIdleHistorySamples + 3600), "samples");
    // Worked out from the final length at 23 floats a sample, not measured, so container overhead
    // is left out; the resident growth below is the measured figure.
    print("face_series_bytes_after_1h", double(n * 23 * sizeof(float)) / (1024.0 * 1024.0), "MiB");
    print("event_markers_after_1h", double(window.EventMarkersCopy().size()), "samples");
    print("resident_growth_1h", residentMb() - rssBefore, "MiB");
    print("face_slot_mean", double(slotNs) / frames / 1000.0, "us");
    window.findChild<QAction*>(QStringLiteral("actionCamera"))->trigger();
    wait.start();
    while (wait.elapsed() < 500)
        app.processEvents(QEventLoop::AllEvents, 50);
    return 0;
}
