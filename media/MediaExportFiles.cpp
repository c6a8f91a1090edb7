/*
 * Supports a plain file export with a path comparison that tells whether destination and source
 * are one file, and a chunked copy that replaces the destination as a whole.
 */
#include "media/MediaExportFiles.h"

#include "common/DurableFile.h"

#include <QFileInfo>

#include <vector>

namespace MediaExport {

bool isSameFile(const QString& destination, const QString& source)
{
    if (destination.isEmpty() || source.isEmpty())
        return false;
    const QFileInfo target(destination);
    const QFileInfo original(source);
    if (target.absoluteFilePath() == original.absoluteFilePath())
        return true;
    // canonicalFilePath is empty for a file that does not exist, so without the empty test two
    // missing files would count as the same one.
    const QString canonical = target.canonicalFilePath();
    return !canonical.isEmpty() && canonical == original.canonicalFilePath();
}

bool copyThroughSaveFile(const QString& source, const QString& destination, const std::function<bool()>& stillAllowed)
{
    constexpr size_t kChunk = 1024 * 1024;
    const int in = DurableFile::openReadBack(source);
    if (in < 0)
        return false;
    DurableFile::Replacement out(destination);
    bool ok = out.open();
    std::vector<char> buffer(kChunk);
    while (ok) {
        const ssize_t got = DurableFile::readSome(in, buffer.data(), buffer.size());
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        ok = out.write(buffer.data(), size_t(got));
    }
    DurableFile::closeFd(in);
    // The order matters: stillAllowed is asked after the last write and right before the commit,
    // and neither runs once a read or write has failed.
    return ok && (!stillAllowed || stillAllowed()) && out.commit();
}

}
