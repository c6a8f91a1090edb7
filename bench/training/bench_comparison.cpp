// The progress report's two comparison sections over 50 sessions whose
// training records are several MB each (long event lists and time maps):
// wall and CPU time, the bytes read against the records' size (each record
// read once) and the peak resident size of the sections alone. The peer is
// Python's json module reading the same 50 files (timed inside Python, so
// its start-up does not count); the SHA-256 of the files and of each
// section's HTML show that both sides worked on and made the same.
// `bench_comparison [folder]` writes the records into folder.

#include "training/AttentionTrial.h"
#include "training/Comparison.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

// The Python text in main spells out range(1, 51) for the same ids, so a new count has to be
// changed in both places or the two sides no longer read the same files.
constexpr int sessions = 50;

// The name is padded to 32 columns and the value to 16 with three decimals, so the figures line
// up; the digests are printed with the same name width.
void Print(const char* name, double value, const char* unit)
{
    std::printf("%-32s %16.3f %s\n", name, value, unit);
}

// Finds the first line that starts with key and returns the first number after it: "VmHWM:   20480
// kB" with key "VmHWM:" gives 20480. The unit is dropped, so the caller has to scale. A file that
// can't be opened or a key that isn't found gives -1.
double ProcValue(const char* file, const char* key)
{
    QFile status(QString::fromLatin1(file));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

// The kernel gives this high-water mark in kB, hence the division by 1024.
double PeakResidentMiB() { return ProcValue("/proc/self/status", "VmHWM:") / 1024.0; }
// rchar counts the bytes returned by read calls, also those served from the page cache, so it
// shows repeated reads that disk counters would hide.
double BytesRead() { return ProcValue("/proc/self/io", "rchar:"); }

// Writing 5 to clear_refs makes Linux set the peak resident size back to the current one. The
// result decides under which name main prints the peak.
bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// User and system time of this process, all threads together. RUSAGE_SELF leaves out child
// processes, so the Python run is not in it.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The three phases add up to 4800 seconds, and the event and point counts in longRecord are chosen
// to fill that length.
Training::Plan benchPlan()
{
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 600;
    plan.trainingSeconds = 3600;
    plan.recoverySeconds = 600;
    plan.instructions = QJsonObject{{"en", QJsonObject{{"training", "Breathe slowly"}}}};
    return plan;
}

QJsonObject goNoGo(int sessionId)
{
    QJsonArray trials;
    for (int i = 0; i < 100; ++i) {
        Training::AttentionTrial trial;
        // Every fourth trial has ink 0, no response and no reaction time (-1): 25 of the 100. The
        // other 75 answer with the expected key 5 in 301 to 399 ms.
        trial.ink = i % 4 == 0 ? 0 : 1;
        trial.expectedKey = trial.ink ? 5 : 0;
        trial.responseKey = trial.ink ? 5 : -1;
        trial.reactionMs = trial.ink ? 300 + i : -1;
        trials.append(trial.json());
    }
    return {{"kind", "go_no_go"}, {"ui_language", "en"}, {"planned_trials", 100}, {"trials", trials},
            {"status", "completed"}, {"timing_method", "first_paint_1500ms_v1"}, {"task_id", "t"},
            {"session_id", sessionId}, {"ended_elapsed_ms", 100000}};
}

// About 5 MB: 16,000 note events and 48,000 time-map points.
QJsonObject longRecord(int sessionId, bool withTask)
{
    const Training::Plan plan = benchPlan();
    QJsonArray events;
    const QString note = QStringLiteral("Operator note about the client's breathing and posture, kept verbatim. ").repeated(3);
    // 16,000 events 300 ms apart span the plan's 4800 seconds. 18 samples per 300 ms is the same
    // rate as the 6 per 100 ms in the time map below, so both lists agree on where a sample lies.
    for (int i = 0; i < 16000; ++i)
        events.append(QJsonObject{{"elapsed_ms", double(i) * 300}, {"sample_index", i * 18}, {"code", "note"},
                                  {"text", note}});
    QJsonArray points;
    for (int i = 0; i < 48000; ++i)
        points.append(QJsonArray{double(i) * 100, i * 6});
    // Figures scale with the phase length: 3600 seconds give 3,420,000 ms of coverage (95%) and
    // 1,440,000 ms at target (40%). The weighted heart rate runs from 70 to 76 with the session
    // id, so that sessions differ while each run writes the same values.
    const auto phase = [sessionId](double seconds) {
        return QJsonObject{{"fresh_hr_coverage_ms", seconds * 950}, {"time_weighted_hr_bpm", 70 + sessionId % 7},
                           {"time_at_target_ms", seconds * 400}, {"sample_count", int(seconds)},
                           {"mean_hr_bpm", 71}};
    };
    Training::RecoveryObservation observation;
    QJsonObject record{{"schema_version", 1}, {"session_id", sessionId}, {"status", "stopped"}, {"plan", plan.json()},
                       {"statistics_method", "quality_gated_hr_coverage_v2"}, {"hr_input_model", "Tessan"},
                       {"audio_cues", sessionId % 2 == 0}, {"plan_started_offset_ms", 1000},
                       {"ended_elapsed_ms", 1000 + double(plan.totalMs())},
                       {"phase_statistics", QJsonObject{{"baseline", phase(600)}, {"training", phase(3600)},
                                                        {"recovery", phase(600)}}},
                       {"recovery_observation", observation.json(plan)}, {"events", events},
                       {"time_map", QJsonObject{{"points", points}}}};
    // Without a task the key is left out altogether, not written as an empty list.
    if (withTask)
        record.insert("attention_tasks", QJsonArray{goNoGo(sessionId)});
    return record;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    // Records in a folder given by the caller stay after the run; the temporary one is deleted
    // with its object when main returns.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    if (!QDir().mkpath(folder))
        return 1;
    QList<Training::ComparisonSession> list;
    double totalBytes = 0;
    QCryptographicHash files(QCryptographicHash::Sha256);
    for (int id = 1; id <= sessions; ++id) {
        // The name has to come out as session_<id>_training.json, since the Python text builds its
        // paths that way.
        QFile file(QDir(folder).filePath(Training::recordFileName(id)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // One session in five ran an attention exercise.
        const QByteArray text = QJsonDocument(longRecord(id, id % 5 == 0)).toJson(QJsonDocument::Compact);
        file.write(text);
        // One running digest over all files in id order, so a changed order changes the result as
        // well.
        files.addData(text);
        totalBytes += double(text.size());
        // The id is padded to two digits: session 7 gets "2024-01-07 09:00".
        list.append({id, QStringLiteral("2024-01-%1 09:00").arg(id, 2, 10, QLatin1Char('0')), true});
    }
    Print("records", sessions, "files");
    Print("record_size_mean", totalBytes / sessions / 1048576.0, "MiB");
    std::printf("%-32s %s\n", "records_sha256", files.result().toHex().constData());

    // The peer first, so neither side finds the files in the page cache
    // where the other did not.
    QProcess python;
    // With -c the folder arrives as sys.argv[1]. The clocks start after the imports and the list
    // of names, and the two figures come back on one line, split by a space.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys, time, os\n"
                                 "names = [os.path.join(sys.argv[1], 'session_%d_training.json' % i) for i in range(1, 51)]\n"
                                 "start = time.perf_counter()\n"
                                 "cpu = time.process_time()\n"
                                 "for name in names:\n"
                                 "    with open(name, 'rb') as f:\n"
                                 "        json.loads(f.read())\n"
                                 "print(time.perf_counter() - start, time.process_time() - cpu)\n"),
                  folder});
    double pythonSeconds = -1;
    double pythonCpu = -1;
    // Waits up to ten minutes. If Python is missing, fails or takes longer, both figures stay -1
    // and the ratios below turn out negative, which marks them as void.
    if (python.waitForFinished(600000) && python.exitCode() == 0) {
        const QList<QByteArray> figures = python.readAllStandardOutput().trimmed().split(' ');
        pythonSeconds = figures.value(0).toDouble();
        pythonCpu = figures.value(1).toDouble();
    }
    Print("python_json_50_records_wall", pythonSeconds * 1000, "ms");
    Print("python_json_50_records_cpu", pythonCpu * 1000, "ms");

    // Has to come after the records are built and before the first section runs, because building
    // them has already raised this process's peak.
    const bool reset = ResetPeakResident();
    const double residentBefore = ProcValue("/proc/self/status", "VmRSS:") / 1024.0;
    // The wall clock is read first after the call, then CPU time, then the byte count, so that
    // reading the proc file is in neither time. The return value is the length of the HTML in
    // UTF-16 units.
    const auto time = [](auto&& call, double& wall, double& cpu, double& read) {
        const double readBefore = BytesRead();
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const QString html = call();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = CpuSeconds() - cpuBefore;
        read = BytesRead() - readBefore;
        return html.size();
    };
    double wall = 0, cpu = 0, read = 0;
    QString html;
    const auto phases = time([&] { return html = Training::Comparison::html(folder, list); }, wall, cpu, read);
    // Hashed outside the timed call, and before the task section overwrites html.
    const QByteArray phasesDigest = QCryptographicHash::hash(html.toUtf8(), QCryptographicHash::Sha256).toHex();
    Print("phase_comparison_wall", wall * 1000, "ms");
    Print("phase_comparison_vs_python", wall / pythonSeconds, "x python");
    Print("phase_comparison_cpu", cpu * 1000, "ms");
    Print("phase_comparison_cpu_vs_python", cpu / pythonCpu, "x python");
    // About 1 means each record was read once; 2 would mean a second pass over the files.
    Print("phase_comparison_read_ratio", read / totalBytes, "x records");
    Print("phase_comparison_html", double(phases), "chars");
    // Reuses wall, cpu and read, so the phase figures must be printed before this call.
    const auto tasks = time([&] { return html = Training::TaskComparison::html(folder, list); }, wall, cpu, read);
    const QByteArray tasksDigest = QCryptographicHash::hash(html.toUtf8(), QCryptographicHash::Sha256).toHex();
    Print("task_comparison_wall", wall * 1000, "ms");
    Print("task_comparison_vs_python", wall / pythonSeconds, "x python");
    Print("task_comparison_cpu", cpu * 1000, "ms");
    Print("task_comparison_cpu_vs_python", cpu / pythonCpu, "x python");
    Print("task_comparison_read_ratio", read / totalBytes, "x records");
    Print("task_comparison_html", double(tasks), "chars");
    Print("resident_before_sections", residentBefore, "MiB");
    // One peak for both sections together. If the reset failed, the mark still includes building
    // the records, so it is printed under another name.
    Print(reset ? "sections_peak_resident" : "process_peak_resident", PeakResidentMiB(), "MiB");
    std::printf("%-32s %s\n", "phase_comparison_html_sha256", phasesDigest.constData());
    std::printf("%-32s %s\n", "task_comparison_html_sha256", tasksDigest.constData());
    return 0;
}
