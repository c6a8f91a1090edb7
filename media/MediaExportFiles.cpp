#include "media/MediaExportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    const QString canonical = target.canonicalFilePath();
    return !canonical.isEmpty() && canonical == original.canonicalFilePath();
}

bool copyThroughSaveFile(const QString& source, const QString& destination, const std::function<bool()>& stillAllowed)
{
    constexpr qint64 kChunk = 1024 * 1024;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::vector<char> buffer(kChunk);
    const qint64 size = in.size();
    qint64 copied = 0;
    while (!in.atEnd() || copied < size) {
        const qint64 got = in.read(buffer.data(), kChunk);
        if (got <= 0)
            break;
        if (out.write(buffer.data(), got) != got) {
            out.cancelWriting();
            return false;
        }
        copied += got;
    }
    if (copied < size || !in.atEnd()) {
        out.cancelWriting();
        return false;
    }
    if (stillAllowed && !stillAllowed()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}
