/*
 * Runs the program named by the PROBE environment variable in a temporary workspace and checks a
 * language change from start to end. The settings path and the place for the report travel in the
 * environment, so the restarted process finds them too. The test waits for the first process to
 * end, then polls for the report of the second, and compares that report and the settings file
 * with what a switch from he to fr has to leave behind.
 */
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Choosing a language on the button saves it, starts the program again with the
// restart hand-over and ends the running process.
class TstLanguageRestart : public QObject
{
    Q_OBJECT

private slots:
    void restartsWithTheNewLanguage()
    {
        TestSupport::TestWorkspace ws;
        QVERIFY(ws.isValid());
        const QString ini = ws.filePath("Orvane_Mac.ini");
        const QString marker = ws.filePath("restarted.json");
        // Seeds the lower-case key lang, so the last two checks can tell that it was replaced by
        // Setting/Lang and not just joined by it.
        QVERIFY(TestSupport::writeFile(ini, "[Setting]\nlang=he\n"));
        const QString workDir = ws.filePath("work");
        QVERIFY(QDir().mkpath(workDir));

        QProcessEnvironment env = ws.environment();
        env.insert("PROBE_INI", ini);
        env.insert("PROBE_MARKER", marker);
        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(workDir);
        // An earlier restart's option must not reach the new process.
        first.start(qEnvironmentVariable("PROBE"), {"--restart-after", "1", "--workspace-root", "/w"});
        QVERIFY(first.waitForStarted(10000));
        // Taken before the wait, because QProcess reports 0 once the process has ended.
        const qint64 firstPid = first.processId();
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY2(first.readAllStandardOutput().contains("notice=1"), "the restart notice was not shown");

        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(marker) && waited.elapsed() < 30000)
            QTest::qWait(50);
        // The marker exists from the moment it is opened, so a short pause lets the writer finish
        // before the JSON is read.
        QTest::qWait(100);
        const QJsonObject report = QJsonDocument::fromJson(TestSupport::readFile(marker)).object();
        QVERIFY2(!report.isEmpty(), "the new process did not start");
        QVERIFY(report["handedOver"].toBool());
        // The old pair with the value 1 is gone, the other arguments keep their order, and the new
        // pair comes last.
        QCOMPARE(report["arguments"].toArray().toVariantList(),
                 (QVariantList{"--workspace-root", "/w", "--restart-after", QString::number(firstPid)}));
        // Canonical paths resolve symbolic links, so a temporary folder reached through a link
        // still compares equal.
        QCOMPARE(QDir(report["workingDir"].toString()).canonicalPath(), QDir(workDir).canonicalPath());
        QCOMPARE(report["lang"].toString(), QString("fr"));
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("Setting/Lang").toString(), QString("fr"));
        QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("Setting/lang"));
    }
};

QTEST_GUILESS_MAIN(TstLanguageRestart)
#include "tst_languagerestart.moc"
