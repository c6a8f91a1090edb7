/*
 * Brings a recording, alone or as part of a package with a manifest, into the database and the
 * session folders. The stream and the manifest are checked in full before anything is changed.
 * Import then opens a write transaction, streams the beats into rows, and stages the samples and
 * side files in a temporary folder. A journal is written before the staged files are renamed to
 * their final places, and the commit comes last. Any failure in between goes through one rollback
 * that undoes the rows and removes the files already moved.
 */
#include "recording/DetectorLog.h"

#include "common/DurableFile.h"
#include "recording/PackageFiles.h"
#include "recording/SQLlite.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace PackageFiles;

namespace {

// Holds where the beats and samples lie, not the data itself; Import streams them later from the
// same descriptor, using these offsets and counts.
struct ParsedRecording
{
    QString name;
    int32_t time = 0;
    quint32 samples = 0;
    // Comes from the tagged value at the end of the stream. It stays 0 when there is none, and
    // then no length option is stored.
    int32_t length = 0;
    qint64 sampleOffset = 0;
    qint64 beatOffset = 0;
    quint32 beats = 0;
};

struct ManifestEntry
{
    QString name;
    QByteArray sha256;
    qint64 size = 0;
};

struct Manifest
{
    // The session's id in the exporting database. records.json must name the same id, and it is
    // replaced by the new id in the other JSON members.
    int sourceId = 0;
    QString note;
    std::vector<ManifestEntry> files;
};

// Owns its descriptor. It must not be copied, or both copies would close the same number.
struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            DurableFile::closeFd(fd);
    }
};

// Reads exactly size bytes or fails, continuing after short reads and interrupted calls. The end
// of the file counts as failure: asking for 100 bytes with 40 left returns false. pread leaves the
// descriptor's own position alone, so calls need no order.
bool ReadAt(int fd, qint64 offset, void* buffer, qint64 size)
{
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, p, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        offset += n;
        size -= n;
    }
    return true;
}

// Moves the offset on only after a complete read, so successive calls walk through the header
// fields.
template <typename T>
bool ReadValue(int fd, qint64& offset, T& value)
{
    if (!ReadAt(fd, offset, &value, sizeof(T)))
        return false;
    value = qFromLittleEndian(value);
    offset += sizeof(T);
    return true;
}

// Beats per piece when they are streamed: whole records of at most 1 MiB.
constexpr qint64 kBeatsPerPiece = kPiece / qint64(sizeof(HRVGraphPacket));

// Checks the whole structure and notes the offsets. After the beats the stream may end, go on with
// a tag and a sample count, or hold plain samples up to the end. Each size is compared with the
// bytes left before it is relied on.
bool ReadRecording(int fd, ParsedRecording& r)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size > kMemberLimit)
        return false;
    const qint64 size = st.st_size;
    qint64 pos = 0;
    int32_t nameLength = 0;
    // The extra 8 bytes are the start time and the beat count behind the name: a name of 3 units
    // needs at least 6 + 8 = 14 more bytes.
    if (!ReadValue(fd, pos, nameLength) || nameLength < 1 || nameLength > kMaxNameUnits
        || size - pos < 2 * qint64(nameLength) + 8)
        return false;
    std::vector<char16_t> units(static_cast<size_t>(nameLength));
    if (!ReadAt(fd, pos, units.data(), 2 * qint64(nameLength)))
        return false;
    pos += 2 * qint64(nameLength);
    for (char16_t& u : units)
        u = qFromLittleEndian(u);
    r.name = QString(reinterpret_cast<const QChar*>(units.data()), nameLength);
    if (r.name.contains(QChar(0)))
        return false;
    int32_t count = 0;
    if (!ReadValue(fd, pos, r.time) || !ReadValue(fd, pos, count))
        return false;
    // A negative count turns into a very large unsigned one, -1 into 4294967295, so the upper
    // bound below refuses it too.
    r.beats = quint32(count);
    if (r.beats > kMaxBeats || size - pos < qint64(sizeof(HRVGraphPacket)) * r.beats)
        return false;
    r.beatOffset = pos;
    std::vector<HRVGraphPacket> piece;
    // Reads every beat just to check its time, before the database is touched. Import reads them a
    // second time to insert them.
    for (quint32 done = 0; done < r.beats;) {
        const auto n = quint32(std::min<qint64>(kBeatsPerPiece, r.beats - done));
        piece.resize(n);
        if (!ReadAt(fd, pos, piece.data(), qint64(n) * qint64(sizeof(HRVGraphPacket))))
            return false;
        for (const HRVGraphPacket& beat : piece) {
            if (qFromLittleEndian(beat.time) < 0)
                return false;
        }
        pos += qint64(n) * qint64(sizeof(HRVGraphPacket));
        done += n;
    }
    // A recording that ends with its beats is valid and has no samples.
    if (pos == size) {
        r.samples = 0;
        r.sampleOffset = pos;
        return true;
    }
    quint32 tag = 0;
    const qint64 tagAt = pos;
    if (!ReadValue(fd, pos, tag))
        return false;
    if (tag == kRawTag) {
        quint32 samples = 0;
        if (!ReadValue(fd, pos, samples))
            return false;
        r.sampleOffset = pos;
        if (qint64(sizeof(GraphPacket)) * samples > size - pos)
            return false;
        r.samples = samples;
        pos += qint64(sizeof(GraphPacket)) * samples;
        // After the counted samples only two endings are accepted: the end of the file, or exactly
        // 8 bytes made of the length tag and its value.
        if (pos != size) {
            quint32 lengthTag = 0;
            if (size - pos != 8 || !ReadValue(fd, pos, lengthTag) || lengthTag != kLengthTag || !ReadValue(fd, pos, r.length))
                return false;
        }
    } else {
        // Without the tag, the four bytes just read belong to the first sample, so the samples
        // start at tagAt. Their number follows from what remains: 2600 bytes of 26-byte records
        // are 100 samples.
        r.sampleOffset = tagAt;
        const qint64 rest = size - tagAt;
        if (rest % qint64(sizeof(GraphPacket)) != 0 || rest / qint64(sizeof(GraphPacket)) > qint64(kMaxSamples))
            return false;
        r.samples = quint32(rest / qint64(sizeof(GraphPacket)));
    }
    // This bounds the count read from a tagged stream; the untagged branch has checked its own
    // before narrowing it to 32 bits.
    return r.samples <= kMaxSamples;
}

// Compares each listed file with the folder: a regular file, the stated size, the stated hash.
// Files the manifest does not list are neither checked nor imported.
bool ValidateManifest(const QString& folder, const QString& recordingPath, Manifest& m)
{
    QByteArray text;
    QJsonObject object;
    if (!DurableFile::readWhole(folder + QStringLiteral("/manifest.json"), kManifestLimit, text) || !parseObject(text, object, true))
        return false;
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != 1.0 || object.value(QStringLiteral("kind")).toString() != QLatin1String(kManifestKind))
        return false;
    m.sourceId = positiveId(object.value(QStringLiteral("source_session_id")));
    const QJsonValue files = object.value(QStringLiteral("files"));
    if (m.sourceId < 1 || !files.isArray() || files.toArray().isEmpty() || files.toArray().size() > kMaxMembers)
        return false;
    const QJsonValue note = object.value(QStringLiteral("customer_note"));
    if (!note.isUndefined() && !note.isString())
        return false;
    m.note = note.toString();
    QSet<QString> seen;
    for (const QJsonValue& value : files.toArray()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // artifactTarget is asked with a made-up id and folders only to learn whether it knows the
        // name. This limits the path joined below to known member names. The recording is named
        // apart because its contents go into rows and a sample file rather than to a target of its
        // own.
        if (name.isEmpty() || seen.contains(name)
            || (name != QLatin1String("recording.orv") && artifactTarget(name, 1, QStringLiteral("/s"), QStringLiteral("/e")).isEmpty()))
            return false;
        seen.insert(name);
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st;
        if (!DurableFile::lstatPath(path, &st) || !S_ISREG(st.st_mode))
            return false;
        const QJsonValue sizeValue = entry.value(QStringLiteral("size"));
        // A missing size becomes -1 and one that is not a number -2, so the range check below
        // refuses both.
        const double size = sizeValue.isUndefined() ? -1.0 : sizeValue.isDouble() ? sizeValue.toDouble() : -2.0;
        if (!(size >= 0 && size <= double(kMemberLimit)) || size != double(st.st_size))
            return false;
        const QByteArray sha = entry.value(QStringLiteral("sha256")).toString().toLatin1();
        if (sha.isEmpty() || sha != digest(path))
            return false;
        m.files.push_back({name, sha, qint64(size)});
    }
    // Both core members must be listed, and the file being imported must carry the listed
    // recording's name; otherwise the hash check would have covered a different file from the one
    // parsed.
    return seen.contains(QStringLiteral("recording.orv")) && seen.contains(QStringLiteral("records.json"))
        && QFileInfo(recordingPath).fileName() == QLatin1String("recording.orv");
}

// A staged file waiting for its rename; the map that holds it uses the final path as key. Name and
// hash are what the journal records about it.
struct Move
{
    QString staged;
    QString name;
    QByteArray sha256;
};

QString Folder(const std::wstring& path)
{
    QString folder = QString::fromStdWString(path);
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

}

// Adds each question as a new row and rewrites the asked and answered rows to the new ids. If
// question 4 of the snapshot gets id 19 here, its answers are stored under 19. It needs the
// caller's open transaction: a failure halfway returns false and leaves rows that only a rollback
// removes.
bool DetectorLog::RestoreQuestions(const QJsonObject& snapshot, int sessionId)
{
    std::map<int, int> ids;
    for (const QJsonValue& value : snapshot.value(QStringLiteral("questions")).toArray()) {
        const QJsonObject q = value.toObject();
        const int oldId = positiveId(q.value(QStringLiteral("id")));
        if (oldId < 1 || ids.count(oldId))
            return false;
        if (!AddQuestion(q.value(QStringLiteral("text")).toString().toStdWString(), intOf(q.value(QStringLiteral("badflag")), 0) != 0,
                         q.value(QStringLiteral("color")).toString().toStdWString(),
                         q.value(QStringLiteral("type")).toString().toStdWString(), intOf(q.value(QStringLiteral("sn")), 0),
                         intOf(q.value(QStringLiteral("timernext")), 0)))
            return false;
        // Has to be read before anything else is inserted on this connection, as it reports the
        // latest insert only.
        ids[oldId] = int(sqlite3_last_insert_rowid(m_activator.Connection()));
    }
    // A missing or unreadable reference becomes 0, which is never a key because ids below 1 were
    // refused above, so such a row fails the restore.
    auto mapped = [&ids](const QJsonObject& row, int& question) {
        const auto it = ids.find(intOf(row.value(QStringLiteral("question")), 0));
        if (it == ids.end())
            return false;
        question = it->second;
        return true;
    };
    for (const QJsonValue& value : snapshot.value(QStringLiteral("asked")).toArray()) {
        const QJsonObject a = value.toObject();
        int question = 0;
        if (!mapped(a, question)
            || !InsertSessionQuestion(sessionId, intOf(a.value(QStringLiteral("time")), 0), question,
                                      intOf(a.value(QStringLiteral("timetoask")), 0),
                                      intOf(a.value(QStringLiteral("timesincelastanswer")), 0)))
            return false;
    }
    for (const QJsonValue& value : snapshot.value(QStringLiteral("answers")).toArray()) {
        const QJsonObject a = value.toObject();
        int question = 0;
        if (!mapped(a, question)
            || !InsertSessionAnswer(sessionId, intOf(a.value(QStringLiteral("time")), 0), question,
                                    intOf(a.value(QStringLiteral("answer")), 0) != 0,
                                    intOf(a.value(QStringLiteral("timetoanswer")), 0)))
            return false;
    }
    return true;
}

// Returns true only after the commit, and newIdOut holds -1 until then. Once the transaction is
// open, every failing path must return through rollback(), or the connection would stay inside it.
bool DetectorLog::Import(const std::wstring& sessionsFolderPath, const std::string& recordingPathUtf8, int* newIdOut,
                         const ImportProgress& progress)
{
    if (newIdOut)
        *newIdOut = -1;
    if (!m_ready)
        return false;
    const QString recordingPath = QString::fromUtf8(recordingPathUtf8.data(), qsizetype(recordingPathUtf8.size()));
    // Stays open for the whole import, so beats and samples are read from the very file that was
    // parsed, even if the path is replaced meanwhile.
    Fd in;
    // Never through a link, and a named pipe is refused without waiting for a writer.
    in.fd = DurableFile::openRegularForRead(recordingPath);
    if (in.fd < 0)
        return false;
    ParsedRecording parsed;
    if (!ReadRecording(in.fd, parsed))
        return false;

    const QString packageFolder = QFileInfo(recordingPath).absolutePath();
    // The manifest decides the mode. With one, all listed members are imported; without one, only
    // the recording and a face emotion file beside it.
    const bool withManifest = DurableFile::present(packageFolder + QStringLiteral("/manifest.json"));
    Manifest manifest;
    if (withManifest && !ValidateManifest(packageFolder, recordingPath, manifest))
        return false;

    const QString sessionsFolder = Folder(sessionsFolderPath);
    const QString exportFolder = QFileInfo(QString::fromStdWString(m_dbPath)).absolutePath() + QStringLiteral("/export");
    QDir().mkpath(sessionsFolder);
    QDir().mkpath(exportFolder);

    // Goes away on every return, success included: by then the staged files have been renamed out
    // of it, so no flag to keep it is needed.
    struct Staging
    {
        QString path;
        ~Staging()
        {
            if (!path.isEmpty())
                removeTree(path);
        }
    } staging;
    {
        QByteArray pattern = DurableFile::native(sessionsFolder + QStringLiteral("/.ov-import-XXXXXX"));
        if (!::mkdtemp(pattern.data()))
            return false;
        staging.path = QFile::decodeName(pattern);
    }

    // Takes the write lock at once, so a database that is being written elsewhere is noticed here
    // and not after many rows.
    if (!m_activator.ExecQuery(L"BEGIN IMMEDIATE"))
        return false;

    // Lists only targets this import has itself put in place, which makes them the only ones
    // rollback may delete.
    std::vector<QString> moved;
    QString journal;
    // Undoes the rows first, then the files, and removes the journal only when all the files are
    // gone, since it is still needed to settle any that stay. It returns false so that callers can
    // return its result directly.
    auto rollback = [&]() {
        m_activator.ExecQuery(L"ROLLBACK");
        bool removed = true;
        // The unlink stands left of the &&, so the remaining files are still tried after one could
        // not be removed.
        for (const QString& target : moved)
            removed = DurableFile::unlinkPath(target) && removed;
        if (removed && !journal.isEmpty())
            DurableFile::unlinkPath(journal);
        // A file this import put in place is still there: nothing may take
        // its session id until the next start has settled the journal.
        if (!removed)
            m_ready = false;
        return false;
    };

    // A package always creates its own customer, even if the name is already known, and brings its
    // note along. A bare recording joins an existing customer of the same name.
    int customerId = withManifest ? -1 : FindCustomer(parsed.name.toStdWString());
    if (customerId < 1) {
        Sqlite::Statement insert;
        SqlRows rows;
        if (!m_activator.Prepare(L"INSERT INTO customer(name,note) VALUES(?1,?2) RETURNING id", insert)
            || !insert.bindText(1, parsed.name) || !insert.bindText(2, withManifest ? manifest.note : QString())
            || !m_activator.ExecAndReadData(insert, rows, 1) || rows.empty() || rows.front().empty())
            return rollback();
        customerId = SQLlite::ToInt(rows.front()[0]);
    }

    // Bytes of beats, samples and members; the beats and samples are the bulk.
    std::int64_t total = qint64(sizeof(HRVGraphPacket)) * parsed.beats + qint64(sizeof(GraphPacket)) * parsed.samples;
    // The recording adds nothing here because its beats and samples are already counted. With no
    // beats, 100 samples and one other member of 400 bytes, the total is 2600 + 400 = 3000.
    for (const ManifestEntry& entry : manifest.files)
        total += entry.name == QLatin1String("recording.orv") ? 0 : entry.size;
    std::int64_t handled = 0;
    // A progress callback that returns false cancels the import, as the callers then roll back;
    // without a callback it always goes on.
    const auto advance = [&](qint64 bytes) {
        handled += bytes;
        return !progress || progress(handled, total);
    };
    if (!advance(0))
        return rollback();

    const int newId = StartNewSession(customerId);
    if (newId < 1 || !SetSessionTime(newId, parsed.time))
        return rollback();
    {
        // Two statements are prepared once and reused: one inserts a full group of rows, the other
        // the single rows left at the end of a piece.
        Sqlite::Statement group;
        Sqlite::Statement single;
        if (!PrepareImportedBeats(group, kImportRowsPerInsert) || !PrepareImportedBeats(single, 1))
            return rollback();
        std::vector<HRVGraphPacket> piece;
        qint64 pos = parsed.beatOffset;
        for (quint32 done = 0; done < parsed.beats;) {
            const auto n = quint32(std::min<qint64>(kBeatsPerPiece, parsed.beats - done));
            piece.resize(n);
            if (!ReadAt(in.fd, pos, piece.data(), qint64(n) * qint64(sizeof(HRVGraphPacket))))
                return rollback();
            // The connection's lock is taken once per piece instead of at every bind.
            sqlite3_mutex* lock = sqlite3_db_mutex(m_activator.Connection());
            sqlite3_mutex_enter(lock);
            // Failure is kept in a variable instead of returning from the loops, because the
            // connection's mutex must be released first.
            bool inserted = true;
            quint32 at = 0;
            // If a group were 50 rows, a piece of 120 beats would take 2 group inserts and then 20
            // single ones.
            for (; inserted && at + kImportRowsPerInsert <= n; at += kImportRowsPerInsert)
                inserted = InsertImportedBeats(group, newId, piece.data() + at, kImportRowsPerInsert);
            for (; inserted && at < n; ++at)
                inserted = InsertImportedBeats(single, newId, piece.data() + at, 1);
            sqlite3_mutex_leave(lock);
            if (!inserted)
                return rollback();
            pos += qint64(n) * qint64(sizeof(HRVGraphPacket));
            done += n;
            // Called after the mutex is released, so the callback never runs while this code holds
            // the connection's lock.
            if (!advance(qint64(n) * qint64(sizeof(HRVGraphPacket))))
                return rollback();
        }
    }

    std::map<QString, Move> moves;
    {
        const QString staged = staging.path + QStringLiteral("/raw");
        Fd raw;
        raw.fd = DurableFile::createNew(DurableFile::native(staged).constData(), 0600);
        if (raw.fd < 0)
            return rollback();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        std::vector<char> buffer(static_cast<size_t>(kPiece));
        // With no samples the loop is skipped, but the empty file is still staged and moved, so
        // each imported session gets a raw file.
        qint64 left = qint64(sizeof(GraphPacket)) * parsed.samples;
        qint64 pos = parsed.sampleOffset;
        while (left > 0) {
            const qint64 n = std::min<qint64>(left, kPiece);
            if (!ReadAt(in.fd, pos, buffer.data(), n) || !DurableFile::writeAll(raw.fd, buffer.data(), size_t(n)))
                return rollback();
            hash.addData(QByteArrayView(buffer.data(), n));
            pos += n;
            left -= n;
            if (!advance(n))
                return rollback();
        }
        if (!DurableFile::fsyncFd(raw.fd))
            return rollback();
        // The sample file is named by the bare session id, which is where the export looks for it.
        moves[sessionsFolder + QLatin1Char('/') + QString::number(newId)] = {staged, QStringLiteral("raw"), hash.result().toHex()};
    }

    if (parsed.length != 0 && !SetOption(L"import_length_" + std::to_wstring(newId), parsed.length))
        return rollback();

    // Copies one member into staging and registers its move. The hash is taken during the copy and
    // compared again, since the source could have changed after the manifest check. records.json
    // additionally fills the question tables, while other JSON members get their session id
    // rewritten.
    auto stage = [&](const QString& source, const QString& member, const QByteArray* expected, bool remap) {
        const QString staged = staging.path + QLatin1Char('/') + member;
        QByteArray sha;
        if (!copyFile(source, staged, &sha) || (expected && sha != *expected))
            return false;
        if (member == QLatin1String("records.json")) {
            QByteArray text;
            QJsonObject snapshot;
            if (!DurableFile::readWhole(staged, kJsonLimit, text) || !parseObject(text, snapshot, false))
                return false;
            const QJsonValue version = snapshot.value(QStringLiteral("version"));
            // The snapshot must name the same session as the manifest, so records of another
            // session cannot be attached to this one.
            if (!version.isDouble() || version.toDouble() != 1.0 || !snapshot.value(QStringLiteral("questions")).isArray()
                || !snapshot.value(QStringLiteral("asked")).isArray() || !snapshot.value(QStringLiteral("answers")).isArray()
                || positiveId(snapshot.value(QStringLiteral("session_id"))) != manifest.sourceId
                || !RestoreQuestions(snapshot, newId))
                return false;
        } else if (remap && (member.endsWith(QLatin1String(".json")) || member.endsWith(QLatin1String(".jsonl")))) {
            if (!remapJson(staged, manifest.sourceId, newId, member.endsWith(QLatin1String(".jsonl"))))
                return false;
            // Rewriting the id changed the contents, so the hash is taken anew; the journal has to
            // describe the file that is actually moved.
            sha = digest(staged);
            if (sha.isEmpty())
                return false;
        }
        const QString target = artifactTarget(member, newId, sessionsFolder, exportFolder);
        // Two members that lead to the same final path are refused here, before any file is moved.
        if (target.isEmpty() || moves.count(target)
            || !(liesIn(target, sessionsFolder) || liesIn(target, exportFolder)))
            return false;
        moves[target] = {staged, member, sha};
        return true;
    };
    if (withManifest) {
        for (const ManifestEntry& entry : manifest.files) {
            if (entry.name == QLatin1String("recording.orv"))
                continue;
            if (!stage(packageFolder + QLatin1Char('/') + entry.name, entry.name, &entry.sha256, true) || !advance(entry.size))
                return rollback();
        }
    } else {
        // The companion of a bare recording is optional. It has no manifest to give an expected
        // hash or a source id, so it is copied unchanged.
        const QString faces = recordingPath + QStringLiteral(".faceemotion.jsonl");
        if (DurableFile::present(faces) && !stage(faces, QStringLiteral("faceemotion.jsonl"), nullptr, false))
            return rollback();
    }

    // The journal is on disk before the first rename, so a stop in the middle leaves a record of
    // the session id and of the files that may already be in place.
    QJsonArray journalFiles;
    for (const auto& [target, move] : moves)
        journalFiles.append(QJsonObject{{QStringLiteral("name"), move.name}, {QStringLiteral("sha256"), QString::fromLatin1(move.sha256)}});
    const QString journalPath = sessionsFolder + QStringLiteral("/.ov-import-%1.journal").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!writeJson(journalPath, QJsonObject{{QStringLiteral("version"), 1},
                                            {QStringLiteral("kind"), QLatin1String(kJournalKind)},
                                            {QStringLiteral("session_id"), newId},
                                            {QStringLiteral("files"), journalFiles}}))
        return rollback();
    journal = journalPath;

    for (const auto& [target, move] : moves) {
        // An existing file is never replaced. The target joins the moved list only after its
        // rename succeeded, so rollback cannot delete a file that was there before.
        if (DurableFile::present(target) || !DurableFile::renameNoReplace(move.staged, target))
            return rollback();
        moved.push_back(target);
    }
    // The moved names reach the disk before the rows that point at them.
    if (!DurableFile::syncDirectory(sessionsFolder) || !DurableFile::syncDirectory(exportFolder))
        return rollback();

    // Until this succeeds the new rows can still be undone, so a failed commit also takes the
    // moved files away.
    if (!m_activator.ExecQuery(L"COMMIT"))
        return rollback();
    // Once the rows are committed the files belong to a stored session and the journal has done
    // its work. Neither result is checked, because the import already stands.
    DurableFile::unlinkPath(journal);
    DurableFile::syncDirectory(sessionsFolder);
    if (newIdOut)
        *newIdOut = newId;
    return true;
}
