// Opening the review of a training record whose journal holds many lines,
// as a damaged or crafted journal may: the record read with its journal
// replayed, the studio's event list filled and its dialog shown. Target: the
// 100,000-line journal opens in under 1 s while the window keeps answering.
//
// `bench_record_journal [lines...]` (default 10000 40000 100000). Per journal:
//   journal_<n>_load_ms       the record and its journal read and checked
//   journal_<n>_review_ms     the whole review opening, dialog included
//   journal_<n>_gui_stall_ms  the longest the GUI thread went without
//                             running a 5 ms timer during that opening
// The same source builds against older trees (no off-thread read there), so
// a before/after pair comes from two builds run alternately.

#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"
#include "training/StudioSession.h"
#include "training/Summary.h"
#include "training/Timeline.h"
#include "training/studio/TrainingStudio.h"

#include "common/Clock.h"
#if __has_include("common/OffGuiThread.h")
#include "common/OffGuiThread.h"
#define HAVE_OFF_GUI_THREAD 1
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void Print(const QByteArray& name, double value, const char* unit)
{
    std::printf("%-32s %14.3f %s\n", name.constData(), value, unit);
}

// The window's binding: the read runs on a thread while the GUI thread
// answers (where the tree has one).
template <typename Session>
void BindRead(Session& session)
{
#ifdef HAVE_OFF_GUI_THREAD
    if constexpr (requires { session.runRead; })
        session.runRead = [](const std::function<void()>& work) { runOffGuiThread(work); };
#else
    (void)session;
#endif
}

// A one-hour plan's record as a tick's writes leave it: a few events, the
// time map, and a journal of `lines` lines (its first naming the record),
// each adding one short note.
bool MakeRecord(const QString& path, int lines)
{
    Training::Plan plan;
    plan.baselineSeconds = 600;
    plan.trainingSeconds = 2400;
    plan.recoverySeconds = 600;
    Training::Timeline map;
    QJsonArray events;
    Training::PhaseStatistics stats;
    Training::RecoveryObservation observation;
    for (int second = 0; second < 3600; ++second) {
        const qint64 ms = qint64(second) * 1000;
        map.append(ms, second * 60);
        Training::accrue(plan, stats, ms - 1000, ms, 70);
        Training::countBeat(plan, stats, ms, 70);
        observation.accept(plan, ms, 70, true);
        if (second % 600 == 0)
            events.append(Training::recordEvent(ms, QStringLiteral("note"), QStringLiteral("Calm"), map));
    }
    const QJsonObject record{{"schema_version", 1}, {"session_id", 1}, {"started_utc_ms", 1.7e12},
                             {"plan", plan.json()}, {"status", "recording"},
                             {"statistics_method", "quality_gated_hr_coverage_v2"}, {"audio_cues", false},
                             {"plan_started_offset_ms", 0}, {"hr_input_model", "Polar H10"},
                             {"recovery_observation", observation.json(plan)}, {"time_map", map.json()},
                             {"events", events}, {"phase_statistics", Training::phaseStatisticsJson(stats)}};
    QByteArray base;
    if (!Training::writeRecordWhole(path, record, &base))
        return false;
    QByteArray journal = "{\"base\":\"" + base + "\"}\n";
    for (int i = 0; i + 1 < lines; ++i)
        journal += "{\"events_from\":" + QByteArray::number(events.size() + i)
            + ",\"events\":[{\"code\":\"note\",\"elapsed_ms\":" + QByteArray::number(1000 + i % 3000000)
            + ",\"text\":\"n\"}]}\n";
    QFile file(Training::journalPath(path));
    return file.open(QIODevice::WriteOnly) && file.write(journal) == journal.size();
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {10000, 40000, 100000};
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Orvane_Mac.ini"));
    Clock& clock = Clock::System();
    for (const int lines : counts) {
        const QString path = dir.filePath(Training::recordFileName(1));
        if (!MakeRecord(path, lines)) {
            std::fprintf(stderr, "could not write the record\n");
            return 1;
        }
        const QByteArray name = "journal_" + QByteArray::number(lines);
        QElapsedTimer timer;
        timer.start();
        QJsonObject record;
        QString error;
        if (!Training::loadRecord(path, 1, record, &error)) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(error));
            return 1;
        }
        Print(name + "_load_ms", double(timer.nsecsElapsed()) / 1e6, "ms");
        Print(name + "_events", double(record.value(QStringLiteral("events")).toArray().size()), "events");

        Training::StudioSession session(clock);
        BindRead(session);
        TrainingStudio studio(settings, session);
        studio.show();
        QCoreApplication::processEvents();
        // The GUI thread's answer: a 5 ms timer, and the longest gap between its runs.
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.start();
        });
        tick.start();
        sinceTick.start();
        timer.start();
        session.loadReview(dir.path(), 1);
        QCoreApplication::processEvents();
        const qint64 opened = timer.nsecsElapsed();
        longest = std::max(longest, sinceTick.nsecsElapsed());
        tick.stop();
        Print(name + "_review_ms", double(opened) / 1e6, "ms");
        Print(name + "_gui_stall_ms", double(longest) / 1e6, "ms");
        Print(name + "_shown_events", double(session.eventItems().size()), "events");
        QFile::remove(Training::journalPath(path));
    }
    return 0;
}
