#include "common/WinShims.h"

#include <QString>

#include <chrono>
#include <filesystem>
#include <system_error>

HANDLE CreateFileW(const wchar_t* path, unsigned access, unsigned, void*, unsigned disposition,
                   unsigned, HANDLE)
{
    const std::string narrow = NarrowPath(path ? std::wstring(path) : std::wstring());
    const char* mode = "rb";
    if (access & GENERIC_WRITE)
        mode = disposition == OPEN_EXISTING ? "r+b" : "wb";
    FILE* f = std::fopen(narrow.c_str(), mode);
    return f ? f : INVALID_HANDLE_VALUE;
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
