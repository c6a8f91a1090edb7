// Exports a 24-hour session (5,184,000 samples, one beat a second and a bit)
// as a package and imports it into a second workspace. Prints the time and
// the peak resident memory of each step; the peak is reset between steps
// (clear_refs), so each figure is that step's own high-water mark. Then
// imports a recording of the most beats an import accepts on a thread of its
// own, as the window runs it, and reads them back.
#include "recording/DetectorLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSamples = 24 * 3600 * 60;
// 72 beats a minute give 103,680 beats. Multiplying before dividing keeps the integer result
// exact, and the product of 6,220,800 fits an int.
constexpr int kBeats = 24 * 3600 * 72 / 60;

void Print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %14.3f %s\n", name, value, unit);
}

// Reads the kernel's high-water mark of resident memory, given in kB: a line with 20480 kB returns
// 20. Without such a line the result is -1.
double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

// Writing 5 sets the peak back to what is resident now, not to zero, so memory already held when a
// step starts still counts in its figure. The temporary stream is flushed and closed at the end of
// the statement.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The beat depends on its index alone, so every run stores the same data. Beats lie 50 apart,
// starting at 50; the last of the 103,680 falls at 5,184,000, which equals kSamples.
HRVGraphPacket Beat(int i)
{
    HRVGraphPacket beat;
    // Clears the fields not set below and the padding too, because WriteRecording puts the raw
    // bytes of the structure into the file.
    std::memset(&beat, 0, sizeof(beat));
    beat.time = 50 + i * 50;
    beat.iterval = 50;
    beat.hr = uint16_t(60 + i % 40);
    beat.hr_raw = beat.hr;
    beat.p1 = 800;
    beat.mean_rr_epoch = 0.8f + 0.001f * float(i % 100);
    beat.nn50_total = i;
    return beat;
}

// A recording file without samples: name, time, beat count and the beats.
bool WriteRecording(const QString& path, quint32 beats)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString name = QStringLiteral("Most Beats");
    QByteArray head;
    // Appends four little-endian bytes whatever the host's byte order. The parameter is a copy, so
    // it can be converted in place.
    auto put = [&head](qint32 v) {
        v = qToLittleEndian(v);
        head.append(reinterpret_cast<const char*>(&v), 4);
    };
    // The length counts UTF-16 units, not bytes: this name has 10 units and takes 20 bytes. With
    // the three integers the head is 32 bytes long.
    put(qint32(name.size()));
    for (const QChar c : name) {
        const quint16 u = qToLittleEndian(c.unicode());
        head.append(reinterpret_cast<const char*>(&u), 2);
    }
    put(1700000000);
    put(qint32(beats));
    file.write(head);
    std::vector<HRVGraphPacket> piece;
    for (quint32 done = 0; done < beats;) {
        // Writing in pieces keeps at most 10,000 beats in memory. The last piece takes the rest:
        // 25,000 beats go out as 10,000, 10,000 and 5,000.
        const quint32 n = std::min<quint32>(10000, beats - done);
        piece.resize(n);
        for (quint32 i = 0; i < n; ++i)
            piece[i] = Beat(int(done + i));
        // The beats are written as they lie in memory, so the file follows this build's structure
        // layout. A short write ends the function with false.
        if (file.write(reinterpret_cast<const char*>(piece.data()), qint64(n * sizeof(HRVGraphPacket))) != qint64(n * sizeof(HRVGraphPacket)))
            return false;
        done += n;
    }
    // Pushes out what QFile still buffers, so that a late write error reaches the caller.
    return file.flush();
}

// The result becomes the exit code of the program: 1 when the recording cannot be written, 4 when
// the import fails, 5 when reading back fails.
int MostBeats(const QString& root)
{
    const QString target = root + "/most";
    QDir().mkpath(target + "/sessions");
    const QString recording = root + "/most.orv";
    if (!WriteRecording(recording, DetectorLog::kMaxSessionBeats))
        return 1;
    DetectorLog log((target + "/Orvane.db").toStdWString());
    // Reset after the recording is written, so that building it does not count towards the
    // import's peak.
    ResetPeak();
    std::atomic<std::int64_t> calls{0};
    std::atomic<std::int64_t> lastCall{0};
    std::atomic<std::int64_t> longestGap{0};
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    // Set before the worker starts, so the first gap also covers starting the thread and the work
    // ahead of the first progress call.
    lastCall = now();
    const auto progress = [&](std::int64_t, std::int64_t) {
        const std::int64_t t = now();
        longestGap = std::max<std::int64_t>(longestGap, t - lastCall);
        lastCall = t;
        ++calls;
        return true;
    };
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    int id = -1;
    double cpu = 0;
    std::thread worker([&] {
        ok = log.Import((target + "/sessions/").toStdWString(), recording.toStdString(), &id, progress);
        // This clock counts the calling thread only, so it has to be read on the worker itself.
        // The import is all the thread did before, so the reading is the import's processor time;
        // wall time beyond it was spent waiting.
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        cpu = double(t.tv_sec) + t.tv_nsec / 1e9;
    });
    // ok, id and cpu are plain variables written by the worker; they may be read only after this
    // join.
    worker.join();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ok) {
        std::fprintf(stderr, "import of the most beats failed\n");
        return 4;
    }
    Print("max_beats", DetectorLog::kMaxSessionBeats, "beats");
    Print("max_import_time", seconds, "s");
    Print("max_import_cpu", cpu, "s");
    Print("max_import_rate", DetectorLog::kMaxSessionBeats / seconds, "beats/s");
    Print("max_import_progress_calls", double(calls), "calls");
    Print("max_import_longest_gap", longestGap / 1000.0, "ms");
    Print("max_import_peak_rss", PeakMiB(), "MiB");
    std::vector<HRVGraphPacket> beats;
    // The import's peak is already printed, so it can be cleared here. The vector that receives
    // the beats counts towards the reading step.
    ResetPeak();
    timer.start();
    if (!log.GetHRVPackages(id, beats))
        return 5;
    Print("max_read_time", timer.nsecsElapsed() / 1e9, "s");
    Print("max_read_beats", double(beats.size()), "beats");
    Print("max_read_peak_rss", PeakMiB(), "MiB");
    return 0;
}

}

int main()
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    const QString source = tmp.filePath(QStringLiteral("source"));
    const QString target = tmp.filePath(QStringLiteral("target"));
    const QString packages = tmp.filePath(QStringLiteral("packages"));
    for (const QString& dir : {source + "/sessions", source + "/export", target + "/sessions", packages})
        QDir().mkpath(dir);

    int sessionId = 0;
    {
        DetectorLog log((source + "/Orvane.db").toStdWString());
        log.AddCustomer(L"Day Long", L"");
        sessionId = log.StartNewSession(log.FindCustomer(L"Day Long"));
        log.SetSessionTime(sessionId, 1700000000);
        // One transaction around all the inserts; otherwise each of the 103,680 would be committed
        // on its own.
        log.Activator().ExecQuery(L"BEGIN");
        for (int i = 0; i < kBeats; ++i)
            log.InsertImportedHRVPackage(sessionId, Beat(i));
        log.Activator().ExecQuery(L"COMMIT");
        // The samples go into a file named after the session's number, in the folder that is later
        // handed to Export.
        QFile raw(source + "/sessions/" + QString::number(sessionId));
        if (!raw.open(QIODevice::WriteOnly))
            return 1;
        // Ten minutes of samples at 26 bytes each: 36,000 samples, 936,000 bytes.
        QByteArray piece(26 * 60 * 600, '\0');
        for (int i = 0; i < piece.size(); ++i)
            piece[i] = char(i * 13 % 251);
        // Counts samples, not bytes: 5,184,000 / 36,000 makes 144 writes of the same piece.
        for (int written = 0; written < kSamples; written += 60 * 600)
            raw.write(piece);
    }

    std::string package;
    QElapsedTimer timer;
    {
        // The log that filled the workspace was closed with its scope, so the export is measured
        // on a newly opened one.
        DetectorLog log((source + "/Orvane.db").toStdWString());
        ResetPeak();
        timer.start();
        // Fills in the package's path, which the size figure and the import below both build on.
        const bool ok = log.Export(sessionId, (source + "/sessions/").toStdWString(), packages.toStdString(), &package);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok) {
            std::fprintf(stderr, "export failed\n");
            return 2;
        }
        Print("samples", kSamples, "samples");
        Print("beats", kBeats, "beats");
        Print("package_size", QFileInfo(QString::fromStdString(package) + "/recording.orv").size() / 1048576.0, "MiB");
        Print("export_time", seconds, "s");
        Print("export_peak_rss", PeakMiB(), "MiB");
    }
    {
        DetectorLog log((target + "/Orvane.db").toStdWString());
        ResetPeak();
        timer.start();
        int id = -1;
        const bool ok = log.Import((target + "/sessions/").toStdWString(), package + "/recording.orv", &id);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok) {
            std::fprintf(stderr, "import failed\n");
            return 3;
        }
        Print("import_time", seconds, "s");
        Print("import_peak_rss", PeakMiB(), "MiB");
    }
    // Runs last, while the temporary folder still exists; the folder is removed when main returns.
    return MostBeats(tmp.path());
}
