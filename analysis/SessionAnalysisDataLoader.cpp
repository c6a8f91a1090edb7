/*
 * Gathers one session into a SessionAnalysisInput from the database and the working folder. Load
 * reads the session row first, then the raw samples, the pulse rows and the events, and last
 * derives the duration, the end time and the missing channels from what came before. The first
 * step to report a failure ends the load with its error text. Series, events and counters are
 * added to, not reset, so Load needs a freshly constructed input.
 */
#include "analysis/SessionAnalysisDataLoader.h"

#include "analysis/AnalysisDatabase.h"
#include "common/DurableFile.h"
#include "common/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace {

// Thirteen 16-bit words. The highest word read is 11, at bytes 22 and 23; words 9, 10 and 12 are
// skipped.
constexpr qint64 kRecordBytes = 26;
// Turns both raw record numbers and the pulse table's time column into seconds, which puts the two
// kinds of series on one time axis: 120 becomes 2.0.
constexpr double kSampleRate = 60.0;

// Word index of each channel in a record, in the order the series are filled.
struct RawWord
{
    const char* name;
    int word;
};
const RawWord kRawWords[] = {
    {"bvp", 0},   {"gsr", 1},  {"temp", 2},  {"resp", 3},  {"resp2", 4},
    {"bpheg", 5}, {"pres", 6}, {"pres2", 7}, {"pres3", 8}, {"co2", 11},
};

// Sets the order of names in missing_channels, which differs from the order in kRawWords. A
// channel added there has to be added here too, or its absence goes unreported.
const char* const kMissingOrder[] = {"bvp",  "gsr",  "resp",  "resp2", "temp",
                                     "bpheg", "pres", "pres2", "pres3", "co2"};

// Series names of the pulse columns 1..20 of the query below.
const char* const kPulseSeries[] = {
    "hr",         "hr_raw",    "interval",  "fake",      "mean_rr",         "sdnn",           "rmssd",
    "nn50",       "vlf_peak",  "lf_peak",   "hf_peak",   "vlf_power",       "lf_power",       "hf_power",
    "vlf_power_prcnt", "lf_power_prcnt", "hf_power_prcnt", "lf_div_hf", "lf_power_nu", "hf_power_nu",
};

QString IsoUtcFromEpoch(qint64 seconds)
{
    // Zero and negative times count as unset and give an empty text instead of a date around 1970.
    // A value of 86400 gives 1970-01-02T00:00:00Z.
    if (seconds < 1)
        return {};
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

NumericSeries& SeriesFor(QMap<QString, NumericSeries>& map, const QString& name, const char* source)
{
    // The lookup creates the series on first use, so callers need no separate insert; later calls
    // find the same one and only set its name and source again.
    NumericSeries& series = map[name];
    series.name = name;
    series.source = QString::fromLatin1(source);
    return series;
}

void AppendDerivedValue(QMap<QString, NumericSeries>& map, const QString& name, double value, double time)
{
    NumericSeries& series = SeriesFor(map, name, "pulse");
    series.values.append(value);
    series.times.append(time);
}

bool LoadEvents(Sqlite::Connection& db, const QString& sql, int sessionId, QList<SessionAnalysisEvent>& events,
                QString& error)
{
    Sqlite::Statement stmt;
    if (!stmt.prepare(db, sql)) {
        error = QStringLiteral("Unable to prepare events query");
        return false;
    }
    stmt.bindInt(1, sessionId);
    // The columns fill time, question and delay by position, so both event queries must select
    // them in that order.
    while (stmt.step() == Sqlite::Step::Row)
        events.append({stmt.columnInt(0), stmt.columnInt(1), stmt.columnInt(2)});
    return true;
}

// Reads the raw sample file into the ten channel series. False only when the
// file exists but cannot be read.
bool LoadRawFile(const QString& path, SessionAnalysisInput& input)
{
    // A session without a sample file still loads: the flag stays false, the count stays 0 and the
    // duration comes from the pulse rows.
    if (!QFileInfo::exists(path))
        return true;
    // A FIFO or device under the session's name would block the read forever.
    const int fd = DurableFile::openReadBack(path);
    if (fd < 0)
        return false;
    QFile file;
    // Once open succeeds, file owns the descriptor and closes it on every return below. When it
    // fails, the descriptor has to be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        DurableFile::closeFd(fd);
        return false;
    }
    input.raw_signal_file_exists = true;
    // Integer division drops an incomplete record at the end: 60 bytes count as 2 records. The cap
    // keeps the count within 32 bits.
    input.raw_packet_count = int32_t(qMin<qint64>(file.size() / kRecordBytes, INT32_MAX));

    const int records = input.raw_packet_count;
    QList<double> times;
    times.reserve(records);
    QList<double>* values[10];
    for (int c = 0; c < 10; ++c) {
        // Every record feeds all ten channels, so an empty file gives no series at all.
        if (records < 1)
            break;
        NumericSeries& series = SeriesFor(input.raw_series, QString::fromLatin1(kRawWords[c].name), "raw_file");
        series.values.reserve(records);
        // The pointer stays valid while the other channels are added, because QMap keeps its
        // values in nodes that an insert doesn't move. Copying the map during the read could make
        // it detach and break that.
        values[c] = &series.values;
    }

    constexpr qint64 kChunkRecords = 4096;
    QByteArray chunk;
    int read = 0;
    qint64 previousMs = -1;
    while (read < records) {
        // The last chunk asks only for what is left: 5000 records are read as 4096 and then 904,
        // or 23504 bytes.
        const qint64 want = qMin<qint64>(kChunkRecords, records - read) * kRecordBytes;
        chunk = file.read(want);
        const int whole = int(chunk.size() / kRecordBytes);
        const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.constData());
        for (int r = 0; r < whole; ++r, ++read) {
            const unsigned char* record = bytes + r * kRecordBytes;
            const double time = read / kSampleRate;
            for (int c = 0; c < 10; ++c) {
                // Word index to byte offset: co2, word 11, starts at byte 22.
                const int at = kRawWords[c].word * 2;
                // Low byte first and unsigned: bytes 0x34 0x12 give 0x1234, or 4660. The value
                // stays in raw units, with no scaling.
                values[c]->append(double(uint16_t(record[at] | (record[at + 1] << 8))));
            }
            times.append(time);
            // Record times only grow, so a repeated millisecond can only repeat the one before.
            const qint64 ms = qint64(time * 1000.0);
            if (ms == previousMs)
                ++input.duplicate_raw_time_count;
            previousMs = ms;
        }
        // Without this exit, a file that yields less than its size promised would keep the loop
        // spinning on empty reads, since read would never reach records.
        if (chunk.size() < want)
            break;
    }
    // The ten channels share one list of record times.
    for (auto it = input.raw_series.begin(); it != input.raw_series.end(); ++it)
        it->times = times;
    return true;
}

}

SessionAnalysisDataLoader::SessionAnalysisDataLoader(const QString& databasePath, const QString& workingFolder)
    : databasePath(databasePath)
    , workingFolder(workingFolder)
{
}

bool SessionAnalysisDataLoader::Load(int sessionId, SessionAnalysisInput& input, QString& error) const
{
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READONLY)) {
        error = QStringLiteral("Unable to open analysis DB");
        return false;
    }

    {
        Sqlite::Statement header;
        // The LEFT JOIN keeps a session whose customer row is gone, and COALESCE turns its name
        // into an empty text.
        if (!header.prepare(db, QStringLiteral("SELECT s.userID, s.time, COALESCE(c.name, '') FROM sessions s "
                                               "LEFT JOIN customer c ON c.id = s.userID WHERE s.id = ?1 LIMIT 1;"))) {
            error = QStringLiteral("Unable to prepare session header query");
            return false;
        }
        header.bindInt(1, sessionId);
        if (header.step() != Sqlite::Step::Row) {
            error = QStringLiteral("Legacy session not found");
            return false;
        }
        input.legacy_session_id = sessionId;
        input.legacy_customer_id = header.columnInt(0);
        input.started_at_epoch = header.columnInt64(1);
        input.customer_name = header.columnText(2);
        input.started_at = IsoUtcFromEpoch(input.started_at_epoch);
    }

    const QDir folder(workingFolder);
    const QString id = QString::number(sessionId);
    input.raw_signal_path = folder.filePath(QStringLiteral("sessions/") + id);
    input.raw_camera_path = folder.filePath(QStringLiteral("sessions/cam") + id);
    input.face_jsonl_path = folder.filePath(QStringLiteral("faceemotion%1.jsonl").arg(id));
    input.raw_camera_file_exists = QFileInfo::exists(input.raw_camera_path);
    input.face_jsonl_exists = QFileInfo::exists(input.face_jsonl_path);

    if (!LoadRawFile(input.raw_signal_path, input)) {
        error = QStringLiteral("Unable to open raw signal file");
        return false;
    }

    int maxPulseSecond = 0;
    {
        Sqlite::Statement pulse;
        // Columns 1 to 20 match kPulseSeries by position, so the two lists must change together.
        // The names may differ: iterval feeds the series interval, and column 18,
        // lf_div_hf_prcnt_epoch, feeds lf_div_hf.
        if (!pulse.prepare(db, QStringLiteral(
                "SELECT time, hr, hr_raw, iterval, fake, mean_rr_epoch, sdnn_epoch, rmssd_epoch, nn50_epoch, "
                "vlf_peak_epoch, lf_peak_epoch, hf_peak_epoch, vlf_power_epoch, lf_power_epoch, hf_power_epoch, "
                "vlf_power_prcnt_epoch, lf_power_prcnt_epoch, hf_power_prcnt_epoch, lf_div_hf_prcnt_epoch, "
                "lf_power_nu_epoch, hf_power_nu_epoch FROM pulse WHERE sessionID = ?1 ORDER BY time ASC;"))) {
            error = QStringLiteral("Unable to prepare pulse query");
            return false;
        }
        pulse.bindInt(1, sessionId);
        QSet<int> seen;
        while (pulse.step() == Sqlite::Step::Row) {
            const int time = pulse.columnInt(0);
            const double t = time / kSampleRate;
            for (int c = 0; c < 20; ++c)
                AppendDerivedValue(input.derived_series, QString::fromLatin1(kPulseSeries[c]),
                                   pulse.columnDouble(c + 1), t);
            // Rows with a repeated time are counted, not dropped: three rows at one time add 2
            // here, and all three stay in the series.
            if (seen.contains(time))
                ++input.duplicate_derived_time_count;
            else
                seen.insert(time);
            // Whole seconds, rounded down: a time of 90 is 1.5 s and counts as 1.
            maxPulseSecond = qMax(maxPulseSecond, int(std::trunc(t)));
            ++input.pulse_row_count;
        }
    }

    if (!LoadEvents(db,
                    QStringLiteral("SELECT time, question, timetoask FROM sessionquestions "
                                   "WHERE sessionID = ?1 ORDER BY time ASC;"),
                    sessionId, input.questions, error)
        || !LoadEvents(db,
                       QStringLiteral("SELECT time, question, timetoanswer FROM sessionanswers "
                                      "WHERE sessionID = ?1 ORDER BY time ASC;"),
                       sessionId, input.answers, error))
        return false;
    input.question_count = int32_t(input.questions.size());
    input.answer_count = int32_t(input.answers.size());

    // Raw records win over pulse rows whenever there is at least one: 3630 records give 60 s, and
    // 59 give 0 without falling back to the pulse time.
    input.duration_seconds = input.raw_packet_count >= 1 ? int32_t(input.raw_packet_count / 60) : maxPulseSecond;
    // Without a valid start time, ended_at stays empty too.
    if (input.started_at_epoch >= 1)
        input.ended_at = IsoUtcFromEpoch(input.started_at_epoch + input.duration_seconds);

    // A raw record feeds all the channels at once, so this list ends up either empty or holding
    // all ten names.
    for (const char* name : kMissingOrder) {
        const auto it = input.raw_series.constFind(QString::fromLatin1(name));
        if (it == input.raw_series.cend() || it->values.isEmpty())
            input.missing_channels.append(QString::fromLatin1(name));
    }
    return true;
}
