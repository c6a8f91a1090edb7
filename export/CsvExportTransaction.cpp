#include "export/CsvExportTransaction.h"
#include "common/Sha256.h"

#include "common/DurableFile.h"
#include "common/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUuid>


#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace DurableFile;

constexpr qint64 kMaxJournalSize = 65536;
constexpr int kNewFilePermissions = 0x6000; // ReadOwner | WriteOwner
// The most a restored file may get. Files the program writes carry owner
// read/write and at most group/other read; execute, set-id, sticky and shared
// write bits in a journal are dropped instead of being handed to a file.
constexpr QFileDevice::Permissions kRestorablePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

const char* const kLocked = "CSV recovery is locked or unavailable";
const char* const kUnreadable = "Unreadable CSV recovery journal";
const char* const kInvalidDestination = "Invalid or unavailable CSV recovery destination";
const char* const kInvalidName = "Invalid CSV recovery name";
const char* const kConflict = "CSV recovery conflict; original backups retained";
const char* const kCannotRestore = "Cannot restore interrupted CSV export";
const char* const kCannotRemove = "Cannot remove incomplete CSV export";
const char* const kRollbackPending = "CSV rollback cleanup pending";
const char* const kCleanupPending = "CSV recovery cleanup pending";
const char* const kUntrustedFolder = "CSV recovery folder is not private to this user";
const char* const kUntrustedJournal = "CSV recovery journal is not private to this user";
const char* const kUntrustedStage = "CSV recovery staging folder is missing or not private to this user";

QString journalRoot(const QString& workingFolder)
{
    return QDir(workingFolder).filePath(QStringLiteral(".ov-csv-transactions"));
}

bool leaf(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0)) && name.endsWith(QLatin1String(".csv")) && FileNames::fits(name);
}

QString digest(const QString& path)
{
    return QString::fromLatin1(Sha256::ofFile(path));
}

// The name a temporary copy gets before it is renamed over its target. It is
// fixed, not random, so that a crash leaves nothing the recovery cannot name.
QString journalTemp(const QString& journalPath)
{
    return journalPath + QStringLiteral(".tmp");
}

bool writeJournal(const QString& path, const QJsonObject& journal)
{
    return writeAtomic(path, QJsonDocument(journal).toJson(QJsonDocument::Compact), journalTemp(path), 0600);
}

// The copy of a destination to its backup and back, through temp (on the
// target's file system). The SHA-256 of the bytes copied goes to sourceDigest
// when it is given.
bool copyAndHash(const QString& source, const QString& target, int permissions,
                 const QString& temp, QString* sourceDigest = nullptr)
{
    Sha256 hash;
    std::function<void(const char*, size_t)> onRead;
    if (sourceDigest)
        onRead = [&hash](const char* data, size_t size) { hash.add(data, size); };
    if (!DurableFile::copyAtomic(source, target, QFile::Permissions::fromInt(permissions), temp, onRead))
        return false;
    if (sourceDigest)
        *sourceDigest = QString::fromLatin1(hash.hex());
    return true;
}

QString stagedName(int i) { return QStringLiteral("%1.new").arg(i); }
QString backupName(int i) { return QStringLiteral("%1.old").arg(i); }
QString backupTempName(int i) { return QStringLiteral("%1.old.tmp").arg(i); }
QString restoreTempName(int i) { return QStringLiteral("%1.tmp").arg(i); }

// Removes the staging folder, then the journal. Refuses to delete anything
// while the staging folder holds an entry that is not one of ours.
bool cleanup(const QString& journalPath, const QJsonObject& journal)
{
    const QString stage = journal.value(QStringLiteral("stage")).toString();
    const int n = int(journal.value(QStringLiteral("files")).toArray().size());
    QSet<QString> allowed;
    for (int i = 0; i < n; ++i)
        allowed << stagedName(i) << backupName(i) << backupTempName(i) << restoreTempName(i);

    struct stat st;
    if (!stage.isEmpty() && lstatPath(stage, &st)) {
        if (!S_ISDIR(st.st_mode))
            return false;
        // Entries are judged and removed relative to the folder opened without
        // following a link, so a swapped-in link cannot redirect the removal.
        const int dirFd = openPath(stage, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (dirFd < 0)
            return false;
        const int listFd = ::dup(dirFd);
        DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
        if (!dir) {
            if (listFd >= 0)
                closeFd(listFd);
            closeFd(dirFd);
            return false;
        }
        QList<QByteArray> names;
        bool ok = true;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                ok = errno == 0;
                break;
            }
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            struct stat est;
            if (!allowed.contains(QFile::decodeName(name))
                || ::fstatat(dirFd, name.constData(), &est, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(est.st_mode)) {
                ok = false;
                break;
            }
            names << name;
        }
        ::closedir(dir);
        for (const QByteArray& name : std::as_const(names)) {
            if (!ok)
                break;
            ok = ::unlinkat(dirFd, name.constData(), 0) == 0;
        }
        closeFd(dirFd);
        if (!ok)
            return false;
        if (::rmdir(native(stage).constData()) != 0)
            return false;
        // The staging folder must be gone for good before its journal goes.
        if (!syncDirectory(folderOf(stage)))
            return false;
    }
    if (!unlinkPath(journalPath))
        return false;
    return syncDirectory(folderOf(journalPath));
}

// Only a journal this user's program wrote is read: its own, writable by
// nobody else. The open file is judged, so what is read is what was judged.
// error is set on a failure only.
bool readJournal(const QString& path, QJsonObject* journal, QString* error)
{
    const int fd = isSymLink(path) ? -1 : openRegularForRead(path);
    if (fd < 0) {
        *error = QString::fromLatin1(kUnreadable);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !ownedExclusively(st)) {
        *error = QString::fromLatin1(kUntrustedJournal);
        closeFd(fd);
        return false;
    }
    QByteArray data;
    char buffer[8192];
    bool ok = true;
    for (;;) {
        const ssize_t n = readSome(fd, buffer, sizeof buffer);
        if (n < 0 || data.size() + n > kMaxJournalSize) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    closeFd(fd);
    if (!ok) {
        *error = QString::fromLatin1(kUnreadable);
        return false;
    }
    *journal = QJsonDocument::fromJson(data).object();
    return true;
}

bool validJournal(const QString& journalPath, const QJsonObject& journal)
{
    static const QRegularExpression stageForm(QStringLiteral("^\\.ov-csv-[0-9a-f]{32}$"));
    static const QStringList phases = {QStringLiteral("staging"), QStringLiteral("prepared"),
                                       QStringLiteral("committed"), QStringLiteral("rolledback")};
    const QJsonValue version = journal.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != 1.0)
        return false;
    const QJsonValue files = journal.value(QStringLiteral("files"));
    if (!files.isArray() || files.toArray().size() != 3)
        return false;
    const QString destination = journal.value(QStringLiteral("destination")).toString();
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination))
        return false;
    const QString stage = journal.value(QStringLiteral("stage")).toString();
    const QString stageName = QFileInfo(stage).fileName();
    if (!stageForm.match(stageName).hasMatch())
        return false;
    if (stage != QDir(destination).filePath(stageName))
        return false;
    if (QFileInfo(journalPath).fileName() != stageName.mid(1) + QStringLiteral(".json"))
        return false;
    const QFileInfo destinationInfo(destination);
    if (destinationInfo.canonicalFilePath() != destination || !destinationInfo.isDir())
        return false;
    if (isSymLink(stage))
        return false;
    return phases.contains(journal.value(QStringLiteral("phase")).toString());
}

bool validNames(const QJsonArray& files)
{
    QSet<QString> seen;
    for (const QJsonValue& value : files) {
        const QString name = value.toObject().value(QStringLiteral("name")).toString();
        if (!leaf(name) || seen.contains(name))
            return false;
        seen.insert(name);
    }
    return true;
}

// The backups a rollback copies back live in the staging folder, so it must be
// the private folder begin() made. Only a finished or never-prepared export may
// have lost it already; a prepared one always has it.
bool trustedStage(const QJsonObject& journal)
{
    struct stat st;
    if (!lstatPath(journal.value(QStringLiteral("stage")).toString(), &st))
        return errno == ENOENT && journal.value(QStringLiteral("phase")).toString() != QLatin1String("prepared");
    return S_ISDIR(st.st_mode) && ownedExclusively(st);
}

// Nobody else may write to the transactions folder: a journal in it can then
// only have been put there by this user's program.
bool trustedFolder(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && ownedExclusively(st);
}

QString quoted(const QStringList& paths)
{
    QStringList list;
    for (const QString& path : paths)
        list << QLatin1Char('"') + path + QLatin1Char('"');
    return list.join(QStringLiteral(", "));
}

// One line of the start-up report: what became of an export and which files
// that touched, by full path.
class SettledExport
{
public:
    explicit SettledExport(const char* action) : m_line(QStringLiteral("CSV export %1").arg(QLatin1String(action))) {}
    void add(const char* verb, const QStringList& paths)
    {
        if (!paths.isEmpty())
            m_parts << QStringLiteral("%1 %2").arg(QLatin1String(verb), quoted(paths));
    }
    void note(const char* text) { m_parts << QLatin1String(text); }
    void addTo(QStringList* report) const
    {
        if (report)
            *report << m_line + QStringLiteral(": ") + m_parts.join(QStringLiteral("; "));
    }

private:
    QString m_line;
    QStringList m_parts;
};

bool isDigest(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}$"));
    return form.match(text).hasMatch();
}

// Settles one journal; report, when given, gets a line if files were touched.
bool recoverJournal(const QString& journalPath, QString& error, QStringList* report = nullptr)
{
    QJsonObject journal;
    if (!readJournal(journalPath, &journal, &error))
        return false;
    if (!validJournal(journalPath, journal)) {
        error = QString::fromLatin1(kInvalidDestination);
        return false;
    }
    const QJsonArray files = journal.value(QStringLiteral("files")).toArray();
    if (!validNames(files)) {
        error = QString::fromLatin1(kInvalidName);
        return false;
    }
    if (!trustedStage(journal)) {
        error = QString::fromLatin1(kUntrustedStage);
        return false;
    }

    const QString destination = journal.value(QStringLiteral("destination")).toString();
    const QString stage = journal.value(QStringLiteral("stage")).toString();
    const QDir destinationDir(destination);
    const QDir stageDir(stage);
    QStringList discarded;
    if (present(stage))
        discarded << stage;
    discarded << journalPath;

    const QString phase = journal.value(QStringLiteral("phase")).toString();
    if (phase != QLatin1String("prepared")) {
        QStringList kept;
        for (const QJsonValue& value : files) {
            const QString target = destinationDir.filePath(value.toObject().value(QStringLiteral("name")).toString());
            if (phase == QLatin1String("committed") && present(target))
                kept << target;
        }
        if (!cleanup(journalPath, journal)) {
            error = QString::fromLatin1(kCleanupPending);
            return false;
        }
        SettledExport settled(phase == QLatin1String("committed") ? "completed" : "removed");
        settled.add("kept", kept);
        settled.add("discarded", discarded);
        settled.addTo(report);
        return true;
    }

    // Nothing is touched unless every file is in a state the journal explains.
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject entry = files.at(i).toObject();
        const QString target = destinationDir.filePath(entry.value(QStringLiteral("name")).toString());
        const QString newDigest = entry.value(QStringLiteral("new")).toString();
        const QString oldDigest = entry.value(QStringLiteral("old")).toString();
        bool ok = isDigest(newDigest);
        QString current;
        const bool isPresent = present(target);
        if (ok && isPresent) {
            current = digest(target);
            ok = !current.isEmpty();
        }
        if (ok && entry.value(QStringLiteral("existed")).toBool()) {
            ok = isDigest(oldDigest) && digest(stageDir.filePath(backupName(i))) == oldDigest
                && (!isPresent || current == oldDigest || current == newDigest);
        } else if (ok) {
            ok = !isPresent || current == newDigest;
        }
        if (!ok) {
            error = QString::fromLatin1(kConflict);
            return false;
        }
    }

    // Files already touched are reported even when a later step fails.
    QStringList restored;
    QStringList deleted;
    const auto fail = [&](const char* reason, const char* note) {
        error = QString::fromLatin1(reason);
        if (!restored.isEmpty() || !deleted.isEmpty()) {
            SettledExport settled("rolled back");
            settled.add("restored", restored);
            settled.add("deleted", deleted);
            settled.note(note);
            settled.addTo(report);
        }
        return false;
    };
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject entry = files.at(i).toObject();
        const QString target = destinationDir.filePath(entry.value(QStringLiteral("name")).toString());
        if (entry.value(QStringLiteral("existed")).toBool()) {
            const auto permissions = QFile::Permissions::fromInt(
                                         entry.value(QStringLiteral("permissions")).toInt(kNewFilePermissions))
                & kRestorablePermissions;
            if (!copyAndHash(stageDir.filePath(backupName(i)), target, permissions.toInt(),
                             stageDir.filePath(restoreTempName(i))))
                return fail(kCannotRestore, "incomplete");
            restored << target;
        } else if (present(target)) {
            if (!unlinkPath(target))
                return fail(kCannotRemove, "incomplete");
            deleted << target;
            if (!syncDirectory(destination))
                return fail(kCannotRemove, "incomplete");
        }
    }

    journal.insert(QStringLiteral("phase"), QStringLiteral("rolledback"));
    if (!writeJournal(journalPath, journal))
        return fail(kRollbackPending, "cleanup pending");
    if (!cleanup(journalPath, journal))
        return fail(kCleanupPending, "cleanup pending");
    SettledExport settled("rolled back");
    settled.add("restored", restored);
    settled.add("deleted", deleted);
    settled.add("discarded", discarded);
    settled.addTo(report);
    return true;
}

// A journal rewrite that a crash cut short leaves its temporary copy; the
// journal it belonged to (if any) still tells the whole story.
void removeJournalTemps(const QString& folder)
{
    static const QRegularExpression tempForm(QStringLiteral("^ov-csv-[0-9a-f]{32}\\.json\\.tmp$"));
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        struct stat st;
        if (tempForm.match(name).hasMatch() && lstatPath(path, &st) && S_ISREG(st.st_mode))
            unlinkPath(path);
    }
}

// Taking over a stale lock goes through a helper lock file ("<lock>.rmlock")
// that a crash at the wrong moment leaves behind. Once the lock is ours a
// stale helper can be taken over and released too; a live one is left alone.
void removeStaleHelperLock(const QString& lockPath)
{
    QLockFile helper(lockPath + QStringLiteral(".rmlock"));
    if (present(lockPath + QStringLiteral(".rmlock")) && helper.tryLock(0))
        helper.unlock();
}

bool recoverLocked(const QString& folder, QString& error, const QString& destinationFilter,
                   QStringList* report = nullptr)
{
    removeStaleHelperLock(QDir(folder).filePath(QStringLiteral(".lock")));
    removeJournalTemps(folder);
    const QFileInfoList journals = QDir(folder).entryInfoList(
        {QStringLiteral("*.json")}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name);
    bool result = true;
    for (const QFileInfo& info : journals) {
        struct stat st;
        if (!lstatPath(info.absoluteFilePath(), &st) || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            continue;
        if (!destinationFilter.isEmpty()) {
            QJsonObject journal;
            if (!readJournal(info.absoluteFilePath(), &journal, &error)) {
                result = false;
                continue;
            }
            if (journal.value(QStringLiteral("destination")).toString() != destinationFilter)
                continue;
        }
        if (!recoverJournal(info.absoluteFilePath(), error, report))
            result = false;
    }
    return result;
}

} // namespace

struct CsvExportTransaction::Impl
{
    QString root;
    QString destinationDir;
    QString stagePath;
    QString journalPath;
    QString errorText;
    QList<QString> destinations;
    QJsonObject journal;
    std::unique_ptr<QLockFile> lock;
    std::vector<std::unique_ptr<QFile>> stagedFiles;
    bool committed = false;
};

CsvExportTransaction::CsvExportTransaction(const QString& root, const QList<QString>& destinations)
    : d(std::make_unique<Impl>())
{
    d->root = root;
    d->destinations = destinations;
}

CsvExportTransaction::~CsvExportTransaction()
{
    for (const auto& file : d->stagedFiles)
        file->close();
    if (!d->journalPath.isEmpty() && present(d->journalPath)) {
        QString ignored;
        recoverJournal(d->journalPath, ignored);
    }
    d->lock.reset();
}

bool CsvExportTransaction::begin()
{
    if (!d->stagedFiles.empty() || d->destinations.size() != 3)
        return false;

    // The folder is made private from the start, so that a crash before the
    // chmod cannot leave one that recovery must refuse.
    const QString folder = journalRoot(d->root);
    if (!QDir().mkpath(d->root) || (::mkdir(native(folder).constData(), 0700) != 0 && errno != EEXIST))
        return false;
    struct stat folderStat;
    if (!lstatPath(folder, &folderStat) || !S_ISDIR(folderStat.st_mode))
        return false;
    if (folderStat.st_uid != ::geteuid()) {
        d->errorText = QString::fromLatin1(kUntrustedFolder);
        return false;
    }
    if (::chmod(native(folder).constData(), 0700) != 0)
        return false;

    d->lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral(".lock")));
    if (!d->lock->tryLock(0)) {
        d->lock.reset();
        d->errorText = QStringLiteral("Another CSV operation is active");
        return false;
    }

    d->destinationDir = QFileInfo(QFileInfo(d->destinations.first()).absolutePath()).canonicalFilePath();
    if (d->destinationDir.isEmpty())
        return false;

    QString recoveryError;
    if (!recoverLocked(folder, recoveryError, d->destinationDir)) {
        d->errorText = recoveryError;
        return false;
    }

    const QDir destinationDir(d->destinationDir);
    QJsonArray files;
    QSet<QString> names;
    for (const QString& destination : std::as_const(d->destinations)) {
        const QFileInfo info(destination);
        const QString name = info.fileName();
        const QString path = destinationDir.filePath(name);
        struct stat st;
        const bool exists = lstatPath(path, &st);
        if (QFileInfo(info.absolutePath()).canonicalFilePath() != d->destinationDir || !leaf(name)
            || names.contains(name) || (exists && !S_ISREG(st.st_mode))) {
            d->errorText = QStringLiteral("Invalid CSV destination");
            return false;
        }
        names.insert(name);
        QString oldDigest;
        int permissions = kNewFilePermissions;
        if (exists) {
            oldDigest = digest(path);
            if (oldDigest.isEmpty())
                return false;
            permissions = int(QFileInfo(path).permissions());
        }
        files.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("existed"), exists},
                                 {QStringLiteral("old"), oldDigest},
                                 {QStringLiteral("permissions"), permissions}});
    }

    const QString token = QStringLiteral("ov-csv-") + QUuid::createUuid().toString(QUuid::Id128);
    d->stagePath = destinationDir.filePath(QLatin1Char('.') + token);
    d->journalPath = QDir(folder).filePath(token + QStringLiteral(".json"));
    d->journal = QJsonObject{{QStringLiteral("version"), 1},
                             {QStringLiteral("destination"), d->destinationDir},
                             {QStringLiteral("stage"), d->stagePath},
                             {QStringLiteral("phase"), QStringLiteral("staging")},
                             {QStringLiteral("files"), files}};

    // The journal goes first: a crash right after the staging folder appears
    // must leave something that names it. The destructor settles failures.
    if (!writeJournal(d->journalPath, d->journal))
        return false;
    const QByteArray stage = native(d->stagePath);
    const bool made = ::mkdir(stage.constData(), 0700) == 0;
    ::chmod(stage.constData(), 0700);
    if (!made || !syncDirectory(d->destinationDir))
        return false;

    const QDir stageDir(d->stagePath);
    for (int i = 0; i < 3; ++i) {
        auto file = std::make_unique<QFile>(stageDir.filePath(stagedName(i)));
        const bool opened = file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        d->stagedFiles.push_back(std::move(file));
        if (!opened)
            return false;
    }
    return true;
}

QIODevice* CsvExportTransaction::device(int index)
{
    if (index < 0)
        throw std::out_of_range("CSV export transaction: no staged file at this index");
    return d->stagedFiles.at(size_t(index)).get();
}

bool CsvExportTransaction::commit(const std::function<bool()>& keepGoing)
{
    if (d->stagedFiles.size() != 3 || d->committed || !keepGoing || !keepGoing())
        return false;

    const QDir destinationDir(d->destinationDir);
    const QDir stageDir(d->stagePath);
    QJsonArray files = d->journal.value(QStringLiteral("files")).toArray();

    for (int i = 0; i < 3; ++i) {
        QFile& staged = *d->stagedFiles[size_t(i)];
        if (!staged.isOpen())
            return false;
        const bool synced = syncFile(staged) && staged.error() == QFileDevice::NoError;
        staged.close();
        if (!synced)
            return false;
        const QString newDigest = digest(stageDir.filePath(stagedName(i)));
        if (newDigest.isEmpty())
            return false;

        QJsonObject entry = files.at(i).toObject();
        const QString target = destinationDir.filePath(entry.value(QStringLiteral("name")).toString());
        if (entry.value(QStringLiteral("existed")).toBool()) {
            const QString oldDigest = entry.value(QStringLiteral("old")).toString();
            const QString backup = stageDir.filePath(backupName(i));
            // The copy hashes what it reads, so a match proves both that the
            // destination is unchanged and that the backup holds it.
            QString copied;
            if (!copyAndHash(target, backup, kNewFilePermissions, stageDir.filePath(backupTempName(i)), &copied)
                || copied != oldDigest || digest(backup) != oldDigest)
                return false;
        } else if (present(target)) {
            return false;
        }
        entry.insert(QStringLiteral("new"), newDigest);
        files.replace(i, entry);
    }

    d->journal.insert(QStringLiteral("files"), files);
    d->journal.insert(QStringLiteral("phase"), QStringLiteral("prepared"));
    if (!writeJournal(d->journalPath, d->journal))
        return false;

    for (int j = 0; j < 3; ++j) {
        const QJsonObject entry = files.at(j).toObject();
        const QString target = destinationDir.filePath(entry.value(QStringLiteral("name")).toString());
        const bool existed = entry.value(QStringLiteral("existed")).toBool();
        if (existed ? digest(target) != entry.value(QStringLiteral("old")).toString() : present(target))
            return false;
        if (!keepGoing())
            return false;

        // The staged file is already whole and on disk: giving it its final
        // permissions and renaming it is the same as a save file's commit.
        const QString staged = stageDir.filePath(stagedName(j));
        const int fd = openRegularForRead(staged);
        if (fd < 0)
            return false;
        struct stat staging;
        const auto permissions = QFile::Permissions::fromInt(
            entry.value(QStringLiteral("permissions")).toInt(kNewFilePermissions));
        bool ok = ::fchmod(fd, modeOf(permissions)) == 0 && fsyncFd(fd) && ::fstat(fd, &staging) == 0;
        ok = closeFd(fd) && ok;
        if (!ok)
            return false;
        // Never replace a file that appeared since the check above.
        ok = existed ? renamePath(staged, target) : renameNoReplace(staged, target);
        if (!ok || !syncDirectory(d->destinationDir) || !syncDirectory(d->stagePath))
            return false;
        // The destination must now be the very file whose digest became
        // "new"; its identity proves that without reading it again.
        struct stat placed;
        if (!lstatPath(target, &placed) || !S_ISREG(placed.st_mode) || placed.st_dev != staging.st_dev
            || placed.st_ino != staging.st_ino)
            return false;
    }

    if (!keepGoing())
        return false;
    d->journal.insert(QStringLiteral("phase"), QStringLiteral("committed"));
    if (!writeJournal(d->journalPath, d->journal))
        return false;
    d->committed = true;
    cleanup(d->journalPath, d->journal);
    return true;
}

QString CsvExportTransaction::error() const
{
    return d->errorText;
}

bool CsvExportTransaction::recover(const QString& workspace, QString* error, QStringList* report)
{
    if (report)
        report->clear();
    const QString folder = journalRoot(workspace);
    struct stat st;
    if (!lstatPath(folder, &st) && errno == ENOENT)
        return true;

    QString text;
    bool ok = false;
    QLockFile lock(QDir(folder).filePath(QStringLiteral(".lock")));
    if (!lstatPath(folder, &st) || !S_ISDIR(st.st_mode) || ::access(native(folder).constData(), R_OK | X_OK) != 0) {
        text = QString::fromLatin1(kLocked);
    } else if (!trustedFolder(st)) {
        // Not even the lock is taken: nothing is written to such a folder.
        text = QString::fromLatin1(kUntrustedFolder);
    } else if (!lock.tryLock(0)) {
        text = QString::fromLatin1(kLocked);
    } else {
        ok = recoverLocked(folder, text, QString(), report);
        if (ok)
            text.clear();
    }
    if (error)
        *error = text;
    return ok;
}
