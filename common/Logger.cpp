#include "common/Logger.h"

#include "common/WinShims.h"

#include <atomic>
#include <cstring>
#include <ctime>

namespace {
std::atomic<bool> g_logsOn{false};
bool HasFile(FILE* f) { return !IsNoFile(f); }
// Lines reach the disk as they are written, so a log survives a crash or a kill.
void Flush(FILE* f) { std::fflush(f); }
}

void Logger::LogErrorMessage(const std::string& text)
{
    if (!HasFile(file))
        return;
    // Up to the first zero byte, as a C string would be.
    std::fwrite(text.c_str(), 1, std::strlen(text.c_str()), file);
    Flush(file);
}

std::string Logger::TimeStamp(std::time_t when)
{
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d ", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

void Logger::LogCurrentTime()
{
    if (!HasFile(file))
        return;
    const std::string stamp = TimeStamp(std::time(nullptr));
    if (!stamp.empty()) {
        std::fputs(stamp.c_str(), file);
        Flush(file);
    }
}

void Logger::LogValue(int value)
{
    if (HasFile(file)) {
        std::fprintf(file, "%d", value);
        Flush(file);
    }
}

void Logger::LogPacket(int value)
{
    if (HasFile(file)) {
        std::fprintf(file, "%d\n", value);
        Flush(file);
    }
}

void Logger::SetLogsOn(bool on)
{
    g_logsOn.store(on);
}

bool Logger::LogsOn()
{
    return g_logsOn.load();
}
