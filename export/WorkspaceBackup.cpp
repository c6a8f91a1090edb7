#include "export/WorkspaceBackup.h"
#include "common/Sha256.h"

#include "common/DurableFile.h"
#include "common/Sqlite.h"
#include "common/StrictJson.h"
#include "common/WorkingDir.h"
#include "common/WorkspaceNames.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QUrl>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kChunk = 1024 * 1024;
constexpr qint64 kManifestLimit = 8 * 1024 * 1024;
constexpr int kMaxFiles = 100000;
constexpr int kPagesPerStep = 128;
constexpr qint64 kSnapshotLimitMs = 30000;
const char* const kManifestName = "workspace-manifest.json";

QString tr(const char* text)
{
    return QCoreApplication::translate("WorkspaceBackup", text);
}

qint64 dataVersion(Sqlite::Connection& db)
{
    Sqlite::Statement statement;
    if (!statement.prepare(db, QStringLiteral("PRAGMA data_version;")) || statement.step() != Sqlite::Step::Row)
        return -1;
    return statement.columnInt64(0);
}

bool safeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0))
        || name.contains(QLatin1Char('\\')) || QDir::cleanPath(name) != name)
        return false;
    // A name stays the same bytes on disk only when it is valid Unicode; a
    // control, direction or line-breaking character in it could forge what a
    // listing or a log shows.
    if (QString::fromUtf8(name.toUtf8()) != name || !WorkspaceNames::isPlainText(name))
        return false;
    return !name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The names a backup leaves out, in any letter case: the backup leaves out
// and the restore refuses the same names, and the start-up recovery finds
// import journals whatever their case. Work folders (".ov-...") are left out
// at any depth: an import's staging folder lies in "sessions", a CSV
// export's in whatever folder it wrote to.
bool excluded(const QString& relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    const auto is = [](const QString& part, const char* name) { return part.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    const QString& top = parts.first();
    if (is(top, "logs") || is(top, "face_helper_runtime") || is(top, ".workspace.lock"))
        return true;
    for (const QString& part : parts) {
        if (WorkspaceNames::isWorkName(part))
            return true;
    }
    if (is(relative, "Orvane.db") || is(relative, "Orvane.db-wal") || is(relative, "Orvane.db-shm") || is(relative, "Orvane.db-journal"))
        return true;
    return is(top, "face_tracking_helper") && parts.size() > 1
        && (is(parts[1], ".venv") || is(parts[1], "python") || is(parts[1], "__pycache__") || is(parts[1], "Python3"));
}

bool walk(const QString& root, const QString& relative, QStringList& files)
{
    const QDir dir(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        if (excluded(path))
            continue;
        struct stat st;
        // A name that does not come back as the same bytes is not valid UTF-8.
        if (!safeName(path) || !DurableFile::lstatPath(root + QLatin1Char('/') + path, &st) || S_ISLNK(st.st_mode))
            return false;
        if (S_ISDIR(st.st_mode)) {
            if (!walk(root, path, files))
                return false;
        } else if (S_ISREG(st.st_mode)) {
            files << path;
        } else {
            // A pipe or a device cannot be copied and would block a reader.
            return false;
        }
    }
    return true;
}

QStringList inventory(const QString& root, bool& ok)
{
    QStringList files;
    ok = walk(root, QString(), files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a < b; });
    return files;
}

// How the live database is opened for reading: its path, or the URI that
// reads it as immutable (see openSource).
struct Source
{
    QString name;
    int flags = SQLITE_OPEN_READONLY;
};

bool snapshot(const Source& source, const QString& target, const WorkspaceBackup::Progress& progress, bool* full)
{
    Sqlite::Connection from;
    Sqlite::Connection to;
    // The copy is flushed once, after its check, before anything relies on it.
    if (!from.open(source.name, source.flags) || !to.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        || !to.exec(QStringLiteral("PRAGMA synchronous=OFF;")))
        return false;
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        return false;
    QElapsedTimer timer;
    timer.start();
    int rc;
    bool stopped = false;
    do {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        const int total = sqlite3_backup_pagecount(backup);
        if (progress && !progress(total - sqlite3_backup_remaining(backup), total)) {
            stopped = true;
            break;
        }
        if (timer.elapsed() > kSnapshotLimitMs) {
            stopped = true;
            break;
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            QThread::msleep(10);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    const int finish = sqlite3_backup_finish(backup);
    if (rc == SQLITE_FULL || finish == SQLITE_FULL)
        *full = true;
    if (stopped || rc != SQLITE_DONE || finish != SQLITE_OK)
        return false;
    return to.exec(QStringLiteral("PRAGMA journal_mode=DELETE;"));
}

bool integrity(const QString& path)
{
    Sqlite::Connection db;
    Sqlite::Statement check;
    return db.open(path, SQLITE_OPEN_READONLY) && check.prepare(db, QStringLiteral("PRAGMA integrity_check;"))
        && check.step() == Sqlite::Step::Row && check.columnText(0) == QLatin1String("ok");
}

// A restored database starts in rollback-journal mode with no side file
// beside it: a "-wal" or "-shm" next to it would be read as part of it. A file
// already in that mode is not written.
bool settleRestoredDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Orvane.db");
    {
        Sqlite::Connection db;
        Sqlite::Statement mode;
        if (!db.open(path, SQLITE_OPEN_READWRITE) || !mode.prepare(db, QStringLiteral("PRAGMA journal_mode=DELETE;"))
            || mode.step() != Sqlite::Step::Row || mode.columnText(0) != QLatin1String("delete"))
            return false;
    }
    struct stat st;
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (DurableFile::lstatPath(path + QLatin1String(side), &st))
            return false;
    }
    return true;
}

QByteArray hashFile(const QString& path)
{
    return Sha256::ofFile(path);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
        && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool noSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Bytes the destination's file system has free for this user; -1 unknown.
// block gets the size a file's length is rounded up to there.
qint64 freeSpace(const QString& folder, qint64* block = nullptr)
{
    struct statvfs fs;
    if (::statvfs(DurableFile::native(folder).constData(), &fs) != 0)
        return -1;
    if (block)
        *block = std::max<qint64>(qint64(fs.f_frsize), 512);
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

QString noSpaceText(qint64 needed, qint64 free)
{
    const QLocale locale;
    return tr("There is not enough free space in the backup folder: the backup needs about %1, %2 are free.")
        .arg(locale.formattedDataSize(needed), free < 0 ? QStringLiteral("?") : locale.formattedDataSize(free));
}

// The live database for reading. A database in WAL mode needs its "-shm"
// file, which a read-only connection creates when it is missing; a folder
// that cannot be written does not let it. When no "-wal" content lies beside
// the file, the file alone is the whole database and no writer can add any
// (one would have to create the "-wal" there first), so it is read as
// immutable. With "-wal" content it cannot be read as it is: false, and
// walOnly says so.
bool openSource(const QString& path, Sqlite::Connection& db, Source& source, bool& walOnly)
{
    walOnly = false;
    source = Source{path, SQLITE_OPEN_READONLY};
    const auto readable = [&db, &source] {
        Sqlite::Statement probe;
        return db.open(source.name, source.flags) && probe.prepare(db, QStringLiteral("SELECT count(*) FROM sqlite_schema;"))
            && probe.step() == Sqlite::Step::Row;
    };
    if (readable())
        return true;
    db.close();
    // Bytes 18 and 19 of the header are 2 in WAL mode.
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    if (header.size() < 20 || header.at(18) != 2 || header.at(19) != 2)
        return false;
    struct stat wal;
    if (DurableFile::lstatPath(path + QStringLiteral("-wal"), &wal) && (!S_ISREG(wal.st_mode) || wal.st_size > 0)) {
        walOnly = true;
        return false;
    }
    source = Source{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"),
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
    if (readable())
        return true;
    db.close();
    return false;
}

// A staging folder ".ov-backup-XXXXXX" that a backup holds while it runs:
// the lock goes with the process, so one left by a killed backup is free.
bool isStagingName(const QString& name)
{
    return name.size() == 17 && name.startsWith(QLatin1String(".ov-backup-"));
}

// Removes everything below the open folder dir, never following a link.
bool removeContents(int dir)
{
    const int listed = ::dup(dir);
    DIR* list = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!list) {
        if (listed >= 0)
            DurableFile::closeFd(listed);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = ::readdir(list)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat st;
        if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = sub >= 0 && removeContents(sub) && ok;
            if (sub >= 0)
                DurableFile::closeFd(sub);
            ok = ::unlinkat(dir, name, AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(dir, name, 0) == 0 && ok;
        }
    }
    ::closedir(list);
    return ok;
}

// Staging folders in destination that no running backup holds: a backup that
// was killed leaves its whole copy of the workspace there, patient data
// included, under a hidden name.
void removeAbandonedStaging(const QString& destination)
{
    const QStringList names = QDir(destination).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isStagingName(name))
            continue;
        const QString path = destination + QLatin1Char('/') + name;
        const int dir = DurableFile::openPath(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (dir < 0)
            continue;
        if (::flock(dir, LOCK_EX | LOCK_NB) == 0 && removeContents(dir))
            ::rmdir(DurableFile::native(path).constData());
        DurableFile::closeFd(dir);
    }
}

// Holds the lock on a backup's own staging folder until the backup ends.
class StagingLock
{
public:
    explicit StagingLock(const QString& path)
    {
        m_fd = DurableFile::openPath(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        struct stat held;
        struct stat named;
        // Another backup may have taken the folder for abandoned between its
        // creation and the lock; then it is no longer this one's.
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(m_fd, &held) == 0
            && DurableFile::lstatPath(path, &named) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }
    ~StagingLock()
    {
        if (m_fd >= 0)
            DurableFile::closeFd(m_fd);
    }
    StagingLock(const StagingLock&) = delete;
    StagingLock& operator=(const StagingLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// Copies source to target through a temporary file beside it that is renamed
// into place only when the copy is whole. The source is read once: its digest
// is taken from the bytes as they are copied. With an expected digest the
// bytes must carry it (a restore); without one (a backup) the source must
// not have changed while it was read, and the digest comes back in *digest.
// With syncLater the copy is not flushed here: its open descriptor comes back
// for the caller to flush and close before the copy is relied on.
bool copyVerified(const QString& source, const QString& target, const QByteArray& expected,
                  const WorkspaceBackup::Progress& progress, QByteArray* digestOut = nullptr, qint64* sizeOut = nullptr,
                  int* syncLater = nullptr, std::atomic<bool>* full = nullptr)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const int in = DurableFile::openRegularForRead(source);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0) {
        DurableFile::closeFd(in);
        return false;
    }
    // ".ov-" names are never files of a backup, so the temporary name meets none.
    QByteArray pattern = DurableFile::native(folder + QStringLiteral("/.ov-copy-XXXXXX"));
    const int out = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (out < 0) {
        if (full && noSpace(errno))
            full->store(true);
        DurableFile::closeFd(in);
        return false;
    }
    const QString temp = QFile::decodeName(pattern);
    Sha256 digest;
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qint64 done = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = DurableFile::readSome(in, buffer.data(), buffer.size());
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        if (!DurableFile::writeAll(out, buffer.data(), size_t(n))) {
            if (full && noSpace(errno))
                full->store(true);
            ok = false;
            break;
        }
        digest.add(buffer.data(), size_t(n));
        done += n;
        if (progress && !progress(done, st.st_size)) {
            ok = false;
            break;
        }
    }
    // A write into the source while it was read shows in its times or size;
    // the copy would then hold a mix of old and new bytes.
    struct stat after;
    ok = ok && ::fstat(in, &after) == 0 && sameFile(st, after) && done == st.st_size;
    DurableFile::closeFd(in);
    const QByteArray hex = digest.hex();
    ok = ok && (expected.isEmpty() ? digestOut != nullptr : hex == expected);
    ok = ok && ::fchmod(out, 0600) == 0;
    if (ok && !syncLater && !DurableFile::fsyncFd(out)) {
        if (full && noSpace(errno))
            full->store(true);
        ok = false;
    }
    const bool handOver = syncLater && ok;
    if (!handOver)
        ok = DurableFile::closeFd(out) && ok;
    if (!ok || !DurableFile::renameNoReplace(temp, target)) {
        if (handOver)
            DurableFile::closeFd(out);
        DurableFile::unlinkPath(temp);
        return false;
    }
    if (handOver)
        *syncLater = out;
    if (digestOut)
        *digestOut = hex;
    if (sizeOut)
        *sizeOut = done;
    return true;
}

bool writeManifest(const QString& path, const QJsonObject& manifest)
{
    const QString temp = QFileInfo(path).absolutePath() + QStringLiteral("/.ov-manifest.part");
    return DurableFile::writeAtomic(path, QJsonDocument(manifest).toJson(QJsonDocument::Indented), temp, 0600)
        && ::chmod(DurableFile::native(path).constData(), 0600) == 0;
}

QJsonObject manifestEntry(const QString& name, qint64 size, const QByteArray& sha)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("size"), double(size)},
                       {QStringLiteral("sha256"), QString::fromLatin1(sha)}};
}

bool importPending(const QString& workspace)
{
    for (const QString& folder : {workspace, workspace + QStringLiteral("/sessions")}) {
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (WorkspaceNames::isImportJournalName(name))
                return true;
        }
    }
    return false;
}

// folder is path or lies below it (both canonical).
bool within(const QString& folder, const QString& path)
{
    return !path.isEmpty() && (folder == path || folder.startsWith(path + QLatin1Char('/')));
}

// Flushes and reads back a backup's copies on a thread of its own while the
// next files are copied, so the disk writes while the sources are read and
// hashed. A check gives nothing when it passes, else the error to show; told
// not to run (after a failure, or when the backup stops) it only releases
// what it holds. The backup is published only after finish() has returned no
// error.
class CopyChecks
{
public:
    using Check = std::function<std::optional<QString>(bool run)>;

    CopyChecks() : m_thread([this] { run(); }) {}
    ~CopyChecks() { finish(true); }

    // Waits while many checks are queued: each may hold an open file.
    void add(Check check)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_checks.size() < kQueued; });
        m_checks.push_back(std::move(check));
        m_wake.notify_one();
    }
    bool failed() const
    {
        std::lock_guard lock(m_mutex);
        return m_error.has_value();
    }
    // Runs the queued checks (or only releases them) and gives the first
    // failure.
    std::optional<QString> finish(bool drop = false)
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            m_dropping = m_dropping || drop;
            m_wake.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
        return m_error;
    }

private:
    static constexpr std::size_t kQueued = 32;

    void run()
    {
        for (;;) {
            Check check;
            bool run = true;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_closing || !m_checks.empty(); });
                if (m_checks.empty())
                    return;
                check = std::move(m_checks.front());
                m_checks.pop_front();
                m_room.notify_one();
                run = !m_dropping && !m_error.has_value();
            }
            std::optional<QString> error = check(run);
            if (!run)
                continue;
            if (error) {
                std::lock_guard lock(m_mutex);
                if (!m_error)
                    m_error = std::move(error);
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::deque<Check> m_checks;
    bool m_closing = false;
    bool m_dropping = false;
    std::optional<QString> m_error;
    std::thread m_thread;
};

// Syncs every folder of the tree, so the final rename publishes files that are on disk.
bool syncTree(const QString& root)
{
    bool ok = DurableFile::syncDirectory(root);
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = DurableFile::syncDirectory(it.next()) && ok;
    return ok;
}

}

QString WorkspaceBackup::create(const QString& workspaceFolder, const QString& destinationFolder, const Progress& progress,
                                QString& error)
{
    error.clear();
    const QString workspace = QFileInfo(workspaceFolder).canonicalFilePath();
    const QString destination = QFileInfo(destinationFolder).canonicalFilePath();
    if (workspace.isEmpty() || destination.isEmpty() || workspace == destination
        || destination.startsWith(workspace + QLatin1Char('/'))) {
        error = tr("Choose a backup folder outside the workspace.");
        return {};
    }
    removeAbandonedStaging(destination);
    if (importPending(workspace)) {
        error = tr("Finish recovering the interrupted import before creating a backup.");
        return {};
    }
    Sqlite::Connection live;
    Source source;
    bool walOnly = false;
    if (!openSource(workspace + QStringLiteral("/Orvane.db"), live, source, walOnly)) {
        error = walOnly ? tr("The workspace database cannot be read as it is: its latest changes are in Orvane.db-wal, which "
                             "needs Orvane.db-shm beside it, and the workspace folder cannot be written. Open the workspace "
                             "once with write access, then back it up.")
                        : tr("The database snapshot could not be created.");
        return {};
    }
    const qint64 startVersion = dataVersion(live);
    bool listed = false;
    const QStringList files = inventory(workspace, listed);
    if (!listed || files.contains(QLatin1String(kManifestName))) {
        error = tr("A workspace file could not be included safely.");
        return {};
    }
    // What the copy takes, told before any of it is written: a backup that
    // fills the disk halfway says less, and later.
    qint64 block = 4096;
    const qint64 freeAtStart = freeSpace(destination, &block);
    // Each file takes whole blocks there; the manifest a line per file.
    const auto blocks = [block](qint64 bytes) { return (bytes + block - 1) / block * block; };
    qint64 needed = 0;
    {
        Sqlite::Statement pages;
        Sqlite::Statement pageSize;
        if (pages.prepare(live, QStringLiteral("PRAGMA page_count;")) && pages.step() == Sqlite::Step::Row
            && pageSize.prepare(live, QStringLiteral("PRAGMA page_size;")) && pageSize.step() == Sqlite::Step::Row)
            needed = blocks(pages.columnInt64(0) * pageSize.columnInt64(0));
        qint64 manifest = 0;
        for (const QString& name : files) {
            needed += blocks(QFileInfo(workspace + QLatin1Char('/') + name).size());
            manifest += 160 + name.size();
        }
        needed += blocks(manifest);
    }
    if (const qint64 free = freeAtStart; free >= 0 && free < needed) {
        error = noSpaceText(needed, free);
        return {};
    }
    QTemporaryDir temp(destination + QStringLiteral("/.ov-backup-XXXXXX"));
    if (!temp.isValid()) {
        error = tr("The destination folder is not writable.");
        return {};
    }
    const QString staging = temp.path();
    const StagingLock lock(staging);
    if (!lock.held()) {
        error = tr("The destination folder is not writable.");
        return {};
    }
    // A write that found the disk full makes any failure below say so, with
    // the space free once the staging folder is gone again.
    std::atomic<bool> full{false};
    const auto failed = [&](const QString& text) {
        if (full.load()) {
            temp.remove();
            error = noSpaceText(needed, freeSpace(destination));
        } else {
            error = text;
        }
        return QString();
    };
    const QString dbCopy = staging + QStringLiteral("/Orvane.db");
    bool snapshotFull = false;
    if (!snapshot(source, dbCopy, progress, &snapshotFull)) {
        full = full || snapshotFull;
        return failed(tr("The database snapshot could not be created."));
    }
    // Declared after the staging folder and the entry they fill, so they have
    // stopped before those go. The database's long check runs beside the
    // files' own.
    QJsonObject dbEntry;
    CopyChecks dbChecks;
    CopyChecks checks;
    dbChecks.add([dbCopy, &dbEntry](bool run) -> std::optional<QString> {
        if (!run)
            return std::nullopt;
        if (!integrity(dbCopy))
            return tr("The database snapshot could not be created.");
        ::chmod(DurableFile::native(dbCopy).constData(), 0600);
        const int fd = DurableFile::openPath(dbCopy, O_RDONLY);
        DurableFile::fsyncFd(fd);
        DurableFile::closeFd(fd);
        const QByteArray sha = hashFile(dbCopy);
        if (sha.isEmpty())
            return QString();
        dbEntry = manifestEntry(QStringLiteral("Orvane.db"), QFileInfo(dbCopy).size(), sha);
        return std::nullopt;
    });
    QJsonArray fileEntries;
    bool copied = true;
    for (const QString& name : files) {
        const QString copy = staging + QLatin1Char('/') + name;
        QByteArray sha;
        qint64 size = 0;
        int written = -1;
        if (dbChecks.failed() || checks.failed()
            || !copyVerified(workspace + QLatin1Char('/') + name, copy, QByteArray(), progress, &sha, &size, &written, &full)) {
            copied = false;
            break;
        }
        // The copy is flushed, then read back once, so what the manifest
        // promises is what lies on disk.
        checks.add([written, copy, sha, &full](bool run) -> std::optional<QString> {
            const bool ok = !run || DurableFile::fsyncFd(written);
            if (!ok && noSpace(errno))
                full = true;
            DurableFile::closeFd(written);
            if (run && (!ok || hashFile(copy) != sha))
                return tr("A workspace file changed or could not be copied.");
            return std::nullopt;
        });
        fileEntries.append(manifestEntry(name, size, sha));
    }
    // After a failed or stopped copy, checks not yet started are dropped.
    const std::optional<QString> dbFailure = dbChecks.finish(!copied);
    const std::optional<QString> fileFailure = checks.finish(!copied);
    if (dbFailure || fileFailure)
        return failed(dbFailure ? *dbFailure : *fileFailure);
    if (!copied)
        return failed(tr("A workspace file changed or could not be copied."));
    QJsonArray entries{dbEntry};
    for (const QJsonValue& entry : std::as_const(fileEntries))
        entries.append(entry);
    bool relisted = false;
    if (inventory(workspace, relisted) != files || !relisted || startVersion < 0 || dataVersion(live) != startVersion) {
        error = tr("The workspace changed during backup. Try again when it is idle.");
        return {};
    }
    const QJsonObject manifest{{QStringLiteral("version"), 1},
                               {QStringLiteral("kind"), QStringLiteral("orvane-workspace")},
                               {QStringLiteral("files"), entries}};
    if (!writeManifest(staging + QLatin1Char('/') + QLatin1String(kManifestName), manifest) || !syncTree(staging)) {
        if (noSpace(errno))
            full = true;
        return failed(tr("The backup manifest could not be saved."));
    }
    const QString final = destination + QStringLiteral("/Vantrel-%1-%2.ovbackup")
                                            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                                 QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!DurableFile::renameNoReplace(staging, final))
        return {};
    temp.setAutoRemove(false);
    DurableFile::syncDirectory(destination);
    return final;
}

QString WorkspaceBackup::restore(const QString& backupFolder, const QString& parentFolder, const Progress& progress, QString& error)
{
    error.clear();
    const QString backup = QFileInfo(backupFolder).canonicalFilePath();
    // Links resolved, so the check and every write below mean the same folder.
    const QString canonicalParent = QFileInfo(parentFolder).canonicalFilePath();
    const QString parent = canonicalParent.isEmpty() ? parentFolder : canonicalParent;
    // A restore into the running workspace would hand its recovery and its
    // listings a second workspace; one into the backup would change the backup.
    if (within(canonicalParent, QDir(GetWorkingDirPath()).canonicalPath()) || within(canonicalParent, backup)) {
        error = tr("Choose a destination folder outside the workspace and the backup.");
        return {};
    }
    const QString manifestPath = backupFolder + QLatin1Char('/') + QLatin1String(kManifestName);
    // A backup's staging folder is never a backup, even with its manifest
    // written: it was cut short before it was published.
    if (isStagingName(QFileInfo(backupFolder).fileName()) || isStagingName(QFileInfo(backup).fileName())) {
        error = tr("The backup manifest is missing or invalid.");
        return {};
    }
    QJsonObject manifest;
    {
        // A link or a pipe is never read.
        QByteArray text;
        bool ok = DurableFile::readWhole(manifestPath, kManifestLimit, text);
        ok = ok && StrictJson::parseObject(text, manifest);
        const QJsonValue files = manifest.value(QStringLiteral("files"));
        ok = ok && manifest.value(QStringLiteral("version")).isDouble() && manifest.value(QStringLiteral("version")).toDouble() == 1.0
            && manifest.value(QStringLiteral("kind")).toString() == QLatin1String("orvane-workspace") && files.isArray()
            && !files.toArray().isEmpty() && files.toArray().size() <= kMaxFiles;
        if (!ok || backup.isEmpty()) {
            error = tr("The backup manifest is missing or invalid.");
            return {};
        }
    }
    QTemporaryDir temp(parent + QStringLiteral("/.ov-restore-XXXXXX"));
    if (!temp.isValid())
        return {};
    const QString staging = temp.path();
    QSet<QString> keys;
    for (const QJsonValue& value : manifest.value(QStringLiteral("files")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QString key = name.normalized(QString::NormalizationForm_C).toCaseFolded();
        const QString source = backup + QLatin1Char('/') + name;
        struct stat st;
        const QString canonical = QFileInfo(source).canonicalFilePath();
        const QJsonValue size = entry.value(QStringLiteral("size"));
        const double expectedSize = size.isUndefined() ? -1.0 : size.isDouble() ? size.toDouble() : -2.0;
        // Nothing a backup never holds is restored: a planted CSV journal or
        // import journal would steer the next start's recovery, a helper
        // runtime would be run.
        const bool ok = entry.value(QStringLiteral("name")).isString() && safeName(name) && (name == QLatin1String("Orvane.db") || !excluded(name))
            && name != QLatin1String(kManifestName) && !keys.contains(key) && DurableFile::lstatPath(source, &st)
            && S_ISREG(st.st_mode) && canonical.startsWith(backup + QLatin1Char('/')) && expectedSize == double(st.st_size)
            && copyVerified(source, staging + QLatin1Char('/') + name,
                            entry.value(QStringLiteral("sha256")).toString().toLatin1(), progress);
        if (!ok) {
            error = tr("A backup file is missing, damaged or could not be restored.");
            return {};
        }
        keys.insert(key);
    }
    if (!keys.contains(QStringLiteral("orvane.db")) || !settleRestoredDatabase(staging)
        || !integrity(staging + QStringLiteral("/Orvane.db"))) {
        error = tr("The restored database failed its integrity check.");
        return {};
    }
    syncTree(staging);
    const QString final = parent + QStringLiteral("/Vantrel-restored-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!DurableFile::renameNoReplace(staging, final))
        return {};
    temp.setAutoRemove(false);
    DurableFile::syncDirectory(parent);
    return final;
}
