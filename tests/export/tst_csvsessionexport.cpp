/*
 * Runs whole exports into a temporary workspace and checks the files that end up on disk, some of
 * them through a Python script that parses them independently. Each test takes a request, a
 * snapshot and two callbacks to CsvSessionExport::run(): one receives the progress, the other
 * answers whether to go on. destinations() lists the three paths in a fixed order, which the tests
 * index: beats, signals, then both together. The requests share one root, through which the export
 * lock and recovery work, while the output goes to subfolders of it. The rule behind the failure
 * tests is that the three files change together or not at all.
 */
#include "common/FileNames.h"
#include "export/CsvExportTransaction.h"
#include "export/CsvSessionExport.h"

#include "SyntheticSession.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace TestSupport;

namespace {

const QString base = QStringLiteral("Client 7-05_03_2026-09_07_02");

// Gives the script's findings keyed by file path, or an empty object when Python does not start,
// takes over two minutes, fails or prints no valid JSON. Callers must check for that before they
// read entries. ORVANE_SOURCE_DIR has to be set for the script to be found.
QJsonObject pythonCheck(const QList<QString>& paths)
{
    QProcess python;
    QStringList args{QString::fromUtf8(qgetenv("ORVANE_SOURCE_DIR")) + QStringLiteral("/tests/export/csv_check.py")};
    args += paths;
    python.start(QStringLiteral("python3"), args);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QStringList stagingFolders(const QString& folder)
{
    // The names start with a dot, so without QDir::Hidden the list would be empty even with
    // folders left behind.
    return QDir(folder).entryList({QStringLiteral(".ov-csv-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

}

class CsvSessionExportTest : public QObject
{
    Q_OBJECT

    CsvSessionExport::Request request(const QString& folder) const
    {
        CsvSessionExport::Request r;
        r.root = m_work.path() + QStringLiteral("/");
        r.folder = folder + QStringLiteral("/");
        r.baseName = base;
        // 09:00 UTC on 1 January 2026, which is 10:00 in the zone set by initTestCase(). The
        // expected timestamps rest on it.
        r.startSeconds = 1767258000;
        r.columns = CsvColumns::defaultColumnMap(false);
        return r;
    }

    QString folder(const QString& name) const
    {
        // mkpath() also succeeds on an existing folder, so the rows of a data-driven test can use
        // one folder in turn.
        const QString path = m_work.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // One workspace serves the whole class, so a lock or journal left by one test would meet the
    // next one.
    TestWorkspace m_work;

private slots:
    void initTestCase()
    {
        // Set in the environment, so the child processes started later inherit the same zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // Python's csv module finds the header's field count on every row.
    void filesReadInPython()
    {
        const QString out = folder(QStringLiteral("python"));
        const SessionSnapshot snapshot = syntheticSession(6000, true);
        CsvSessionExport::Request r = request(out);
        r.columns[std::string("yaw")] = true;
        r.columns[std::string("puff_left")] = true;
        int progressCalls = 0;
        QCOMPARE(CsvSessionExport::run(r, snapshot, [&](int) { ++progressCalls; }, [] { return true; }),
                 CsvSessionExport::Result::Finished);
        const QList<QString> paths = CsvSessionExport::destinations(r.folder, base);
        const QJsonObject report = pythonCheck(paths);
        QVERIFY(!report.isEmpty());
        // In the order of destinations(). The third count is below the sum of the other two, since
        // shared columns such as the two time columns stand there once.
        const int fields[] = {48, 36, 81};
        // The first file has one row for each beat, the other two one for each sample.
        const int rows[] = {int(snapshot.beats.size()), 6000, 6000};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject file = report[paths[i]].toObject();
            QCOMPARE(file[QStringLiteral("fields")].toInt(), fields[i]);
            QCOMPARE(file[QStringLiteral("rows")].toInt(), rows[i]);
            QVERIFY2(file[QStringLiteral("bad")].toArray().isEmpty(), qPrintable(paths[i]));
            QVERIFY(file[QStringLiteral("crlf")].toBool());
        }
        const QJsonArray first = report[paths[1]].toObject()[QStringLiteral("first")].toArray();
        QCOMPARE(first[0].toString(), QStringLiteral("01/01/2026 10:00:00:0"));
        QCOMPARE(first[1].toString(), QStringLiteral("00:00:00"));
        QCOMPARE(first[2].toString(), QString::asprintf("%f", double(snapshot.display[0][0])));
        QCOMPARE(stagingFolders(out), QStringList());
    }

    // Keys come from imported recordings as any byte; each must stay one
    // cell that reads back as the key.
    void eventKeysReadInPython_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        QTest::newRow("letter") << int('A') << "A";
        QTest::newRow("comma") << int(',') << ",";
        QTest::newRow("quote") << int('"') << "\"";
        QTest::newRow("CR") << int('\r') << "\r";
        QTest::newRow("LF") << int('\n') << "\n";
        QTest::newRow("tab") << int('\t') << "\t";
        // A byte above 0x7f must come back as the single character with the same code, so 0xff is
        // expected as U+00FF.
        QTest::newRow("byte 0xff") << 0xff << QString(QChar(0xff));
        QTest::newRow("byte 0x85") << 0x85 << QString(QChar(0x85));
    }
    void eventKeysReadInPython()
    {
        QFETCH(int, key);
        QFETCH(QString, cell);
        const QString out = folder(QStringLiteral("keys"));
        SessionSnapshot snapshot = syntheticSession(600);
        // Clears the generated events, so exactly the two keys set below can be found.
        snapshot.events.assign(600, 0);
        // Two samples in a row carry the key, so a cell that runs on into the next row would spoil
        // the second find.
        snapshot.events[100] = char(key);
        snapshot.events[101] = char(key);
        CsvSessionExport::Request r = request(out);
        r.columns[std::string("event")] = true;
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::Finished);
        const QList<QString> paths = CsvSessionExport::destinations(r.folder, base);
        const QJsonObject report = pythonCheck(paths);
        QVERIFY(!report.isEmpty());
        // Starts at 1 because the checks are for the two files with one row for each sample. A CR
        // or LF that was not kept inside its cell would change the count of 600.
        for (int i = 1; i < 3; ++i) {
            const QJsonObject file = report[paths[i]].toObject();
            QCOMPARE(file[QStringLiteral("rows")].toInt(), 600);
            QVERIFY2(file[QStringLiteral("bad")].toArray().isEmpty(), qPrintable(paths[i]));
            const QJsonArray events = file[QStringLiteral("events")].toArray();
            QCOMPARE(events.size(), 2);
            // Sample 100 is expected as row 101: the script's row numbers are one above the sample
            // index.
            QCOMPARE(events[0].toArray()[0].toInt(), 101);
            QCOMPARE(events[0].toArray()[1].toString(), cell);
            QCOMPARE(events[1].toArray()[1].toString(), cell);
        }
    }

    // The patient's name is the front of every file name: whatever it holds,
    // the three files are made in the folder, or nothing is written at all.
    void namesFromPatients_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Client 7";
        QTest::newRow("224 bytes") << QString(224, 'n');
        // U+05D3 takes two bytes in UTF-8, so 150 letters make 300 bytes: a limit counted in
        // characters would let this name through.
        QTest::newRow("300 bytes of two-byte letters") << QString(150, QChar(0x05d3));
        QTest::newRow("control characters") << QString("a\nb\r") + QChar(0x85) + QChar(0x1b) + "[31m";
        QTest::newRow("right-to-left override") << QString("x") + QChar(0x202e) + "vsc.exe";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "/";
        QTest::newRow("empty") << "";
    }
    void namesFromPatients()
    {
        QFETCH(QString, name);
        // The folder is named by a hash because the name itself may be empty, "/" or "..".
        const QString out = m_work.filePath(QStringLiteral("names-") + QString::number(qHash(name)));
        QVERIFY(QDir().mkpath(out));
        const SessionSnapshot snapshot = syntheticSession(300);
        CsvSessionExport::Request r = request(out);
        // safePart() has to shorten as well as replace: overlongNameRefusedBeforeWriting() joins
        // the same 224 letters to the same ending without it and is refused.
        r.baseName = FileNames::safePart(name) + QStringLiteral("-05_03_2026-09_07_02");
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::Finished);
        QStringList expected;
        for (const QString& path : CsvSessionExport::destinations(r.folder, r.baseName))
            expected << QFileInfo(path).fileName();
        // Lists hidden entries and folders too, so leftover staging or a file under an unexpected
        // name fails the comparison. This list is sorted by name and destinations() is not, hence
        // the sort of expected.
        QStringList made = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        expected.sort();
        QCOMPARE(made, expected);
        const QJsonObject report = pythonCheck(CsvSessionExport::destinations(r.folder, r.baseName));
        // One entry for each path: the script was able to open all three names.
        QCOMPARE(report.size(), 3);
    }

    // A name that would not fit is refused before a row is written, and
    // leaves nothing behind.
    void overlongNameRefusedBeforeWriting()
    {
        const QString out = folder(QStringLiteral("overlong"));
        CsvSessionExport::Request r = request(out);
        // 224 letters and the 20 characters of the date part make 244, before the export adds its
        // own endings.
        r.baseName = QString(224, 'n') + QStringLiteral("-05_03_2026-09_07_02");
        int asked = 0;
        // The callback agrees each time, so a NotSaved result cannot come from it; it just counts
        // how often it was asked.
        QCOMPARE(CsvSessionExport::run(r, syntheticSession(6000), [](int) {}, [&] { return ++asked > 0; }),
                 CsvSessionExport::Result::NotSaved);
        QCOMPARE(asked, 0); // asked after the rows: none were written
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void noSamplesStillGivesThreeFiles()
    {
        const QString out = folder(QStringLiteral("empty"));
        SessionSnapshot snapshot;
        HRVGraphPacket beat{};
        beat.time = 12;
        beat.hr = 66;
        // Two equal beats and no samples: both beats must be written, though there is no sample
        // row for them to belong to.
        snapshot.beats = {beat, beat};
        const CsvSessionExport::Request r = request(out);
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::Finished);
        const QList<QString> paths = CsvSessionExport::destinations(r.folder, base);
        const QByteArray hrv = readFile(paths[0]);
        // A line for the header and one for each beat. The other two files have just their header.
        QCOMPARE(hrv.count("\r\n"), 3);
        QVERIFY(hrv.startsWith("timestamp,session_time,hr,hr_raw,"));
        // Time 12 is 12 / 60 of a second, hence the 200 ms.
        QVERIFY(hrv.contains("\r\n01/01/2026 10:00:00:200,00:00:00,66,0,0,"));
        QVERIFY(readFile(paths[1]).startsWith("timestamp,session_time,bvp,gsr,resp,resp2,temp,bpheg,pres,co2,face_present,"));
        QCOMPARE(readFile(paths[1]).count("\r\n"), 1);
        QCOMPARE(readFile(paths[2]).count("\r\n"), 1);
    }

    void samplesWithoutBeats()
    {
        const QString out = folder(QStringLiteral("nobeats"));
        SessionSnapshot snapshot = syntheticSession(100);
        snapshot.beats.clear();
        const CsvSessionExport::Request r = request(out);
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::Finished);
        const QList<QString> paths = CsvSessionExport::destinations(r.folder, base);
        QCOMPARE(readFile(paths[0]).count("\r\n"), 1);
        // The header and 100 samples: without beats the rows are still written.
        QCOMPARE(readFile(paths[2]).count("\r\n"), 101);
        // Before any beat the beat columns and the fake flag are "0".
        QVERIFY(readFile(paths[2]).endsWith(",0,0, ,0\r\n"));
    }

    // Giving up after the rows, or when the lock is held elsewhere, leaves
    // the earlier trio as it was and no staged file behind.
    void earlierTrioStaysWhenTheExportStops()
    {
        const QString out = folder(QStringLiteral("stop"));
        const CsvSessionExport::Request r = request(out);
        const QList<QString> paths = CsvSessionExport::destinations(r.folder, base);
        for (const QString& path : paths)
            QVERIFY(writeFile(path, "old " + path.toUtf8()));
        const SessionSnapshot snapshot = syntheticSession(3000);

        // Refused at the first question, which comes after the rows and before anything is
        // replaced, so the result is GaveUp and not NotSaved.
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return false; }), CsvSessionExport::Result::GaveUp);
        int asked = 0;
        // Refused during the commit: before the second replacement.
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [&] { return ++asked < 4; }), CsvSessionExport::Result::NotSaved);
        {
            // Holds the lock of the same root for other files in the same folder, which shows that
            // the lock belongs to the root and not to the file names. The block ends its life
            // before the last run, which needs the lock.
            CsvExportTransaction other(r.root, {out + "/a.csv", out + "/b.csv", out + "/c.csv"});
            QVERIFY(other.begin());
            QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::NotSaved);
        }
        // Checked once after all three failed runs, so none of them may have changed a byte.
        for (const QString& path : paths)
            QCOMPARE(readFile(path), "old " + path.toUtf8());
        QCOMPARE(stagingFolders(out), QStringList());

        // The same request now succeeds, so the failed runs left neither a lock nor a journal that
        // stands in the way.
        QCOMPARE(CsvSessionExport::run(r, snapshot, [](int) {}, [] { return true; }), CsvSessionExport::Result::Finished);
        for (const QString& path : paths)
            QVERIFY(readFile(path).startsWith("timestamp,session_time,"));
    }

    // Progress comes at most every 501 ms and a refusal there stops the rows.
    void refusalAtAProgressStepStopsTheRows()
    {
        const QString out = folder(QStringLiteral("progress"));
        CsvSessionExport::Request r = request(out);
        // Switches on every column the dialog offers for the newer device, which makes each row as
        // costly as possible and the export long enough for two progress steps.
        for (const CsvColumns::Column& column : CsvColumns::dialogColumns(true))
            r.columns[column.key] = true;
        r.newerDevice = true;
        // Two hours at 60 samples per second, 432000 rows.
        const SessionSnapshot snapshot = syntheticSession(60 * 60 * 60 * 2, true);
        QList<int> percents;
        QElapsedTimer clock;
        QList<qint64> at;
        clock.start();
        // The second callback agrees until two percentages have been recorded, so the refusal
        // falls on the second progress step.
        const auto result = CsvSessionExport::run(
            r, snapshot, [&](int p) { percents << p; at << clock.elapsed(); }, [&] { return percents.size() < 2; });
        // On a fast machine the rows may be done sooner; that proves nothing either way, so the
        // test is skipped.
        if (percents.size() < 2)
            QSKIP("the export finished before its second progress step");
        QCOMPARE(result, CsvSessionExport::Result::GaveUp);
        // The percentage must rise between the steps and stay below 100, since the rows were cut
        // short.
        QVERIFY(percents[0] >= 0 && percents[0] < percents[1] && percents[1] < 100);
        // Both clocks count whole milliseconds, so allow one for rounding.
        QVERIFY2(at[0] >= 500 && at[1] - at[0] >= 500, qPrintable(QStringLiteral("%1 %2").arg(at[0]).arg(at[1])));
        QCOMPARE(stagingFolders(out), QStringList());
        QVERIFY(!QFile::exists(CsvSessionExport::destinations(r.folder, base)[0]));
    }

    // Killed anywhere in the export, the folder holds after recovery either the
    // earlier trio or the whole new one.
    void killedInTheMiddle()
    {
        const QString reference = folder(QStringLiteral("reference"));
        // Half an hour of samples, 108000. The reference run and the killed ones get the same
        // number, so a completed export must match the reference byte for byte.
        const QString samples = QString::number(60 * 60 * 30);
        QProcess child;
        child.start(QStringLiteral(CSV_SESSION_CHILD_PATH), {m_work.path(), reference + "/", base, samples});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
        const QList<QString> newPaths = CsvSessionExport::destinations(reference + "/", base);
        QList<QByteArray> fresh;
        for (const QString& path : newPaths)
            fresh << readFile(path);

        // Milliseconds after the child's first output, spread so that the kills fall at different
        // stages of the export.
        const int delays[] = {100, 300, 500, 700, 900, 1200};
        int sawOld = 0;
        for (int delay : delays) {
            const QString out = folder(QStringLiteral("kill%1").arg(delay));
            const QList<QString> paths = CsvSessionExport::destinations(out + "/", base);
            for (const QString& path : paths)
                QVERIFY(writeFile(path, "old"));
            QProcess victim;
            victim.start(QStringLiteral(CSV_SESSION_CHILD_PATH), {m_work.path(), out + "/", base, samples});
            // Waits for the child's first output, so the time the process takes to start does not
            // count towards the delay.
            QVERIFY(victim.waitForReadyRead(60000));
            QTest::qWait(delay);
            victim.kill();
            // The child must be gone before recovery starts, or it could still hold the lock or be
            // writing.
            victim.waitForFinished();
            QString error;
            QVERIFY2(CsvExportTransaction::recover(m_work.path(), &error), qPrintable(error));
            QList<QByteArray> now;
            for (const QString& path : paths)
                now << readFile(path);
            // A mix of old and new files equals neither list, and neither does a missing or partly
            // written one, so all of these fail the check below.
            const bool old = now == QList<QByteArray>{"old", "old", "old"};
            QVERIFY2(old || now == fresh, qPrintable(QStringLiteral("killed after %1 ms").arg(delay)));
            sawOld += old;
            QCOMPARE(stagingFolders(out), QStringList());
        }
        // At least one kill must have come early enough to leave the old trio; otherwise each
        // round would just have seen a finished export.
        QVERIFY(sawOld > 0);
    }
};

QTEST_GUILESS_MAIN(CsvSessionExportTest)
#include "tst_csvsessionexport.moc"
