// Clinical processing of recorded sessions: one session of an hour with its
// face frames, and the start-up catch-up over 1,000 sessions of ten minutes.
// The sessions are recorded through the engines the way the main window
// records them. Prints one line per figure: name, value, unit.

#include "clinical/processing/ClinicalCatchUp.h"
#include "clinical/processing/ClinicalProcessor.h"
#include "ScriptedSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <sqlite3.h>

namespace {

// Flushes after each figure, so the figures already measured are still printed if a later step
// ends the run.
void print(const char* name, double value, const char* unit)
{
    std::printf("%s, %.1f, %s\n", name, value, unit);
    std::fflush(stdout);
}

// Peak resident memory in kB, taken from the VmHWM line that Linux keeps for the process. For
// "VmHWM:   20480 kB", mid(6) drops the label, trimming leaves "20480 kB" and the first word gives
// 20480. Returns -1 when the file can't be opened or has no such line.
qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Writing 5 to clear_refs makes Linux lower the VmHWM mark to the memory resident now, so the next
// peakRssKb() covers only what ran since. If the file can't be opened nothing is reset, and later
// peaks still include the earlier work.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Face frames as the face helper delivers them, 15 per second.
bool writeFaceFile(const QString& path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < seconds * 15; ++i) {
        // Only three fields change from frame to frame. blink is true on every 45th frame, so once
        // in three seconds, and the time is whole milliseconds rounded down: frame 1 gives 66,
        // frame 15 gives 1000. An hour makes 54,000 lines.
        const QByteArray line = QStringLiteral(
            "{\"arousal\":0.31,\"blink\":%1,\"confidence\":0.82,\"degraded_reason\":\"\",\"detection_confidence\":0.9,"
            "\"engagement\":0.55,\"engine_name\":\"face_tracking_helper\",\"engine_version\":\"1.4.0\","
            "\"eye_openness\":0.7,\"face_present\":true,\"frame_index\":%2,\"mode\":\"full\",\"mouth_activity\":0.1,"
            "\"pitch\":-2.5,\"relative_time_ms\":\"%3\",\"roll\":1.5,\"schema_version\":\"orvane_face_v1\","
            "\"stress\":0.2,\"tracking_quality\":0.88,\"valence\":0.12,\"yaw\":3.25}\n")
                                   .arg(i % 45 == 0 ? "true" : "false")
                                   .arg(i)
                                   .arg(qint64(i) * 1000 / 15)
                                   .toUtf8();
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

// Runs every statement in the text in turn and stops at the first that fails, which is how the
// whole copy script below goes through in one call.
bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}

int main()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString db = dir.filePath(QStringLiteral("Orvane.db"));
    QElapsedTimer t;

    TestSupport::ScriptedSession hour;
    hour.seconds = 3600;
    t.start();
    QString error;
    // The face file carries the session's id in its name, so it can be written only after the
    // recording has returned one. The recording time printed below includes writing that file.
    const int session = TestSupport::recordScriptedSession(folder, hour, &error);
    if (session <= 0 || !writeFaceFile(dir.filePath(QStringLiteral("faceemotion%1.jsonl").arg(session)), 3600)) {
        std::fprintf(stderr, "could not record the session: %s\n", qPrintable(error));
        return 1;
    }
    print("record_one_hour_session", t.nsecsElapsed() / 1e9, "s");

    {
        ClinicalProcessor processor(db.toStdWString(), folder.toStdWString());
        resetPeak();
        // Read right after the reset, this is roughly the memory already in use, and the growth
        // figure is the later peak less this value.
        const qint64 before = peakRssKb();
        t.restart();
        if (!processor.ProcessSessionEndSafe(session)) {
            std::fprintf(stderr, "processing failed\n");
            return 1;
        }
        print("process_one_hour_session", t.nsecsElapsed() / 1e6, "ms");
        print("process_one_hour_session_peak_rss", peakRssKb() / 1024.0, "MiB");
        print("process_one_hour_session_peak_rss_growth", (peakRssKb() - before) / 1024.0, "MiB");
        t.restart();
        processor.ProcessSessionEndSafe(session);
        print("reprocess_one_hour_session", t.nsecsElapsed() / 1e6, "ms");
    }

    // 1,000 sessions of ten minutes: one recorded, its beats and files copied.
    TestSupport::ScriptedSession tenMinutes;
    tenMinutes.seconds = 600;
    tenMinutes.customer = QStringLiteral("Catch-up Patient");
    const int model = TestSupport::recordScriptedSession(folder, tenMinutes, &error);
    if (model <= 0) {
        std::fprintf(stderr, "could not record the model session: %s\n", qPrintable(error));
        return 1;
    }
    sqlite3* raw = nullptr;
    if (sqlite3_open(db.toUtf8().constData(), &raw) != SQLITE_OK)
        return 1;
    // The recursive query counts i from 1 to 999 and starts copy i that many hours after the
    // model, so the ten-minute sessions don't overlap. The second insert pairs every session with
    // an id above the model's with all of the model's beats; the model must therefore be the
    // newest session when this runs.
    const QByteArray copy = QStringLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
        "INSERT INTO sessions (userID, time) SELECT userID, time + 3600 * i FROM sessions, n WHERE id = %1;"
        "INSERT INTO pulse (sessionID, time, hr, hr_raw, iterval, fake, mean_rr_epoch, sdnn_epoch, rmssd_epoch, "
        "lf_div_hf_prcnt_epoch) SELECT s.id, p.time, p.hr, p.hr_raw, p.iterval, p.fake, p.mean_rr_epoch, "
        "p.sdnn_epoch, p.rmssd_epoch, p.lf_div_hf_prcnt_epoch FROM sessions s, pulse p "
        "WHERE s.id > %1 AND p.sessionID = %1;"
        "COMMIT;")
                                 .arg(model)
                                 .toUtf8();
    // If a statement fails, COMMIT is not reached, and closing the connection rolls the open
    // transaction back.
    const bool copied = exec(raw, copy.constData());
    sqlite3_close(raw);
    if (!copied)
        return 1;
    const qint64 rawSize = QFileInfo(dir.filePath(QStringLiteral("sessions/%1").arg(model))).size();
    // These ids must match the rows inserted above. Each file gets the model's length through
    // resize and reads as zeros, without the model's content.
    for (int id = model + 1; id <= model + 999; ++id) {
        QFile file(dir.filePath(QStringLiteral("sessions/%1").arg(id)));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(rawSize))
            return 1;
    }

    std::vector<int> lacking;
    // Listed before the catch-up runs, as this count is what its result is held against.
    SessionsLackingClinicalRows(db, lacking);
    resetPeak();
    t.restart();
    const int processed = RunClinicalCatchUp(db, folder);
    const double ms = t.nsecsElapsed() / 1e6;
    print("catch_up_sessions", processed, "sessions");
    print("catch_up_total", ms / 1000.0, "s");
    // The divisor is at least 1, so an empty list doesn't divide by zero.
    print("catch_up_per_session", ms / std::max<std::size_t>(lacking.size(), 1), "ms");
    print("catch_up_peak_rss", peakRssKb() / 1024.0, "MiB");
    // Exits with 0 only if the catch-up processed as many sessions as were lacking rows before it.
    return processed == int(lacking.size()) ? 0 : 1;
}
