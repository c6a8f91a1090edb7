#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

// The nine permission bits; Qt also reports the current user's bits, which
// depend on who runs the test.
inline constexpr QFile::Permissions kModeMask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// SHA-256 as lower-case hex, the form the export journal records.
QByteArray sha(const QByteArray& data);
// Writes data and gives the file permissions; a failure fails the running test.
void writeAll(const QString& path, const QByteArray& data,
              QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner);
QFile::Permissions mode(const QString& path);
// Every name in folder, hidden ones included, sorted.
QStringList entries(const QString& folder);
// Something that is not a regular file, named like a replay file inside
// folder: "fifo" (a FIFO without a writer), "zero" (a .txt link to
// /dev/zero) or "device" (/dev/zero itself). Empty when it cannot be made.
QString nonRegularFile(const QString& kind, const QString& folder);
// Everything under folder, names and contents (links and folders by kind), to
// prove that nothing changed.
QMap<QString, QByteArray> snapshot(const QString& folder);

// What a read-back file can be replaced with, for tables over kinds: "fifo"
// (no writer), "zero link" (to /dev/zero), "dangling link", "link outside" (to
// a regular file in outsideFolder holding content) and "oversized" (a regular
// file of size bytes). False when it cannot be made.
bool placeHostile(const QString& kind, const QString& path, const QString& outsideFolder, qint64 size = 0,
                  const QByteArray& content = QByteArray());
inline const QStringList kHostileKinds{QStringLiteral("fifo"), QStringLiteral("zero link"), QStringLiteral("dangling link"),
                                       QStringLiteral("link outside"), QStringLiteral("oversized")};

// While it lives, no file of this process may grow past limit bytes: a write
// beyond fails with EFBIG, as on a full disk (SIGXFSZ is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

}
