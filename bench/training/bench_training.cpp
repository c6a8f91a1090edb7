// The training record's hot paths: a time map taking 10^6 appends (thinning
// included), and the record of an 8-hour plan (28,800 time-map points, 5,000
// events) written to disk and read back with every rule checked.
//
// `bench_training stop [folder] [runs]` times only the Stop of a long run
// (86,400 time-map points, 5,000 events): the Stop on the GUI thread, each
// 5-second write of the ticks before it and the write the Stop leaves
// running, with the bytes each wrote, and the SHA-256 of the record file
// once everything is written.

#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"
#include "training/StudioSession.h"
#include "training/Summary.h"
#include "training/Timeline.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "common/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <vector>
#include <cstdio>

namespace {

void Print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %16.6f %s\n", name, value, unit);
}

// VmHWM of this process in MiB; -1 when /proc does not tell.
double PeakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Time that moves only when the bench says so, so ticks cost no real waiting.
class StepClock final : public Clock
{
public:
    int64_t now = 0;
    int64_t NowMs() override { return now; }
    void SleepMs(int) override {}
    bool WaitFor(std::unique_lock<std::mutex>&, std::condition_variable&, int, const std::function<bool()>& done) override
    {
        return done();
    }
};

}

namespace Training {

struct StudioSessionBench
{
    // A run that has reached `points` time-map points (two a second) and
    // holds `events` notes spread over it, as if the tick had built it.
    static void preload(StudioSession& studio, int points, int events)
    {
        Timeline map;
        for (int i = 0; i < points; ++i)
            map.append(qint64(i) * 500, i * 30);
        QJsonArray list;
        const qint64 step = qint64(points) * 500 / std::max(events, 1);
        for (int i = 0; i < events; ++i)
            list.append(recordEvent(qint64(i) * step, QStringLiteral("note"), QStringLiteral("Client reports calm breathing"), map));
        studio.m_timeMap = map;
        studio.m_events = list;
    }
};

}

namespace {

void PrintSpread(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::string base(name);
    Print((base + "_p50").c_str(), ms[ms.size() / 2], "ms");
    Print((base + "_p95").c_str(), ms[ms.size() * 95 / 100], "ms");
    Print((base + "_max").c_str(), ms.back(), "ms");
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Bytes this process has passed to write(2) so far; -1 when /proc does not tell.
double BytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toDouble();
    }
    return -1;
}

// The record file and the journal of changes a run may keep beside it.
double OnDiskMiB(QString recordPath)
{
    const double record = double(QFile(recordPath).size());
    recordPath.chop(5);
    return (record + double(QFile(recordPath + QStringLiteral(".journal")).size())) / 1048576.0;
}

void PrintQuantiles(const std::string& name, std::vector<double> values, const char* unit)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) { return values[size_t(std::lround(double(values.size() - 1) * q))]; };
    Print((name + "_p50").c_str(), at(0.5), unit);
    Print((name + "_p99").c_str(), at(0.99), unit);
    Print((name + "_max").c_str(), values.back(), unit);
}

}

namespace {

// One long run per pass, in a folder of its own under folder.
int RunStops(const QString& folder, int runs)
{
    std::vector<double> stops, stopBytes, writes, writeBytes, after, afterBytes;
    QByteArray digest;
    double recordBytes = 0;
    for (int run = 0; run < runs; ++run) {
        const QString dir = QDir(folder).filePath(QStringLiteral("stop-%1").arg(run));
        QDir(dir).removeRecursively();
        if (!QDir().mkpath(dir))
            return 1;
        StepClock clock;
        Training::StudioSession studio(clock);
        Training::Plan day;
        day.enabled = true;
        day.baselineSeconds = 28800;
        day.trainingSeconds = 28800;
        day.recoverySeconds = 28799;
        studio.setFormPlan(day, false);
        int samples = 0;
        studio.sampleCount = [&samples] { return samples; };
        studio.utcNowMs = [] { return qint64(1700000000000); };
        studio.begin(dir, 3, 1700000000000);
        Training::StudioSessionBench::preload(studio, 86400, 5000);
        clock.now = qint64(86400) * 500;
        samples = 86400 * 30;
        // what a long run has on disk by now
        if (!studio.persist())
            return 1;
        // 30 s of ticks, a beat each, a note every 10 s; the 5-second writes
        // are started here, just before the tick that would start them
        for (int i = 0; i < 300; ++i) {
            clock.now += 100;
            samples += 6;
            studio.acceptHr(60 + i % 40, 200, false, QStringLiteral("Polar"));
            if (i % 100 == 50)
                studio.addEvent(studio.sessionNowMs(), QStringLiteral("note"), QStringLiteral("Client reports calm breathing"));
            if (i % 50 == 0) {
                const double bytes = BytesWritten();
                const auto one = std::chrono::steady_clock::now();
                studio.persistLater();
                studio.waitForWrite();
                writes.push_back(SecondsSince(one) * 1000);
                writeBytes.push_back(BytesWritten() - bytes);
            }
            studio.refresh();
        }
        studio.waitForWrite();
        clock.now += 100;
        samples += 6;
        double bytes = BytesWritten();
        auto one = std::chrono::steady_clock::now();
        if (!studio.endForStop())
            return 1;
        stops.push_back(SecondsSince(one) * 1000);
        stopBytes.push_back(BytesWritten() - bytes);
        bytes = BytesWritten();
        one = std::chrono::steady_clock::now();
        studio.waitForWrite();
        after.push_back(SecondsSince(one) * 1000);
        afterBytes.push_back(BytesWritten() - bytes);
        QFile record(studio.recordPath());
        if (!record.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray text = record.readAll();
        recordBytes = double(text.size());
        const QByteArray sha = QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
        if (!digest.isEmpty() && sha != digest) {
            std::fprintf(stderr, "run %d wrote another record\n", run);
            return 1;
        }
        digest = sha;
        QDir(dir).removeRecursively();
    }
    Print("stop_runs", runs, "runs");
    Print("stop_record_bytes", recordBytes / 1048576.0, "MiB");
    PrintQuantiles("stop_gui", stops, "ms");
    PrintQuantiles("stop_gui_written", stopBytes, "bytes");
    PrintQuantiles("stop_background_write", writes, "ms");
    PrintQuantiles("stop_background_written", writeBytes, "bytes");
    PrintQuantiles("stop_left_running", after, "ms");
    PrintQuantiles("stop_left_running_written", afterBytes, "bytes");
    std::printf("%-28s %s\n", "stop_record_sha256", digest.constData());
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "stop") {
        QTemporaryDir temporary;
        const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
        return RunStops(folder, argc > 3 ? std::max(1, std::atoi(argv[3])) : 100);
    }

    // 86 ms apart, so 10^6 points stay inside 24 hours and thinning runs
    // about ten times.
    constexpr int appends = 1000000;
    // a tenth of the appends first: the mean per append stays the same
    Training::Timeline shorter;
    const auto startShort = std::chrono::steady_clock::now();
    for (int i = 0; i < appends / 10; ++i)
        shorter.append(qint64(i) * 86, i * 5);
    const double shortSeconds = SecondsSince(startShort);
    Training::Timeline timeline;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < appends; ++i)
        timeline.append(qint64(i) * 86, i * 5);
    const double appendSeconds = SecondsSince(start);
    // again, timing each append: the slowest is one that thins the map
    Training::Timeline timed;
    double slowest = 0;
    for (int i = 0; i < appends; ++i) {
        const auto one = std::chrono::steady_clock::now();
        timed.append(qint64(i) * 86, i * 5);
        slowest = std::max(slowest, SecondsSince(one));
    }
    Print("timemap_appends", appends, "points");
    Print("timemap_append_mean_1e5", shortSeconds / (appends / 10) * 1e9, "ns");
    Print("timemap_append_mean", appendSeconds / appends * 1e9, "ns");
    Print("timemap_slowest_append", slowest * 1e6, "us");
    Print("timemap_points_kept", double(timeline.size()), "points");

    // 8-hour plan: 28,800 points one second apart, 5,000 events, a beat a second.
    Training::Plan plan;
    plan.baselineSeconds = 1800;
    plan.trainingSeconds = 25200;
    plan.recoverySeconds = 1800;
    Training::Timeline map;
    QJsonArray events;
    Training::PhaseStatistics stats;
    Training::RecoveryObservation observation;
    for (int second = 0; second < 28800; ++second) {
        const qint64 ms = qint64(second) * 1000;
        const double hr = 60 + (second % 40);
        map.append(ms, second * 60);
        Training::accrue(plan, stats, ms - 1000, ms, hr);
        Training::countBeat(plan, stats, ms, hr);
        observation.accept(plan, ms, hr, true);
        if (second % 5 == 0 && events.size() < 5000)
            events.append(Training::recordEvent(ms, QStringLiteral("note"), QStringLiteral("Client reports calm breathing"), map));
    }
    const QJsonObject record{{"schema_version", 1}, {"session_id", 1}, {"started_utc_ms", 1.7e12},
                             {"plan", plan.json()}, {"status", "stopped"},
                             {"statistics_method", "quality_gated_hr_coverage_v2"}, {"audio_cues", false},
                             {"plan_started_offset_ms", 0}, {"hr_input_model", "Polar H10"},
                             {"recovery_observation", observation.json(plan)}, {"time_map", map.json()},
                             {"events", events}, {"phase_statistics", Training::phaseStatisticsJson(stats)},
                             {"ended_elapsed_ms", 28800000}};
    QTemporaryDir dir;
    const QString path = dir.filePath(Training::recordFileName(1));
    QString error;
    auto begin = std::chrono::steady_clock::now();
    if (!Training::writeRecord(path, record, &error)) {
        std::fprintf(stderr, "write failed: %s\n", qPrintable(error));
        return 1;
    }
    const double writeSeconds = SecondsSince(begin);
    QJsonObject back;
    begin = std::chrono::steady_clock::now();
    if (!Training::loadRecord(path, 1, back, &error) || back != record) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
        return 1;
    }
    const double readSeconds = SecondsSince(begin);
    Print("record_points", double(map.size()), "points");
    Print("record_events", double(events.size()), "events");
    Print("record_bytes", double(QFile(path).size()) / 1048576.0, "MiB");
    Print("record_write", writeSeconds * 1000, "ms");
    Print("record_read", readSeconds * 1000, "ms");

    // The studio on the GUI thread with a 24-hour plan, its state built
    // through addEvent (a point per event, no write): the run with 5,000
    // events holds 5,000 points, the one with 86,400 points as many events.
    const auto runStudio = [](const char* prefix, int points) {
        StepClock clock;
        Training::StudioSession studio(clock);
        Training::Plan day;
        day.enabled = true;
        day.baselineSeconds = 28800;
        day.trainingSeconds = 28800;
        day.recoverySeconds = 28799;
        studio.setFormPlan(day, false);
        int samples = 0;
        studio.sampleCount = [&samples] { return samples; };
        studio.utcNowMs = [] { return qint64(1700000000000); };
        QTemporaryDir studioDir;
        studio.begin(studioDir.path(), 2, 1700000000000);
        // two points a second, so 86,400 fit well inside the 24-hour plan
        for (int step = 1; studio.timeMap().size() < points; ++step) {
            clock.now = qint64(step) * 500;
            samples = step * 30;
            studio.acceptHr(60 + step % 40, 200, false, QStringLiteral("Polar"));
            studio.addEvent(studio.sessionNowMs(), QStringLiteral("note"), QStringLiteral("Client reports calm breathing"));
        }
        std::vector<double> ticks;
        std::vector<double> writes;
        for (int i = 0; i < 1000; ++i) {
            clock.now += 100;
            samples += 6;
            const auto one = std::chrono::steady_clock::now();
            studio.refresh();
            const double ms = SecondsSince(one) * 1000;
            // the first tick and every 50th after it write the record (5 s)
            (i % 50 == 0 ? writes : ticks).push_back(ms);
        }
        std::vector<double> persists;
        for (int i = 0; i < 10; ++i) {
            // a note each, so every write has something to write
            studio.addEvent(studio.sessionNowMs(), QStringLiteral("note"), QStringLiteral("Client reports calm breathing"));
            const auto one = std::chrono::steady_clock::now();
            if (!studio.persist())
                return false;
            persists.push_back(SecondsSince(one) * 1000);
        }
        const std::string p(prefix);
        Print((p + "_points").c_str(), double(studio.timeMap().size()), "points");
        Print((p + "_events").c_str(), double(studio.events().size()), "events");
        Print((p + "_record_bytes").c_str(), OnDiskMiB(studio.recordPath()), "MiB");
        PrintSpread((p + "_tick").c_str(), ticks);
        PrintSpread((p + "_tick_writing").c_str(), writes);
        PrintSpread((p + "_persist").c_str(), persists);
        return true;
    };
    // The case asked for: 86,400 points and 5,000 events, put in place
    // directly, then the same ticks and writes.
    const auto runExact = [&]() {
        StepClock clock;
        Training::StudioSession studio(clock);
        Training::Plan day;
        day.enabled = true;
        day.baselineSeconds = 28800;
        day.trainingSeconds = 28800;
        day.recoverySeconds = 28799;
        studio.setFormPlan(day, false);
        int samples = 0;
        studio.sampleCount = [&samples] { return samples; };
        studio.utcNowMs = [] { return qint64(1700000000000); };
        QTemporaryDir studioDir;
        studio.begin(studioDir.path(), 3, 1700000000000);
        Training::StudioSessionBench::preload(studio, 86400, 5000);
        clock.now = qint64(86400) * 500;
        samples = 86400 * 30;
        std::vector<double> ticks;
        std::vector<double> writes;
        for (int i = 0; i < 1000; ++i) {
            clock.now += 100;
            samples += 6;
            studio.acceptHr(70, 200, false, QStringLiteral("Polar"));
            const auto one = std::chrono::steady_clock::now();
            studio.refresh();
            const double ms = SecondsSince(one) * 1000;
            (i % 50 == 0 ? writes : ticks).push_back(ms);
        }
        std::vector<double> persists;
        for (int i = 0; i < 20; ++i) {
            // a note each, so every write has something to write
            studio.addEvent(studio.sessionNowMs(), QStringLiteral("note"), QStringLiteral("Client reports calm breathing"));
            const auto one = std::chrono::steady_clock::now();
            if (!studio.persist())
                return false;
            persists.push_back(SecondsSince(one) * 1000);
        }
        Print("studio_exact_points", double(studio.timeMap().size()), "points");
        Print("studio_exact_events", double(studio.events().size()), "events");
        Print("studio_exact_record_bytes", OnDiskMiB(studio.recordPath()), "MiB");
        PrintSpread("studio_exact_tick", ticks);
        PrintSpread("studio_exact_tick_writing", writes);
        PrintSpread("studio_exact_persist", persists);
        return true;
    };
    if (!runExact()) {
        std::fprintf(stderr, "studio write failed\n");
        return 1;
    }
    if (!runStudio("studio_5000", 5000) || !runStudio("studio_86400", 86400)) {
        std::fprintf(stderr, "studio write failed\n");
        return 1;
    }
    Print("peak_resident", PeakResidentMiB(), "MiB");
    return 0;
}
