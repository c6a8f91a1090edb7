#pragma once

#include <cstdio>
#include <ctime>
#include <string>

// Writes texts unformatted to a file it neither opens nor closes. A null or
// -1 handle means "no file": every call then does nothing.
struct Logger
{
    FILE* file = nullptr;

    Logger() = default;
    explicit Logger(FILE* f) : file(f) {}

    void LogErrorMessage(const std::string& text);
    void LogCurrentTime();
    void LogValue(int value);
    void LogPacket(int value);

    // Local time as dd/mm/yyyy hh:mm:ss and a blank; empty when the time is unknown.
    static std::string TimeStamp(std::time_t when);

    // Setting/Logs above 0, as start-up read it; off until then. Logs that
    // open their own file (the face log) write only while it is on.
    static void SetLogsOn(bool on);
    static bool LogsOn();
};
