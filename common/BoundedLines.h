#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Reads a text file line by line within limits, for files that other
// programs or older versions may have written: a line longer than lineLimit
// bytes is skipped whole without being kept, and reading stops once
// fileLimit bytes were consumed. onLine sees each line with its line feed;
// it returns false to stop reading. skipped counts the lines left out (and
// one for a rest beyond the size limit). False only when the file cannot be
// opened or is not a regular file (DurableFile::openReadBack).
namespace BoundedLines {

// The limits every face frame file is read with. A stored frame is the
// helper's payload (under 2 KB) with about 0.7 KB of fields: a day of frames
// at the helper's five a second comes to about 1 GiB.
constexpr std::int64_t kFaceLineBytes = std::int64_t(1) << 20;
constexpr std::int64_t kFaceFileBytes = std::int64_t(1) << 30;

bool read(const QString& path, std::int64_t lineLimit, std::int64_t fileLimit, std::int64_t& skipped,
          const std::function<bool(const QByteArray&)>& onLine);

}
