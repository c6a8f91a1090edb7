// Workspace backup and restore on real folders: the copy checked from outside
// (sha256sum, sqlite3), a backup taken while another connection writes, the
// round trip into a new folder, and hostile backups that must be refused with
// nothing written outside the restore's temporary folder.
#include "export/WorkspaceBackup.h"
#include "recording/DetectorLog.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace {

// The output is trimmed so that the last line break does not count in comparisons. Several
// statements in one call give one result per line, as in "ok\ndelete".
QString Sql(const QString& db, const QString& statement)
{
    return QString::fromUtf8(TestSupport::sqlite3(db, statement)).trimmed();
}

// Makes the parent folders first, so callers can name files in folders that do not exist yet. A
// failed QVERIFY leaves only this helper: the test is marked as failed, but the caller runs on.
void Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(TestSupport::writeFile(path, data));
}

// The files a backup must carry, besides the database.
const QStringList kKept = {"export/session_1_clock.json", "face_tracking_helper/app.py", "sessions/1", "sessions/cam1",
                           "sessions/logs/y.log", "Orvane_Mac.ini"};
// Files the backup leaves out.
const QStringList kLeftOut = {"logs/x.log", ".workspace.lock", "Orvane.db-shm", ".ov-csv-transactions/ov-csv-0.json",
                              "sessions/.ov-import-Ab12Cd/raw", "face_tracking_helper/.venv/bin/python",
                              "face_helper_runtime/state"};

// The digest comes back as hex text, the form in which the manifest stores it, so it can be put
// into an entry or compared with one directly.
QByteArray Sha(const QByteArray& data)
{
    return TestSupport::sha(data);
}

QByteArray HexOf(const QString& path)
{
    return TestSupport::sha(TestSupport::readFile(path));
}

// Text that does not parse gives an empty object, so a caller then sees no "files" at all and not
// an error.
QJsonObject ReadManifest(const QString& backup)
{
    return QJsonDocument::fromJson(TestSupport::readFile(backup + "/workspace-manifest.json")).object();
}

// QJsonDocument writes the keys of an object in sorted order, and QJsonObject holds one value per
// key. Faults that need a repeated key or a broken escape are therefore made by editing the text
// instead.
void WriteManifest(const QString& backup, const QJsonObject& manifest)
{
    Write(backup + "/workspace-manifest.json", QJsonDocument(manifest).toJson());
}

// Adds a file to a backup with a manifest entry that matches it.
void Plant(const QString& backup, const QString& name, const QByteArray& data)
{
    // The name is used as it stands, even with "../" or a leading slash in it. The file written is
    // the one the name leads to from the backup folder, so the size and digest in the entry are
    // true and only the name is left to object to.
    Write(backup + "/" + name, data);
    QJsonObject m = ReadManifest(backup);
    QJsonArray files = m.value("files").toArray();
    files.append(QJsonObject{{"name", name}, {"size", double(data.size())}, {"sha256", QString::fromLatin1(Sha(data))}});
    m.insert("files", files);
    WriteManifest(backup, m);
}

// Changes the manifest entry with the given name through the callback and leaves the file itself
// alone. A name that is not listed changes nothing.
void EditEntry(const QString& backup, const QString& name, const std::function<void(QJsonObject&)>& change)
{
    QJsonObject m = ReadManifest(backup);
    QJsonArray files = m.value("files").toArray();
    for (int i = 0; i < files.size(); ++i) {
        QJsonObject f = files[i].toObject();
        if (f.value("name").toString() == name) {
            change(f);
            // toObject returned a copy, so the changed entry has to be put back into the array,
            // and the array back into the manifest below.
            files[i] = f;
        }
    }
    m.insert("files", files);
    WriteManifest(backup, m);
}

// Copies a whole folder, hidden entries included, so that a test can damage its own copy of the
// shared workspace or backup. It stops with false at the first file that cannot be copied, which
// includes a target that already exists.
bool CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(path);
        // QFile::copy makes no folders, so each one, even an empty one, is made when its own entry
        // comes up.
        if (QFileInfo(path).isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

}

// The workspace and backup made in initTestCase serve the whole run and must stay as they are.
// Tests that need a changed workspace or backup copy one of them with CopyTree into a folder from
// fresh and work on that. Everything lies under m_tmp, which goes away with the object.
class TstWorkspaceBackup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The shared workspace holds a database of 3000 rows, the files of kKept and those of
    // kLeftOut.
    QString m_ws;
    QString m_backup; // one good backup of m_ws
    // Counts up over the whole run and is never reset, which keeps folder names apart between data
    // rows.
    int m_case = 0;

    // Makes a new empty folder for one case. If this is the seventh call, fresh("ws") gives "ws-7"
    // under m_tmp, so the same tag can be used again.
    QString fresh(const QString& tag)
    {
        const QString dir = m_tmp.filePath(QStringLiteral("%1-%2").arg(tag).arg(++m_case));
        QDir().mkpath(dir);
        return dir;
    }

    // A workspace the program can start on (the session tables, one recorded
    // session with its raw file) and one backup of it.
    QString m_sessionWs;
    // Empty until the first test that needs it has built it.
    QString m_sessionBackup;
    int m_sessionId = 0;
    QByteArray m_raw;
    // Builds the session workspace and its backup on the first call; later calls return at once.
    // The backup's path is set last, so after a failure on the way it is still empty and the next
    // caller tries again.
    void makeSessionBackup()
    {
        if (!m_sessionBackup.isEmpty())
            return;
        m_sessionWs = fresh("sessionws");
        QDir().mkpath(m_sessionWs + "/sessions");
        {
            // The log lives only in this block, so its database is closed before the backup is
            // taken.
            DetectorLog log((m_sessionWs + "/Orvane.db").toStdWString());
            QVERIFY(log.AddCustomer(L"Dana Levi", L""));
            m_sessionId = log.StartNewSession(log.FindCustomer(L"Dana Levi"));
            QVERIFY(m_sessionId > 0);
        }
        m_raw = QByteArray(26 * 600, 'r');
        // The raw file of a session is named after the session's id.
        Write(m_sessionWs + "/sessions/" + QString::number(m_sessionId), m_raw);
        QString error;
        m_sessionBackup = WorkspaceBackup::create(m_sessionWs, fresh("sessionbackups"), {}, error);
        QVERIFY2(!m_sessionBackup.isEmpty(), qPrintable(error));
    }

private slots:
    // Runs once before the tests. When it fails, Qt Test skips them all, so none of them runs
    // without a good backup.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_ws = m_tmp.filePath("workspace");
        QDir().mkpath(m_ws);
        // The random blobs alone come to 600000 bytes, which gives the database well over the
        // eight pages that the damage tests need.
        Sql(m_ws + "/Orvane.db", "CREATE TABLE sessions(id INTEGER PRIMARY KEY, time INTEGER, note BLOB);"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                 "INSERT INTO sessions(time, note) SELECT i*60, randomblob(200) FROM n;");
        // Name and length both go into the content, so no two of these files are alike and a
        // mix-up shows in the comparisons.
        for (const QString& name : kKept + kLeftOut)
            Write(m_ws + "/" + name, "content of " + name.toUtf8() + QByteArray(name.size() * 100, 'x'));
        // Replaces the small sessions/1 from the loop. At 3145745 bytes it takes the copy total
        // over 1 MiB, by which the progress callbacks below recognise the file stage, and the odd
        // 17 bytes leave a last block that is not full.
        Write(m_ws + "/sessions/1", QByteArray(3 * 1024 * 1024 + 17, 'r'));
        const QString dest = m_tmp.filePath("backups");
        QDir().mkpath(dest);
        QString error;
        m_backup = WorkspaceBackup::create(m_ws, dest, {}, error);
        QVERIFY2(!m_backup.isEmpty(), qPrintable(error));
    }

    // Checks the finished backup with tools other than the code that made it. The manifest must
    // agree with the files, and the files on disk must be exactly those listed plus the manifest.
    void backupIsCheckedFromOutside()
    {
        // The name is a date, a time and a UUID, so two backups made in the same second still get
        // different names.
        QVERIFY(QRegularExpression("/Vantrel-\\d{8}-\\d{6}-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.ovbackup$")
                    .match(m_backup).hasMatch());
        // The work folder must be gone: the backup is the only thing left in the destination.
        QCOMPARE(TestSupport::entries(QFileInfo(m_backup).absolutePath()), QStringList{QFileInfo(m_backup).fileName()});
        const QJsonObject manifest = ReadManifest(m_backup);
        QCOMPARE(manifest.value("version").toInt(), 1);
        QCOMPARE(manifest.value("kind").toString(), QStringLiteral("orvane-workspace"));
        QStringList names;
        for (const QJsonValue& v : manifest.value("files").toArray()) {
            const QJsonObject f = v.toObject();
            const QString path = m_backup + "/" + f.value("name").toString();
            names << f.value("name").toString();
            QProcess sum;
            sum.start("sha256sum", {path});
            QVERIFY(sum.waitForFinished());
            // sha256sum prints 64 hex digits and then the file name; only the digits are compared.
            QCOMPARE(QString::fromLatin1(sum.readAllStandardOutput().left(64)), f.value("sha256").toString());
            QCOMPARE(qint64(f.value("size").toDouble()), QFileInfo(path).size());
            // Backup files are readable and writable by their owner and by nobody else.
            QCOMPARE(TestSupport::mode(path), QFile::ReadOwner | QFile::WriteOwner);
        }
        QStringList expected = kKept;
        std::sort(expected.begin(), expected.end());
        // The order is part of the check: the database comes first and the rest follow sorted by
        // name. Other tests rely on it when they pick entries by index.
        QCOMPARE(names, QStringList{"Orvane.db"} + expected);
        QStringList onDisk;
        QDirIterator it(m_backup, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            onDisk << QDir(m_backup).relativeFilePath(it.next());
        onDisk.sort();
        // The manifest does not list itself, so it is added by hand before the comparison.
        QStringList listed = names + QStringList{"workspace-manifest.json"};
        listed.sort();
        QCOMPARE(onDisk, listed);
        // Journal mode "delete" means the database needs no log file beside it to be complete.
        QCOMPARE(Sql(m_backup + "/Orvane.db", "PRAGMA integrity_check; PRAGMA journal_mode;"), QStringLiteral("ok\ndelete"));
        QCOMPARE(Sql(m_backup + "/Orvane.db", "SELECT count(*) FROM sessions;"), QStringLiteral("3000"));
    }

    // Compares the restored folder with the workspace and not with the backup, so an error made in
    // either direction shows. The files of kLeftOut are taken out of the expected side first.
    void restoreRoundTrip()
    {
        const QString parent = fresh("restore");
        // Taken before the restore and compared at the end, since restoring must change neither
        // the backup nor the workspace it came from.
        const auto backupBefore = TestSupport::snapshot(m_backup);
        const auto workspaceBefore = TestSupport::snapshot(m_ws);
        QString error;
        const QString restored = WorkspaceBackup::restore(m_backup, parent, {}, error);
        QVERIFY2(!restored.isEmpty(), qPrintable(error));
        QVERIFY(QRegularExpression("/Vantrel-restored-[0-9a-f-]{36}$").match(restored).hasMatch());
        QCOMPARE(TestSupport::entries(parent), QStringList{QFileInfo(restored).fileName()});
        auto tree = TestSupport::snapshot(restored);
        auto expected = TestSupport::snapshot(m_ws);
        for (const QString& name : kLeftOut)
            expected.remove(name);
        for (auto it = expected.begin(); it != expected.end();) {
            // Folders that only held left-out files are not made.
            if (it.value() == "dir" && !tree.contains(it.key()))
                it = expected.erase(it);
            else
                ++it;
        }
        // The two databases are compared as SQL text and then dropped from both trees, because
        // equal content does not need equal bytes in the file.
        QCOMPARE(Sql(restored + "/Orvane.db", ".dump"), Sql(m_ws + "/Orvane.db", ".dump"));
        tree.remove("Orvane.db");
        expected.remove("Orvane.db");
        // Comparing the names first makes a missing or extra file show up by name; the next check
        // only says whether the trees are equal.
        QCOMPARE(tree.keys(), expected.keys());
        QVERIFY(tree == expected);
        QVERIFY(TestSupport::snapshot(m_backup) == backupBefore);
        QVERIFY(TestSupport::snapshot(m_ws) == workspaceBefore);
    }

    void writeAheadLogRoundTrip_data()
    {
        QTest::addColumn<bool>("backupInWalMode");
        QTest::newRow("commits still in the live log") << false;
        QTest::newRow("backup database in WAL mode") << true;
    }
    // A running workspace keeps its newest commits in Orvane.db-wal: the backup
    // carries them, and the restored database stands alone, with no side file
    // that a later open would take for its log.
    void writeAheadLogRoundTrip()
    {
        QFETCH(bool, backupInWalMode);
        const QString ws = fresh("walws");
        // This connection stays open through the backup. Closing the last connection would move
        // the commits into the main file and remove the log, and the case would test nothing.
        DetectorLog log((ws + "/Orvane.db").toStdWString());
        QVERIFY(log.EnableWriteAheadLog());
        for (int i = 0; i < 50; ++i)
            QVERIFY(log.AddCustomer(L"Dana " + std::to_wstring(i), L""));
        QVERIFY(QFileInfo(ws + "/Orvane.db-wal").size() > 0);
        QString error;
        const QString backup = WorkspaceBackup::create(ws, fresh("walbackups"), {}, error);
        QVERIFY2(!backup.isEmpty(), qPrintable(error));
        if (backupInWalMode) {
            // The mode is stored in the database file and outlasts the connection, so the restore
            // receives a file that asks for a log.
            QCOMPARE(Sql(backup + "/Orvane.db", "PRAGMA journal_mode=WAL;"), QStringLiteral("wal"));
            QVERIFY(!QFileInfo::exists(backup + "/Orvane.db-wal"));
            const QByteArray data = TestSupport::readFile(backup + "/Orvane.db");
            // Changing the mode changed the file, so its entry gets the new size and digest. With
            // the old ones the restore would refuse the file before its journal mode mattered.
            EditEntry(backup, "Orvane.db", [&](QJsonObject& f) {
                f.insert("size", double(data.size()));
                f.insert("sha256", QString::fromLatin1(Sha(data)));
            });
        }
        const QString restored = WorkspaceBackup::restore(backup, fresh("walrestore"), {}, error);
        QVERIFY2(!restored.isEmpty(), qPrintable(error));
        QVERIFY(!QFileInfo::exists(restored + "/Orvane.db-wal"));
        QVERIFY(!QFileInfo::exists(restored + "/Orvane.db-shm"));
        // Mode "delete" is expected in both rows, also where the backup's own database was in WAL
        // mode.
        QCOMPARE(Sql(restored + "/Orvane.db", "PRAGMA integrity_check; PRAGMA journal_mode; SELECT count(*) FROM customer;"),
                 QStringLiteral("ok\ndelete\n50"));
    }

    // Each row gives a key for one fault, which createRefusals brings about, and the full error
    // text expected for it.
    void createRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("inside") << "inside" << "Choose a backup folder outside the workspace.";
        QTest::newRow("same") << "same" << "Choose a backup folder outside the workspace.";
        QTest::newRow("missing") << "missing" << "Choose a backup folder outside the workspace.";
        QTest::newRow("import journal") << "journal" << "Finish recovering the interrupted import before creating a backup.";
        QTest::newRow("link") << "link" << "A workspace file could not be included safely.";
        QTest::newRow("named pipe") << "fifo" << "A workspace file could not be included safely.";
        // A workspace file of this name would take the place of the backup's own manifest.
        QTest::newRow("manifest name") << "manifest" << "A workspace file could not be included safely.";
        QTest::newRow("cancel in a copy") << "cancel file" << "A workspace file changed or could not be copied.";
        QTest::newRow("written while copied") << "change file" << "A workspace file changed or could not be copied.";
        QTest::newRow("cancel in the snapshot") << "cancel db" << "The database snapshot could not be created.";
        // The snapshot copies pages as they are; its check finds the damage
        // while the session files are being copied.
        QTest::newRow("damaged database") << "damaged db" << "The database snapshot could not be created.";
    }
    // Copies the shared workspace, adds one fault and expects create to return an empty path with
    // the right message. Afterwards the watched folder must be as before and no extra file may be
    // open.
    void createRefusals()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const QString ws = fresh("ws");
        QVERIFY(CopyTree(m_ws, ws));
        QString dest = fresh("dest");
        WorkspaceBackup::Progress progress;
        if (fault == "inside")
            dest = ws + "/sessions";
        if (fault == "same")
            dest = ws;
        if (fault == "missing")
            dest += "/none";
        if (fault == "journal")
            Write(ws + "/sessions/.ov-import-1.journal", "{}");
        if (fault == "link")
            QVERIFY(QFile::link(m_tmp.filePath("canary"), ws + "/sessions/link"));
        // Opening a pipe that nobody writes to would normally wait for a writer, so the backup has
        // to look at the type of a file before it reads it.
        if (fault == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(ws + "/sessions/pipe").constData(), 0600) == 0);
        if (fault == "manifest")
            Write(ws + "/workspace-manifest.json", "{}");
        // A progress callback that returns false stops the backup. Small totals pass, so the
        // database stage runs through; the stop comes once half of the large total is done.
        if (fault == "cancel file")
            progress = [](std::int64_t done, std::int64_t total) { return total < 1024 * 1024 || done < total / 2; };
        if (fault == "change file") {
            // Bytes already copied change under the copy: same size, new content.
            progress = [ws, changed = false](std::int64_t done, std::int64_t total) mutable {
                if (total > 1024 * 1024 && done >= total / 2 && !changed) {
                    QFile f(ws + "/sessions/1");
                    // One byte at the start goes from "r" to "W". The size stays the same, so a
                    // check of the size alone would miss it. The flag is set only after a
                    // successful write, so the change is made once.
                    changed = f.open(QIODevice::ReadWrite) && f.write("W") == 1;
                }
                // The callback never cancels here; the refusal has to come from the changed file.
                return true;
            };
        }
        if (fault == "cancel db")
            progress = [](std::int64_t, std::int64_t total) { return total > 1024 * 1024; };
        if (fault == "damaged db") {
            // Writes 64 bytes over the start of the sixth 4096-byte page. The length stays the
            // same and the first page is untouched, so the file still looks like a database.
            QFile db(ws + "/Orvane.db");
            QVERIFY(db.open(QIODevice::ReadWrite) && db.size() > 8 * 4096);
            QVERIFY(db.seek(5 * 4096) && db.write(QByteArray(64, '\xff')) == 64);
        }
        // The folder around dest holds the workspace too, which one row changes on purpose.
        const QString watched = fault == "change file" ? dest : QFileInfo(dest).absolutePath();
        // With dest in a folder of its own, its parent is the root of m_tmp. The comparison then
        // covers the workspace as well as the destination, and a leftover in either one shows.
        const auto before = TestSupport::snapshot(watched);
        // Copies waiting to be flushed hold their files open; a stopped backup closes them all.
        const qsizetype openFiles = QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size();
        // An old text in the variable shows that create sets the message itself.
        QString error = "stale";
        QVERIFY(WorkspaceBackup::create(ws, dest, progress, error).isEmpty());
        QCOMPARE(error, message);
        QVERIFY(TestSupport::snapshot(watched) == before);
        QCOMPARE(QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size(), openFiles);
    }

    // The messages here are only beginnings, because the amounts or the reason that follow depend
    // on the machine.
    void refusalsSayWhatHappened_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message"); // empty: the backup is made
        const QString full = "There is not enough free space in the backup folder: the backup needs about ";
        QTest::newRow("destination smaller than the workspace") << "small destination" << full;
        QTest::newRow("many small files fill its blocks") << "fills up" << full;
        QTest::newRow("read-only WAL workspace") << "read-only wal" << QString();
        QTest::newRow("read-only WAL workspace with its log") << "read-only wal log"
                                                                << "The workspace database cannot be read as it is: ";
    }
    // A full disk and a workspace that cannot be written are said as such,
    // not as a failed snapshot. Each runs in a mount namespace of its own: a
    // small tmpfs as the destination, or the workspace mounted read-only.
    void refusalsSayWhatHappened()
    {
        // The backup runs in a child process, since the mounts must exist only for it. The steps
        // before that pick the mount command and, where needed, build a workspace for the case.
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QString ws = m_ws;
        const QString dest = fresh("mounted");
        // A bind mount of the folder on itself makes it a mount of its own, which can then be set
        // read-only without touching the file system around it.
        QString mount = "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"";
        if (setup == "small destination") {
            // One MiB cannot hold the session file of over 3 MiB.
            mount = "mount -t tmpfs -o size=1m tmpfs \"$2\"";
        } else if (setup == "fills up") {
            // Each one-byte file takes a page of its own: the bytes would fit, the pages do not.
            ws = fresh("manyfiles");
            Sql(ws + "/Orvane.db", "CREATE TABLE t(x);");
            // A hundred files at one 4096-byte page each need 400 KiB, more than the 256 KiB of
            // the mount, although their content is only 100 bytes.
            for (int i = 0; i < 100; ++i)
                Write(QStringLiteral("%1/sessions/f%2").arg(ws).arg(i), "x");
            mount = "mount -t tmpfs -o size=256k tmpfs \"$2\"";
        } else {
            ws = fresh("walro");
            // The database is built here through an open connection, and only the files that the
            // case needs are copied to the workspace.
            const QString live = fresh("walsource");
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open((live + "/Orvane.db").toUtf8().constData(), &db), SQLITE_OK);
            // Closes the connection also when a failed check leaves the function early.
            auto closing = qScopeGuard([db] { sqlite3_close(db); });
            // Without automatic checkpoints the commits stay in the log until a checkpoint is
            // asked for.
            QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                                      "INSERT INTO t VALUES (1), (2), (3);", nullptr, nullptr, nullptr), SQLITE_OK);
            if (setup == "read-only wal") {
                // Moves every commit into the main file and empties the log, so the copied file is
                // complete alone although it is still marked as WAL.
                QCOMPARE(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr), SQLITE_OK);
                QVERIFY(QFile::copy(live + "/Orvane.db", ws + "/Orvane.db"));
            } else {
                // Commits still in the log, and no "-shm" beside it.
                QVERIFY(QFileInfo(live + "/Orvane.db-wal").size() > 0);
                QVERIFY(QFile::copy(live + "/Orvane.db", ws + "/Orvane.db"));
                // Copied while the connection is still open, since closing it would fold the log
                // into the database and delete it. SQLite needs a "-shm" index to read a log in
                // the usual way, and a read-only folder does not let it create one.
                QVERIFY(QFile::copy(live + "/Orvane.db-wal", ws + "/Orvane.db-wal"));
            }
            Write(ws + "/sessions/1", "raw");
        }
        QProcess p;
        // After the script text, sh takes its arguments as $0, $1 and $2: the child program, the
        // workspace and the destination. The options map the user to root in a new user namespace
        // and give it its own mounts, so no real root is needed. exec replaces the shell, so the
        // exit code seen below is the child's.
        p.start("unshare", {"-rm", "sh", "-c", mount + " || exit 77; exec \"$0\" create \"$1\" \"$2\"", BACKUP_CHILD_PATH, ws, dest});
        QVERIFY(p.waitForFinished(60000));
        // Code 77 stands for a mount that failed, which says nothing about the backup, so the case
        // is skipped and not failed.
        if (p.exitCode() == 77)
            QSKIP("no mount namespace here");
        const QString error = QString::fromUtf8(p.readAllStandardError()).trimmed();
        if (message.isEmpty()) {
            QVERIFY2(p.exitCode() == 0, qPrintable(error));
            return;
        }
        // The child reports a refused backup with exit code 2 and the text on its error output.
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(error.startsWith("failed: " + message), qPrintable(error));
        if (message.startsWith("There is not"))
            QVERIFY2(error.contains(" are free."), qPrintable(error));
    }

    // Takes six backups, the first four while a second connection commits and the last two after
    // it has stopped. A backup may be refused while the database is changing, but one that is
    // taken must be whole.
    void backupWhileAnotherConnectionWrites()
    {
        const QString ws = fresh("busy");
        QVERIFY(CopyTree(m_ws, ws));
        const QString dest = fresh("busydest");
        std::atomic<bool> stop{false};
        std::atomic<int> commits{0};
        std::thread writer([&] {
            sqlite3* db = nullptr;
            sqlite3_open((ws + "/Orvane.db").toUtf8().constData(), &db);
            // Lets the writer wait up to two seconds for a lock held by the backup instead of
            // failing at once.
            sqlite3_busy_timeout(db, 2000);
            while (!stop) {
                // BEGIN IMMEDIATE takes the write lock up front, and both rows go into one
                // transaction. The table starts with 3000 rows, so every committed state has an
                // even count.
                if (sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO sessions(time, note) VALUES(1, randomblob(5000)); "
                                     "INSERT INTO sessions(time, note) VALUES(2, randomblob(5000)); COMMIT;",
                                 nullptr, nullptr, nullptr) == SQLITE_OK)
                    ++commits;
                else
                    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            sqlite3_close(db);
        });
        int refused = 0, taken = 0;
        for (int attempt = 0; attempt < 6; ++attempt) {
            // From here on nothing writes, so at least these attempts should succeed whatever the
            // timing was before.
            if (attempt == 4) {
                stop = true;
                writer.join();
            }
            QString error;
            const QString backup = WorkspaceBackup::create(ws, dest, {}, error);
            if (backup.isEmpty()) {
                ++refused;
                // Which of the two messages comes depends on the moment at which the writer got in
                // the way; any other text is a failure.
                QVERIFY2(error == "The workspace changed during backup. Try again when it is idle."
                             || error == "The database snapshot could not be created.",
                         qPrintable(error));
                continue;
            }
            ++taken;
            // Whatever moment it caught, the copy is one committed state.
            QCOMPARE(Sql(backup + "/Orvane.db", "PRAGMA integrity_check;"), QStringLiteral("ok"));
            // An odd count would mean the copy caught one row of a pair without the other.
            QCOMPARE(Sql(backup + "/Orvane.db", "SELECT count(*) % 2 FROM sessions;"), QStringLiteral("0"));
            for (const QJsonValue& v : ReadManifest(backup).value("files").toArray())
                QCOMPARE(HexOf(backup + "/" + v.toObject().value("name").toString()),
                         v.toObject().value("sha256").toString().toLatin1());
        }
        if (!stop) {
            stop = true;
            writer.join();
        }
        qInfo("%d commits meanwhile; %d backups refused, %d taken", commits.load(), refused, taken);
        QVERIFY(commits > 0);
        // Both counts must be above zero. Without a refusal the writer never got in the way, and
        // without a backup taken the checks in the loop never ran.
        QVERIFY(refused > 0);
        QVERIFY(taken > 0);
        // Neither the refused nor the finished backups may leave a work folder behind.
        QVERIFY(QDir(dest).entryList({".ov-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // The rows fall into three groups by the message they expect: a bad entry or file, a manifest
    // that cannot be used, and a database that fails its check. The row's name is also the key
    // that hostileBackups acts on.
    void hostileBackups_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString invalid = "The backup manifest is missing or invalid.";
        const QString damaged = "A backup file is missing, damaged or could not be restored.";
        const QString integrity = "The restored database failed its integrity check.";
        for (const char* f : {"traversal", "absolute", "dot slash", "backslash", "control character", "symlink entry",
                              "folder link outside", "planted CSV journal", "planted import journal", "planted helper runtime",
                              "database journal", "lock file", "logs folder", "size mismatch", "one byte altered",
                              "listed twice", "differs only in case", "manifest entry for the manifest", "invalid UTF-16"})
            QTest::newRow(f) << QString::fromLatin1(f) << damaged;
        for (const char* f : {"truncated manifest", "duplicate manifest keys", "manifest is a link", "manifest is a named pipe",
                              "version 2", "kind in upper case", "no files", "manifest too large", "manifest missing"})
            QTest::newRow(f) << QString::fromLatin1(f) << invalid;
        QTest::newRow("no database") << "no database" << integrity;
        QTest::newRow("damaged database") << "damaged database" << integrity;
    }
    // Copies the good backup, brings in one fault and expects the restore to refuse it. Where a
    // fault could be hidden behind a wrong size or digest, those are made to match, so the refusal
    // has to come from the rule being tested.
    void hostileBackups()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const QString backup = fresh("hostile") + "/b.ovbackup";
        QVERIFY(CopyTree(m_backup, backup));
        const QString outside = fresh("outside");
        const QString canary = outside + "/canary";
        Write(canary, "the user's own file");
        const QByteArray canarySha = HexOf(canary);
        const QString manifest = backup + "/workspace-manifest.json";

        if (fault == "traversal")
            Plant(backup, "../" + QFileInfo(outside).fileName() + "/canary", "overwritten");
        else if (fault == "absolute")
            Plant(backup, canary, "overwritten");
        else if (fault == "dot slash")
            EditEntry(backup, "sessions/1", [](QJsonObject& f) { f.insert("name", "./sessions/1"); });
        else if (fault == "backslash")
            Plant(backup, "sessions\\2", "x");
        else if (fault == "control character")
            Plant(backup, "sessions/a\x1b[2Jb", "x");
        else if (fault == "symlink entry") {
            // The file becomes a link to the canary, and the entry gets the canary's size and
            // digest. Its text, "the user's own file", is 19 bytes long. The content would pass,
            // so the link itself has to be noticed.
            QFile::remove(backup + "/sessions/cam1");
            QVERIFY(QFile::link(canary, backup + "/sessions/cam1"));
            EditEntry(backup, "sessions/cam1", [&](QJsonObject& f) {
                f.insert("size", 19);
                f.insert("sha256", QString::fromLatin1(canarySha));
            });
        } else if (fault == "folder link outside") {
            // Here the entry's last part is a real file and the link is the folder above it, so
            // looking only at the final name would not find it.
            QDir(backup + "/export").removeRecursively();
            QVERIFY(QFile::link(outside, backup + "/export"));
            EditEntry(backup, "export/session_1_clock.json", [&](QJsonObject& f) {
                f.insert("name", "export/canary");
                f.insert("size", 19);
                f.insert("sha256", QString::fromLatin1(canarySha));
            });
        } else if (fault == "planted CSV journal")
            Plant(backup, ".ov-csv-transactions/ov-csv-0123456789abcdef0123456789abcdef.json", "{\"destinations\": [\"/etc\"]}");
        else if (fault == "planted import journal")
            Plant(backup, "sessions/.ov-import-1.journal", "{}");
        else if (fault == "planted helper runtime")
            Plant(backup, "face_tracking_helper/.venv/bin/python", "#!/bin/sh\nrm -rf ~\n");
        else if (fault == "database journal")
            Plant(backup, "Orvane.db-journal", "hot");
        else if (fault == "lock file")
            Plant(backup, ".workspace.lock", "1");
        else if (fault == "logs folder")
            Plant(backup, "logs/x.log", "1");
        else if (fault == "size mismatch")
            EditEntry(backup, "sessions/cam1", [](QJsonObject& f) { f.insert("size", f.value("size").toDouble() + 1); });
        else if (fault == "one byte altered") {
            QByteArray data = TestSupport::readFile(backup + "/sessions/1");
            // The byte goes from "r" to "X" and the size stays the same, so only the digest can
            // tell.
            data[1000] = 'X';
            Write(backup + "/sessions/1", data);
        } else if (fault == "listed twice") {
            QJsonObject m = ReadManifest(backup);
            QJsonArray files = m.value("files").toArray();
            // Entry 2 is export/session_1_clock.json, after the database and Orvane_Mac.ini. Both
            // copies of the entry are true, so the repetition is the only fault.
            files.append(files.at(2));
            m.insert("files", files);
            WriteManifest(backup, m);
        } else if (fault == "differs only in case") {
            // sessions/1 is already listed. On a file system that ignores letter case the two
            // names would be one file.
            Plant(backup, "Sessions/1", "x");
        } else if (fault == "manifest entry for the manifest") {
            const QByteArray text = TestSupport::readFile(manifest);
            QJsonObject m = ReadManifest(backup);
            QJsonArray files = m.value("files").toArray();
            // The size and digest describe the manifest before this entry was added. A manifest
            // cannot carry its own final digest, since adding it changes the text.
            files.append(QJsonObject{{"name", "workspace-manifest.json"}, {"size", double(text.size())}, {"sha256", QString::fromLatin1(Sha(text))}});
            m.insert("files", files);
            WriteManifest(backup, m);
        } else if (fault == "invalid UTF-16") {
            QByteArray text = TestSupport::readFile(manifest);
            // The escape is a high surrogate with no low one after it. It is well-formed as JSON
            // text but gives a name that is not valid UTF-16.
            text.replace("\"sessions/cam1\"", "\"sessions/cam\\ud800\"");
            Write(manifest, text);
        } else if (fault == "truncated manifest") {
            const QByteArray text = TestSupport::readFile(manifest);
            Write(manifest, text.left(text.size() / 2));
        } else if (fault == "duplicate manifest keys") {
            QByteArray text = TestSupport::readFile(manifest);
            // Adds a second, empty "files" next to the real one. Parsers differ on which of two
            // equal keys counts, so two readers could see different lists.
            text.replace("\"kind\"", "\"files\": [], \"kind\"");
            Write(manifest, text);
        } else if (fault == "manifest is a link") {
            // The linked manifest has the right content; only the fact that it is a link is wrong.
            QVERIFY(QFile::rename(manifest, outside + "/m.json"));
            QVERIFY(QFile::link(outside + "/m.json", manifest));
        } else if (fault == "manifest is a named pipe") {
            QFile::remove(manifest);
            // As with the pipe in a workspace, simply opening it could wait for ever.
            QVERIFY(::mkfifo(QFile::encodeName(manifest).constData(), 0600) == 0);
        } else if (fault == "version 2") {
            QJsonObject m = ReadManifest(backup);
            m.insert("version", 2);
            WriteManifest(backup, m);
        } else if (fault == "kind in upper case") {
            QJsonObject m = ReadManifest(backup);
            m.insert("kind", "ORVANE-WORKSPACE");
            WriteManifest(backup, m);
        } else if (fault == "no files") {
            QJsonObject m = ReadManifest(backup);
            m.insert("files", QJsonArray());
            WriteManifest(backup, m);
        } else if (fault == "manifest too large") {
            QByteArray text = TestSupport::readFile(manifest);
            // Pads the text to one byte over 8 MiB (8388608). Spaces after the closing brace are
            // allowed in JSON, so only the length is wrong.
            Write(manifest, text + QByteArray(8388609 - text.size(), ' '));
        } else if (fault == "manifest missing") {
            QFile::remove(manifest);
        } else if (fault == "no database") {
            QJsonObject m = ReadManifest(backup);
            QJsonArray files = m.value("files").toArray();
            // Entry 0 is the database. The file stays in the backup, but without an entry it does
            // not count.
            files.removeAt(0);
            m.insert("files", files);
            WriteManifest(backup, m);
        } else if (fault == "damaged database") {
            // Fills the fourth to sixth 4096-byte pages, bytes 12288 to 24575. The size is
            // unchanged and the digest is renewed below, so the file passes as undamaged and the
            // fault is left to the integrity check.
            QByteArray db = TestSupport::readFile(backup + "/Orvane.db");
            for (int i = 4096 * 3; i < 4096 * 6; ++i)
                db[i] = char(0xA5);
            Write(backup + "/Orvane.db", db);
            EditEntry(backup, "Orvane.db", [&](QJsonObject& f) { f.insert("sha256", QString::fromLatin1(Sha(db))); });
        }

        const QString parent = fresh("parent");
        // Taken after the fault is in place, because one of the faults moves the manifest into
        // this folder.
        const auto outsideBefore = TestSupport::snapshot(outside);
        QString error;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(WorkspaceBackup::restore(backup, parent, {}, error).isEmpty());
        // A refusal has to come in reasonable time; this bounds it at 20 seconds.
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(error, message);
        // The parent must be empty, which covers the work folder as well as anything that a name
        // with "../" could have put beside it.
        QCOMPARE(TestSupport::entries(parent), QStringList());
        QVERIFY(TestSupport::snapshot(outside) == outsideBefore);
        QCOMPARE(HexOf(canary), canarySha);
    }

    // Names the start-up recovery or a listing would take for something else
    // are refused whatever their letter case; other names come back, and the
    // program starts on the restored workspace and can record.
    void restoreNames_data()
    {
        // The second column says whether the restore should succeed with a file of this name in
        // the backup.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("restored");
        QTest::newRow("import journal, mixed case") << "sessions/.OV-import-x.journal" << false;
        QTest::newRow("import journal, upper-case suffix") << "sessions/.Ov-Import-1.JOURNAL" << false;
        QTest::newRow("import journal at the top, mixed case") << ".oV-import-00000000-0000-0000-0000-000000000000.journal" << false;
        QTest::newRow("import staging folder, upper case") << "sessions/.OV-IMPORT-Ab12Cd/raw" << false;
        QTest::newRow("CSV work folder, mixed case") << ".Ov-csv-transactions/ov-csv-0.json" << false;
        QTest::newRow("logs in upper case") << "LOGS/x.log" << false;
        QTest::newRow("database journal in upper case") << "ORVANE.DB-JOURNAL" << false;
        // This and the next four rows hold characters that steer how text is shown and can make a
        // name look like another. After U+202E, for example, "fdp.exe" is displayed as "exe.pdf".
        QTest::newRow("U+0085 next line") << QString("sessions/a") + QChar(0x85) + "b" << false;
        QTest::newRow("U+009B control sequence introducer") << QString("sessions/a") + QChar(0x9b) + "2Jb" << false;
        QTest::newRow("U+202E right-to-left override") << QString("sessions/") + QChar(0x202e) + "fdp.exe" << false;
        QTest::newRow("U+2028 line separator") << QString("sessions/a") + QChar(0x2028) + "b" << false;
        QTest::newRow("U+2066 left-to-right isolate") << QString("export/a") + QChar(0x2066) + "b.json" << false;
        // The last three rows guard against refusing too much: names that only resemble a work
        // name, or that use letters beyond ASCII, have to come back.
        QTest::newRow("journal-like name without the dot") << "sessions/ov-import-x.journal" << true;
        QTest::newRow("dot name that is no work name") << "sessions/.ovimport.journal" << true;
        QTest::newRow("Hebrew and accented letters") << QString::fromUtf8("export/\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xc3\xa9t\xc3\xa9.json") << true;
    }
    // Plants one small file with a true entry in a copy of the session backup, so only its name
    // decides the outcome. For names that are accepted, the restored workspace is also opened and
    // used.
    void restoreNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, restored);
        makeSessionBackup();
        const QString backup = fresh("names") + "/b.ovbackup";
        QVERIFY(CopyTree(m_sessionBackup, backup));
        Plant(backup, name, "{}");
        const QString parent = fresh("namesparent");
        QString error;
        const QString result = WorkspaceBackup::restore(backup, parent, {}, error);
        if (!restored) {
            QVERIFY(result.isEmpty());
            QCOMPARE(error, QStringLiteral("A backup file is missing, damaged or could not be restored."));
            QCOMPARE(TestSupport::entries(parent), QStringList());
            return;
        }
        QVERIFY2(!result.isEmpty(), qPrintable(error));
        QCOMPARE(TestSupport::readFile(result + "/" + name), QByteArray("{}"));
        // The start's recovery finds nothing to settle, and a new session can be recorded.
        DetectorLog log((result + "/Orvane.db").toStdWString());
        QVERIFY(log.IsReady());
        // The new session must get a higher id than the restored one. Raw files are named by id,
        // so a repeated id would point at the recorded data.
        QVERIFY(log.StartNewSession(log.FindCustomer(L"Dana Levi")) > m_sessionId);
        // Read after the new session has started, so this also shows that the start left the old
        // recording alone.
        QCOMPARE(TestSupport::readFile(result + "/sessions/" + QString::number(m_sessionId)), m_raw);
    }

    // A destination in the running workspace or the backup is refused before
    // anything is written, also when a link leads there.
    void restoreDestination_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the workspace") << "workspace";
        QTest::newRow("inside the workspace") << "workspace/sessions";
        QTest::newRow("the backup") << "backup";
        QTest::newRow("inside the backup") << "backup/sessions";
        QTest::newRow("a link to inside the workspace") << "link workspace/sessions";
        QTest::newRow("a link to the backup") << "link backup";
    }
    // Works on copies of the session workspace and its backup, and gives restore a destination
    // that lies in one of them. Both must be unchanged after the refusal.
    void restoreDestination()
    {
        QFETCH(QString, where);
        makeSessionBackup();
        const QString ws = fresh("running");
        QVERIFY(CopyTree(m_sessionWs, ws));
        const QString backup = fresh("dest") + "/b.ovbackup";
        QVERIFY(CopyTree(m_sessionBackup, backup));
        // Through this application property restore learns which workspace is the running one. The
        // guard below clears it on every way out, so later tests are not affected.
        QCoreApplication::instance()->setProperty("workspaceRoot", ws);
        const auto resetRoot = qScopeGuard([] { QCoreApplication::instance()->setProperty("workspaceRoot", QVariant()); });
        // Takes the last word, which drops "link " where it is present: "link workspace/sessions"
        // becomes "workspace/sessions".
        const QString place = where.section(' ', -1);
        // The first part picks the copy and the rest, from the slash on, is appended.
        // "workspace/sessions" gives ws plus "/sessions"; "backup" has no slash, so nothing is
        // added.
        QString target = (place.startsWith("workspace") ? ws : backup) + place.mid(place.indexOf('/') < 0 ? place.size() : place.indexOf('/'));
        if (where.startsWith("link ")) {
            const QString link = fresh("links") + "/to";
            QVERIFY(QFile::link(target, link));
            target = link;
        }
        const auto wsBefore = TestSupport::snapshot(ws);
        const auto backupBefore = TestSupport::snapshot(backup);
        QString error;
        QVERIFY(WorkspaceBackup::restore(backup, target, {}, error).isEmpty());
        QCOMPARE(error, QStringLiteral("Choose a destination folder outside the workspace and the backup."));
        QVERIFY(TestSupport::snapshot(ws) == wsBefore);
        QVERIFY(TestSupport::snapshot(backup) == backupBefore);

        // The same backup restores beside them.
        const QString beside = fresh("beside");
        // Shows that the refusal was about the place: the same backup, with the same property set,
        // is accepted elsewhere.
        QVERIFY2(!WorkspaceBackup::restore(backup, beside, {}, error).isEmpty(), qPrintable(error));
    }

    // Cancels once half of the large total has been copied, so there is already something to clean
    // up. The message is the same as for a damaged file.
    void restoreCancelLeavesNothing()
    {
        const QString parent = fresh("cancel");
        QString error;
        const QString restored = WorkspaceBackup::restore(
            m_backup, parent, [](std::int64_t done, std::int64_t total) { return total < 1024 * 1024 || done < total / 2; }, error);
        QVERIFY(restored.isEmpty());
        QCOMPARE(error, QStringLiteral("A backup file is missing, damaged or could not be restored."));
        QCOMPARE(TestSupport::entries(parent), QStringList());
    }

    void killInTheMiddle_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("backup") << "create";
        QTest::newRow("restore") << "restore";
    }
    // Kills the child at every counted file call in turn, once before and once after the call, and
    // looks at what is left. With 100 calls that makes 200 killed runs, plus an uninterrupted run
    // after each when the operation is a backup.
    void killInTheMiddle()
    {
        QFETCH(QString, operation);
        const QString source = operation == "create" ? m_ws : m_backup;
        // Kill points name one call of one thread (the backup checks its
        // copies on threads of its own), so each run kills at the same call.
        struct Run
        {
            bool killed = false;
            long events = 0;
            QList<long> perThread;
        };
        // Starts the child with the kill point in its environment and reads back how it ended.
        // Call 0 is used for a run that is not killed, since the calls are counted from 1.
        auto run = [&](const QString& dest, int thread, long at, bool after) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("OV_CSV_KILL_AT", QString::number(at));
            env.insert("OV_CSV_KILL_THREAD", QString::number(thread));
            env.insert("OV_CSV_KILL_WHEN", after ? "after" : "before");
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(BACKUP_CHILD_PATH, {operation, source, dest});
            p.waitForFinished(60000);
            Run result;
            // CrashExit is how QProcess reports a child ended by a signal. An ordinary failure has
            // an exit code and does not count as killed.
            result.killed = p.exitStatus() == QProcess::CrashExit;
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            // The first line holds the total after a label of seven characters. The second holds a
            // label and then one count per thread. A killed run may print neither, which gives 0
            // and an empty list.
            result.events = lines.value(0).mid(7).toLong();
            for (const QByteArray& count : lines.value(1).split(' ').mid(1))
                result.perThread.append(count.toLong());
            return result;
        };
        // This run finds out how many calls each thread makes, which sets the bounds of the loops
        // below.
        const Run full = run(fresh("probe"), 0, 0, false);
        QVERIFY(!full.killed);
        QVERIFY(full.events > 10);
        long perThreadTotal = 0;
        for (const long count : full.perThread)
            perThreadTotal += count;
        // The counts per thread must add up to the total, or some calls would never be used as a
        // kill point.
        QCOMPARE(perThreadTotal, full.events);
        const QString prefix = operation == "create" ? "Vantrel-" : "Vantrel-restored-";
        int complete = 0;
        for (int thread = 0; thread < full.perThread.size(); ++thread) {
            for (long at = 1; at <= full.perThread.at(thread); ++at) {
                for (bool after : {false, true}) {
                    const QString dest = fresh("kill");
                    // Each run must really be killed. If a thread made fewer calls than in the
                    // first run, the kill point would not be reached and this would fail.
                    QVERIFY2(run(dest, thread, at, after).killed, qPrintable(QStringLiteral("thread %1 call %2").arg(thread).arg(at)));
                    for (const QString& name : QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                        // Work folders may stay behind after a kill; anything else must carry a
                        // final name and be complete.
                        if (name.startsWith(".ov-"))
                            continue;
                        // A folder under a final name is a whole one.
                        QVERIFY2(name.startsWith(prefix), qPrintable(name));
                        const QString folder = dest + "/" + name;
                        // A backup brings its own manifest. A restored workspace has none, so its
                        // files are compared with the manifest of the backup it came from.
                        const QJsonArray files = (operation == "create" ? ReadManifest(folder) : ReadManifest(m_backup)).value("files").toArray();
                        QVERIFY(!files.isEmpty());
                        for (const QJsonValue& v : files)
                            QCOMPARE(HexOf(folder + "/" + v.toObject().value("name").toString()),
                                     v.toObject().value("sha256").toString().toLatin1());
                        // Counts the kills that came after the folder had received its final name.
                        ++complete;
                    }
                    if (operation == "create") {
                        // What the killed backup left is never restored, and the
                        // next backup to the same place takes it away.
                        for (const QString& name : QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                            if (!name.startsWith(".ov-backup-"))
                                continue;
                            QString error;
                            // A half-made backup must be refused even when the user picks its work
                            // folder by hand.
                            QVERIFY(WorkspaceBackup::restore(dest + "/" + name, fresh("leftover"), {}, error).isEmpty());
                        }
                        // Runs the same operation to the end in the same folder; after it no work
                        // folder may remain, neither its own nor the one from the killed run.
                        QVERIFY(!run(dest, 0, 0, false).killed);
                        for (const QString& name : QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                            QVERIFY2(!name.startsWith(".ov-"), qPrintable(name));
                    }
                    // Each run can leave several MiB, so its folder is removed at once and not at
                    // the end of the test.
                    QDir(dest).removeRecursively();
                }
            }
        }
        qInfo("%ld file calls on %lld threads, %d killed runs left a complete folder", full.events,
              static_cast<long long>(full.perThread.size()), complete);
    }
};

QTEST_GUILESS_MAIN(TstWorkspaceBackup)
#include "tst_workspacebackup.moc"
