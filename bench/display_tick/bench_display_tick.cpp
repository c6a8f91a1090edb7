// The display tick with its replot on a 1920x1080 window after a one-hour
// recording of the newer sensor (62 display blocks; BVP, GSR and BPHEG shown,
// or every drawable block with the argument "all"; beat bands and the HRV
// plot on), at zoom 0.1, 1 and 10 (or the zooms given as arguments), with
// the window's smooth scrolling (its default) or, given "paged", paging. Each
// tick first takes the three samples that arrive in 50 ms. The figures are
// the duration of the tick slot, which builds every record and replots both
// plots, and the heap allocations a tick makes. A digest of both plots as the
// window paints them, taken every 50th tick outside the timed part, shows
// that two builds draw the same pictures.
#include "app/Engines.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

// Every heap allocation of the process, from any thread, is counted; the
// figure is the count a tick adds. Qt's containers and strings take their
// memory from malloc directly, operator new does too, so counting malloc
// catches both.
static std::atomic<unsigned long long> g_allocations{0};

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p)
{
    __libc_free(p);
}
}

namespace {

using Steady = std::chrono::steady_clock;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-40s %12.3f %s\n", name, value, unit);
}

NewRawPackage packetAt(uint64_t n)
{
    NewRawPackage p;
    std::memset(&p, 0, sizeof p);
    // A pulse near 70 per minute over slow drifts on the other channels.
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
    beat.lf_power_total = 300;
    beat.vlf_power_total = 100;
    beat.hf_power_total = 200;
    beat.lf_peak_total = 150;
    return beat;
}

// The pixels of a widget as it paints itself.
void addPicture(QCryptographicHash& hash, QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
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
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    DetectorLog database((dir.path() + QStringLiteral("/Orvane.db")).toStdWString());
    {
        Engines engines;
        engines.startDevice(DeviceDescriptor{}, std::string(), false);
        engines.startRecording(database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
        MainWindowOptions options;
        // As start-up gives it: the tasks outlive the window.
        PostSessionTasks postSession{SessionEndProcessorFactory()};
        options.postSession = &postSession;
        options.webPort = 0;
        MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
        window.resize(1920, 1080);
        window.show();
        app.processEvents();

        window.SetRecording(true);
        const uint64_t hour = 60ull * 60 * 60;
        std::thread device([&] {
            for (uint64_t n = 0; n < hour; ++n) {
                NewRawPackage p = packetAt(n);
                window.NewNewRawPackage(p, nullptr);
            }
        });
        device.join();
        std::thread hrv([&] {
            for (uint32_t stamp = 51; stamp < hour; stamp += 51) {
                IBIHRVPackage beat = beatAt(stamp);
                window.NewHRV(70, static_cast<int>(stamp), beat);
            }
        });
        hrv.join();
        app.processEvents();
        window.timer_overflow();
        window.drainSessionHrv();

        // The default shows BVP, GSR and BPHEG; "all" shows every drawable block.
        // Arguments: "all", "paged", and zoom values to run only those.
        bool all = false;
        bool paged = false;
        std::vector<double> zooms;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "all") == 0)
                all = true;
            else if (std::strcmp(argv[i], "paged") == 0)
                paged = true;
            else if (const double z = std::atof(argv[i]); z > 0)
                zooms.push_back(z);
        }
        if (zooms.empty())
            zooms = {0.1, 1.0, 10.0};
        for (std::size_t i = 0; all && i < window.BlockCount(); ++i) {
            if (QAction* action = window.BlockAction(i))
                action->setChecked(true);
        }
        window.findChild<QAction*>(QStringLiteral("actionSmoothScrolliing"))->setChecked(!paged);
        const char* shown = all ? (paged ? "all paged" : "all") : (paged ? "default paged" : "default");
        for (const char* name : {"actionHRV", "actionDraw_IBI", "actionBVP"})
            window.findChild<QAction*>(QString::fromLatin1(name))->setChecked(true);
        window.on_actionHRV_triggered();
        app.processEvents();
        print("display_tick blocks", static_cast<double>(window.BlockCount()), "blocks");
        print("display_tick samples", static_cast<double>(window.DisplaySampleCount()), "samples");
        print("display_tick canvas width", window.MainPlot()->width(), "px");

        {
            // One label with its value in the labels scene, as the tick adds
            // for every shown block and five times for the HRV notes.
            const unsigned long long before = g_allocations.load();
            window.DrawNote(QStringLiteral("BVP"), 20, Qt::red, true, 1.0f, 0, QString());
            print("display_tick one note allocations", static_cast<double>(g_allocations.load() - before),
                  "allocations");
        }

        uint64_t n = hour;
        for (double zoom : zooms) {
            window.findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"))->setValue(zoom);
            std::vector<double> ms;
            std::vector<double> replot;
            std::vector<double> allocations;
            const int ticks = zooms.size() == 1 ? 2000 : 200;
            QCryptographicHash pictures(QCryptographicHash::Sha256);
            for (int tick = 0; tick < ticks; ++tick) {
                for (int k = 0; k < 3; ++k) {
                    NewRawPackage p = packetAt(n++);
                    window.NewNewRawPackage(p, nullptr);
                }
                const unsigned long long allocatedBefore = g_allocations.load();
                const auto begin = Steady::now();
                window.timer_overflow();
                ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - begin).count());
                allocations.push_back(static_cast<double>(g_allocations.load() - allocatedBefore));
                replot.push_back(window.MainPlot()->replotTime());
                app.processEvents();
                if (tick % 50 == 49) {
                    addPicture(pictures, window.MainPlot());
                    addPicture(pictures, window.HrvPlot());
                }
            }
            char name[64];
            std::snprintf(name, sizeof name, "display_tick %s zoom %g p50", shown, zoom);
            print(name, percentile(ms, 0.5), "ms");
            std::snprintf(name, sizeof name, "display_tick %s zoom %g p95", shown, zoom);
            print(name, percentile(ms, 0.95), "ms");
            std::snprintf(name, sizeof name, "display_tick %s zoom %g replot p50", shown, zoom);
            print(name, percentile(replot, 0.5), "ms");
            std::snprintf(name, sizeof name, "display_tick %s zoom %g max", shown, zoom);
            print(name, *std::max_element(ms.begin(), ms.end()), "ms");
            std::snprintf(name, sizeof name, "display_tick %s zoom %g allocations p50", shown, zoom);
            print(name, percentile(allocations, 0.5), "allocations/tick");
            std::printf("display_tick %s zoom %g pictures %s\n", shown, zoom,
                        pictures.result().toHex().left(16).constData());
        }
        window.SetRecording(false);
        engines.stop();
    }
    return 0;
}
