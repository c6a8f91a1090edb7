/*
 * Turns one stored session into a self-contained package folder. Export opens its own read-only
 * connection and takes session, customer, beats and question records from one read transaction,
 * which it ends before the large file copies. Everything is built in a staging folder inside the
 * destination: the recording stream first, then the JSON records, the side files that exist, and
 * last the manifest holding each file's size and hash. One rename then gives the folder its final
 * name, so an export that fails earlier leaves no package, and the staging guard removes what was
 * built.
 */
#include "recording/DetectorLog.h"

#include "common/DurableFile.h"
#include "common/Sqlite.h"
#include "recording/PackageFiles.h"
#include "recording/SQLlite.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtEndian>

#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <vector>

using namespace PackageFiles;

namespace {

// Copies the current row out as text, in column order. Column names are lost here, so whoever
// reads the row depends on the order of the SELECT list.
SqlRow RowOf(const Sqlite::Statement& statement)
{
    SqlRow row;
    const int columns = statement.columnCount();
    row.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        const std::string_view text = statement.columnUtf8(c);
        row.push_back(FromUtf8(text.data(), int(text.size())));
    }
    return row;
}

// The first row of sql bound to key; false when the query fails or finds none.
bool FirstRow(Sqlite::Connection& db, const char* sql, int key, SqlRow& row)
{
    Sqlite::Statement statement;
    if (!statement.prepare(db, QLatin1String(sql)) || !statement.bindInt(1, key) || statement.step() != Sqlite::Step::Row)
        return false;
    row = RowOf(statement);
    return true;
}

// Writes a stream in 1 MiB pieces and hashes what it wrote.
class MemberWriter
{
public:
    explicit MemberWriter(int fd) : m_fd(fd), m_hash(QCryptographicHash::Sha256) { m_buffer.reserve(kPiece); }
    ~MemberWriter()
    {
        if (m_fd >= 0)
            DurableFile::closeFd(m_fd);
    }
    // Reports no error itself: a failed write is remembered in m_ok and comes out of flush() or
    // finish(). The whole block is appended before the size test, so the buffer can pass kPiece by
    // up to one block.
    void put(const void* data, qint64 size)
    {
        m_buffer.append(static_cast<const char*>(data), size);
        if (m_buffer.size() >= kPiece)
            flush();
    }
    // Writes the value's bytes as they lie in memory, so callers convert to little-endian first.
    template <typename T>
    void putValue(T value)
    {
        put(&value, sizeof(value));
    }
    // The first failed write is final: m_ok stays false, and later data is dropped from the buffer
    // without being written, so the file never continues behind a gap.
    bool flush()
    {
        if (m_ok && !m_buffer.isEmpty()) {
            m_ok = DurableFile::writeAll(m_fd, m_buffer.constData(), size_t(m_buffer.size()));
            m_hash.addData(m_buffer);
            m_written += m_buffer.size();
        }
        m_buffer.clear();
        return m_ok;
    }
    // The descriptor is closed even when the write or the sync failed, and m_fd is reset so that
    // the destructor does not close it twice. Size and hash cover flushed data only, so they are
    // read after this call.
    bool finish()
    {
        const bool ok = flush() && DurableFile::fsyncFd(m_fd);
        const bool closed = DurableFile::closeFd(m_fd);
        m_fd = -1;
        return ok && closed;
    }
    bool ok() const { return m_ok; }
    qint64 written() const { return m_written; }
    QByteArray sha256() const { return m_hash.result().toHex(); }

private:
    int m_fd;
    QCryptographicHash m_hash;
    QByteArray m_buffer;
    qint64 m_written = 0;
    bool m_ok = true;
};

// Removes the staging folder on every way out but a published package.
struct Staging
{
    QString path;
    bool keep = false;
    ~Staging()
    {
        if (!path.isEmpty() && !keep)
            removeTree(path);
    }
};

// JSON numbers are doubles here, which hold whole byte counts exactly up to 2^53.
QJsonObject MemberEntry(const QString& name, qint64 size, const QByteArray& sha)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("size"), double(size)}, {QStringLiteral("sha256"), QString::fromLatin1(sha)}};
}

// Compares size and modification time down to the nanosecond, to notice a source that was written
// to while it was being copied.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Drops trailing separators so that joined paths get exactly one: "/data/sessions//" becomes
// "/data/sessions". A lone "/" is kept, since an empty string would no longer name the root.
QString Folder(const std::wstring& path)
{
    QString folder = QString::fromStdWString(path);
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

}

// Replaces characters one for one with U+FFFD, so the text keeps its length and a reader can see
// that something stood there. A line break between "a" and "b" gives three characters, the middle
// one U+FFFD.
std::wstring VisibleText(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
        // These are Unicode's invisible direction marks, embeddings, overrides and isolates. Left
        // in, they could make text appear in another order than it is stored.
        const bool direction = c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069);
        out.push_back(control || direction ? wchar_t(0xfffd) : c);
    }
    return out;
}

QString VisibleText(const QString& text)
{
    return QString::fromStdWString(VisibleText(text.toStdWString()));
}

// Returns true only once the package stands under its final name. Any earlier return leaves
// outputPath empty, and the local guards close the descriptors and remove the staging folder. The
// checks repeat the limits of the import, so that a package it would refuse is not published.
bool DetectorLog::Export(int sessionId, const std::wstring& sessionsFolderPath, const std::string& destination,
                         std::string* outputPath)
{
    if (outputPath)
        outputPath->clear();
    if (sessionId < 1)
        return false;
    const QString sessionsFolder = Folder(sessionsFolderPath);
    const QString target = QDir::cleanPath(QString::fromUtf8(destination.data(), qsizetype(destination.size())));
    // The export folder lies beside the database file, whatever the sessions folder is.
    const QString exportFolder = QFileInfo(QString::fromStdWString(m_dbPath)).absolutePath() + QStringLiteral("/export");

    // A connection of its own: a read transaction on the shared one would
    // take in (and could roll back) the beats a recording writes meanwhile.
    Sqlite::Connection reader;
    if (!reader.open(QString::fromStdWString(m_dbPath), SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX))
        return false;
    // Another connection may hold the database lock for a moment; waiting up to a second avoids
    // failing on the first busy answer.
    reader.setBusyTimeout(1000);
    // All queries below see one state of the database. Without that, beats added between the count
    // and the read could contradict the count already written to the stream.
    Sqlite::Transaction read(reader);
    if (!read.begin())
        return false;

    SqlRow row;
    if (!FirstRow(reader, "SELECT userID, time FROM sessions WHERE id=?1;", sessionId, row) || row.size() != 2)
        return false;
    const int customerId = SQLlite::ToInt(row[0]);
    const int32_t startTime = SQLlite::ToInt(row[1]);
    if (!FirstRow(reader, "SELECT name, note FROM customer WHERE id=?1;", customerId, row) || row.size() != 2)
        return false;
    const QString name = QString::fromStdWString(row[0]);
    const QString note = QString::fromStdWString(row[1]);
    // The import takes names of 1 to 2000 code units without U+0000 only.
    if (name.isEmpty() || name.size() > kMaxNameUnits || name.contains(QChar(0)))
        return false;

    // The beats as the session's beat read gives them: ascending time, and
    // none at all when a row without a time sorts first.
    if (!FirstRow(reader, "SELECT count(*), count(time) FROM pulse WHERE sessionID=?1;", sessionId, row) || row.size() != 2)
        return false;
    const qint64 allBeats = SQLlite::ToInt(row[0]);
    // count(time) skips NULLs while count(*) does not: 500 rows with one missing time give 500 and
    // 499, and the session is exported with 0 beats.
    const qint64 beatCount = allBeats == SQLlite::ToInt(row[1]) ? allBeats : 0;
    if (beatCount > qint64(kMaxBeats))
        return false;

    // Declared before the writer, so it is destroyed after it: on an early return the recording
    // file is closed before its folder is removed.
    Staging staging;
    {
        // mkdtemp fills in the X characters in place, which is why the pattern is decoded again
        // afterwards. Staging inside the target folder keeps the final rename within one
        // directory.
        QByteArray pattern = DurableFile::native(target + QStringLiteral("/.ov-export-XXXXXX"));
        if (!QFileInfo(target).isDir() || !::mkdtemp(pattern.data()))
            return false;
        staging.path = QFile::decodeName(pattern);
    }

    const QString recordingPath = staging.path + QStringLiteral("/recording.orv");
    const int recordingFd = DurableFile::openPath(recordingPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (recordingFd < 0)
        return false;
    MemberWriter out(recordingFd);
    // The stream opens with the name length in UTF-16 units, the name, the start time and the beat
    // count. A name of 3 units takes 4 + 6 + 4 + 4 = 18 bytes before the first beat.
    out.putValue(qToLittleEndian(int32_t(name.size())));
    for (const QChar c : name)
        out.putValue(qToLittleEndian(c.unicode()));
    out.putValue(qToLittleEndian(startTime));
    out.putValue(qToLittleEndian(int32_t(beatCount)));
    {
        Sqlite::Statement beats;
        // The parser receives bare text values, so this column order has to match the order in
        // which it reads them.
        if (!beats.prepare(reader, QStringLiteral(
                "SELECT time, t1,  t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, fake, "
                "mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, nn50_total, "
                "vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, hf_peak_total, "
                "vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, hf_power_epoch, hf_power_total, "
                "vlf_power_prcnt_epoch, vlf_power_prcnt_total, lf_power_prcnt_epoch, lf_power_prcnt_total, "
                "hf_power_prcnt_epoch, hf_power_prcnt_total, lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, "
                "lf_power_nu_epoch, lf_power_nu_total, hf_power_nu_epoch, hf_power_nu_total"
                " FROM pulse WHERE sessionID=?1 ORDER BY time ASC;"))
            || !beats.bindInt(1, sessionId))
            return false;
        std::vector<HRVGraphPacket> one;
        const SQLlite::HRVPacketsParser parse{one};
        // The count is already in the stream, so exactly that many rows must follow; running out
        // of rows early fails the export.
        for (qint64 i = 0; i < beatCount; ++i) {
            if (beats.step() != Sqlite::Step::Row)
                return false;
            one.clear();
            parse(RowOf(beats));
            // The import refuses a beat before the session start.
            if (one.size() != 1 || one.front().time < 0)
                return false;
            // The struct's memory is the file format: changing its size or field order would make
            // recordings already written unreadable.
            out.put(&one.front(), sizeof(HRVGraphPacket));
        }
    }

    // Samples: the raw file, or the rows of a session recorded before there was one.
    const QString rawPath = sessionsFolder + QLatin1Char('/') + QString::number(sessionId);
    // Stays -1 when the samples come from database rows, and the copy step below chooses its
    // source by that.
    int rawFd = -1;
    qint64 sampleBytes = 0;
    QByteArray legacySamples;
    if (DurableFile::present(rawPath)) {
        rawFd = DurableFile::openRegularForRead(rawPath);
        struct stat st;
        if (rawFd < 0 || ::fstat(rawFd, &st) != 0) {
            // The guard that closes this descriptor is only set up further down, so this return
            // has to close it by hand.
            if (rawFd >= 0)
                DurableFile::closeFd(rawFd);
            return false;
        }
        // The size is taken once and the copy reads exactly this many bytes, so records appended
        // later are not included.
        sampleBytes = st.st_size;
    } else {
        Sqlite::Statement rows;
        if (!rows.prepare(reader, QStringLiteral("SELECT time, bvp, gsr, temp, resp, resp2, bheg, pressure, key FROM "
                                                 "rawpacket WHERE sessionID=?1 ORDER BY time ASC;"))
            || !rows.bindInt(1, sessionId))
            return false;
        std::vector<int> times;
        std::vector<GraphPacket> packets;
        const SQLlite::RawPacketsParser parse{times, packets};
        Sqlite::Step step;
        // NULL times sort first, so a row without a time stops the loop at once and no samples are
        // taken. The bound uses <= to let one row too many in, which makes the limit check below
        // refuse the session instead of cutting it short.
        while ((step = rows.step()) == Sqlite::Step::Row && !rows.isNull(0) && packets.size() <= kMaxSamples)
            parse(RowOf(rows));
        if (step == Sqlite::Step::Error)
            return false;
        legacySamples = QByteArray(reinterpret_cast<const char*>(packets.data()), qsizetype(packets.size() * sizeof(GraphPacket)));
        sampleBytes = legacySamples.size();
    }
    struct RawCloser
    {
        int& fd;
        ~RawCloser()
        {
            if (fd >= 0)
                DurableFile::closeFd(fd);
        }
    } rawCloser{rawFd};
    // The import takes at most 24 hours of samples.
    if (sampleBytes % qint64(sizeof(GraphPacket)) != 0 || sampleBytes / qint64(sizeof(GraphPacket)) > qint64(kMaxSamples))
        return false;
    const auto samples = quint32(sampleBytes / qint64(sizeof(GraphPacket)));

    bool recordsOk = false;
    QJsonObject records = sourceRecords(reader, sessionId, recordsOk);
    if (!recordsOk)
        return false;
    // Every database read is done: the lock goes back before the files are copied.
    if (!read.commit())
        return false;

    const QString sourceRecord = exportFolder + QStringLiteral("/session_%1_source.json").arg(sessionId);
    // A source record already kept for this session is nested under "previous_source". One that
    // exists but cannot be read or parsed fails the export, so it is not dropped unnoticed.
    if (DurableFile::present(sourceRecord)) {
        QByteArray text;
        QJsonObject previous;
        if (!DurableFile::readWhole(sourceRecord, kJsonLimit, text) || !parseObject(text, previous, false))
            return false;
        records.insert(QStringLiteral("previous_source"), previous);
    }
    // Compact text is never longer than the indented form, so what is too large here would be too
    // large on disk as well, and the samples need not be copied first.
    if (QJsonDocument(records).toJson(QJsonDocument::Compact).size() > kJsonLimit)
        return false;

    out.putValue(qToLittleEndian(kRawTag));
    out.putValue(qToLittleEndian(samples));
    if (rawFd >= 0) {
        std::vector<char> piece(static_cast<size_t>(kPiece));
        qint64 left = sampleBytes;
        // Flushing each round keeps the buffer to about one piece. A failed write ends the loop
        // early, and finish() then reports it.
        while (left > 0 && out.flush()) {
            // Reaching the end with bytes still due means the file shrank after it was measured;
            // the sample count is already written, so the export fails.
            const ssize_t n = DurableFile::readSome(rawFd, piece.data(), size_t(std::min<qint64>(left, kPiece)));
            if (n <= 0)
                return false;
            out.put(piece.data(), n);
            left -= n;
        }
    } else {
        out.put(legacySamples.constData(), legacySamples.size());
    }
    out.putValue(qToLittleEndian(kLengthTag));
    // Rounds to the nearest whole number: 3629 samples give 60 and 3630 give 61. The sum is made
    // in 64 bits so that adding 30 cannot wrap.
    out.putValue(qToLittleEndian(int32_t((qint64(samples) + 30) / 60)));
    const bool recordingWritten = out.finish();
    if (!recordingWritten)
        return false;

    QJsonArray files;
    files.append(MemberEntry(QStringLiteral("recording.orv"), out.written(), out.sha256()));

    // The import refuses a "records.json" above the bound as it lies on disk, indented.
    const QString recordsPath = staging.path + QStringLiteral("/records.json");
    if (!writeJson(recordsPath, records))
        return false;
    const QByteArray recordsSha = digest(recordsPath);
    const qint64 recordsSize = QFileInfo(recordsPath).size();
    if (recordsSha.isEmpty() || recordsSize > kJsonLimit)
        return false;
    files.append(MemberEntry(QStringLiteral("records.json"), recordsSize, recordsSha));

    // The face video is named after the customer unless the session's own name
    // is there. A name that would not stay one file name inside the export
    // folder is not used, and the video is then left out.
    QString videoPrefix = QStringLiteral("session_%1").arg(sessionId);
    if (!QFileInfo::exists(exportFolder + QLatin1Char('/') + videoPrefix + QStringLiteral(" face.mp4"))) {
        // The fallback name carries the start in this computer's local time, such as
        // "<name>-05_03_2024-14_07_09". If the time zone setting differs from the one used when
        // the video was named, the file is not found and is left out.
        videoPrefix = usableInFileName(name)
            ? name + QDateTime::fromSecsSinceEpoch(startTime).toLocalTime().toString(QStringLiteral("'-'dd_MM_yyyy-HH_mm_ss"))
            : QString();
    }
    const QString id = QString::number(sessionId);
    // Maps each name inside the package to its source file. Each of these members is optional, and
    // the map's sorted keys fix their order in the manifest.
    std::map<QString, QString> sources = {
        {QStringLiteral("camera.bin"), sessionsFolder + QStringLiteral("/cam") + id},
        {QStringLiteral("faceemotion.jsonl"), sessionsFolder + QStringLiteral("/faceemotion%1.jsonl").arg(id)},
        {QStringLiteral("session_audio.wav"), exportFolder + QStringLiteral("/session_%1_audio.wav").arg(id)},
        {QStringLiteral("session_audio.wav.json"), exportFolder + QStringLiteral("/session_%1_audio.wav.json").arg(id)},
        {QStringLiteral("session_clock.json"), exportFolder + QStringLiteral("/session_%1_clock.json").arg(id)},
        {QStringLiteral("session_training.json"), exportFolder + QStringLiteral("/session_%1_training.json").arg(id)},
    };
    if (!videoPrefix.isEmpty()) {
        sources[QStringLiteral("video.mp4")] = exportFolder + QLatin1Char('/') + videoPrefix + QStringLiteral(" face.mp4");
        sources[QStringLiteral("video.jsonl")] = exportFolder + QLatin1Char('/') + videoPrefix + QStringLiteral(" face.jsonl");
        sources[QStringLiteral("video_meta.json")] = exportFolder + QLatin1Char('/') + videoPrefix + QStringLiteral(" face_meta.json");
    }
    for (const auto& [member, source] : sources) {
        if (!liesIn(source, member.startsWith(QLatin1String("camera")) || member.startsWith(QLatin1String("faceemotion"))
                                ? sessionsFolder : exportFolder))
            return false;
        // Taken before the copy and compared with the state after it. A source that cannot be
        // examined counts as absent and is skipped.
        struct stat before;
        if (!DurableFile::lstatPath(source, &before))
            continue;
        if (S_ISLNK(before.st_mode)) {
            struct stat pointed;
            // A dangling link is a missing file; a live one is refused.
            if (::stat(DurableFile::native(source).constData(), &pointed) != 0)
                continue;
            return false;
        }
        if (!S_ISREG(before.st_mode) || before.st_size > kMemberLimit)
            return false;
        const QString staged = staging.path + QLatin1Char('/') + member;
        QByteArray sha;
        struct stat after;
        // A file still being written changes its size or time during the copy, and the export then
        // fails rather than pack a torn version.
        if (!copyFile(source, staged, &sha) || !DurableFile::lstatPath(source, &after) || !SameFile(before, after))
            return false;
        // The staged copy is checked, not the source, since those are the bytes that ship.
        // ".jsonl" does not end with ".json", so both endings are tested.
        if ((member.endsWith(QLatin1String(".json")) || member.endsWith(QLatin1String(".jsonl")))
            && !checkJson(staged, member.endsWith(QLatin1String(".jsonl"))))
            return false;
        files.append(MemberEntry(member, before.st_size, sha));
    }

    const QJsonObject manifest{
        {QStringLiteral("version"), 1},
        {QStringLiteral("kind"), QLatin1String(kManifestKind)},
        {QStringLiteral("source_session_id"), sessionId},
        {QStringLiteral("customer_note"), note},
        {QStringLiteral("files"), files},
    };
    // The import reads the manifest with this same limit, so a larger one could not be read back.
    if (QJsonDocument(manifest).toJson(QJsonDocument::Indented).size() > kManifestLimit)
        return false;
    if (!writeJson(staging.path + QStringLiteral("/manifest.json"), manifest))
        return false;

    const QString package = target + QStringLiteral("/session-%1-%2.orvsession")
                                         .arg(id, QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The whole folder appears under its final name in one step, and an existing entry of that
    // name makes the step fail.
    if (!DurableFile::renameNoReplace(staging.path, package))
        return false;
    staging.keep = true;
    // The result is not checked: the package is already in place, and the sync only helps its new
    // name survive a power loss.
    DurableFile::syncDirectory(target);
    if (outputPath)
        *outputPath = package.toStdString();
    return true;
}
