/*
 * Puts ordinary files, FIFOs and links on disk for tests and reads folders back in a form that can
 * be compared. The functions share no state: each works on the paths it is given. A test can take
 * a snapshot, run the code under test and compare a second snapshot with the first.
 */
#include "tests/support/FileFixtures.h"

#include <sys/stat.h>

#include "tests/support/TestWorkspace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtTest>

namespace TestSupport {

QByteArray sha(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The QtTest macros return from this function only, so after a failure the calling test runs on
// unless it checks for it. Permissions come last, once the data is written and the file closed.
void writeAll(const QString& path, const QByteArray& data, QFile::Permissions permissions)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
    f.close();
    QVERIFY(f.setPermissions(permissions));
}

QFile::Permissions mode(const QString& path)
{
    return QFile::permissions(path) & kModeMask;
}

QStringList entries(const QString& folder)
{
    QStringList list = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    list.sort();
    return list;
}

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The link check comes first because isDir and isFile follow links: a link to /dev/zero is
        // recorded by its target and never read. A FIFO ends as "special", since opening one
        // without a writer would block.
        result.insert(QDir(folder).relativeFilePath(path),
                      info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8()
                                       : info.isDir() ? QByteArray("dir")
                                       : info.isFile() ? readFile(path) : QByteArray("special"));
    }
    return result;
}

QString nonRegularFile(const QString& kind, const QString& folder)
{
    if (kind == QLatin1String("fifo")) {
        const QString path = folder + QStringLiteral("/pipe.txt");
        // mkfifo fails when the name is already taken, so a second call for the same folder
        // returns an empty string.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }
    if (kind == QLatin1String("zero")) {
        const QString path = folder + QStringLiteral("/zero.txt");
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    }
    return QStringLiteral("/dev/zero");
}

bool placeHostile(const QString& kind, const QString& path, const QString& outsideFolder, qint64 size,
                  const QByteArray& content)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("zero link"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(outsideFolder + QStringLiteral("/nowhere"), path);
    if (kind == QLatin1String("link outside")) {
        const QString target = outsideFolder + QStringLiteral("/outside-") + QFileInfo(path).fileName();
        QFile file(target);
        // The flush brings a failed write to light here, before the link is made, instead of in
        // the destructor, which reports nothing.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
            && QFile::link(target, path);
    }
    if (kind == QLatin1String("oversized")) {
        QFile file(path);
        // With 4 bytes of content and a size of 10, the file keeps the 4 bytes and gains 6 zero
        // bytes. A size below the content's length cuts it, and the default 0 leaves an empty
        // file.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.resize(size);
    }
    return false;
}

}
