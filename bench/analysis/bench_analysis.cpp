// The deep analysis of a one-hour session recorded the way the main window
// records one (raw and camera files, pulse rows through the HRV engine).
// The recording is not timed; the peak resident size is reset after it, so
// the memory figure is the analysis run's own peak.

#include "analysis/SessionDeepAnalysisEngine.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "RecordedSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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

// User and system CPU time of this process: unlike the wall time, not
// stretched by other work on a loaded machine.
double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
    QTemporaryDir dir;
    const AnalysisTest::Recorded session = AnalysisTest::recordSession(dir.path(), hours * 3600.0, QStringLiteral("Bench"));
    if (session.sessionId < 1) {
        std::fprintf(stderr, "cannot record the session\n");
        return 1;
    }
    // Start-up adds the analysis columns long before a session ends; a run
    // only checks them.
    SessionPostAnalysisSchemaManager::EnsureSchema(session.databasePath);
    const double before = PeakResidentMiB();
    const bool reset = ResetPeakResident();

    const double cpuStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    QString error;
    const bool ok = SessionDeepAnalysisEngine(session.databasePath, session.workingFolder)
                        .AnalyzeSession(session.sessionId, error);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuStart;
    if (!ok) {
        std::fprintf(stderr, "analysis failed: %s\n", qPrintable(error));
        return 1;
    }
    Print("session_length", hours * 3600.0, "s");
    Print("session_samples", session.samples, "samples");
    Print("session_beats", session.beats, "beats");
    Print("analysis_time", seconds, "s");
    Print("analysis_cpu_time", cpu, "s");
    Print("analysis_ratio_to_real_time", seconds / (hours * 3600.0), "x");
    Print(reset ? "analysis_peak_resident" : "process_peak_resident", PeakResidentMiB(), "MiB");
    Print("recording_peak_resident", before, "MiB");
    return 0;
}
