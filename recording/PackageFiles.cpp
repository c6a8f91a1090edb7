/*
 * Moves session data between the database, JSON and package files: it snapshots one session's rows
 * as JSON, copies and digests files, checks and rewrites JSON members, and maps member names to
 * paths. Files are written under a temporary name beside the target and then renamed. checkJson
 * and remapJson share one walk and one parser, so they accept the same input. The query helpers
 * report failure through an ok flag, and the rows they return count only while it is true.
 * RecoverPendingImports rebuilds paths, digests and ids with these same helpers, so a change here
 * also changes which files it deletes.
 */
#include "recording/PackageFiles.h"
#include "common/Sha256.h"

#include "common/DurableFile.h"
#include "common/Sqlite.h"
#include "common/StrictJson.h"
#include "common/WorkspaceNames.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <vector>

namespace PackageFiles {

// Both strings are stored in files on disk. RecoverPendingImports refuses a journal whose "kind"
// differs from kJournalKind and then stays not ready, so a changed value would reject journals
// written earlier.
const char* const kManifestKind = "orvane-session";
const char* const kJournalKind = "pending-session-import";

namespace {

// Only the owner may read or write: copies, JSON files and remapped files are all created with
// this mode.
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The temporary file sits in the target's own folder, so the rename stays within one file system.
// Recovery removes leftovers ending in ".journal.part", which ties it to this suffix.
QString tempOf(const QString& path)
{
    return path + QStringLiteral(".part");
}

// ok is only ever cleared here, never set, so the caller must start it as true and one failure
// sticks. A false result means an absent table only while ok is still true.
bool tablePresent(Sqlite::Connection& db, const char* table, bool& ok)
{
    Sqlite::Statement look;
    if (!look.prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1;"))
        || !look.bindText(1, QLatin1String(table))) {
        ok = false;
        return false;
    }
    const Sqlite::Step step = look.step();
    if (step == Sqlite::Step::Error) {
        ok = false;
        return false;
    }
    return step == Sqlite::Step::Row;
}

// Streams lines of at most kLineLimit bytes from fd; false on a read error or a longer line.
template <typename OnLine>
bool forEachLine(int fd, OnLine onLine)
{
    std::vector<char> buffer(static_cast<size_t>(kPiece));
    // Carries the unfinished end of one read into the next, so a line split across two buffers
    // reaches onLine whole.
    QByteArray line;
    for (;;) {
        const ssize_t n = DurableFile::readSome(fd, buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        const char* p = buffer.data();
        const char* end = p + n;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = nl ? nl : end;
            line.append(p, stop - p);
            // Tested after the append, so the line can outgrow the limit by at most one buffer: 2
            // MiB plus 1 MiB. The newline itself is not counted.
            if (line.size() > kLineLimit)
                return false;
            if (nl) {
                // A refusal by onLine ends the walk at once, and the caller sees it as the same
                // false as a read error.
                if (!onLine(line))
                    return false;
                line.clear();
                p = nl + 1;
            } else {
                p = end;
            }
        }
    }
    // A last line without a newline still counts. After a final newline the line is empty and
    // onLine is not called again.
    return line.isEmpty() || onLine(line);
}

// One text (a whole file or a line) of a JSON member: blank, or one object.
bool parseMemberText(const QByteArray& text, bool& blank, QJsonObject& object)
{
    // White space alone is accepted, which lets blank lines and an empty file pass. object is not
    // touched then, so callers that use it must look at blank first.
    blank = text.trimmed().isEmpty();
    if (blank)
        return true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    object = doc.object();
    return true;
}

// Runs the member through parse (and write, when remapping) line by line or whole.
template <typename OnText>
bool walkMember(const QString& path, bool lineMode, OnText onText)
{
    // Line mode streams the file and bounds each line by kLineLimit, not the file as a whole. The
    // other mode holds the whole text in memory and is therefore bounded by kJsonLimit.
    if (lineMode) {
        const int fd = DurableFile::openRegularForRead(path);
        if (fd < 0)
            return false;
        const bool ok = forEachLine(fd, onText);
        DurableFile::closeFd(fd);
        return ok;
    }
    QByteArray data;
    return DurableFile::readWhole(path, kJsonLimit, data) && onText(data);
}

}

// The hash is fed from the copy's own callback, so the digest describes the bytes that passed
// through, without a second read of a source that might have changed. On failure sha256 keeps its
// former content.
bool copyFile(const QString& source, const QString& target, QByteArray* sha256)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool ok = DurableFile::copyAtomic(source, target, kFileMode, tempOf(target),
                                            [&hash](const char* data, size_t size) { hash.addData(QByteArrayView(data, qsizetype(size))); });
    if (ok && sha256)
        *sha256 = hash.result().toHex();
    return ok;
}

bool writeJson(const QString& path, const QJsonObject& object)
{
    return DurableFile::writeAtomic(path, QJsonDocument(object).toJson(QJsonDocument::Indented), tempOf(path),
                                    DurableFile::modeOf(kFileMode));
}

QByteArray digest(const QString& path)
{
    return Sha256::ofFile(path);
}

bool parseObject(const QByteArray& text, QJsonObject& object, bool refuseDuplicates)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    // This needs the raw text: a QJsonObject holds one value per key, so the parsed document no
    // longer shows a repetition. object is assigned only after both checks, so a refusal leaves
    // the caller's value alone.
    if (refuseDuplicates && StrictJson::hasDuplicateKeys(text))
        return false;
    object = doc.object();
    return true;
}

int positiveId(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is tested before the cast because converting a double outside int is undefined.
    // The negated form also refuses NaN. 7.0 gives 7, while 7.5 and 2147483648 give 0.
    if (!(d >= 1.0 && d <= double(std::numeric_limits<int>::max())) || std::floor(d) != d)
        return 0;
    return int(d);
}

int intOf(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    // Truncating comes before the range test, so -2.9 gives -2 and 2147483647.5 still fits as
    // 2147483647.
    const double d = std::trunc(value.toDouble());
    if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())))
        return fallback;
    return int(d);
}

// ok is overwritten on every path. An error in the middle of the result still returns the rows
// read so far, so callers must test ok before using them.
QJsonArray queryRows(Sqlite::Connection& db, const QString& sql, int key, bool& ok)
{
    QJsonArray rows;
    Sqlite::Statement statement;
    if (!statement.prepare(db, sql) || !statement.bindInt(1, key)) {
        ok = false;
        return rows;
    }
    sqlite3_stmt* handle = statement.handle();
    Sqlite::Step step;
    while ((step = statement.step()) == Sqlite::Step::Row) {
        QJsonObject row;
        const int columns = statement.columnCount();
        for (int c = 0; c < columns; ++c) {
            // Cells are keyed by result column name, so of two columns with the same name only the
            // later one remains.
            const QString name = QString::fromUtf8(sqlite3_column_name(handle, c));
            switch (sqlite3_column_type(handle, c)) {
            case SQLITE_INTEGER:
                // Stored as a double, which holds whole numbers exactly up to 2^53 in magnitude.
                row.insert(name, double(statement.columnInt64(c)));
                break;
            case SQLITE_FLOAT:
                row.insert(name, statement.columnDouble(c));
                break;
            case SQLITE_BLOB:
                // Wrapped in an object so that a reader can tell a blob from a text cell, which is
                // a plain string.
                row.insert(name, QJsonObject{{QStringLiteral("base64"), QString::fromLatin1(statement.columnBlob(c).toBase64())}});
                break;
            case SQLITE_NULL:
                row.insert(name, QJsonValue::Null);
                break;
            default:
                row.insert(name, statement.columnText(c));
            }
        }
        rows.append(row);
    }
    // The loop ends on Done or on an error, and only Done means the result is complete.
    ok = step == Sqlite::Step::Done;
    return rows;
}

QJsonObject sourceRecords(Sqlite::Connection& db, int sessionId, bool& ok)
{
    ok = true;
    QJsonObject records{{QStringLiteral("version"), 1},
                        {QStringLiteral("session_id"), sessionId},
                        {QStringLiteral("provenance"), QStringLiteral("source_snapshot")}};
    // The UNION takes in questions that were answered as well as those asked, each once. These
    // three tables are required: if one is missing, its statement cannot be prepared and the whole
    // snapshot fails.
    const struct { const char* key; const char* sql; } legacy[] = {
        {"questions", "SELECT * FROM questions WHERE id IN (SELECT question FROM sessionquestions WHERE sessionID=?1 "
                      "UNION SELECT question FROM sessionanswers WHERE sessionID=?1) ORDER BY id;"},
        {"asked", "SELECT * FROM sessionquestions WHERE sessionID=?1 ORDER BY time, id;"},
        {"answers", "SELECT * FROM sessionanswers WHERE sessionID=?1 ORDER BY time, id;"},
    };
    for (const auto& part : legacy) {
        const QJsonArray rows = queryRows(db, QLatin1String(part.sql), sessionId, ok);
        if (!ok)
            return {};
        records.insert(QLatin1String(part.key), rows);
    }

    QJsonObject clinical;
    // Rows of table keyed by key; an absent table (or an absent table the
    // query also reads) gives no rows.
    auto fill = [&](const char* name, const char* table, const char* also, const QString& sql, int key) {
        QJsonArray rows;
        // After one failure ok stays false, so later calls skip their query and add empty arrays
        // until the check at the end discards the snapshot.
        if (tablePresent(db, table, ok) && (!also || tablePresent(db, also, ok)) && ok) {
            bool queried = true;
            rows = queryRows(db, sql, key, queried);
            ok = ok && queried;
        }
        clinical.insert(QLatin1String(name), rows);
        return rows;
    };

    const QJsonArray sessions = fill("clinical_sessions", "clinical_sessions", nullptr,
                                     QStringLiteral("SELECT * FROM clinical_sessions WHERE legacy_session_id=?1;"), sessionId);
    // The tables in this block are keyed by ids taken from the first clinical row. Without such a
    // row their names are missing from the result, whereas an absent table gives an empty array.
    if (!sessions.isEmpty()) {
        const QJsonObject first = sessions.first().toObject();
        const int clinicalId = intOf(first.value(QStringLiteral("clinical_session_id")), 0);
        const int patientId = intOf(first.value(QStringLiteral("patient_id")), 0);
        if (patientId > 0)
            fill("patients", "patients", nullptr, QStringLiteral("SELECT * FROM patients WHERE patient_id=?1;"), patientId);
        for (const char* table : {"session_protocols", "session_signal_quality_summary", "session_metric_summary",
                                  "session_outcomes", "expert_rule_firings", "session_recommendations",
                                  "face_monitoring_sessions", "emotion_monitoring_sessions"}) {
            // SQL cannot bind a table name, so arg() puts it in place of %1 and leaves ?1 for the
            // key. The names come only from the literal list above.
            fill(table, table, nullptr, QStringLiteral("SELECT * FROM %1 WHERE clinical_session_id=?1;").arg(QLatin1String(table)),
                 clinicalId);
        }
    }
    // From here on the legacy session id is the key, so these tables are read even when no
    // clinical row exists.
    for (const char* table : {"session_post_analysis_runs", "session_progression_metrics"})
        fill(table, table, nullptr, QStringLiteral("SELECT * FROM %1 WHERE session_id=?1;").arg(QLatin1String(table)), sessionId);
    for (const char* table : {"clinic_session_operators", "clinic_notes", "legacy_session_mapping"})
        fill(table, table, nullptr, QStringLiteral("SELECT * FROM %1 WHERE legacy_session_id=?1;").arg(QLatin1String(table)), sessionId);
    // clinic_notes is checked too because the subquery reads it, and the statement would not
    // prepare without it.
    fill("clinic_note_versions", "clinic_note_versions", "clinic_notes",
         QStringLiteral("SELECT * FROM clinic_note_versions WHERE note_id IN "
                        "(SELECT id FROM clinic_notes WHERE legacy_session_id=?1);"),
         sessionId);
    // Names its columns instead of using *, so nothing else from clinic_users enters the snapshot.
    fill("operators", "clinic_users", "clinic_session_operators",
         QStringLiteral("SELECT id, name, role, specialty FROM clinic_users WHERE id IN "
                        "(SELECT user_id FROM clinic_session_operators WHERE legacy_session_id=?1);"),
         sessionId);
    if (!ok)
        return {};
    records.insert(QStringLiteral("clinical"), clinical);
    return records;
}

const QStringList& sideMembers()
{
    // Sorted by character code: '.' comes before '_', so "video.mp4" precedes "video_meta.json". A
    // name added here also needs a branch in artifactTarget, or its target is empty.
    static const QStringList names = {
        QStringLiteral("camera.bin"), QStringLiteral("faceemotion.jsonl"), QStringLiteral("session_audio.wav"),
        QStringLiteral("session_audio.wav.json"), QStringLiteral("session_clock.json"),
        QStringLiteral("session_training.json"), QStringLiteral("video.jsonl"), QStringLiteral("video.mp4"),
        QStringLiteral("video_meta.json"),
    };
    return names;
}

// With id 7, sessionsFolder "/s" and an empty exportFolder, "camera.bin" gives "/s/cam7" and
// "video.mp4" gives "/s/export/session_7 face.mp4". Recovery finds the files of an interrupted
// import through this mapping, so a changed path would hide files placed under the former one.
QString artifactTarget(const QString& member, int id, const QString& sessionsFolder, const QString& exportFolder)
{
    const QString exportDir = exportFolder.isEmpty() ? sessionsFolder + QStringLiteral("/export") : exportFolder;
    const QString n = QString::number(id);
    if (member == QLatin1String("records.json"))
        return exportDir + QStringLiteral("/session_%1_source.json").arg(n);
    if (member == QLatin1String("camera.bin"))
        return sessionsFolder + QStringLiteral("/cam") + n;
    if (member == QLatin1String("faceemotion.jsonl"))
        return sessionsFolder + QStringLiteral("/faceemotion%1.jsonl").arg(n);
    if (member == QLatin1String("session_audio.wav"))
        return exportDir + QStringLiteral("/session_%1_audio.wav").arg(n);
    if (member == QLatin1String("session_audio.wav.json"))
        return exportDir + QStringLiteral("/session_%1_audio.wav.json").arg(n);
    if (member == QLatin1String("session_clock.json"))
        return exportDir + QStringLiteral("/session_%1_clock.json").arg(n);
    if (member == QLatin1String("session_training.json"))
        return exportDir + QStringLiteral("/session_%1_training.json").arg(n);
    if (member == QLatin1String("video.mp4"))
        return exportDir + QStringLiteral("/session_%1 face.mp4").arg(n);
    if (member == QLatin1String("video.jsonl"))
        return exportDir + QStringLiteral("/session_%1 face.jsonl").arg(n);
    if (member == QLatin1String("video_meta.json"))
        return exportDir + QStringLiteral("/session_%1 face_meta.json").arg(n);
    // Only the fixed names above become paths; text from a journal is never pasted into one.
    // Recovery treats the empty result as a reason to stop.
    return {};
}

// Walks arrays and objects recursively and returns a changed copy. With oldId 12 and newId 40, a
// "session_id" of 12 becomes 40, while 13 or the string "12" stays as it is.
QJsonValue rebind(const QJsonValue& value, int oldId, int newId)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& element : value.toArray())
            out.append(rebind(element, oldId, newId));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if ((key == QLatin1String("session_id") || key == QLatin1String("legacy_session_id"))
            && it.value().isDouble() && it.value().toDouble() == double(oldId)) {
            it.value() = newId;
        } else if (key == QLatin1String("video_file") && it.value().isString()) {
            // Replaced whatever the former name was. The pattern here and the one for "jsonl_file"
            // must match the names artifactTarget gives the video members.
            it.value() = QStringLiteral("session_%1 face.mp4").arg(newId);
        } else if (key == QLatin1String("jsonl_file") && it.value().isString()) {
            it.value() = QStringLiteral("session_%1 face.jsonl").arg(newId);
        } else {
            it.value() = rebind(it.value(), oldId, newId);
        }
    }
    return object;
}

bool remapJson(const QString& path, int oldId, int newId, bool lineMode)
{
    const QString temp = tempOf(path);
    // O_EXCL refuses a temporary name that already exists. The function then returns before any
    // unlink, so it never removes a file it did not create.
    const int out = DurableFile::openPath(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, DurableFile::modeOf(kFileMode));
    if (out < 0)
        return false;
    const bool ok = walkMember(path, lineMode, [&](const QByteArray& text) {
        bool blank;
        QJsonObject object;
        if (!parseMemberText(text, blank, object))
            return false;
        // Blank lines are dropped from the output, and a blank whole file becomes an empty one.
        if (blank)
            return true;
        const QJsonObject rewritten = rebind(object, oldId, newId).toObject();
        // Compact output contains no line break, which keeps each object on one line as the line
        // format requires.
        const QByteArray bytes = lineMode ? QJsonDocument(rewritten).toJson(QJsonDocument::Compact) + '\n'
                                          : QJsonDocument(rewritten).toJson(QJsonDocument::Indented);
        return DurableFile::writeAll(out, bytes.constData(), size_t(bytes.size()));
    });
    // The data is synced before the rename, so that a crash cannot leave the final name on
    // contents that never reached the disk.
    const bool synced = ok && DurableFile::fsyncFd(out);
    // Kept as a statement of its own so the descriptor is closed even when writing or syncing
    // failed.
    const bool closed = DurableFile::closeFd(out);
    // Until the rename succeeds path keeps its former content, and any failure removes only the
    // temporary file.
    if (!(ok && synced && closed) || !DurableFile::renamePath(temp, path)) {
        DurableFile::unlinkPath(temp);
        return false;
    }
    return true;
}

bool checkJson(const QString& path, bool lineMode)
{
    return walkMember(path, lineMode, [](const QByteArray& text) {
        bool blank;
        QJsonObject object;
        return parseMemberText(text, blank, object);
    });
}

bool usableInFileName(const QString& text)
{
    // ".." is refused anywhere in the text, so "a..b" fails as well.
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')) && !text.contains(QLatin1String(".."))
        && WorkspaceNames::isPlainText(text);
}

bool liesIn(const QString& path, const QString& folder)
{
    // Compares cleaned absolute paths as text, without resolving links. For folder "/s/export/",
    // "/s/export/x.json" lies in it and "/s/export/sub/x.json" does not.
    const QFileInfo info(path);
    // A path ending in a separator has an empty file name, and "." or ".." would name the folder
    // itself or its parent instead of an entry.
    return !info.fileName().isEmpty() && info.fileName() != QLatin1String(".") && info.fileName() != QLatin1String("..")
        && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void removeTree(const QString& folder)
{
    // QDir::removeRecursively removes a link it meets, never what it points to.
    QDir(folder).removeRecursively();
}

}
