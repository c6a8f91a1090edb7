// A synthetic four-hour session at 60 samples per second, fed the way the
// main window feeds a recording: every sample to the saver (raw and camera
// files) and its pulse value to the HRV engine (detection, maths, pulse rows
// in Orvane.db). The feeder plays the device thread as fast as the HRV
// thread takes the samples, holding back while ten seconds of samples wait.
// Arguments: the session length in hours (4) and the folder the workspace is
// made in (the system's temporary folder), so a disk and a tmpfs compare.
// The digests of the pulse rows and of both session files are printed, so two
// builds can be checked to record the same bits.

#include "hrv/HRVEngine.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/RecordingDigest.h"
#include "tests/support/SyntheticPulse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSampleRate = 60.0;
constexpr size_t kMaxLag = 600;

// Wall-clock time of every announced beat, on the HRV thread.
class BeatClock : public HRVNotifier
{
public:
    explicit BeatClock(size_t capacity)
    {
        times.resize(capacity);
        stamps.resize(capacity);
        cpuTimes.resize(capacity);
    }
    void NewHRV(int, int beatStamp, IBIHRVPackage&) override
    {
        const size_t i = count.load(std::memory_order_relaxed);
        if (i < times.size()) {
            times[i] = Clock::now();
            stamps[i] = beatStamp;
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            cpuTimes[i] = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
        }
        lastStamp.store(beatStamp, std::memory_order_relaxed);
        count.store(i + 1, std::memory_order_release);
    }
    std::vector<Clock::time_point> times;
    std::vector<int> stamps;
    // CPU time of the HRV thread: what the maths cost even when other
    // programs share the core.
    std::vector<double> cpuTimes;
    std::atomic<size_t> count{0};
    std::atomic<int> lastStamp{0};
};

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %14.3f %s\n", name, value, unit);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double hours = argc > 1 ? std::atof(argv[1]) : 4.0;
    const double sessionSeconds = hours * 3600.0;

    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/orvane-bench-XXXXXX" : QString());
    const QString sessions = dir.filePath("sessions/");
    QDir().mkpath(sessions);
    const QString db = dir.filePath("Orvane.db");

    const std::vector<double> intervals = TestSupport::sessionIntervals(sessionSeconds);
    const TestSupport::SyntheticPulse pulse = TestSupport::makePulse(intervals, TestSupport::PulseShape(), 0.5, 0.0);
    const std::vector<uint16_t>& wave = pulse.samples;

    DetectorLog log(db.toStdWString());
    // As the start-up leaves a workspace.
    if (!log.EnableWriteAheadLog()) {
        std::fprintf(stderr, "cannot enable the write-ahead log\n");
        return 1;
    }
    SaverEngine saver(&log, sessions.toStdWString());
    HRVEngine hrv(&log);
    BeatClock beats(intervals.size() + 1000);
    hrv.listener = &beats;

    log.AddCustomer(L"Bench", L"");
    const int session = log.StartNewSession(1);
    if (session < 1 || !saver.StartSession(session)) {
        std::fprintf(stderr, "cannot start the session\n");
        return 1;
    }
    hrv.Clear();
    hrv.SetSessionID(session);

    CameraInfo face;
    for (int i = 0; i < 20; ++i)
        face.values[i] = 0.25f * static_cast<float>(i);

    rusage startUsage{};
    getrusage(RUSAGE_SELF, &startUsage);
    size_t peakDepth = 0;
    const auto start = Clock::now();
    for (size_t i = 0; i < wave.size(); ++i) {
        RawPackage packet;
        std::memset(&packet, 0, sizeof(packet));
        packet.bvp = wave[i];
        packet.gsr = 2500;
        packet.temp = 3100;
        saver.NewPackage(packet, &face);
        hrv.AddBVPValue(packet.bvp);
        if (i % 60 == 59) {
            size_t depth = hrv.GetQueueDepth();
            peakDepth = std::max(peakDepth, depth);
            while (depth > kMaxLag) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                depth = hrv.GetQueueDepth();
            }
        }
    }
    const size_t depthAtEnd = hrv.GetQueueDepth();
    hrv.StopSession();
    saver.StopSession();
    const auto end = Clock::now();
    rusage recordingUsage{};
    getrusage(RUSAGE_SELF, &recordingUsage);

    const double wall = Seconds(end - start);
    const double recorded = static_cast<double>(wave.size()) / kSampleRate;
    const size_t reported = std::min(beats.count.load(), beats.times.size());

    // Per-beat cost at the end: HRV-thread time between the last 200 announcements.
    const size_t tail = std::min<size_t>(200, reported > 1 ? reported - 1 : 0);
    double perBeatEnd = 0.0;
    double cpuPerBeatEnd = 0.0;
    if (tail > 0) {
        perBeatEnd = Seconds(beats.times[reported - 1] - beats.times[reported - 1 - tail]) / static_cast<double>(tail);
        cpuPerBeatEnd = (beats.cpuTimes[reported - 1] - beats.cpuTimes[reported - 1 - tail]) / static_cast<double>(tail);
    }
    const double meanInterval = recorded / static_cast<double>(std::max<size_t>(reported, 1));
    // The same over the 200 beats that follow each full hour, to see whether
    // the cost grows with the session.
    const int fullHours = static_cast<int>(hours);
    std::vector<double> perBeatHour(static_cast<size_t>(std::max(fullHours, 0)), 0.0);
    std::vector<double> cpuPerBeatHour(perBeatHour.size(), 0.0);
    for (int h = 1; h <= fullHours; ++h) {
        const size_t hourBeat = static_cast<size_t>(
            std::lower_bound(beats.stamps.begin(), beats.stamps.begin() + static_cast<std::ptrdiff_t>(reported),
                             static_cast<int>(3600 * h * kSampleRate))
            - beats.stamps.begin());
        if (hourBeat + 200 < reported) {
            perBeatHour[h - 1] = Seconds(beats.times[hourBeat + 200] - beats.times[hourBeat]) / 200.0;
            cpuPerBeatHour[h - 1] = (beats.cpuTimes[hourBeat + 200] - beats.cpuTimes[hourBeat]) / 200.0;
        }
    }
    const auto cpuSeconds = [](const rusage& u) {
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
            + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    const double cpu = cpuSeconds(recordingUsage) - cpuSeconds(startUsage);

    std::vector<HRVGraphPacket> rows;
    log.GetHRVPackages(session, rows);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    const qint64 rawSize = QFileInfo(sessions + QString::number(session)).size();
    const qint64 camSize = QFileInfo(sessions + "cam" + QString::number(session)).size();

    Print("session_length", recorded, "s");
    Print("samples", static_cast<double>(wave.size()), "samples");
    Print("wall_time", wall, "s");
    Print("real_time_multiple", recorded / wall, "x real time");
    Print("cpu_time", cpu, "s");
    Print("cpu_time_multiple", cpu > 0 ? recorded / cpu : 0.0, "x real time (recorded / CPU time of all threads)");
    Print("beats_reported", static_cast<double>(reported), "beats");
    Print("pulse_rows", static_cast<double>(rows.size()), "rows");
    Print("per_beat_cost_mean", wall / static_cast<double>(std::max<size_t>(reported, 1)) * 1e3, "ms");
    for (size_t h = 0; h < perBeatHour.size(); ++h) {
        if (perBeatHour[h] > 0)
            Print(qPrintable(QStringLiteral("per_beat_cost_%1h").arg(h + 1)), perBeatHour[h] * 1e3, "ms");
    }
    Print("per_beat_cost_end", perBeatEnd * 1e3, "ms");
    std::printf("%-28s %14.3f %s\n", "end_of_session_multiple", perBeatEnd > 0 ? meanInterval / perBeatEnd : 0.0,
                "x real time (beat interval / per-beat cost at the end)");
    for (size_t h = 0; h < cpuPerBeatHour.size(); ++h) {
        if (cpuPerBeatHour[h] > 0)
            Print(qPrintable(QStringLiteral("hrv_cpu_per_beat_%1h").arg(h + 1)), cpuPerBeatHour[h] * 1e3, "ms");
    }
    Print("hrv_cpu_per_beat_end", cpuPerBeatEnd * 1e3, "ms");
    Print("queue_depth_peak", static_cast<double>(peakDepth), "samples");
    Print("queue_depth_end", static_cast<double>(depthAtEnd), "samples");
    Print("peak_memory_recording", static_cast<double>(recordingUsage.ru_maxrss) / 1024.0, "MiB");
    Print("peak_memory_after_readback", static_cast<double>(usage.ru_maxrss) / 1024.0, "MiB");
    Print("raw_file", static_cast<double>(rawSize), "bytes");
    Print("camera_file", static_cast<double>(camSize), "bytes");

    std::printf("%-28s %s sha256\n", "pulse_rows_digest", TestSupport::pulseRowsDigest(db, session).constData());
    std::printf("%-28s %s sha256\n", "raw_file_digest",
                TestSupport::fileDigest(sessions + QString::number(session)).constData());
    std::printf("%-28s %s sha256\n", "camera_file_digest",
                TestSupport::fileDigest(sessions + "cam" + QString::number(session)).constData());

    const bool sizesOk = rawSize == qint64(wave.size()) * 26 && camSize == qint64(wave.size()) * 80;
    const bool rowsOk = rows.size() == reported && !saver.HasWriteError();
    if (!sizesOk || !rowsOk) {
        std::fprintf(stderr, "recording incomplete\n");
        return 1;
    }
    return 0;
}
