/*
 * Wraps the POSIX file calls and builds crash-safe replacement of files on them. writeAtomic,
 * copyAtomic and Replacement share one order: fill a temporary file, fsync it, close it, rename it
 * over the target, then sync the folder. Renaming before the fsync could leave the target's name
 * on data that a crash loses. Failures travel through errno, so cleanup that runs after a failure
 * has to save and restore it.
 */
#include "common/DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace DurableFile {

namespace {

constexpr size_t kCopyPiece = 1024 * 1024;

// Removes a temporary file after a failure without hiding the failure's errno.
void discard(const QString& temp)
{
    const int saved = errno;
    unlinkPath(temp);
    errno = saved;
}

// A rename moves a name out of temp's folder too; that folder needs its own
// sync unless it is target's.
bool syncFoldersAfterRename(const QString& temp, const QString& target)
{
    // By now the rename has happened: a failure here means that target already has its new
    // content, but its name may not survive a crash.
    if (!syncDirectory(folderOf(target)))
        return false;
    return folderOf(temp) == folderOf(target) || syncDirectory(folderOf(temp));
}

}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString errorText(int error)
{
    return qt_error_string(error);
}

int openPath(const QString& path, int flags, mode_t mode)
{
    // The encoded bytes need a variable of their own, because the pointer passed to open must stay
    // valid through every retry.
    const QByteArray p = native(path);
    int fd;
    do {
        fd = ::open(p.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int createNew(const char* nativePath, mode_t mode)
{
    int fd;
    do {
        fd = ::open(nativePath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

namespace {

// The descriptor of a regular file only: anything else is closed again and
// refused with EINVAL.
int openRegular(const QString& path, int flags)
{
    const int fd = openPath(path, flags);
    if (fd < 0)
        return -1;
    struct stat st;
    const bool described = ::fstat(fd, &st) == 0;
    if (!described || !S_ISREG(st.st_mode)) {
        // EINVAL stands for a wrong file type, while a failed fstat keeps its own errno. Either is
        // saved first because close may change errno.
        const int saved = described ? EINVAL : errno;
        closeFd(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

}

int openRegularForRead(const QString& path)
{
    // O_NONBLOCK keeps a FIFO from waiting for a writer; regular files ignore it.
    return openRegular(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
}

bool isRegularFile(const QString& path)
{
    struct stat st;
    return ::stat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int openReadBack(const QString& path)
{
    // O_NONBLOCK: a FIFO opens at once and is then refused with the rest.
    return openRegular(path, O_RDONLY | O_NONBLOCK);
}

bool readBack(const QString& path, qint64 maxBytes, QByteArray& content)
{
    const int fd = openReadBack(path);
    if (fd < 0)
        return false;
    // A file already larger than the bound is refused without reading it.
    struct stat st;
    // A failed fstat is not fatal here, since the loop below enforces the bound by itself.
    if (::fstat(fd, &st) == 0 && st.st_size > maxBytes) {
        closeFd(fd);
        errno = EFBIG;
        return false;
    }
    QByteArray text;
    std::vector<char> buffer(65536);
    bool ok = true;
    // One byte past the bound tells a file that is too large without reading it all.
    while (text.size() <= maxBytes) {
        const ssize_t got = readSome(fd, buffer.data(), buffer.size());
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        text.append(buffer.data(), qsizetype(got));
    }
    // The last piece can carry text past the bound: with maxBytes 100000, two full pieces make
    // 131072 bytes, the loop ends and the result is EFBIG. This catches a file that grew after the
    // size check.
    const int saved = ok ? (text.size() > maxBytes ? EFBIG : 0) : errno;
    closeFd(fd);
    if (saved != 0) {
        errno = saved;
        return false;
    }
    content = text;
    return true;
}

bool readWhole(const QString& path, qint64 maxBytes, QByteArray& content)
{
    const int fd = openRegularForRead(path);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    int failure = errno;
    if (ok && st.st_size > maxBytes) {
        ok = false;
        failure = EFBIG;
    }
    QByteArray text;
    if (ok) {
        // The size from fstat fixes how much is read; the loop then fills exactly that many bytes,
        // however short the single reads are.
        text.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (ok && done < text.size()) {
            const ssize_t n = readSome(fd, text.data() + done, size_t(text.size() - done));
            ok = n > 0;
            // Reaching the end before the expected size means that the file shrank. read sets no
            // errno for that, so EIO is reported.
            failure = n < 0 ? errno : EIO;
            done += n > 0 ? n : 0;
        }
        // A file that grew meanwhile is not taken as its first part.
        char extra;
        if (ok) {
            const ssize_t n = readSome(fd, &extra, 1);
            ok = n == 0;
            failure = n < 0 ? errno : EIO;
        }
    }
    closeFd(fd);
    if (!ok) {
        errno = failure;
        return false;
    }
    content = text;
    return true;
}

bool appendTo(const QString& path, const QByteArray& data)
{
    // O_NONBLOCK keeps a FIFO without a reader from blocking the open. One that has a reader does
    // open, and the fstat check below refuses it before anything is written.
    const int fd = openPath(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    bool regular = ::fstat(fd, &st) == 0;
    int failure = errno;
    if (regular && !S_ISREG(st.st_mode)) {
        regular = false;
        failure = EINVAL;
    }
    if (!regular) {
        closeFd(fd);
        errno = failure;
        return false;
    }
    const bool written = writeAll(fd, data.constData(), static_cast<size_t>(data.size()));
    const int reason = errno;
    closeFd(fd);
    errno = reason;
    return written;
}

bool closeFd(int fd)
{
    return ::close(fd) == 0 || errno == EINTR;
}

bool lstatPath(const QString& path, struct stat* st)
{
    return ::lstat(native(path).constData(), st) == 0;
}

bool present(const QString& path)
{
    struct stat st;
    return lstatPath(path, &st);
}

bool isSymLink(const QString& path)
{
    struct stat st;
    return lstatPath(path, &st) && S_ISLNK(st.st_mode);
}

QString folderOf(const QString& path)
{
    // Works on the text of the path and resolves no symbolic link; a bare name gives the current
    // working directory.
    return QFileInfo(path).absolutePath();
}

bool ownedExclusively(const struct stat& st)
{
    // The owner's own bits do not matter: mode 0644 passes, 0664 and 0646 do not.
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

mode_t modeOf(QFileDevice::Permissions permissions)
{
    // The Qt flags for the current user (ReadUser and its kin) have no entry and add nothing.
    // ReadOwner, WriteOwner and ReadGroup together give 0640.
    static const struct { QFileDevice::Permission flag; mode_t bit; } map[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& m : map) {
        if (permissions & m.flag)
            mode |= m.bit;
    }
    return mode;
}

ssize_t readSome(int fd, char* buffer, size_t size)
{
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as a failure too, otherwise the loop could spin without
        // progress.
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool fsyncFd(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

bool syncFile(QFile& file)
{
    // The flush has to come first: fsync only covers bytes that have already reached the kernel.
    return file.flush() && fsyncFd(file.handle());
}

bool syncDirectory(const QString& folder)
{
    const int fd = openPath(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = fsyncFd(fd);
    // closeFd stands first so that the descriptor is released even when the sync failed.
    return closeFd(fd) && ok;
}

bool renamePath(const QString& from, const QString& to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean that the flag or the call is unsupported. Others, EEXIST among
    // them, are final and must not reach the plain rename, which would replace the target.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (present(to)) {
        errno = EEXIST;
        return false;
    }
    return renamePath(from, to);
}

bool unlinkPath(const QString& path)
{
    return ::unlink(native(path).constData()) == 0;
}

bool writeAtomic(const QString& target, const QByteArray& data, const QString& temp, mode_t mode)
{
    // O_TRUNC lets a temporary file left over from an earlier crash be reused. Its old permissions
    // then stay, as mode applies only to a newly created file.
    const int fd = openPath(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, data.constData(), size_t(data.size())) && fsyncFd(fd);
    ok = closeFd(fd) && ok;
    if (!ok || !renamePath(temp, target)) {
        discard(temp);
        return false;
    }
    return syncFoldersAfterRename(temp, target);
}

bool copyAtomic(const QString& source, const QString& target, QFileDevice::Permissions permissions,
                const QString& temp, const std::function<void(const char*, size_t)>& onRead)
{
    const int in = openRegularForRead(source);
    if (in < 0)
        return false;
    const int out = openPath(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (out < 0) {
        const int saved = errno;
        closeFd(in);
        errno = saved;
        return false;
    }
    // fchmod ignores the umask, which open would apply: with umask 022, a wanted 0664 would come
    // out as 0644. It also corrects the mode of a leftover temp. A read-only mode does not hinder
    // the writes below, since out is already open.
    bool ok = ::fchmod(out, modeOf(permissions)) == 0;
    std::vector<char> buffer(kCopyPiece);
    while (ok) {
        const ssize_t n = readSome(in, buffer.data(), buffer.size());
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        // onRead gets each piece before it is written, so what it gathered describes target only
        // if the whole copy returns true.
        if (onRead)
            onRead(buffer.data(), size_t(n));
        ok = writeAll(out, buffer.data(), size_t(n));
    }
    closeFd(in);
    ok = ok && fsyncFd(out);
    ok = closeFd(out) && ok;
    if (!ok || !renamePath(temp, target)) {
        discard(temp);
        return false;
    }
    return syncFoldersAfterRename(temp, target);
}

Replacement::Replacement(const QString& target, mode_t mode) : m_target(target), m_mode(mode) {}

Replacement::~Replacement()
{
    cancel();
}

bool Replacement::fail()
{
    // Later failures keep the first reason. The text is taken from errno before any cleanup runs.
    if (!m_failed)
        m_error = errorText(errno);
    m_failed = true;
    cancel();
    return false;
}

bool Replacement::open()
{
    // Drops an unfinished earlier attempt, so the same object can be opened again.
    cancel();
    m_failed = false;
    m_error.clear();
    // The temporary name is beside target because rename works only within one file system. The
    // random part keeps parallel writers apart.
    m_temp = m_target + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_fd = createNew(native(m_temp).constData(), m_mode);
    if (m_fd < 0)
        return fail();
    struct stat st;
    // lstat, so a symbolic link at target does not pass on the permissions of the file it points
    // to. A target with 0600 keeps 0600, even if m_mode would have given 0644.
    if (lstatPath(m_target, &st) && S_ISREG(st.st_mode) && ::fchmod(m_fd, st.st_mode & 07777) != 0)
        return fail();
    return true;
}

bool Replacement::write(const char* data, size_t size)
{
    if (m_fd < 0)
        return false;
    return writeAll(m_fd, data, size) || fail();
}

bool Replacement::commit()
{
    if (m_fd < 0)
        return false;
    const bool synced = fsyncFd(m_fd);
    const int fd = m_fd;
    // Cleared before the close so that cancel(), reached through fail(), cannot close the same
    // number again after another thread has been given it.
    m_fd = -1;
    if (!closeFd(fd) || !synced)
        return fail();
    if (!renamePath(m_temp, m_target))
        return fail();
    // The temporary name no longer exists after the rename; with it cleared, a later cancel() or
    // the destructor has nothing to remove.
    m_temp.clear();
    // Even if this sync fails, target already holds the new content; false then means only that
    // the rename is not confirmed on disk.
    if (!syncDirectory(folderOf(m_target))) {
        m_error = errorText(errno);
        m_failed = true;
        return false;
    }
    return true;
}

void Replacement::cancel()
{
    // fail() and the destructor both come through here, so errno is kept for the caller. A second
    // call finds no descriptor and no name and does nothing.
    const int saved = errno;
    if (m_fd >= 0)
        closeFd(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        unlinkPath(m_temp);
    m_temp.clear();
    errno = saved;
}

bool replaceWith(const QString& target, const QByteArray& data, QString* error, mode_t mode)
{
    Replacement file(target, mode);
    if (file.open() && file.write(data) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

}
