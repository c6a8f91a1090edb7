// The start-up report of a real interrupted export: a child runs the export
// and is killed after each of its file calls in turn; recovery then runs here
// and must name what it did with the files the export touched.
#include "export/CsvExportTransaction.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using TestSupport::entries;
using TestSupport::mode;
using TestSupport::readFile;
using TestSupport::writeAll;

// What one child run tells the parent. A run that times out keeps both defaults, so it counts as
// not killed with -1 events, and each use in the test then fails on one of them.
struct Run
{
    bool killed = false;
    long events = -1;
};

Run runChild(const QStringList& args, long killAfter)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("OV_CSV_TRACE"));
    // The full run passes 0 here and expects the child to end by itself; a value n from 1 up has
    // it killed after its nth event.
    env.insert(QStringLiteral("OV_CSV_KILL_AT"), QString::number(killAfter));
    env.insert(QStringLiteral("OV_CSV_KILL_WHEN"), QStringLiteral("after"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CSV_CHILD_PATH), args);
    Run run;
    if (!p.waitForFinished(60000))
        return run;
    // Death by a signal counts as CrashExit; an ordinary exit with any code leaves killed false.
    run.killed = p.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        // mid(7) drops the seven characters of "events ", so "events 42" gives 42.
        if (line.startsWith("events "))
            run.events = line.mid(7).toLong();
    }
    return run;
}

QString q(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QString qList(const QStringList& paths)
{
    QStringList list;
    for (const QString& path : paths)
        list << q(path);
    return list.join(QStringLiteral(", "));
}

}

class TstCsvRecoveryReport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

    QString work() const { return dir.filePath(QStringLiteral("work")); }
    // canonicalFilePath() is empty for a path that does not exist, so the folder must be made
    // before path() or exportArgs() is used. reset() therefore removes and creates it through
    // dir.filePath().
    QString dest() const { return QFileInfo(dir.filePath(QStringLiteral("dest"))).canonicalFilePath(); }
    QString transactions() const { return work() + QStringLiteral("/.ov-csv-transactions"); }
    QString path(int i) const { return dest() + QStringLiteral("/r%1.csv").arg(i); }

    QStringList exportArgs() const
    {
        QStringList args{QStringLiteral("export"), work(), path(0), path(1), path(2)};
        for (int i = 0; i < 3; ++i)
            args << dir.filePath(QStringLiteral("source%1").arg(i));
        return args;
    }

    // r0 and r2 exist (r0 readable by all), r1 is new.
    void reset()
    {
        QDir(work()).removeRecursively();
        QDir(dir.filePath(QStringLiteral("dest"))).removeRecursively();
        QVERIFY(QDir().mkpath(work()));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dest"))));
        // r0 and r2 get different permissions, so the mode checks after recovery can tell whether
        // each file kept its own.
        writeAll(path(0), "old 0", shared);
        writeAll(path(2), "old 2");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (int i = 0; i < 3; ++i)
            writeAll(dir.filePath(QStringLiteral("source%1").arg(i)), "new " + QByteArray::number(i));
    }

    void everyInterruptedExportIsReported()
    {
        reset();
        const Run full = runChild(exportArgs(), 0);
        QVERIFY(!full.killed);
        QVERIFY(full.events > 20);

        QSet<QString> seen;
        // The count from the unkilled run bounds the loop: with 25 events the child is killed 25
        // times, each time on a fresh set of files.
        for (long n = 1; n <= full.events; ++n) {
            reset();
            QVERIFY(runChild(exportArgs(), n).killed);
            const QStringList journals = QDir(transactions()).entryList({QStringLiteral("*.json")}, QDir::Files);
            // Without a journal there is no phase to build an expected report from; recover() is
            // not called and the next reset() clears the folders.
            if (journals.isEmpty())
                continue;
            QCOMPARE(journals.size(), 1);
            const QString journal = transactions() + QLatin1Char('/') + journals.first();
            // The staging folder lies beside the destinations and is a dot plus the journal's name
            // without its five-character ".json": "abc.json" goes with ".abc".
            const QString stage = dest() + QLatin1Char('/') + QLatin1Char('.') + journals.first().chopped(5);
            const QString phase = QJsonDocument::fromJson(readFile(journal)).object().value(QStringLiteral("phase")).toString();
            QStringList discarded;
            // The disk must be looked at before recover() runs, since recovery discards the folder
            // and the journal. The folder comes first because the report is compared as exact
            // text.
            if (QFileInfo::exists(stage))
                discarded << stage;
            discarded << journal;

            // This word stays for a phase other than prepared or committed, and the report then
            // has just the discarded part.
            QString action = QStringLiteral("removed");
            QStringList parts;
            if (phase == QLatin1String("prepared")) {
                action = QStringLiteral("rolled back");
                parts << QStringLiteral("restored %1").arg(qList({path(0), path(2)}));
                // r1 did not exist before the export, so rolling back deletes it, but only if the
                // kill came after it was put in place.
                if (QFileInfo::exists(path(1)))
                    parts << QStringLiteral("deleted %1").arg(q(path(1)));
            } else if (phase == QLatin1String("committed")) {
                action = QStringLiteral("completed");
                parts << QStringLiteral("kept %1").arg(qList({path(0), path(1), path(2)}));
            }
            parts << QStringLiteral("discarded %1").arg(qList(discarded));
            const QString expected = QStringLiteral("CSV export %1: %2").arg(action, parts.join(QStringLiteral("; ")));

            QString error;
            QStringList report;
            QVERIFY2(CsvExportTransaction::recover(work(), &error, &report), qPrintable(error));
            QCOMPARE(report, QStringList{expected});
            seen << phase;

            // Only a committed export ends with the new trio. The other phases must give back the
            // old r0 and r2 and leave no r1.
            const bool isNew = phase == QLatin1String("committed");
            QCOMPARE(readFile(path(0)), isNew ? QByteArray("new 0") : QByteArray("old 0"));
            QCOMPARE(mode(path(0)), shared);
            QCOMPARE(QFileInfo::exists(path(1)), isNew);
            QCOMPARE(readFile(path(2)), isNew ? QByteArray("new 2") : QByteArray("old 2"));
            QCOMPARE(mode(path(2)), QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(entries(transactions()).filter(QStringLiteral(".json")), QStringList());
        }
        // Guards against a loop that passes because it skipped too much: each of the three phases
        // must have come up. A journal that could not be parsed would add an empty phase and fail
        // here too.
        QCOMPARE(seen, (QSet<QString>{QStringLiteral("staging"), QStringLiteral("prepared"), QStringLiteral("committed")}));
    }
};

QTEST_GUILESS_MAIN(TstCsvRecoveryReport)
#include "tst_csvrecoveryreport.moc"
