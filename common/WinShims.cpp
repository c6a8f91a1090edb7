#include "common/WinShims.h"

#include <QString>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

HANDLE CreateFileW(const wchar_t* path, unsigned access, unsigned, void*, unsigned disposition,
                   unsigned, HANDLE)
{
    const std::string narrow = NarrowPath(path ? std::wstring(path) : std::wstring());
    const bool write = access & GENERIC_WRITE;
    const bool truncate = write && disposition != OPEN_EXISTING;
    // A link in the workspace must not lead a write outside it, and a FIFO or
    // device in place of a file must neither block the open nor take the data.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (write ? O_RDWR : O_RDONLY);
    if (truncate)
        flags |= O_CREAT;
    int fd;
    do {
        fd = ::open(narrow.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return INVALID_HANDLE_VALUE;
    struct stat st {};
    bool usable = ::fstat(fd, &st) == 0;
    int reason = errno;
    if (usable && !S_ISREG(st.st_mode)) {
        usable = false;
        reason = EINVAL;
    }
    if (usable && ((truncate && ::ftruncate(fd, 0) != 0) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
        usable = false;
        reason = errno;
    }
    if (!usable) {
        ::close(fd);
        errno = reason;
        return INVALID_HANDLE_VALUE;
    }
    FILE* f = ::fdopen(fd, write ? (truncate ? "wb" : "r+b") : "rb");
    if (!f) {
        ::close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return f;
}

std::string NarrowPath(std::wstring path)
{
    // Always UTF-8: the library's own conversion follows the C locale and
    // throws on any non-ASCII path when the process runs in the "C" locale.
    return QString::fromStdWString(path).toStdString();
}

bool DeleteFileW(const wchar_t* path)
{
    if (!path)
        return false;
    std::error_code ec;
    return std::filesystem::remove(std::filesystem::path(NarrowPath(path)), ec);
}

namespace {
std::chrono::steady_clock::time_point TickStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}
}

uint64_t GetTickCount64()
{
    const auto elapsed = std::chrono::steady_clock::now() - TickStart();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

uint32_t GetTickCount()
{
    return static_cast<uint32_t>(GetTickCount64());
}
