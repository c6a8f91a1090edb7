/*
 * Drives DurableFile against real directory entries such as regular files, links, FIFOs and
 * folders, and checks the return value, errno and what is left on disk. place() puts an entry of
 * the kind a row names into a fresh temporary folder, the test runs DurableFile on it, and the
 * folder is then read back. Readers differ in how they treat a link, writers in what must remain
 * after success or refusal. Calls that could block on a FIFO run under alarm(), and the reader
 * tests save errno before clearing the alarm, since later calls may change it.
 */
#include "common/DurableFile.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestSupport::entries;
using TestSupport::mode;
using TestSupport::readFile;
using TestSupport::writeAll;

// Twelve bytes long. The bounds in the reader tables are computed from its size, and writeAtomic()
// needs it to be longer than "after".
const QByteArray kOld("old content\n");

// Puts one kind of directory entry at path. A link points at "real" in the
// same folder, which holds kOld; a dangling one at a name that does not exist.
bool place(const QString& kind, const QString& path)
{
    const QString real = QFileInfo(path).absolutePath() + QStringLiteral("/real");
    if (kind == QLatin1String("absent"))
        return true;
    if (kind == QLatin1String("file"))
        return TestSupport::writeFile(path, kOld);
    if (kind == QLatin1String("link to a file"))
        return TestSupport::writeFile(real, kOld) && QFile::link(real, path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(real, path);
    // mkfifo() only makes the entry. With no writer, a plain blocking open for reading would wait,
    // which is why the tests set an alarm.
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    // An unknown kind fails, so a misspelt row stops at the caller's QVERIFY. Kinds such as "zero
    // link", "empty" and "large" have to be handled by the test before it calls place().
    return false;
}

// Big enough to need several read pieces of the copy.
QByteArray pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The step of 7 runs through all 26 letters before repeating, and i / 4093 shifts that cycle
    // by one letter every 4093 bytes. Index 4092 gives 18, an 's'; index 4093 gives 28652 % 26 =
    // 0, an 'a', where the plain cycle would give 'z'. A lost or repeated piece is therefore
    // likely to show in a comparison.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char('a' + (i * 7 + i / 4093) % 26);
    return data;
}

}

// Qt Test runs a private slot as a test and first calls the slot of the same name with _data, if
// there is one, to fill its table. The test then runs once for each row, and QFETCH finds a column
// by the variable's name, so name and type must agree with addColumn. Each run makes its own
// QTemporaryDir, whose destructor removes the folder, so no row sees another row's files.
class TstDurableFile : public QObject
{
    Q_OBJECT

private slots:
    void openRegularForRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expectedErrno");
        QTest::newRow("regular file") << "file" << 0;
        // The last name in the path must not be a link, so both link rows give ELOOP whether or
        // not the target exists. The FIFO and the folder exist but are not regular files, hence
        // EINVAL.
        QTest::newRow("link to a file") << "link to a file" << ELOOP;
        QTest::newRow("dangling link") << "dangling link" << ELOOP;
        QTest::newRow("fifo without a writer") << "fifo" << EINVAL;
        QTest::newRow("folder") << "folder" << EINVAL;
        QTest::newRow("missing") << "absent" << ENOENT;
    }
    void openRegularForRead()
    {
        QFETCH(QString, kind);
        QFETCH(int, expectedErrno);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QVERIFY(place(kind, path));

        // A FIFO open that waited for a writer would never return: the alarm
        // ends the test instead of hanging it.
        ::alarm(10);
        // Cleared so that a failure that sets no errno shows up as 0 and not as a value left by
        // place().
        errno = 0;
        const int fd = DurableFile::openRegularForRead(path);
        const int error = errno;
        ::alarm(0);
        if (expectedErrno == 0) {
            QVERIFY(fd >= 0);
            char buffer[64];
            QCOMPARE(DurableFile::readSome(fd, buffer, sizeof buffer), ssize_t(kOld.size()));
            QVERIFY(DurableFile::closeFd(fd));
        } else {
            QCOMPARE(fd, -1);
            QCOMPARE(error, expectedErrno);
            QVERIFY(!DurableFile::errorText(error).isEmpty());
        }
    }

    // The reader of every file read back from the workspace.
    void readBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("expectedErrno");
        // The bound is inclusive: the 12 bytes of kOld pass with a bound of 12 and give EFBIG with
        // a bound of 11.
        QTest::newRow("regular file") << "file" << qint64(kOld.size()) << 0;
        QTest::newRow("one byte over the bound") << "file" << qint64(kOld.size() - 1) << EFBIG;
        // Links are followed here, unlike in openRegularForRead(): a link to a file reads its
        // target, and a dangling one gives ENOENT for the missing target, not ELOOP.
        QTest::newRow("link to a file") << "link to a file" << qint64(1024) << 0;
        QTest::newRow("dangling link") << "dangling link" << qint64(1024) << ENOENT;
        QTest::newRow("fifo without a writer") << "fifo" << qint64(1024) << EINVAL;
        // The type check applies to what the link leads to. /dev/zero never reaches an end, so it
        // must be turned down as not regular, with EINVAL, and not read up to the bound and
        // reported as EFBIG.
        QTest::newRow("link to /dev/zero") << "zero link" << qint64(1024) << EINVAL;
        QTest::newRow("folder") << "folder" << qint64(1024) << EINVAL;
        QTest::newRow("missing") << "absent" << qint64(1024) << ENOENT;
    }
    void readBack()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, bound);
        QFETCH(int, expectedErrno);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        if (kind == QLatin1String("zero link"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(place(kind, path));

        ::alarm(10);
        // A marker value: a failed read must leave the caller's buffer as it was, and a successful
        // one must replace it, not append to it.
        QByteArray content("untouched");
        errno = 0;
        const bool read = DurableFile::readBack(path, bound, content);
        const int error = errno;
        ::alarm(0);
        QCOMPARE(read, expectedErrno == 0);
        if (read) {
            QCOMPARE(content, kOld);
        } else {
            QCOMPARE(error, expectedErrno);
            QCOMPARE(content, QByteArray("untouched"));
        }
    }

    // The reader of the files a package, an import or a backup is read from.
    void readWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("expectedErrno");
        QTest::newRow("regular file") << "file" << qint64(kOld.size()) << 0;
        QTest::newRow("one byte over the bound") << "file" << qint64(kOld.size() - 1) << EFBIG;
        // An empty file passes even with a bound of 0, and the marker in content must give way to
        // an empty array.
        QTest::newRow("empty file") << "empty" << qint64(0) << 0;
        QTest::newRow("larger than one read piece") << "large" << qint64(300000) << 0;
        // Links are refused with ELOOP, where readBack() follows them; code shared by the two must
        // keep this difference.
        QTest::newRow("link to a file") << "link to a file" << qint64(1024) << ELOOP;
        QTest::newRow("dangling link") << "dangling link" << qint64(1024) << ELOOP;
        QTest::newRow("fifo without a writer") << "fifo" << qint64(1024) << EINVAL;
        QTest::newRow("folder") << "folder" << qint64(1024) << EINVAL;
        QTest::newRow("missing") << "absent" << qint64(1024) << ENOENT;
    }
    void readWhole()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, bound);
        QFETCH(int, expectedErrno);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QByteArray expected = kOld;
        if (kind == QLatin1String("empty") || kind == QLatin1String("large")) {
            expected = kind == QLatin1String("large") ? pattern(300000) : QByteArray();
            QVERIFY(TestSupport::writeFile(path, expected));
        } else {
            QVERIFY(place(kind, path));
        }

        ::alarm(10);
        QByteArray content("untouched");
        errno = 0;
        const bool read = DurableFile::readWhole(path, bound, content);
        const int error = errno;
        ::alarm(0);
        QCOMPARE(read, expectedErrno == 0);
        if (read) {
            QCOMPARE(content, expected);
        } else {
            QCOMPARE(error, expectedErrno);
            QCOMPARE(content, QByteArray("untouched"));
        }
    }

    void replacement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no file yet") << "absent";
        QTest::newRow("existing file") << "file";
        QTest::newRow("link to a file") << "link to a file";
        QTest::newRow("dangling link") << "dangling link";
    }
    // The target is replaced whole; a link there is replaced, never written through.
    void replacement()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QVERIFY(place(kind, path));
        // A mode set by hand, 0640, so that the check after commit() can tell a mode carried over
        // from the replaced file from a default one.
        if (kind == QLatin1String("file"))
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QByteArray data = pattern(3 * 1024 * 1024 + 17);
        DurableFile::Replacement file(path);
        QVERIFY(file.open());
        QVERIFY(file.write(data.left(1000)));
        QVERIFY(file.write(data.mid(1000)));
        QVERIFY(file.commit());
        QVERIFY(file.errorString().isEmpty());
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFile(path), data);
        if (kind == QLatin1String("file"))
            QCOMPARE(mode(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Matches "link to a file" only. The dangling kind starts with "dangling" and has no real
        // file to compare.
        if (kind.startsWith(QLatin1String("link"))) {
            QCOMPARE(readFile(dir.filePath(QStringLiteral("real"))), kOld);
        }
        // The exact listing rules out a leftover temporary file. For the dangling link it also
        // shows that real was not created.
        QStringList expected{QStringLiteral("entry")};
        if (kind.contains(QLatin1String("link to a file")))
            expected.append(QStringLiteral("real"));
        QCOMPARE(entries(dir.path()), expected);
    }

    // A full disk fails the write the moment it happens: the old file stays,
    // no temporary file is left, and the reason is given.
    void replacementOnAFullDisk_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("failed write") << false;
        QTest::newRow("cancelled") << true;
    }
    void replacementOnAFullDisk()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QVERIFY(place(QStringLiteral("file"), path));
        QString error;
        // Both ways of giving up must end in the same state. commit() after cancel() has to return
        // false, and the inner block destroys the Replacement before the folder is listed.
        if (cancelled) {
            DurableFile::Replacement file(path);
            QVERIFY(file.open());
            QVERIFY(file.write(pattern(100)));
            file.cancel();
            QVERIFY(!file.commit());
        } else {
            // The 65536 bytes do not fit in the limit of 4096, and the error expected is EFBIG,
            // the one for a file grown past its size limit. The scoped object ends with the block,
            // before the folder is checked.
            TestSupport::FileSizeLimit full(4096);
            QVERIFY(!DurableFile::replaceWith(path, pattern(64 * 1024), &error));
            QCOMPARE(error, DurableFile::errorText(EFBIG));
        }
        QCOMPARE(readFile(path), kOld);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("entry")});
    }

    void createNew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("created");
        QTest::newRow("free name") << "absent" << true;
        QTest::newRow("existing file") << "file" << false;
        QTest::newRow("link to a file") << "link to a file" << false;
        // Even a link that leads nowhere counts as a taken name. Opening through it would create
        // real, so this row fails if creation is not exclusive.
        QTest::newRow("dangling link") << "dangling link" << false;
    }
    void createNew()
    {
        QFETCH(QString, kind);
        QFETCH(bool, created);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QVERIFY(place(kind, path));
        const QStringList before = entries(dir.path());

        const int fd = DurableFile::createNew(QFile::encodeName(path).constData(), 0600);
        if (created) {
            QVERIFY(fd >= 0);
            QVERIFY(DurableFile::writeAll(fd, "x", 1));
            QVERIFY(DurableFile::closeFd(fd));
            QCOMPARE(readFile(path), QByteArray("x"));
        } else {
            QCOMPARE(fd, -1);
            QCOMPARE(errno, EEXIST);
            // Nothing was created or written through the link.
            QCOMPARE(entries(dir.path()), before);
            if (QFileInfo::exists(dir.filePath(QStringLiteral("real"))))
                QCOMPARE(readFile(dir.filePath(QStringLiteral("real"))), kOld);
        }
    }

    void copyAtomic_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<bool>("tempInOtherFolder");
        QTest::addColumn<bool>("copied");
        // These are Qt permission flags, whose bits differ from a Unix mode, so the expected mode
        // is given apart in octal: rw becomes 0600 and shared 0644.
        const int rw = int(QFile::ReadOwner | QFile::WriteOwner);
        const int shared = rw | int(QFile::ReadGroup | QFile::ReadOther);
        QTest::newRow("replaces a file, wider mode")
            << "file" << "file" << pattern(3 * 1024 * 1024 + 17) << shared << 0644 << false << true;
        QTest::newRow("creates the target") << "absent" << "file" << QByteArray("new\n") << rw << 0600 << false << true;
        QTest::newRow("empty source, read only")
            << "file" << "file" << QByteArray("") << int(QFile::ReadOwner) << 0400 << false << true;
        QTest::newRow("temp in another folder") << "file" << "file" << QByteArray("new\n") << rw << 0600 << true << true;
        QTest::newRow("source is a link") << "file" << "link to a file" << QByteArray() << rw << 0 << false << false;
        QTest::newRow("source is a dangling link") << "file" << "dangling link" << QByteArray() << rw << 0 << false << false;
        QTest::newRow("source is a fifo") << "file" << "fifo" << QByteArray() << rw << 0 << false << false;
        QTest::newRow("source missing") << "file" << "absent" << QByteArray() << rw << 0 << false << false;
    }
    void copyAtomic()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(int, expectedMode);
        QFETCH(bool, tempInOtherFolder);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("from"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("to"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("temp"))));
        // Source and target sit in separate folders, so the real file behind a source link does
        // not appear in the listing of "to".
        const QString sourcePath = dir.filePath(QStringLiteral("from/source"));
        const QString targetPath = dir.filePath(QStringLiteral("to/target"));
        const QString tempPath = dir.filePath(tempInOtherFolder ? QStringLiteral("temp/t") : QStringLiteral("to/target.tmp"));
        if (source == QLatin1String("file"))
            writeAll(sourcePath, content);
        else
            QVERIFY(place(source, sourcePath));
        QVERIFY(place(target, targetPath));

        // Collects what the callback is handed. Pieces are appended as they come, so a missing,
        // repeated or reordered piece makes seen differ from content.
        QByteArray seen;
        ::alarm(10);
        const bool ok = DurableFile::copyAtomic(sourcePath, targetPath, QFile::Permissions::fromInt(permissions), tempPath,
                                                [&seen](const char* data, size_t size) { seen.append(data, qsizetype(size)); });
        ::alarm(0);
        QCOMPARE(ok, copied);
        QVERIFY(!QFileInfo::exists(tempPath));
        if (copied) {
            QCOMPARE(readFile(targetPath), content);
            QCOMPARE(seen, content);
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(targetPath).constData(), &st) == 0);
            // The mask 07777 keeps the set-id and sticky bits besides the nine permission bits, so
            // an unexpected extra bit fails as well.
            QCOMPARE(int(st.st_mode & 07777), expectedMode);
        } else {
            QCOMPARE(readFile(targetPath), target == QLatin1String("file") ? kOld : QByteArray());
            // In the refused rows the temporary path lies in this folder, so a leftover would show
            // up as a second name.
            QCOMPARE(entries(dir.filePath(QStringLiteral("to"))), QStringList{QStringLiteral("target")});
        }
    }

    void writeAtomic_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<bool>("written");
        QTest::newRow("temp free") << "absent" << true;
        // A regular file at the temporary name must not block the write. It holds kOld, so writing
        // "after" over it without truncating would give "afterontent" and a newline, and the
        // comparison would fail.
        QTest::newRow("stale temp left by a crash") << "file" << true;
        QTest::newRow("temp is a link") << "link to a file" << false;
        QTest::newRow("temp is a dangling link") << "dangling link" << false;
    }
    void writeAtomic()
    {
        QFETCH(QString, temp);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("journal"));
        const QString tempPath = dir.filePath(QStringLiteral("journal.tmp"));
        writeAll(target, "before");
        QVERIFY(place(temp, tempPath));

        QCOMPARE(DurableFile::writeAtomic(target, "after", tempPath, 0600), written);
        QCOMPARE(readFile(target), written ? QByteArray("after") : QByteArray("before"));
        if (written) {
            QVERIFY(!DurableFile::present(tempPath));
        } else {
            QCOMPARE(errno, ELOOP);
            // The link is left as it was and nothing went through it.
            QVERIFY(DurableFile::isSymLink(tempPath));
            // The dangling link must still lead nowhere, and the other link's target must still
            // hold kOld.
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("real")))
                    || readFile(dir.filePath(QStringLiteral("real"))) == kOld);
        }
    }

    void syncDirectory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expectedErrno");
        QTest::newRow("folder") << "folder" << 0;
        QTest::newRow("missing folder") << "absent" << ENOENT;
        QTest::newRow("regular file") << "file" << ENOTDIR;
    }
    void syncDirectory()
    {
        QFETCH(QString, kind);
        QFETCH(int, expectedErrno);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entry"));
        QVERIFY(place(kind, path));
        errno = 0;
        const bool ok = DurableFile::syncDirectory(path);
        QCOMPARE(ok, expectedErrno == 0);
        if (!ok) {
            QCOMPARE(errno, expectedErrno);
            QVERIFY(!DurableFile::errorText(errno).isEmpty());
        }
    }

    void rename_data()
    {
        QTest::addColumn<bool>("noReplace");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("over an existing name") << false << true << true;
        QTest::newRow("to a free name") << false << false << true;
        QTest::newRow("no replace, free name") << true << false << true;
        // The one refused case: renamePath() replaces an existing name, while renameNoReplace()
        // must fail with EEXIST and leave both files as they were.
        QTest::newRow("no replace, existing name") << true << true << false;
    }
    void rename()
    {
        QFETCH(bool, noReplace);
        QFETCH(bool, targetExists);
        QFETCH(bool, renamed);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("b"))));
        // Across folders, as the staging folder's files move into place.
        const QString from = dir.filePath(QStringLiteral("a/staged"));
        const QString to = dir.filePath(QStringLiteral("b/placed"));
        writeAll(from, "new");
        // The old target is read-only. Replacing a name depends on the folder's permissions, not
        // the file's, so this must not stop renamePath(), and the mode check below can tell the
        // new file from the old one.
        if (targetExists)
            writeAll(to, "old", QFile::ReadOwner);

        const bool ok = noReplace ? DurableFile::renameNoReplace(from, to) : DurableFile::renamePath(from, to);
        QCOMPARE(ok, renamed);
        if (renamed) {
            QVERIFY(!DurableFile::present(from));
            QCOMPARE(readFile(to), QByteArray("new"));
            QCOMPARE(mode(to), QFile::ReadOwner | QFile::WriteOwner);
        } else {
            QCOMPARE(errno, EEXIST);
            QCOMPARE(readFile(from), QByteArray("new"));
            QCOMPARE(readFile(to), QByteArray("old"));
        }
        // A move between folders changes the entries of both, so both have to accept a sync.
        QVERIFY(DurableFile::syncDirectory(dir.filePath(QStringLiteral("a"))));
        QVERIFY(DurableFile::syncDirectory(dir.filePath(QStringLiteral("b"))));
    }
};

// Builds a main() on QCoreApplication, without a display. The moc include below has to stay,
// because the Q_OBJECT class is declared in this .cpp and its generated code needs that
// declaration above it.
QTEST_GUILESS_MAIN(TstDurableFile)
#include "tst_durablefile.moc"
