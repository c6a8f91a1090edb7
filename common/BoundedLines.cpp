/*
 * Reads lines through one fixed buffer, so memory use stays bounded however long a line is.
 * skipped is only added to, so the caller sets its starting value.
 */
#include "common/BoundedLines.h"

#include "common/DurableFile.h"

#include <QFile>

namespace BoundedLines {

bool read(const QString& path, std::int64_t lineLimit, std::int64_t fileLimit, std::int64_t& skipped,
          const std::function<bool(const QByteArray&)>& onLine)
{
    const int fd = DurableFile::openReadBack(path);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The file takes over the descriptor only when open succeeds, so here it must be closed by
        // hand.
        DurableFile::closeFd(fd);
        return false;
    }
    // Two spare bytes hold the line feed and the terminating zero that readLine writes.
    QByteArray buffer(int(lineLimit) + 2, Qt::Uninitialized);
    std::int64_t consumed = 0;
    while (consumed < fileLimit) {
        const qint64 n = file.readLine(buffer.data(), lineLimit + 2);
        if (n <= 0)
            break;
        consumed += n;
        const bool complete = buffer[n - 1] == '\n' || file.atEnd();
        if (!complete || n > lineLimit + 1) {
            // Too long: drop the rest of the line in pieces.
            bool ended = buffer[n - 1] == '\n';
            while (!ended && consumed < fileLimit) {
                const qint64 m = file.readLine(buffer.data(), lineLimit + 2);
                if (m <= 0)
                    break;
                consumed += m;
                ended = buffer[m - 1] == '\n';
            }
            ++skipped;
            continue;
        }
        // The array only points into the buffer, which the next read overwrites; onLine must copy
        // what it keeps.
        if (!onLine(QByteArray::fromRawData(buffer.constData(), int(n))))
            return true;
    }
    if (consumed >= fileLimit && !file.atEnd())
        ++skipped;
    return true;
}

}
