#pragma once

#include <QString>

namespace Sqlite {
class Connection;
}

// Shared by the analysis steps, each of which opens its own connection.
namespace AnalysisDatabase {

// Clinical processing and the clinic screens write the same file at the same
// time; a step waits this long for their lock before it fails.
constexpr int kBusyTimeoutMs = 5000;

// Opens path with flags (never creating it) and sets the busy wait.
bool Open(Sqlite::Connection& db, const QString& path, int flags);

// Now in UTC, ISO 8601 to the second with a trailing Z.
QString NowUtc();

}
