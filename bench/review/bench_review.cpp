// Stepping the review of a one-hour session of the newer sensor (216,000
// samples, a beat every 51 samples) on a 1920x1080 window at zoom 1. The
// replay clock is stepped by hand, 50 ms (three samples) per tick, so the
// figures are what one display tick of a running replay costs: the replay
// step alone, and the whole tick with it. Seeking across the whole session,
// which cuts or grows every series at once, is the worst single step.
#include "app/Engines.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-40s %12.3f %s\n", name, value, unit);
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))];
}

double msSince(Steady::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - begin).count();
}

void writeSession(const QString& sessions, int id, int n)
{
    QFile raw(sessions + QString::number(id));
    QFile cam(sessions + QStringLiteral("cam") + QString::number(id));
    if (!raw.open(QIODevice::WriteOnly) || !cam.open(QIODevice::WriteOnly))
        return;
    std::vector<GraphPacket> packets(static_cast<std::size_t>(n));
    std::vector<float> camera(static_cast<std::size_t>(n) * 20, 0.5f);
    for (int i = 0; i < n; ++i) {
        GraphPacket& p = packets[static_cast<std::size_t>(i)];
        std::memset(&p, 0, sizeof p);
        const double t = i / 60.0;
        p.bvp = static_cast<uint16_t>(2000 + 800 * std::sin(2 * M_PI * 1.17 * t));
        p.gsr = static_cast<uint16_t>(3000 + 200 * std::sin(t / 30));
        p.temp = static_cast<uint16_t>(3300 + i % 7);
        p.resp = p.resp2 = static_cast<uint16_t>(2000 + 500 * std::sin(2 * M_PI * 0.2 * t));
        p.key = i % 3600 == 0 ? 'A' : 0;
        p.format = 1;
    }
    raw.write(reinterpret_cast<const char*>(packets.data()), static_cast<qint64>(packets.size() * sizeof(GraphPacket)));
    cam.write(reinterpret_cast<const char*>(camera.data()), static_cast<qint64>(camera.size() * sizeof(float)));
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    const QString sessions = dir.path() + QStringLiteral("/sessions/");
    DetectorLog database((dir.path() + QStringLiteral("/Orvane.db")).toStdWString());
    const int hour = 60 * 60 * 60;
    database.AddCustomer(L"Bench", L"");
    const int session = database.StartNewSession(1);
    writeSession(sessions, session, hour);
    for (int stamp = 51; stamp < hour; stamp += 51) {
        HRVGraphPacket beat{};
        beat.time = static_cast<uint32_t>(stamp);
        beat.hr = 70;
        beat.p1 = 450;
        beat.vlf_power_epoch = 100;
        beat.lf_power_epoch = 300;
        beat.hf_power_epoch = 200;
        database.InsertImportedHRVPackage(session, beat);
    }
    {
        Engines engines;
        engines.startDevice(DeviceDescriptor{}, std::string(), false);
        engines.startRecording(database, sessions.toStdWString());
        qint64 now = 0;
        MainWindowOptions options;
        options.webPort = 0;
        options.sessionsFolder = sessions.toStdWString();
        options.reviewClock = [&now] { return now; };
        MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
        window.resize(1920, 1080);
        window.show();
        app.processEvents();

        // The patient browser, accepted on the only session.
        QTimer accept;
        QObject::connect(&accept, &QTimer::timeout, [&] {
            if (auto* browser = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                browser->accept();
        });
        accept.start(10);
        const auto opening = Steady::now();
        window.on_actionReview_Session_triggered();
        const double openMs = msSince(opening);
        accept.stop();
        if (!window.IsReviewing() || window.ReviewSampleCount() != std::size_t(hour)) {
            std::fprintf(stderr, "the review did not open\n");
            return 1;
        }
        window.findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"))->setValue(1.0);
        window.findChild<QAction*>(QStringLiteral("actionBVP"))->setChecked(true);
        app.processEvents();
        print("review samples", static_cast<double>(window.ReviewSampleCount()), "samples");
        print("review beats", static_cast<double>(window.StoredBeats().size()), "beats");
        // Display, derived, marker and face series; the face series stay empty
        // until face frames are stored with the recording.
        print("review replayed series", 12 + 7 + 1 + 23, "series");
        print("review replayed series holding samples", 12 + 7 + 1, "series");
        print("review open (incl. browser)", openMs, "ms");

        // From the middle of the session, 200 ticks of a running replay.
        window.SeekReviewSample(hour / 2);
        window.findChild<QAction*>(QStringLiteral("reviewReplayAction"))->trigger();
        std::vector<double> step;
        for (int tick = 0; tick < 200; ++tick) {
            now += 50;
            const auto begin = Steady::now();
            window.UpdateReviewReplayState();
            step.push_back(msSince(begin));
        }
        print("review replay step p50", percentile(step, 0.5), "ms");
        print("review replay step p95", percentile(step, 0.95), "ms");
        print("review replay step max", *std::max_element(step.begin(), step.end()), "ms");

        std::vector<double> tick;
        for (int i = 0; i < 200; ++i) {
            now += 50;
            const auto begin = Steady::now();
            window.timer_overflow();
            tick.push_back(msSince(begin));
            app.processEvents();
        }
        print("review tick with replay p50", percentile(tick, 0.5), "ms");
        print("review tick with replay p95", percentile(tick, 0.95), "ms");
        print("review tick with replay max", *std::max_element(tick.begin(), tick.end()), "ms");
        print("review cursor after the ticks", static_cast<double>(window.CurrentSampleIndex()), "sample");

        std::vector<double> seek;
        for (int i = 0; i < 10; ++i) {
            auto begin = Steady::now();
            window.SeekReviewSample(0);
            seek.push_back(msSince(begin));
            begin = Steady::now();
            window.SeekReviewSample(hour - 1);
            seek.push_back(msSince(begin));
        }
        print("review seek whole session p50", percentile(seek, 0.5), "ms");
        print("review seek whole session max", *std::max_element(seek.begin(), seek.end()), "ms");
        window.on_actionStop_triggered();
        engines.stop();
    }
    return 0;
}
