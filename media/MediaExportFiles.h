#pragma once

#include <QString>

#include <functional>

// The rules every session media export keeps, whichever way it goes.
namespace MediaExport {

// destination names the recorded file source: the same absolute path, or the
// same file once symbolic links are resolved. An export refuses it, so a
// recording is never written over.
bool isSameFile(const QString& destination, const QString& source);

// Copies source (a regular file) onto destination through a
// DurableFile::Replacement in 1 MiB reads. At the
// end stillAllowed (when set) must say yes before the commit; otherwise, and
// on any read, write or commit failure, destination keeps what it held.
bool copyThroughSaveFile(const QString& source, const QString& destination, const std::function<bool()>& stillAllowed);

}
