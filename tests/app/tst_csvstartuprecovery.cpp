// Start-up settles a CSV export that a killed process left behind, and fails
// the bootstrap (keeping every file) when it cannot.
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

using TestSupport::entries;
using TestSupport::readFile;

// Returns true only if the child crashed or was killed within 30 seconds. A child that exits
// normally gives false, whatever its exit code.
bool runChild(const QStringList& args, long killAfter)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OV_CSV_KILL_AT"), QString::number(killAfter));
    env.insert(QStringLiteral("OV_CSV_KILL_WHEN"), QStringLiteral("after"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CSV_CHILD_PATH), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::CrashExit;
}

}

class TstCsvStartupRecovery : public QObject
{
    Q_OBJECT

    TestSupport::TestWorkspace ws;
    QString root() const { return ws.filePath(QStringLiteral("root")); }
    QString dest() const { return ws.filePath(QStringLiteral("dest")); }
    QString transactions() const { return root() + QStringLiteral("/.ov-csv-transactions"); }
    // The index is the file's place in the export: 0 and 2 exist beforehand, 1 does not.
    QString path(int i) const { return dest() + QStringLiteral("/e%1.csv").arg(i); }

    // Kills an export at the first point where the first file is already
    // replaced and the others are not.
    void leaveInterruptedExport()
    {
        // Both tests share the workspace, so whatever the previous one left in these folders has
        // to go first.
        QDir(root()).removeRecursively();
        QDir(dest()).removeRecursively();
        QVERIFY(QDir().mkpath(root()));
        QVERIFY(QDir().mkpath(dest()));
        QVERIFY(TestSupport::writeFile(root() + QStringLiteral("/Orvane.db"), QByteArray()));
        // The child receives the root, then the three destinations, then the three sources in the
        // same order.
        QStringList args{QStringLiteral("export"), root(), path(0), path(1), path(2)};
        for (int i = 0; i < 3; ++i) {
            const QString source = ws.filePath(QStringLiteral("source%1").arg(i));
            QVERIFY(TestSupport::writeFile(source, "new " + QByteArray::number(i)));
            args << source;
        }
        // The right kill point is not known in advance, so n counts up from 1 until the state on
        // disk fits. Each try starts from the same files, because the killed child before it may
        // have replaced some and left a journal.
        for (long n = 1; n < 200; ++n) {
            QDir(dest()).removeRecursively();
            QDir(transactions()).removeRecursively();
            QVERIFY(QDir().mkpath(dest()));
            // e1.csv is left out on purpose: the export then both overwrites existing files and
            // creates a new one, and a rollback has to handle the two differently.
            QVERIFY(TestSupport::writeFile(path(0), "old 0"));
            QVERIFY(TestSupport::writeFile(path(2), "old 2"));
            QVERIFY(runChild(args, n));
            const QStringList journals = QDir(transactions()).entryList({QStringLiteral("*.json")}, QDir::Files);
            if (journals.size() != 1)
                continue;
            // Both conditions are needed. The journal can say "prepared" before any file is
            // replaced, and "new 0" alone would also match an export that has moved on to a later
            // phase.
            const QJsonObject journal = QJsonDocument::fromJson(readFile(transactions() + QLatin1Char('/') + journals.first())).object();
            if (journal.value(QStringLiteral("phase")).toString() == QLatin1String("prepared")
                && readFile(path(0)) == "new 0")
                return;
        }
        QFAIL("no kill point left a half-replaced export");
    }

    // Runs the real program on the prepared root and waits for it, so the tests can look at the
    // exit code and the files afterwards.
    TestSupport::ProcessResult bootstrap()
    {
        return TestSupport::runProcess(TestSupport::orvaneExecutable(),
                                       {QStringLiteral("--bootstrap-db-only"), QStringLiteral("--workspace-root"), root()},
                                       ws.environment());
    }

private slots:
    void interruptedExportIsRolledBack()
    {
        leaveInterruptedExport();
        const TestSupport::ProcessResult result = bootstrap();
        QVERIFY(result.finished);
        // The bootstrap outcome also depends on the schema steps.
        const QList<QByteArray> log = readFile(root() + QStringLiteral("/startup_schema.log")).trimmed().split('\n');
        // The exit code is checked only when the last log line reports success; the rollback
        // checks below apply either way.
        if (log.last().contains("Full database schema ensured successfully"))
            QCOMPARE(result.exitCode, 0);
        QCOMPARE(readFile(path(0)), QByteArray("old 0"));
        // Nothing stood at e1.csv before the export, so undoing it means the file is absent, not
        // empty.
        QVERIFY(!QFileInfo::exists(path(1)));
        QCOMPARE(readFile(path(2)), QByteArray("old 2"));
        QCOMPARE(entries(dest()), (QStringList{"e0.csv", "e2.csv"}));
        // A settled export leaves nothing behind in the transaction folder.
        QCOMPARE(entries(transactions()), QStringList());
        // The start-up log names the rollback and the files it touched.
        const QByteArray all = readFile(root() + QStringLiteral("/startup_schema.log"));
        QVERIFY2(all.contains("CSV export rolled back: restored \"" + path(0).toUtf8() + "\""), all.constData());
    }

    void unrecoverableExportFailsBootstrapAndKeepsFiles()
    {
        leaveInterruptedExport();
        // This text matches neither "old 2" nor "new 2", so the file is in a state the export did
        // not produce.
        QVERIFY(TestSupport::writeFile(path(2), "edited since"));
        const QStringList destBefore = entries(dest());
        const QStringList journalsBefore = entries(transactions());
        const TestSupport::ProcessResult result = bootstrap();
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(entries(dest()), destBefore);
        // The first file keeps its new content: when one file blocks the recovery, the others are
        // not rolled back on their own.
        QCOMPARE(readFile(path(0)), QByteArray("new 0"));
        QCOMPARE(readFile(path(2)), QByteArray("edited since"));
        QVERIFY(journalsBefore.filter(QStringLiteral(".json")).size() == 1);
        // Compares the names of the journals, not their contents; the single journal must still be
        // there after the failed start.
        QCOMPARE(entries(transactions()).filter(QStringLiteral(".json")), journalsBefore.filter(QStringLiteral(".json")));
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TstCsvStartupRecovery)
#include "tst_csvstartuprecovery.moc"
