// How long the GUI thread stalls while the face helper is launched (the wait
// for its listener processes events) and stopped (SIGTERM and the wait for
// the helper to finish its files block). A 1 ms timer on the GUI thread
// records the gaps between its ticks; p99 and max per phase, over several
// launch and stop cycles of the real helper on a video of a face.
#include "media/FaceHelperHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each phase is measured by pointing one shared pointer at the recorder that the 1 ms timer should
// feed; while it is null, ticks are ignored. The program makes a two-second clip, names it in the
// settings file, then runs a launch, a one-second pause and a stop in each cycle. A new cycle
// restarts a recorder's clock but keeps its gaps, so the stall figures cover all cycles together,
// while the total times hold one value per cycle.
struct GapRecorder
{
    QElapsedTimer clock;
    // -1 means no tick has come yet in this phase, so the first tick only sets the starting point.
    // It has to be reset whenever the clock restarts, since a reading from the old clock would
    // give a false, often negative gap.
    qint64 last = -1;
    std::vector<double> gaps;
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            gaps.push_back((now - last) / 1e6);
        last = now;
    }
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: five values at p 0.5 give 0.5 * 4 + 0.5 = 2.5, cut to index 2, the middle one;
    // p 1.0 gives 4.5, cut to 4, the maximum.
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("face.mp4"));
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-hide_banner", "-loglevel", "error", "-y", "-loop", "1", "-i",
                           "/usr/lib/python3/dist-packages/skimage/data/astronaut.png", "-vf",
                           "zoompan=z='1.05+0.05*sin(on/10)':d=1:s=320x320:fps=25", "-frames:v", "50", "-c:v",
                           "libx264", "-pix_fmt", "yuv420p", clip})
        != 0) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    FaceHelperSetup setup;
    setup.applicationDir = QStringLiteral(ORVANE_BINARY_DIR);
    setup.workingDir = dir.path() + QStringLiteral("/work/");
    setup.settingsPath = setup.workingDir + QStringLiteral("Orvane_Mac.ini");
    setup.environment = QProcessEnvironment::systemEnvironment();
    setup.processId = QCoreApplication::applicationPid();
    QDir().mkpath(setup.workingDir + QStringLiteral("sessions"));
    // The temporary QSettings writes its file when destroyed at the end of this statement, so the
    // setting is on disk before the first launch.
    QSettings(setup.settingsPath, QSettings::IniFormat).setValue(QStringLiteral("FaceHelper/CameraUid"), clip);

    FaceHelperHost host([setup] { return setup; }, setup.workingDir + QStringLiteral("sessions"));
    host.setCameraMonitor(true);
    GapRecorder launch, stop;
    GapRecorder* current = nullptr;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (current)
            current->tick();
    });
    timer.start(1);

    const int cycles = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> launchTotal, stopTotal;
    for (int i = 0; i < cycles; ++i) {
        launch.clock.start();
        launch.last = -1;
        current = &launch;
        QElapsedTimer took;
        took.start();
        if (!host.PrepareFaceEmotionRecording()) {
            std::fprintf(stderr, "helper did not come up\n");
            return 1;
        }
        // Closes the phase by hand, or the stretch since the last timer tick would be lost.
        launch.tick();
        launchTotal.push_back(took.elapsed());
        current = nullptr;
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        stop.clock.start();
        stop.last = -1;
        current = &stop;
        // Sets the starting point by hand, because no timer tick can run while the stop call
        // blocks.
        stop.tick();
        took.start();
        host.StopManagedFaceHelper();
        // Lets the overdue timer fire, which records the block as one gap.
        QCoreApplication::processEvents();
        stop.tick();
        stopTotal.push_back(took.elapsed());
        current = nullptr;
    }
    std::printf("face_helper_launch_stall_p99 %.1f ms\n", Percentile(launch.gaps, 0.99));
    std::printf("face_helper_launch_stall_max %.1f ms\n", Percentile(launch.gaps, 1.0));
    std::printf("face_helper_launch_to_camera_ready_median %.0f ms\n", Percentile(launchTotal, 0.5));
    std::printf("face_helper_stop_stall_p99 %.1f ms\n", Percentile(stop.gaps, 0.99));
    std::printf("face_helper_stop_stall_max %.1f ms\n", Percentile(stop.gaps, 1.0));
    std::printf("face_helper_stop_median %.0f ms\n", Percentile(stopTotal, 0.5));
    return 0;
}
