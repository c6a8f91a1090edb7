#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <cstddef>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

class QFile;

// File calls for code that must leave either the old or the new file on disk,
// even across a crash. Paths go to the kernel as the bytes they have on disk.
// A failure returns false (or -1) with errno naming the cause; errorText()
// gives it as text. Descriptors are opened with O_CLOEXEC; calls a signal
// interrupts are retried. Crash tests kill a process before and after each of
// its C library file calls: a call added here or moved is a step they cover.
namespace DurableFile {

QByteArray native(const QString& path);
QString errorText(int error);

// open(2) of path; -1 on failure.
int openPath(const QString& path, int flags, mode_t mode = 0);
// A new file for writing; refuses any existing name (EEXIST), a symbolic link
// included even when it dangles, so nothing is ever written through one.
int createNew(const char* nativePath, mode_t mode);
// A regular file for reading. Refuses a symbolic link (ELOOP) and anything
// that is not a regular file (EINVAL); a FIFO is refused without blocking.
int openRegularForRead(const QString& path);
// The name is a regular file or a symbolic link to one: reading it ends and
// never blocks, as a FIFO or a device may.
bool isRegularFile(const QString& path);
// A file the program reads back from the workspace (clock, face data,
// sidecars, records) is outside input. Opened without blocking and accepted
// only when it is a regular file (EINVAL otherwise); a symbolic link is
// followed, so a dangling one reads as missing (ENOENT) and one to a device
// or FIFO is refused. -1 on failure.
int openReadBack(const QString& path);
// All of such a file, at most maxBytes of it: a larger one is refused
// (EFBIG), at once when its size shows it, else after reading one byte past
// the bound. content changes only on success.
bool readBack(const QString& path, qint64 maxBytes, QByteArray& content);
// All of a regular file of at most maxBytes, opened as openRegularForRead
// does (no symbolic link, no FIFO). A larger file is refused (EFBIG), and so
// is one whose size changes while it is read, rather than taken in part.
// content changes only on success.
bool readWhole(const QString& path, qint64 maxBytes, QByteArray& content);
// Appends data to a regular file, creating it (0666 less the umask) when
// missing; refuses a symbolic link and anything else that is not one.
bool appendTo(const QString& path, const QByteArray& data);
// Linux releases the descriptor even when close reports EINTR: that counts as closed.
bool closeFd(int fd);

// lstat(2): a symbolic link is described, not followed.
bool lstatPath(const QString& path, struct stat* st);
// The name exists, a dangling symbolic link included.
bool present(const QString& path);
bool isSymLink(const QString& path);
// The absolute folder that holds path.
QString folderOf(const QString& path);
// The effective user owns what st describes and nobody else may write to it:
// only then can its content be taken as the program's own.
bool ownedExclusively(const struct stat& st);
mode_t modeOf(QFileDevice::Permissions permissions);

// Up to size bytes: 0 at the end of the file, -1 on an error.
ssize_t readSome(int fd, char* buffer, size_t size);
// Writes all of data or reports failure; part of it may have been written.
bool writeAll(int fd, const char* data, size_t size);
// fsync(2): the file's data and metadata are on disk.
bool fsyncFd(int fd);
// Flushes Qt's buffer of an open file, then fsync.
bool syncFile(QFile& file);
// fsync of a folder: names created, renamed or removed in it are on disk.
bool syncDirectory(const QString& folder);

// rename(2): replaces an existing target in one step (same file system only).
// Neither folder is synced.
bool renamePath(const QString& from, const QString& to);
// renameat2(2) with RENAME_NOREPLACE: refuses an existing target (EEXIST).
// Where the file system lacks it, checks for the target and renames, which
// leaves a narrow race. Neither folder is synced.
bool renameNoReplace(const QString& from, const QString& to);
bool unlinkPath(const QString& path);

// Writes data to temp (created with mode less the umask, never through a
// symbolic link), syncs it, renames it over target and syncs the folders of
// both. target then holds either its old content or all of data; on a failure
// before the rename temp is removed. temp must be on target's file system.
bool writeAtomic(const QString& target, const QByteArray& data, const QString& temp, mode_t mode);
// Copies source (a regular file, never a symbolic link) onto target through
// temp in the same way, giving the copy exactly permissions. onRead sees every
// byte copied, in order, so a caller can hash what it read.
bool copyAtomic(const QString& source, const QString& target, QFileDevice::Permissions permissions,
                const QString& temp, const std::function<void(const char*, size_t)>& onRead = {});

// Every file the program writes for the user goes through this: the bytes go
// unbuffered to a new temporary file beside target, so a full disk fails a
// write instead of vanishing in a buffer; commit syncs it, renames it over
// target (a symbolic link there is replaced, never written through) and syncs
// the folder. target then holds its old content or all of the new. The new
// file keeps the permissions of the regular file it replaces, else mode less
// the umask. Anything but a commit removes the temporary file.
class Replacement
{
public:
    explicit Replacement(const QString& target, mode_t mode = 0666);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool open();
    bool write(const char* data, size_t size);
    bool write(const QByteArray& data) { return write(data.constData(), size_t(data.size())); }
    bool commit();
    void cancel();
    // The reason of the first failure, empty before one.
    QString errorString() const { return m_error; }

private:
    bool fail();

    QString m_target;
    QString m_temp;
    mode_t m_mode;
    int m_fd = -1;
    bool m_failed = false;
    QString m_error;
};

// One Replacement of target with data.
bool replaceWith(const QString& target, const QByteArray& data, QString* error = nullptr, mode_t mode = 0666);

}
