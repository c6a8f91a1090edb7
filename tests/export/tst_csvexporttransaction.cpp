/*
 * Drives the export transaction inside the test process and checks the files, permissions,
 * journals and messages it leaves. The normal path is begin(), writing through device(i), then
 * commit() with a callback that may stop it; destroying the object without a commit discards the
 * export. A live transaction shuts out a second one and recover(), so many tests close an inner
 * scope before they look at the result. For recovery the tests build a journal and its staging
 * folder by hand, set the destinations to match some point of an interrupted export, and compare
 * folder snapshots where nothing may change.
 */
#include "export/CsvExportTransaction.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestSupport::entries;
using TestSupport::kModeMask;
using TestSupport::mode;
using TestSupport::readFile;
using TestSupport::sha;
using TestSupport::snapshot;
using TestSupport::writeAll;

// As a number this is 0x4000 + 0x2000 = 24576, the value a journal holds for a destination that
// did not exist.
const QFile::Permissions kRw = QFile::ReadOwner | QFile::WriteOwner;

// Sorted by name the order is all, hrv, signals. That is why expected folder listings below read
// kNames[2], kNames[0], kNames[1].
const QStringList kNames = {QStringLiteral("s hrv.csv"), QStringLiteral("s signals.csv"), QStringLiteral("s all.csv")};

// The tests compare these texts in full, so a change of wording in the transaction has to be made
// here too.
const QString kUntrustedFolder = QStringLiteral("CSV recovery folder is not private to this user");
const QString kUntrustedJournal = QStringLiteral("CSV recovery journal is not private to this user");
const QString kUntrustedStage = QStringLiteral("CSV recovery staging folder is missing or not private to this user");
const QString kInvalid = QStringLiteral("Invalid or unavailable CSV recovery destination");

// An account the tests can hand files to; only root can.
constexpr uid_t kNobody = 65534;

// chmod sets exactly the bits given, while a folder made with mkpath gets what the umask leaves.
// The helpers call this after mkpath so that the result does not depend on the tester's umask.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Fails for an ordinary user, since changing the owner takes root. The tests that use it check the
// effective user first and skip themselves.
bool giveAway(const QString& path)
{
    return ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

// All twelve mode bits, set-id and sticky included, which Qt's permissions leave out.
mode_t rawMode(const QString& path)
{
    struct stat st;
    // lstat describes a link itself and not its target. The failure value has bits outside 07777
    // and so never equals a mode that was read.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// A working folder and a destination folder with three CSV destinations.
struct Workspace
{
    QTemporaryDir dir;
    QString work() const { return dir.filePath(QStringLiteral("work")); }
    // Journals record the resolved path, and the temporary folder may itself be reached through a
    // link. canonicalFilePath() returns an empty string for a folder that does not exist, so a
    // test that moves dest away must keep the path beforehand.
    QString dest() const { return QFileInfo(dir.filePath(QStringLiteral("dest"))).canonicalFilePath(); }
    QString transactions() const { return work() + QStringLiteral("/.ov-csv-transactions"); }
    QString path(int i) const { return dest() + QLatin1Char('/') + kNames[i]; }
    QList<QString> paths() const { return {path(0), path(1), path(2)}; }

    // The transactions folder is not created here, since some tests need a workspace in which no
    // export has run. begin() or makeJournal() adds it.
    Workspace()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("work")));
        QDir().mkpath(dir.filePath(QStringLiteral("dest")));
    }

    // Lists finished journals only; a copy ending in .json.tmp does not match the pattern.
    QStringList journals() const
    {
        return QDir(transactions()).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden);
    }
    // The names start with a dot, so they appear only with the Hidden flag.
    QStringList stages() const
    {
        return QDir(dest()).entryList({QStringLiteral(".ov-csv-*")}, QDir::AllEntries | QDir::Hidden);
    }

    // A journal with its staging folder as a transaction leaves them behind;
    // before/after null means the destination did not exist / is not staged.
    QString makeJournal(const QString& phase, const QList<QByteArray>& before, const QList<QByteArray>& after,
                        const QList<QFile::Permissions>& permissions, const QString& token = QString())
    {
        // The token ties the two halves together: it names the journal ov-csv-<token>.json and the
        // staging folder .ov-csv-<token>. A second journal in the same workspace needs a token of
        // its own, or it would overwrite the first. The destinations are not written here; each
        // test sets them to choose how far the export had got.
        const QString id = token.isEmpty() ? QStringLiteral("0123456789abcdef0123456789abcdef") : token;
        QDir().mkpath(transactions());
        // Recovery refuses a transactions or staging folder that group or others may write to, so
        // both get 0700 whatever the umask is.
        setMode(transactions(), 0700);
        const QString stage = dest() + QStringLiteral("/.ov-csv-") + id;
        QDir().mkpath(stage);
        setMode(stage, 0700);
        QJsonArray files;
        for (int i = 0; i < 3; ++i) {
            // Null stands for a destination that did not exist. It gets no backup, an empty old
            // hash and the default permissions; an empty but non-null array would be an existing
            // empty file with a backup.
            const bool existed = !before[i].isNull();
            QJsonObject entry{{QStringLiteral("name"), kNames[i]},
                              {QStringLiteral("existed"), existed},
                              {QStringLiteral("old"), existed ? QString::fromLatin1(sha(before[i])) : QString()},
                              {QStringLiteral("permissions"), existed ? int(permissions[i]) : 24576}};
            if (existed)
                writeAll(stage + QStringLiteral("/%1.old").arg(i), before[i]);
            // During staging the final content is not yet known, so the entry has no new hash.
            // after is not read in that phase, and callers may pass an empty list. The same goes
            // for permissions when each before is null.
            if (phase != QLatin1String("staging"))
                entry.insert(QStringLiteral("new"), QString::fromLatin1(sha(after[i])));
            files.append(entry);
        }
        const QJsonObject journal{{QStringLiteral("version"), 1},
                                  {QStringLiteral("destination"), dest()},
                                  {QStringLiteral("stage"), stage},
                                  {QStringLiteral("phase"), phase},
                                  {QStringLiteral("files"), files}};
        // Recovery compares this name with the staging folder recorded inside; a renamed journal
        // is refused.
        const QString path = transactions() + QStringLiteral("/ov-csv-") + id + QStringLiteral(".json");
        writeAll(path, QJsonDocument(journal).toJson(QJsonDocument::Compact));
        return path;
    }
};

// A hand-made journal in ws's transactions folder for an export to a folder
// outside the workspace. planted: the export "replaced" victim.csv, whose
// backup is planted content to be restored with mode 0777; otherwise it
// "created" the empty victim.csv, which a rollback deletes. Folders and the
// journal are private, as the program makes its own.
struct Planted
{
    QString outside;
    QString victim;
    QString stage;
    QString journal;
};

Planted plant(Workspace& ws, bool planted)
{
    Planted p;
    const QString id = QStringLiteral("abcdefabcdefabcdefabcdefabcdef00");
    QDir().mkpath(ws.dir.filePath(QStringLiteral("outside")));
    p.outside = QFileInfo(ws.dir.filePath(QStringLiteral("outside"))).canonicalFilePath();
    p.victim = p.outside + QStringLiteral("/victim.csv");
    p.stage = p.outside + QStringLiteral("/.ov-csv-") + id;
    p.journal = ws.transactions() + QStringLiteral("/ov-csv-") + id + QStringLiteral(".json");
    // The journal gives the hash of this very content as the new one, so the file looks like
    // output of the interrupted export. That match is what lets a rollback overwrite or delete it.
    const QByteArray victim = planted ? QByteArray("precious\n") : QByteArray("");
    writeAll(p.victim, victim, kRw);
    QDir().mkpath(ws.transactions());
    setMode(ws.transactions(), 0700);
    QDir().mkpath(p.stage);
    setMode(p.stage, 0700);
    QJsonObject first{{QStringLiteral("name"), QStringLiteral("victim.csv")},
                      {QStringLiteral("new"), QString::fromLatin1(sha(victim))}};
    if (planted) {
        writeAll(p.stage + QStringLiteral("/0.old"), "planted\n");
        first.insert(QStringLiteral("existed"), true);
        first.insert(QStringLiteral("old"), QString::fromLatin1(sha("planted\n")));
        // Each hexadecimal digit is one group of three Qt permission bits: owner, user, group and
        // others all get read, write and execute, which corresponds to mode 0777.
        first.insert(QStringLiteral("permissions"), 0x7777);
    } else {
        first.insert(QStringLiteral("existed"), false);
        first.insert(QStringLiteral("old"), QString());
    }
    QJsonArray files{first};
    // A journal must list exactly three files. These two did not exist before and do not exist
    // now, so a rollback has nothing to do for them.
    for (const char* name : {"absent 1.csv", "absent 2.csv"})
        files.append(QJsonObject{{QStringLiteral("name"), QString::fromLatin1(name)},
                                 {QStringLiteral("existed"), false},
                                 {QStringLiteral("new"), QString::fromLatin1(sha("x"))}});
    const QJsonObject journal{{QStringLiteral("version"), 1},
                              {QStringLiteral("destination"), p.outside},
                              {QStringLiteral("stage"), p.stage},
                              {QStringLiteral("phase"), QStringLiteral("prepared")},
                              {QStringLiteral("files"), files}};
    writeAll(p.journal, QJsonDocument(journal).toJson(QJsonDocument::Compact), kRw);
    return p;
}

// A journal of ws for an export of three new files to folder, with its staging folder.
QString makeJournalFor(Workspace& ws, const QString& folder, const QString& phase, const QString& id)
{
    // Unlike Workspace::makeJournal() this takes the destination folder as an argument, while the
    // journal itself still goes to the transactions folder of ws. It lets one recovery meet
    // exports to several folders.
    const QString stage = folder + QStringLiteral("/.ov-csv-") + id;
    QDir().mkpath(stage);
    setMode(stage, 0700);
    // A staged file that was never moved, so that the cleanup has something of the export's own to
    // remove.
    writeAll(stage + QStringLiteral("/0.new"), "staged");
    QJsonArray files;
    for (int i = 0; i < 3; ++i)
        files.append(QJsonObject{{QStringLiteral("name"), kNames[i]},
                                 {QStringLiteral("existed"), false},
                                 {QStringLiteral("old"), QString()},
                                 {QStringLiteral("new"), QString::fromLatin1(sha("new"))},
                                 {QStringLiteral("permissions"), int(kRw)}});
    const QJsonObject journal{{QStringLiteral("version"), 1},
                              {QStringLiteral("destination"), folder},
                              {QStringLiteral("stage"), stage},
                              {QStringLiteral("phase"), phase},
                              {QStringLiteral("files"), files}};
    QDir().mkpath(ws.transactions());
    setMode(ws.transactions(), 0700);
    const QString path = ws.transactions() + QStringLiteral("/ov-csv-") + id + QStringLiteral(".json");
    writeAll(path, QJsonDocument(journal).toJson(QJsonDocument::Compact));
    return path;
}

// Needs a transaction that has begun, because device() throws before that. A short write ends it
// at once with false and leaves the later files unwritten.
bool fill(CsvExportTransaction& t, const QList<QByteArray>& contents)
{
    for (int i = 0; i < 3; ++i) {
        if (t.device(i)->write(contents[i]) != contents[i].size())
            return false;
    }
    return true;
}

// The bytes follow from position and seed: with seed 1 the first is 'b' and the second 'g', since
// (31 + 1) % 26 is 6. Different seeds of 1 to 5 give different content, so old and new versions
// have different hashes.
QByteArray big(qint64 size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char('a' + (i * 31 + seed) % 26);
    return data;
}

}

class TstCsvExportTransaction : public QObject
{
    Q_OBJECT

private slots:
    void wrongNumberOfDestinations_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("two") << 2;
        QTest::newRow("four") << 4;
    }
    // The number of paths is checked before anything is created, so neither a staging folder nor a
    // journal appears. error() stays empty: false from begin() does not always come with a
    // message.
    void wrongNumberOfDestinations()
    {
        QFETCH(int, count);
        Workspace ws;
        QList<QString> paths;
        for (int i = 0; i < count; ++i)
            paths << ws.dest() + QStringLiteral("/f%1.csv").arg(i);
        CsvExportTransaction t(ws.work(), paths);
        QVERIFY(!t.begin());
        QVERIFY(t.error().isEmpty());
        QVERIFY(ws.stages().isEmpty());
        QVERIFY(ws.journals().isEmpty());
    }

    // The three paths must lie in one folder, have distinct names ending in lower-case .csv, and
    // each be a regular file or absent. Each row breaks one of these rules.
    void invalidDestination_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("two folders") << "two folders";
        QTest::newRow("upper-case extension") << "upper";
        QTest::newRow("not csv") << "txt";
        QTest::newRow("repeated name") << "repeat";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
    }
    // Starts from three valid paths and spoils one, so the refusal can only come from that one.
    // The message is the same for each kind.
    void invalidDestination()
    {
        QFETCH(QString, kind);
        Workspace ws;
        QList<QString> paths = ws.paths();
        if (kind == QLatin1String("two folders")) {
            QDir().mkpath(ws.dir.filePath(QStringLiteral("other")));
            paths[1] = ws.dir.filePath(QStringLiteral("other/x.csv"));
        } else if (kind == QLatin1String("upper")) {
            paths[2] = ws.dest() + QStringLiteral("/x.CSV");
        } else if (kind == QLatin1String("txt")) {
            paths[2] = ws.dest() + QStringLiteral("/x.txt");
        } else if (kind == QLatin1String("repeat")) {
            paths[2] = paths[0];
        } else if (kind == QLatin1String("dangling")) {
            // A check that follows links would call this path absent and let the export go ahead,
            // so the link itself has to be noticed.
            QVERIFY(QFile::link(ws.dir.filePath(QStringLiteral("nowhere.csv")), paths[1]));
        } else if (kind == QLatin1String("link")) {
            writeAll(ws.dir.filePath(QStringLiteral("target.csv")), "secret");
            QVERIFY(QFile::link(ws.dir.filePath(QStringLiteral("target.csv")), paths[1]));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(paths[1]));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until a writer appears. The kind of file
            // must therefore be found out before it is opened for hashing, or this row would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(paths[1]).constData(), 0600), 0);
        }
        {
            CsvExportTransaction t(ws.work(), paths);
            QVERIFY(!t.begin());
            QCOMPARE(t.error(), QStringLiteral("Invalid CSV destination"));
            QVERIFY(ws.stages().isEmpty());
            QVERIFY(ws.journals().isEmpty());
        }
        // Checked after the transaction is gone, so its cleanup is covered as well: the file
        // behind the link keeps its content.
        if (kind == QLatin1String("link"))
            QCOMPARE(readFile(ws.dir.filePath(QStringLiteral("target.csv"))), QByteArray("secret"));
    }

    // Refused without a message, as with a wrong number of paths. The folder is not created on the
    // user's behalf.
    void missingDestinationFolder()
    {
        Workspace ws;
        const QString gone = ws.dir.filePath(QStringLiteral("gone"));
        CsvExportTransaction t(ws.work(), {gone + "/a.csv", gone + "/b.csv", gone + "/c.csv"});
        QVERIFY(!t.begin());
        QVERIFY(t.error().isEmpty());
    }

    // The first transaction keeps its lock from begin() until it is destroyed. Both a second
    // begin() and a start-up recovery are turned away in the meantime, each with its own message.
    void secondTransactionIsRefused()
    {
        Workspace ws;
        {
            CsvExportTransaction first(ws.work(), ws.paths());
            QVERIFY(first.begin());
            CsvExportTransaction second(ws.work(), ws.paths());
            QVERIFY(!second.begin());
            QCOMPARE(second.error(), QStringLiteral("Another CSV operation is active"));
            // Start-up recovery is excluded as well and touches nothing.
            QString error;
            QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
            QCOMPARE(error, QStringLiteral("CSV recovery is locked or unavailable"));
            // The journal of the running export must survive the refused recovery; removing it
            // would leave that export without a way back after a crash.
            QCOMPARE(ws.journals().size(), 1);
        }
        // The first object was destroyed uncommitted at the end of the block, which released the
        // lock and lets this one begin.
        CsvExportTransaction third(ws.work(), ws.paths());
        QVERIFY(third.begin());
    }

    // Pins down what lies on disk between begin() and commit(). makeJournal() builds the same
    // layout by hand, so the recovery tests depend on the two staying alike.
    void beginLayout()
    {
        Workspace ws;
        // Only the middle destination exists, so the entries at 0 and 2 show the values of an
        // absent file and the one at 1 those of a present file.
        writeAll(ws.path(1), "old signals", kRw | QFile::ReadGroup | QFile::ReadOther);
        CsvExportTransaction t(ws.work(), ws.paths());
        QVERIFY(t.begin());
        QCOMPARE(mode(ws.transactions()), kRw | QFile::ExeOwner);
        const QStringList journals = ws.journals();
        QCOMPARE(journals.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^ov-csv-[0-9a-f]{32}\\.json$")).match(journals.first()).hasMatch());
        const QStringList stages = ws.stages();
        // chopped(5) removes ".json", and with a dot in front the journal's name becomes the name
        // of the staging folder.
        QCOMPARE(stages, QStringList{QLatin1Char('.') + journals.first().chopped(5)});
        const QString stage = ws.dest() + QLatin1Char('/') + stages.first();
        QCOMPARE(mode(stage), kRw | QFile::ExeOwner);
        // No .old files yet: at this point the existing destination is recorded by its hash and
        // permissions only.
        QCOMPARE(entries(stage), (QStringList{"0.new", "1.new", "2.new"}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(mode(stage + QStringLiteral("/%1.new").arg(i)), kRw);

        const QJsonObject journal = QJsonDocument::fromJson(readFile(ws.transactions() + QLatin1Char('/') + journals.first())).object();
        QCOMPARE(journal.value("version").toInt(), 1);
        QCOMPARE(journal.value("destination").toString(), ws.dest());
        QCOMPARE(journal.value("stage").toString(), stage);
        QCOMPARE(journal.value("phase").toString(), QStringLiteral("staging"));
        const QJsonArray files = journal.value("files").toArray();
        QCOMPARE(files.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject entry = files.at(i).toObject();
            QCOMPARE(entry.value("name").toString(), kNames[i]);
            QCOMPARE(entry.value("existed").toBool(), i == 1);
            QCOMPARE(entry.value("old").toString().toLatin1(), i == 1 ? sha("old signals") : QByteArray());
            // The new hashes can be known only once the content has been written, so they are
            // missing in the staging phase.
            QVERIFY(!entry.contains("new"));
        }
        // 24576 is 0x6000, Qt's owner read and owner write bits, the default for a destination
        // that did not exist.
        QCOMPARE(files.at(0).toObject().value("permissions").toInt(), 24576);
        // Qt also reports the bits of the current user, which depend on who runs the test, so the
        // comparison is limited to the mask.
        QCOMPARE(files.at(1).toObject().value("permissions").toInt() & int(kModeMask),
                 int(kRw | QFile::ReadGroup | QFile::ReadOther));
    }

    // The staged files exist only after begin(), and their indexes run from 0 to 2. Anything else
    // throws std::out_of_range and does not return a null device.
    void deviceOutsideStagedFiles()
    {
        Workspace ws;
        CsvExportTransaction t(ws.work(), ws.paths());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.device(0));
        QVERIFY(t.begin());
        QVERIFY(t.device(2)->isWritable());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.device(3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.device(-1));
    }

    // The sizes of the last row lie around the 1048576-byte piece: exactly one piece, one byte
    // more, and 3145729, which is three pieces and one byte. A loop that loses the last partial
    // piece or adds an empty one would show here.
    void commit_data()
    {
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<QList<QByteArray>>("after");
        const QByteArray none;
        QTest::newRow("all new files") << QList<QByteArray>{none, none, none}
                                       << QList<QByteArray>{"a\n", "b\n", "c\n"};
        QTest::newRow("all replaced") << QList<QByteArray>{"old a", "old b", "old c"}
                                      << QList<QByteArray>{"a\n", "b\n", "c\n"};
        QTest::newRow("mixed, one emptied") << QList<QByteArray>{"old a", none, "old c"}
                                            << QList<QByteArray>{"a\n", "b\n", ""};
        // Larger than the 1 MiB copy piece, not a multiple of it.
        QTest::newRow("several MiB") << QList<QByteArray>{big(2500000, 1), none, big(1048576, 2)}
                                     << QList<QByteArray>{big(3145729, 3), big(1048577, 4), big(10, 5)};
    }
    // Checks that a successful commit leaves the new contents, keeps the permissions of replaced
    // files and cleans up before it returns, not just when the object is destroyed.
    void commit()
    {
        QFETCH(QList<QByteArray>, before);
        QFETCH(QList<QByteArray>, after);
        Workspace ws;
        // Used only for files that existed. The middle one is read-only for its owner, so
        // replacing must not depend on being able to open the old file for writing.
        const QList<QFile::Permissions> permissions = {kRw | QFile::ReadGroup, QFile::ReadOwner, kRw | QFile::ReadOther};
        for (int i = 0; i < 3; ++i) {
            if (!before[i].isNull())
                writeAll(ws.path(i), before[i], permissions[i]);
        }
        int asked = 0;
        {
            CsvExportTransaction t(ws.work(), ws.paths());
            QVERIFY(t.begin());
            QVERIFY(fill(t, after));
            QVERIFY(t.commit([&] { ++asked; return true; }));
            QVERIFY(ws.stages().isEmpty());
            QVERIFY(ws.journals().isEmpty());
            // A transaction can be committed once; a second call returns false. It has a callback
            // of its own and so does not disturb the count below.
            QVERIFY(!t.commit([] { return true; }));
        }
        // One question at the start, one before each of three replacements and one after the last:
        // 1 + 3 + 1 = 5.
        QCOMPARE(asked, 5);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(readFile(ws.path(i)), after[i]);
            QCOMPARE(mode(ws.path(i)), before[i].isNull() ? kRw : permissions[i]);
        }
        QCOMPARE(entries(ws.dest()), (QStringList{kNames[2], kNames[0], kNames[1]}));
        // The transactions folder itself stays for the next export, but empty.
        QVERIFY(QFileInfo(ws.transactions()).isDir());
        QCOMPARE(entries(ws.transactions()), QStringList());
    }

    // The two names look alike on screen but differ in bytes: the first uses single code points
    // for the accented letters, the second a base letter followed by the combining mark U+0308.
    void folderNamesAreTakenAsTheyAre_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("composed") << QStringLiteral("Gr\u00FC\u00DFe \u00D6l");
        QTest::newRow("decomposed") << QStringLiteral("Gru\u0308\u00DFe O\u0308l");
    }
    void folderNamesAreTakenAsTheyAre()
    {
        // Both spellings are different folders here; the export must reach
        // the one it was given, by the bytes of its name.
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString composed = dir.filePath(QStringLiteral("Gr\u00FC\u00DFe \u00D6l"));
        const QString decomposed = dir.filePath(QStringLiteral("Gru\u0308\u00DFe O\u0308l"));
        QVERIFY(QDir().mkpath(composed));
        QVERIFY(QDir().mkpath(decomposed));
        // The test makes sense only where the file system keeps the two spellings apart; one that
        // normalises names would hold a single folder and stop the test here.
        QCOMPARE(entries(dir.path()).size(), 2);
        const QString target = dir.filePath(folder);
        const QString other = target == composed ? decomposed : composed;
        writeAll(target + QStringLiteral("/\u00E9t\u00E9 hrv.csv"), "old");
        const QList<QString> paths = {target + QStringLiteral("/\u00E9t\u00E9 hrv.csv"), target + QStringLiteral("/b.csv"),
                                      target + QStringLiteral("/c.csv")};
        {
            // The working folder does not exist yet, so begin() has to create it along with the
            // transactions folder.
            CsvExportTransaction t(dir.filePath(QStringLiteral("work")), paths);
            QVERIFY(t.begin());
            QVERIFY(fill(t, {"1", "2", "3"}));
            QVERIFY(t.commit([] { return true; }));
        }
        QCOMPARE(readFile(paths[0]), QByteArray("1"));
        QCOMPARE(entries(target).size(), 3);
        // If the path were normalised on the way, staging or the finished files would turn up in
        // the other folder.
        QCOMPARE(entries(other), QStringList());
    }

    void keepGoingStops_data()
    {
        // keepGoing is asked at the start, before each of the three
        // replacements and once after the last.
        QTest::addColumn<int>("refuseAt");
        QTest::newRow("at the start") << 1;
        QTest::newRow("before the first replacement") << 2;
        QTest::newRow("before the second replacement") << 3;
        QTest::newRow("before the third replacement") << 4;
        QTest::newRow("after the last replacement") << 5;
    }
    // With refuseAt 3 the callback answers true, true, false: the first file has been replaced and
    // the second has not. commit() must return false with everything as before. With 5 all three
    // are already replaced, and they are still taken back.
    void keepGoingStops()
    {
        QFETCH(int, refuseAt);
        Workspace ws;
        const QFile::Permissions shared = kRw | QFile::ReadGroup | QFile::ReadOther;
        writeAll(ws.path(0), "old hrv", shared);
        // A read-only destination, so that the rollback also has to restore a file which its owner
        // may not write to.
        writeAll(ws.path(2), "old all", QFile::ReadOwner);
        {
            CsvExportTransaction t(ws.work(), ws.paths());
            QVERIFY(t.begin());
            QVERIFY(fill(t, {"new hrv", "new signals", "new all"}));
            int asked = 0;
            QVERIFY(!t.commit([&] { return ++asked < refuseAt; }));
            // After the first refusal the callback is not asked again, not even during the
            // rollback.
            QCOMPARE(asked, refuseAt);
        }
        QCOMPARE(readFile(ws.path(0)), QByteArray("old hrv"));
        QCOMPARE(mode(ws.path(0)), shared);
        // This destination did not exist before the export, so undoing means deleting it.
        QVERIFY(!QFileInfo::exists(ws.path(1)));
        QCOMPARE(readFile(ws.path(2)), QByteArray("old all"));
        QCOMPARE(mode(ws.path(2)), QFile::ReadOwner);
        QVERIFY(ws.stages().isEmpty());
        QVERIFY(ws.journals().isEmpty());
    }

    void destinationChangedBeforeCommit_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("edited") << true;
        QTest::newRow("created") << false;
    }
    // begin() records the hash of each destination, or its absence, and commit() must notice that
    // the middle one no longer agrees. In the second row a file has appeared where there was none;
    // a rollback must not take it for its own and delete it.
    void destinationChangedBeforeCommit()
    {
        QFETCH(bool, existed);
        Workspace ws;
        writeAll(ws.path(0), "old hrv");
        if (existed)
            writeAll(ws.path(1), "old signals");
        {
            CsvExportTransaction t(ws.work(), ws.paths());
            QVERIFY(t.begin());
            QVERIFY(fill(t, {"new hrv", "new signals", "new all"}));
            writeAll(ws.path(1), "someone else's");
            QVERIFY(!t.commit([] { return true; }));
            // Looked at while the transaction is still alive and once more after its end, since
            // the cleanup in between must not touch the other person's file either.
            QCOMPARE(readFile(ws.path(0)), QByteArray("old hrv"));
            QCOMPARE(readFile(ws.path(1)), QByteArray("someone else's"));
            QVERIFY(!QFileInfo::exists(ws.path(2)));
        }
        QCOMPARE(readFile(ws.path(0)), QByteArray("old hrv"));
        QCOMPARE(readFile(ws.path(1)), QByteArray("someone else's"));
        QVERIFY(!QFileInfo::exists(ws.path(2)));
        QVERIFY(ws.stages().isEmpty());
        QVERIFY(ws.journals().isEmpty());
    }

    // With no transactions folder there is nothing to recover: the result is true, error is not
    // even cleared, and no folder is created. Both output arguments may be left out.
    void noTransactionsFolder()
    {
        Workspace ws;
        QString error = QStringLiteral("untouched");
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QVERIFY(CsvExportTransaction::recover(ws.work()));
        QVERIFY(!QFileInfo::exists(ws.transactions()));
    }

    // The folder is refused when it is a link, even to a folder of the same user. Neither recovery
    // nor begin() may lock, change or remove anything at the place it points to.
    void transactionsFolderIsALink()
    {
        Workspace ws;
        const QString elsewhere = ws.dir.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(elsewhere);
        writeAll(elsewhere + QStringLiteral("/ov-csv-0123456789abcdef0123456789abcdef.json"), "{}");
        QVERIFY(QFile::link(elsewhere, ws.transactions()));
        const auto before = snapshot(elsewhere);
        QString error;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(error, QStringLiteral("CSV recovery is locked or unavailable"));
        QCOMPARE(snapshot(elsewhere), before);

        CsvExportTransaction t(ws.work(), ws.paths());
        QVERIFY(!t.begin());
        QCOMPARE(snapshot(elsewhere), before);
    }

    void preparedIsRolledBack()
    {
        // Destination 0 was replaced, 1 and 2 not yet; 1 had not existed.
        Workspace ws;
        const QList<QFile::Permissions> permissions = {kRw | QFile::ReadGroup, kRw, QFile::ReadOwner};
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), "old 2"}, {"new 0", "new 1", "new 2"}, permissions);
        writeAll(ws.path(0), "new 0", kRw);
        // The content is already the old one but the permissions are not. Recovery has to accept
        // the file by its hash and still set the recorded mode.
        writeAll(ws.path(2), "old 2", kRw | QFile::ReadOther);
        QString error = QStringLiteral("untouched");
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error));
        // Once a transactions folder exists, a successful recovery clears error.
        QVERIFY(error.isEmpty());
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
        QCOMPARE(mode(ws.path(0)), permissions[0]);
        QVERIFY(!QFileInfo::exists(ws.path(1)));
        QCOMPARE(readFile(ws.path(2)), QByteArray("old 2"));
        QCOMPARE(mode(ws.path(2)), permissions[2]);
        QCOMPARE(entries(ws.dest()), (QStringList{kNames[2], kNames[0]}));
        QCOMPARE(entries(ws.transactions()), QStringList());
    }

    // The phase decides and not the state of the files: all three are replaced, but the journal
    // still says prepared, so the export had not been declared complete and is undone.
    void preparedFullyReplacedIsRolledBack()
    {
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), "old 2"}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        for (int i = 0; i < 3; ++i)
            writeAll(ws.path(i), QStringLiteral("new %1").arg(i).toLatin1());
        QVERIFY(CsvExportTransaction::recover(ws.work()));
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
        QVERIFY(!QFileInfo::exists(ws.path(1)));
        QCOMPARE(readFile(ws.path(2)), QByteArray("old 2"));
        QVERIFY(ws.stages().isEmpty());
    }

    // A rollback may touch a destination only while it holds the recorded old or new content, or
    // is absent where no file existed, and only with an intact backup. Each row breaks this for
    // one file.
    void conflictKeepsEveryFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("destination edited") << "edited";
        QTest::newRow("backup damaged") << "backup";
        QTest::newRow("created file edited") << "created";
        QTest::newRow("destination became a link") << "link";
        QTest::newRow("destination became a folder") << "folder";
        QTest::newRow("destination became a FIFO") << "fifo";
    }
    // File 0 still holds its new content and comes first in the journal, yet it must stay as it is
    // in each row. All files therefore have to be checked before the first is restored; otherwise
    // a conflict at file 2 would leave a half-finished rollback.
    void conflictKeepsEveryFile()
    {
        QFETCH(QString, kind);
        Workspace ws;
        const QString journal = ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), "old 2"},
                                               {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        writeAll(ws.path(0), "new 0");
        writeAll(ws.path(2), "old 2");
        const QString stage = ws.dest() + QLatin1Char('/') + ws.stages().first();
        if (kind == QLatin1String("edited"))
            writeAll(ws.path(2), "the user's edit");
        else if (kind == QLatin1String("backup"))
            writeAll(stage + QStringLiteral("/0.old"), "damaged");
        else if (kind == QLatin1String("created"))
            writeAll(ws.path(1), "the user's file");
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(ws.path(0), ws.path(1)));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(ws.path(1)));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(ws.path(1)).constData(), 0600), 0);
        const auto destBefore = snapshot(ws.dest());
        const QByteArray journalBefore = readFile(journal);
        QString error;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(error, QStringLiteral("CSV recovery conflict; original backups retained"));
        QCOMPARE(snapshot(ws.dest()), destBefore);
        // The journal has to stay in its prepared phase, so that the next start finds the same
        // conflict and the backups are not cleaned away.
        QCOMPARE(readFile(journal), journalBefore);
    }

    void destinationFolderComesBack()
    {
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", "old 1", "old 2"}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        writeAll(ws.path(0), "new 0");
        writeAll(ws.path(1), "old 1");
        writeAll(ws.path(2), "old 2");
        // Kept now, because ws.dest() returns an empty string once the folder has been renamed.
        const QString dest = ws.dest();
        const QString away = ws.dir.filePath(QStringLiteral("unmounted"));
        QVERIFY(QDir().rename(dest, away));
        const auto awayBefore = snapshot(away);
        const auto journalsBefore = snapshot(ws.transactions());
        QString error;
        // A folder that cannot be reached, as on an unmounted drive, is no reason to drop the
        // journal: the recovery fails and keeps everything for a later start.
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(error, QStringLiteral("Invalid or unavailable CSV recovery destination"));
        QCOMPARE(snapshot(away), awayBefore);
        QCOMPARE(snapshot(ws.transactions()), journalsBefore);

        QVERIFY(QDir().rename(away, dest));
        // With the folder back at the same path, the unchanged journal is enough to finish the
        // rollback.
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(readFile(dest + QLatin1Char('/') + kNames[0]), QByteArray("old 0"));
        QCOMPARE(entries(dest), (QStringList{kNames[2], kNames[0], kNames[1]}));
        QCOMPARE(entries(ws.transactions()), QStringList());
    }

    // field says what is altered: a key of the journal, the name in its third entry, the journal
    // or staging folder as a whole, or under "trust" a mode, an owner or the kind of a file. value
    // is either the new value itself or a keyword that the test turns into one.
    void foreignJournalIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Invalid or unavailable CSV recovery destination");
        QTest::newRow("version 2") << "version" << QJsonValue(2) << invalid;
        QTest::newRow("version as text") << "version" << QJsonValue("1") << invalid;
        QTest::newRow("two files") << "files" << QJsonValue(QJsonArray{1, 2}) << invalid;
        QTest::newRow("relative destination") << "destination" << QJsonValue("dest") << invalid;
        QTest::newRow("stage elsewhere") << "stage" << QJsonValue("elsewhere") << invalid;
        QTest::newRow("stage not ours") << "stage" << QJsonValue("name") << invalid;
        QTest::newRow("stage of another journal") << "stage" << QJsonValue("other") << invalid;
        QTest::newRow("unknown phase") << "phase" << QJsonValue("done") << invalid;
        QTest::newRow("destination through a link") << "destination" << QJsonValue("link") << invalid;
        QTest::newRow("name climbs out") << "name" << QJsonValue("../x.csv") << QStringLiteral("Invalid CSV recovery name");
        QTest::newRow("upper-case name") << "name" << QJsonValue("x.CSV") << QStringLiteral("Invalid CSV recovery name");
        QTest::newRow("repeated name") << "name" << QJsonValue("repeat") << QStringLiteral("Invalid CSV recovery name");
        QTest::newRow("not JSON") << "whole" << QJsonValue("garbage") << invalid;
        QTest::newRow("too large") << "whole" << QJsonValue("large") << QStringLiteral("Unreadable CSV recovery journal");
        QTest::newRow("journal is a link") << "whole" << QJsonValue("link") << QStringLiteral("Unreadable CSV recovery journal");
        QTest::newRow("renamed journal") << "whole" << QJsonValue("renamed") << invalid;
        QTest::newRow("stage is a link") << "whole" << QJsonValue("stage link") << invalid;
        QTest::newRow("journal writable by group") << "trust" << QJsonValue("journal 0620") << kUntrustedJournal;
        QTest::newRow("journal writable by others") << "trust" << QJsonValue("journal 0602") << kUntrustedJournal;
        QTest::newRow("journal of another user") << "trust" << QJsonValue("journal owner") << kUntrustedJournal;
        QTest::newRow("transactions folder writable by group") << "trust" << QJsonValue("folder 0770") << kUntrustedFolder;
        QTest::newRow("transactions folder writable by all") << "trust" << QJsonValue("folder 0777") << kUntrustedFolder;
        QTest::newRow("transactions folder of another user") << "trust" << QJsonValue("folder owner") << kUntrustedFolder;
        QTest::newRow("stage writable by group") << "trust" << QJsonValue("stage 0770") << kUntrustedStage;
        QTest::newRow("stage writable by others") << "trust" << QJsonValue("stage 0703") << kUntrustedStage;
        QTest::newRow("stage of another user") << "trust" << QJsonValue("stage owner") << kUntrustedStage;
        QTest::newRow("stage is a file") << "trust" << QJsonValue("stage file") << kUntrustedStage;
        QTest::newRow("prepared without its stage") << "trust" << QJsonValue("stage gone") << kUntrustedStage;
    }
    // Starts from a journal that could be rolled back and alters one thing. Without a refusal,
    // file 0 would be restored and file 2 deleted, so unchanged snapshots show that the refusal
    // came before the first step.
    void foreignJournalIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(QString, message);
        Workspace ws;
        QString journalPath = ws.makeJournal(QStringLiteral("prepared"), {"old 0", "old 1", QByteArray()},
                                             {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        writeAll(ws.path(0), "new 0");
        writeAll(ws.path(1), "old 1");
        writeAll(ws.path(2), "new 2");
        const QString stage = ws.dest() + QLatin1Char('/') + ws.stages().first();
        QJsonObject journal = QJsonDocument::fromJson(readFile(journalPath)).object();
        QByteArray raw;
        if (field == QLatin1String("name")) {
            QJsonArray files = journal.value("files").toArray();
            QJsonObject entry = files.at(2).toObject();
            entry.insert("name", value.toString() == QLatin1String("repeat") ? kNames[0] : value.toString());
            files.replace(2, entry);
            journal.insert("files", files);
        } else if (field == QLatin1String("destination") && value.toString() == QLatin1String("link")) {
            const QString link = ws.dir.filePath(QStringLiteral("destlink"));
            QVERIFY(QFile::link(ws.dest(), link));
            journal.insert("destination", link);
            // The staging path is moved along with the destination, so the two still agree and the
            // link in the path remains the only thing wrong.
            journal.insert("stage", link + QLatin1Char('/') + QFileInfo(stage).fileName());
        } else if (field == QLatin1String("stage")) {
            const QString text = value.toString();
            if (text == QLatin1String("elsewhere")) {
                const QString other = ws.dir.filePath(QStringLiteral("other"));
                // The folder exists and has the right name; only its parent is not the
                // destination.
                QDir().mkpath(other + QLatin1Char('/') + QFileInfo(stage).fileName());
                journal.insert("stage", other + QLatin1Char('/') + QFileInfo(stage).fileName());
            } else if (text == QLatin1String("name")) {
                // The same digits partly in upper case, while the names made by begin() use
                // lower-case hexadecimal only.
                journal.insert("stage", ws.dest() + QStringLiteral("/.ov-csv-0123456789ABCDEF0123456789abcdef"));
            } else {
                // A well-formed name, but its token is not the one in the journal's file name.
                journal.insert("stage", ws.dest() + QStringLiteral("/.ov-csv-ffffffffffffffffffffffffffffffff"));
            }
        } else if (field != QLatin1String("whole")) {
            // Covers version, files, phase and the relative destination. The "trust" rows merely
            // gain a key of that name here; their real change is made to the files further down.
            journal.insert(field, value);
        }
        raw = QJsonDocument(journal).toJson(QJsonDocument::Compact);
        if (field == QLatin1String("whole")) {
            const QString what = value.toString();
            if (what == QLatin1String("garbage")) {
                raw = "not json";
            } else if (what == QLatin1String("large")) {
                // 70000 characters push the journal over the size limit. The JSON stays valid, so
                // only its length can be the reason for the refusal.
                journal.insert("padding", QString(70000, QLatin1Char('x')));
                raw = QJsonDocument(journal).toJson(QJsonDocument::Compact);
            } else if (what == QLatin1String("link")) {
                const QString real = ws.dir.filePath(QStringLiteral("real.json"));
                writeAll(real, raw);
                QVERIFY(QFile::remove(journalPath));
                QVERIFY(QFile::link(real, journalPath));
                // An empty raw skips the write below, so the path that was just replaced by a link
                // is not written to again.
                raw.clear();
            } else if (what == QLatin1String("renamed")) {
                QVERIFY(QFile::rename(journalPath, ws.transactions() + QStringLiteral("/ov-csv-ffffffffffffffffffffffffffffffff.json")));
                journalPath = ws.transactions() + QStringLiteral("/ov-csv-ffffffffffffffffffffffffffffffff.json");
                raw.clear();
            } else if (what == QLatin1String("stage link")) {
                const QString moved = ws.dir.filePath(QStringLiteral("moved-stage"));
                QVERIFY(QDir().rename(stage, moved));
                // The recorded path still leads to a complete staging folder, but through a link.
                QVERIFY(QFile::link(moved, stage));
            }
        }
        if (!raw.isEmpty())
            writeAll(journalPath, raw);
        // Done last, when the journal has its final content, so that the write above cannot
        // disturb the mode or owner set here.
        if (field == QLatin1String("trust")) {
            // "journal 0620" splits into the thing to change and what to do with it. A word other
            // than owner, file or gone is read as an octal mode, so 0620 becomes 400 in decimal.
            const QStringList what = value.toString().split(QLatin1Char(' '));
            const QString path = what[0] == QLatin1String("journal") ? journalPath
                : what[0] == QLatin1String("folder")                 ? ws.transactions()
                                                                     : stage;
            if (what[1] == QLatin1String("owner")) {
                if (::geteuid() != 0)
                    QSKIP("only root can give a file to another user");
                QVERIFY(giveAway(path));
            } else if (what[1] == QLatin1String("file")) {
                QVERIFY(QDir(stage).removeRecursively());
                writeAll(stage, "a file where the staging folder was");
            } else if (what[1] == QLatin1String("gone")) {
                QVERIFY(QDir(stage).removeRecursively());
            } else {
                QVERIFY(setMode(path, mode_t(what[1].toUInt(nullptr, 8))));
            }
        }

        const auto before = snapshot(ws.dir.path());
        // Compared in addition to the snapshot, because these modes include the set-id and sticky
        // bits. Recovery must not tighten a mode it objects to, or the next start would accept the
        // journal.
        const mode_t folderMode = rawMode(ws.transactions());
        const mode_t journalMode = rawMode(journalPath);
        QString error;
        // The old entry proves that recover() empties the report even when it fails.
        QStringList report{QStringLiteral("stale")};
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error, &report));
        QCOMPARE(error, message);
        QCOMPARE(report, QStringList());
        QCOMPARE(snapshot(ws.dir.path()), before);
        QCOMPARE(rawMode(ws.transactions()), folderMode);
        QCOMPARE(rawMode(journalPath), journalMode);
    }

    // Journals made by hand that name a folder outside the workspace: without
    // the checks each would delete the empty victim.csv there, or replace the
    // other one with planted content and mode 0777. Every row has exactly one
    // flaw; plantedJournalWithoutFlaw shows the same journal otherwise works.
    void plantedJournalIsRefused_data()
    {
        QTest::addColumn<QString>("flaw");
        QTest::addColumn<bool>("planted");
        QTest::addColumn<QString>("message");
        // The texts on the left serve both as row names and as the keys the test compares, so they
        // must stay identical in both places.
        const QList<std::pair<const char*, QString>> flaws = {
            {"journal writable by group", kUntrustedJournal},
            {"journal writable by others", kUntrustedJournal},
            {"journal of another user", kUntrustedJournal},
            {"journal is a link", QStringLiteral("Unreadable CSV recovery journal")},
            {"transactions folder writable by all", kUntrustedFolder},
            {"transactions folder of another user", kUntrustedFolder},
            {"staging folder is a link", kInvalid},
            {"staging folder elsewhere", kInvalid},
            {"staging folder of another user", kUntrustedStage},
            {"staging folder writable by others", kUntrustedStage},
            {"no staging folder", kUntrustedStage},
        };
        // Eleven flaws with two variants each, less one, give 21 rows. Without a staging folder
        // there is no backup to plant, so that flaw has only the deleting variant.
        for (const auto& [flaw, message] : flaws) {
            QTest::addRow("delete empty file, %s", flaw) << QString::fromLatin1(flaw) << false << message;
            if (QByteArray(flaw) != "no staging folder")
                QTest::addRow("plant content, %s", flaw) << QString::fromLatin1(flaw) << true << message;
        }
    }
    void plantedJournalIsRefused()
    {
        QFETCH(QString, flaw);
        QFETCH(bool, planted);
        QFETCH(QString, message);
        if (flaw.contains(QLatin1String("another user")) && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        Workspace ws;
        const Planted attack = plant(ws, planted);
        const QString elsewhere = ws.dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));

        // Each branch adds one flaw to a journal that would otherwise be acted on, and leaves
        // everything else as plant() made it.
        if (flaw == QLatin1String("journal writable by group")) {
            QVERIFY(setMode(attack.journal, 0620));
        } else if (flaw == QLatin1String("journal writable by others")) {
            QVERIFY(setMode(attack.journal, 0602));
        } else if (flaw == QLatin1String("journal of another user")) {
            QVERIFY(giveAway(attack.journal));
        } else if (flaw == QLatin1String("journal is a link")) {
            const QString real = attack.outside + QStringLiteral("/journal.json");
            // The journal keeps its content and stays reachable under its old name, so the refusal
            // depends only on the link.
            QVERIFY(QFile::rename(attack.journal, real));
            QVERIFY(QFile::link(real, attack.journal));
        } else if (flaw == QLatin1String("transactions folder writable by all")) {
            QVERIFY(setMode(ws.transactions(), 0777));
        } else if (flaw == QLatin1String("transactions folder of another user")) {
            QVERIFY(giveAway(ws.transactions()));
        } else if (flaw == QLatin1String("staging folder is a link")) {
            const QString moved = elsewhere + QLatin1Char('/') + QFileInfo(attack.stage).fileName();
            QVERIFY(QDir().rename(attack.stage, moved));
            QVERIFY(QFile::link(moved, attack.stage));
        } else if (flaw == QLatin1String("staging folder elsewhere")) {
            const QString moved = elsewhere + QLatin1Char('/') + QFileInfo(attack.stage).fileName();
            QVERIFY(QDir().rename(attack.stage, moved));
            QJsonObject journal = QJsonDocument::fromJson(readFile(attack.journal)).object();
            // Folder and journal are changed together: the staging folder really exists at the
            // recorded place, but not inside the destination.
            journal.insert("stage", moved);
            writeAll(attack.journal, QJsonDocument(journal).toJson(QJsonDocument::Compact));
        } else if (flaw == QLatin1String("staging folder of another user")) {
            QVERIFY(giveAway(attack.stage));
        } else if (flaw == QLatin1String("staging folder writable by others")) {
            QVERIFY(setMode(attack.stage, 0707));
        } else if (flaw == QLatin1String("no staging folder")) {
            QVERIFY(QDir(attack.stage).removeRecursively());
        } else {
            // Catches a flaw that was added to the table without a branch here; it would otherwise
            // run with an unaltered journal.
            QFAIL("unknown flaw");
        }

        // Taken after the flaw has been applied and before recovery runs, so the comparison covers
        // only what recovery does.
        const QByteArray victimSha = sha(readFile(attack.victim));
        const mode_t victimMode = rawMode(attack.victim);
        const auto before = snapshot(ws.dir.path());
        QString error;
        QStringList report;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error, &report));
        QCOMPARE(error, message);
        QVERIFY(report.isEmpty());
        QCOMPARE(sha(readFile(attack.victim)), victimSha);
        QCOMPARE(rawMode(attack.victim), victimMode);
        QCOMPARE(snapshot(ws.dir.path()), before);
        // exists() follows links, so a journal that is a link is also accepted by the test for the
        // link itself.
        QVERIFY(QFileInfo::exists(attack.journal) || QFileInfo(attack.journal).isSymLink());

        // Refused again at the next start: nothing was settled.
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(snapshot(ws.dir.path()), before);
    }

    // A journal without any flaw cannot be told from the program's own and is
    // acted on, but the file it restores gets no more than owner read/write
    // and group/other read, whatever the journal asks for.
    void plantedJournalWithoutFlaw()
    {
        Workspace ws;
        const Planted attack = plant(ws, true);
        QString error;
        QStringList report;
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error, &report));
        QCOMPARE(readFile(attack.victim), QByteArray("planted\n"));
        // The journal asks for 0x7777, that is 0777. Execute bits and the write bits of group and
        // others are dropped, which leaves 0644.
        QCOMPARE(rawMode(attack.victim), mode_t(0644));
        QCOMPARE(report.size(), 1);
        // Only the beginning is compared; the rest of the line goes on to other paths.
        QVERIFY(report.first().startsWith(QStringLiteral("CSV export rolled back: restored \"%1\"").arg(attack.victim)));
    }

    // recorded is a number in Qt's layout, one hexadecimal digit each for owner, user, group and
    // others; restored is a Unix mode in octal. For "shared for writing" the record is 0x6026:
    // others have read and write, and only the read bit survives, so 0604 results.
    void restoredPermissionsAreMasked_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("restored");
        QTest::newRow("owner read/write") << int(kRw) << 0600;
        QTest::newRow("owner read only") << int(QFile::ReadOwner) << 0400;
        QTest::newRow("shared for reading") << int(kRw | QFile::ReadGroup | QFile::ReadOther) << 0644;
        QTest::newRow("as Qt reports it, user bits included") << int(kRw | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup) << 0640;
        QTest::newRow("executable") << int(kRw | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther) << 0600;
        QTest::newRow("shared for writing") << int(kRw | QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther) << 0604;
        QTest::newRow("every bit") << 0xffff << 0644;
        QTest::newRow("beyond Qt's bits") << 0x7fffffff << 0644;
    }
    // Only file 0 had existed, so only it has permissions to restore; the other two are absent
    // before and after.
    void restoredPermissionsAreMasked()
    {
        QFETCH(int, recorded);
        QFETCH(int, restored);
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), QByteArray()}, {"new 0", "new 1", "new 2"},
                       {QFile::Permissions::fromInt(recorded), kRw, kRw});
        writeAll(ws.path(0), "new 0");
        QVERIFY(CsvExportTransaction::recover(ws.work()));
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
        // The raw mode is compared, so a set-id or sticky bit would be noticed as well.
        QCOMPARE(rawMode(ws.path(0)), mode_t(restored));
    }

    void recoveryReportsEachSettledExport()
    {
        Workspace ws;
        const QString prepared = ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), "old 2"},
                                                {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw},
                                                QStringLiteral("11111111111111111111111111111111"));
        writeAll(ws.path(0), "new 0");
        writeAll(ws.path(1), "new 1");
        // This file was never replaced, yet the report below lists it as restored: a rollback
        // counts each file that had existed, whatever state it was found in.
        writeAll(ws.path(2), "old 2");
        const QString stage1 = ws.dest() + QStringLiteral("/.ov-csv-11111111111111111111111111111111");

        // An export whose files were all replaced, in another folder.
        Workspace second;
        // The second workspace only supplies a folder. Moved into ws.dir under a new name, it
        // becomes the destination of the completed export.
        QVERIFY(QDir().rename(second.dest(), ws.dir.filePath(QStringLiteral("done"))));
        const QString done = QFileInfo(ws.dir.filePath(QStringLiteral("done"))).canonicalFilePath();
        const QString committed = makeJournalFor(ws, done, QStringLiteral("committed"), QStringLiteral("22222222222222222222222222222222"));
        for (int i = 0; i < 3; ++i)
            writeAll(done + QLatin1Char('/') + kNames[i], "new");

        // One that never got to replace anything and whose staging folder is already gone.
        const QString staging = ws.makeJournal(QStringLiteral("staging"), {QByteArray(), QByteArray(), QByteArray()},
                                               {}, {}, QStringLiteral("33333333333333333333333333333333"));
        // A missing staging folder is accepted in the staging phase, since no destination has been
        // touched and no backup is needed. For a prepared journal the same absence is refused.
        QVERIFY(QDir(ws.dest() + QStringLiteral("/.ov-csv-33333333333333333333333333333333")).removeRecursively());

        QString error;
        QStringList report{QStringLiteral("stale")};
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error, &report));
        QVERIFY(error.isEmpty());
        const auto q = [](const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); };
        const QString doneStage = done + QStringLiteral("/.ov-csv-22222222222222222222222222222222");
        // The lines follow the order of the journal names, 1 to 3. Each names first what happened
        // to the destinations, then the staging folder and the journal that were discarded. The
        // last has only the journal, as its staging folder was already gone.
        QCOMPARE(report, (QStringList{
            QStringLiteral("CSV export rolled back: restored %1, %2; deleted %3; discarded %4, %5")
                .arg(q(ws.path(0)), q(ws.path(2)), q(ws.path(1)), q(stage1), q(prepared)),
            QStringLiteral("CSV export completed: kept %1, %2, %3; discarded %4, %5")
                .arg(q(done + QLatin1Char('/') + kNames[0]), q(done + QLatin1Char('/') + kNames[1]),
                     q(done + QLatin1Char('/') + kNames[2]), q(doneStage), q(committed)),
            QStringLiteral("CSV export removed: discarded %1").arg(q(staging)),
        }));
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
        QVERIFY(!QFileInfo::exists(ws.path(1)));
        QCOMPARE(entries(ws.transactions()), QStringList());

        // Nothing left to settle: an empty report.
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error, &report));
        QCOMPARE(report, QStringList());
    }

    // The rollback itself succeeds, but a foreign file keeps the staging folder from being
    // removed. The result is false, and the report must still name the file that was changed.
    // Files 1 and 2 never came into being, so the line has no part about deletions.
    void reportNamesFilesTouchedBeforeAFailure()
    {
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), QByteArray()}, {"new 0", "new 1", "new 2"},
                       {kRw, kRw, kRw});
        writeAll(ws.path(0), "new 0");
        const QString stage = ws.dest() + QLatin1Char('/') + ws.stages().first();
        writeAll(stage + QStringLiteral("/notes.txt"), "not ours");
        QString error;
        QStringList report;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error, &report));
        QCOMPARE(error, QStringLiteral("CSV recovery cleanup pending"));
        QCOMPARE(report, QStringList{QStringLiteral("CSV export rolled back: restored \"%1\"; cleanup pending").arg(ws.path(0))});
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
    }

    void foreignFileInStagingFolder_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("staging") << "staging";
        QTest::newRow("prepared") << "prepared";
        QTest::newRow("committed") << "committed";
    }
    // A staging folder that holds a file the export did not put there is not emptied. The
    // destinations are settled according to the phase all the same, and the journal stays so that
    // a later start can finish the cleanup.
    void foreignFileInStagingFolder()
    {
        QFETCH(QString, phase);
        Workspace ws;
        ws.makeJournal(phase, {"old 0", QByteArray(), "old 2"}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        const QString stage = ws.dest() + QLatin1Char('/') + ws.stages().first();
        writeAll(stage + QStringLiteral("/0.new"), "new 0");
        writeAll(stage + QStringLiteral("/notes.txt"), "not ours");
        // The contents are those the phase calls for, so a rollback or a completed export ends
        // with the same files and the cleanup is the only thing left open.
        writeAll(ws.path(0), phase == QLatin1String("committed") ? "new 0" : "old 0");
        writeAll(ws.path(2), phase == QLatin1String("committed") ? "new 2" : "old 2");
        if (phase == QLatin1String("committed"))
            writeAll(ws.path(1), "new 1");
        const auto stageBefore = snapshot(stage);
        QString error;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        QCOMPARE(error, QStringLiteral("CSV recovery cleanup pending"));
        // The export's own files stay too: the folder is examined before the first of them is
        // removed, not cleared up to the foreign one.
        QCOMPARE(snapshot(stage), stageBefore);
        QCOMPARE(ws.journals().size(), 1);
        const QString expected = phase == QLatin1String("committed") ? QStringLiteral("new") : QStringLiteral("old");
        QCOMPARE(readFile(ws.path(0)), (expected + QStringLiteral(" 0")).toLatin1());
        if (phase == QLatin1String("prepared")) {
            const QJsonObject journal = QJsonDocument::fromJson(readFile(ws.transactions() + QLatin1Char('/') + ws.journals().first())).object();
            // The finished rollback is recorded before the cleanup. The next start then only
            // removes the leftovers and does not compare or restore the destinations again, even
            // if the user has edited them since.
            QCOMPARE(journal.value("phase").toString(), QStringLiteral("rolledback"));
        }

        // Once the foreign file is gone the next attempt finishes the job.
        QVERIFY(QFile::remove(stage + QStringLiteral("/notes.txt")));
        // The second attempt needs no other preparation; what the journal records and the
        // remaining files are enough.
        QVERIFY(CsvExportTransaction::recover(ws.work(), &error));
        QVERIFY(error.isEmpty());
        QVERIFY(ws.stages().isEmpty());
        QVERIFY(ws.journals().isEmpty());
        QCOMPARE(readFile(ws.path(2)), (expected + QStringLiteral(" 2")).toLatin1());
    }

    void finishedPhasesAreCleanedUp_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("staging") << "staging";
        QTest::newRow("committed") << "committed";
        QTest::newRow("rolledback") << "rolledback";
    }
    // In these phases the destinations are final, so recovery only removes the staging folder and
    // the journal. In the committed row files 1 and 2 are missing although the journal lists them
    // as new, and recovery still succeeds: it does not check the destinations here.
    void finishedPhasesAreCleanedUp()
    {
        QFETCH(QString, phase);
        Workspace ws;
        ws.makeJournal(phase, {"old 0", QByteArray(), QByteArray()}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        const QByteArray content = phase == QLatin1String("committed") ? "new 0" : "old 0";
        writeAll(ws.path(0), content);
        QVERIFY(CsvExportTransaction::recover(ws.work()));
        QCOMPARE(readFile(ws.path(0)), content);
        QCOMPARE(entries(ws.dest()), QStringList{kNames[0]});
        QCOMPARE(entries(ws.transactions()), QStringList());
    }

    void unreadableJournalDoesNotStopTheNext()
    {
        Workspace ws;
        // Sorted by name, the unreadable one comes first.
        const QString first = ws.makeJournal(QStringLiteral("staging"), {QByteArray(), QByteArray(), QByteArray()},
                                             {}, {}, QStringLiteral("00000000000000000000000000000000"));
        // An export that needs only its leftovers removed, so it can be settled whatever happens
        // to the journal before it.
        ws.makeJournal(QStringLiteral("committed"), {QByteArray(), QByteArray(), QByteArray()},
                       {"n0", "n1", "n2"}, {}, QStringLiteral("11111111111111111111111111111111"));
        // One byte more than 64 KiB, over the size limit, so the journal cannot be read.
        writeAll(first, QByteArray(65537, ' '));
        QString error;
        QVERIFY(!CsvExportTransaction::recover(ws.work(), &error));
        // The error of the first journal is still reported although the second one was settled
        // after it.
        QCOMPARE(error, QStringLiteral("Unreadable CSV recovery journal"));
        QCOMPARE(ws.journals(), QStringList{QFileInfo(first).fileName()});
        // The second staging folder has gone; the first stays, because without a readable journal
        // nothing says what may be done with it.
        QCOMPARE(ws.stages(), QStringList{QStringLiteral(".ov-csv-00000000000000000000000000000000")});
    }

    // A crash while a journal is being written can leave a partial copy ending in .json.tmp.
    // Recovery removes it without reading it, but only if the name has the form of a journal;
    // another .tmp file stays.
    void leftoverJournalCopyIsRemoved()
    {
        Workspace ws;
        QDir().mkpath(ws.transactions());
        writeAll(ws.transactions() + QStringLiteral("/ov-csv-0123456789abcdef0123456789abcdef.json.tmp"), "{\"ver");
        writeAll(ws.transactions() + QStringLiteral("/notes.tmp"), "not ours");
        QVERIFY(CsvExportTransaction::recover(ws.work()));
        QCOMPARE(entries(ws.transactions()), QStringList{QStringLiteral("notes.tmp")});
    }

    // begin() first settles an interrupted export to its own destination, because the new one
    // would otherwise take half-replaced files for the old state. Journals of other folders are
    // left to the start-up recovery.
    void beginSettlesItsOwnFolderOnly()
    {
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), QByteArray()}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        writeAll(ws.path(0), "new 0");
        writeAll(ws.path(1), "new 1");

        // A journal of another folder stays as it is.
        Workspace other;
        const QString foreignJournal = other.makeJournal(QStringLiteral("staging"), {QByteArray(), QByteArray(), QByteArray()},
                                                         {}, {}, QStringLiteral("fedcba9876543210fedcba9876543210"));
        QDir().mkpath(ws.transactions());
        // The journal names the destination folder of the other workspace but now lies among those
        // of ws, like one from an earlier export to a different place.
        QVERIFY(QFile::rename(foreignJournal, ws.transactions() + QLatin1Char('/') + QFileInfo(foreignJournal).fileName()));

        CsvExportTransaction t(ws.work(), ws.paths());
        QVERIFY(t.begin());
        QCOMPARE(readFile(ws.path(0)), QByteArray("old 0"));
        QVERIFY(!QFileInfo::exists(ws.path(1)));
        // The old staging folder is gone, and the one found here belongs to the new transaction.
        // The two journals are that of the new transaction and the foreign one.
        QCOMPARE(ws.stages().size(), 1);
        QCOMPARE(ws.journals().size(), 2);
        QVERIFY(ws.journals().contains(QFileInfo(foreignJournal).fileName()));
        QCOMPARE(other.stages().size(), 1);
    }

    // If the earlier export cannot be settled, no new one may start: it would replace files whose
    // backups are still needed. begin() passes on the message of the recovery and leaves the
    // folder as it was.
    void beginReportsUnsettledJournal()
    {
        Workspace ws;
        ws.makeJournal(QStringLiteral("prepared"), {"old 0", QByteArray(), QByteArray()}, {"new 0", "new 1", "new 2"}, {kRw, kRw, kRw});
        writeAll(ws.path(0), "edited by hand");
        const auto before = snapshot(ws.dest());
        CsvExportTransaction t(ws.work(), ws.paths());
        QVERIFY(!t.begin());
        QCOMPARE(t.error(), QStringLiteral("CSV recovery conflict; original backups retained"));
        QCOMPARE(snapshot(ws.dest()), before);
    }

    // The destructor alone has to clean up here. The staged files are complete, but without
    // commit() no destination is touched, and staging folder, journal and lock disappear with the
    // object.
    void writeFailureLeavesNothing()
    {
        Workspace ws;
        writeAll(ws.path(0), "old hrv");
        {
            CsvExportTransaction t(ws.work(), ws.paths());
            QVERIFY(t.begin());
            QVERIFY(fill(t, {"new hrv", "new signals", "new all"}));
            // The export gives up after a failed write and never commits.
        }
        QCOMPARE(readFile(ws.path(0)), QByteArray("old hrv"));
        QCOMPARE(entries(ws.dest()), QStringList{kNames[0]});
        QCOMPARE(entries(ws.transactions()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstCsvExportTransaction)
#include "tst_csvexporttransaction.moc"
