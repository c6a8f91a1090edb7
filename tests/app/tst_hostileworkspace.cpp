#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::TestWorkspace;

// A user's damaged or shared workspace, as the real program meets it: odd
// files must neither hang start-up, nor pass for success, nor let the
// program change a file outside the workspace.
class TstHostileWorkspace : public QObject
{
    Q_OBJECT

    QString m_root;
    QString m_canary;
    QByteArray m_canaryDigest;
    QFile::Permissions m_canaryMode;
    std::unique_ptr<TestWorkspace> m_ws;

    // A file outside the workspace that nothing may change.
    void prepare(const QByteArray& ini = {})
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_root = m_ws->filePath("room");
        QVERIFY(QDir().mkpath(m_root));
        QVERIFY(QDir().mkpath(m_ws->filePath("outside")));
        m_canary = m_ws->filePath("outside/canary.txt");
        QVERIFY(TestSupport::writeFile(m_canary, "keep me\n"));
        m_canaryDigest = TestSupport::sha(TestSupport::readFile(m_canary));
        m_canaryMode = TestSupport::mode(m_canary);
        QVERIFY(TestSupport::writeFile(m_root + "/Orvane.db", ""));
        if (!ini.isEmpty())
            QVERIFY(TestSupport::writeFile(m_root + "/Orvane_Mac.ini", ini));
    }

    void checkCanary()
    {
        QCOMPARE(TestSupport::sha(TestSupport::readFile(m_canary)), m_canaryDigest);
        QCOMPARE(TestSupport::mode(m_canary), m_canaryMode);
    }

    // Starts the program on the workspace until it has built its session
    // folder (it is then past the settings, the splash and the device search)
    // or gives up; ends it either way.
    bool reachesTheTrainingWindow(QByteArray* err = nullptr, const QByteArray& stopOn = {}, int settleMs = 1500)
    {
        QProcess p;
        p.setProcessEnvironment(m_ws->environment());
        p.start(TestSupport::orvaneExecutable(), {"--workspace-root", m_root});
        if (!p.waitForStarted())
            return false;
        bool reached = false;
        QByteArray stderrText;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000 && p.state() == QProcess::Running) {
            if (QFileInfo(m_root + "/sessions").isDir()) {
                reached = true;
                break;
            }
            stderrText += p.readAllStandardError();
            if (!stopOn.isEmpty() && stderrText.contains(stopOn))
                break;
            QTest::qWait(50);
        }
        // A little longer, so that what follows (logs, engines) has its turn.
        QTest::qWait(reached ? settleMs : 0);
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        if (err)
            *err = stderrText + p.readAllStandardError();
        return reached;
    }

private slots:
    void fifoInPlaceOfAStartUpFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("settings") << "Orvane_Mac.ini";
        QTest::newRow("splash picture") << "Orvane.JPG";
    }
    void fifoInPlaceOfAStartUpFile()
    {
        QFETCH(QString, name);
        prepare();
        QCOMPARE(::mkfifo(QFile::encodeName(m_root + "/" + name).constData(), 0600), 0);
        QVERIFY2(reachesTheTrainingWindow(), "start-up blocked on a FIFO");
    }

    void logLinkedOutside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("main log") << "MainLog.log";
        QTest::newRow("device log") << "Orvane.log";
        QTest::newRow("schema log") << "startup_schema.log";
    }
    void logLinkedOutside()
    {
        QFETCH(QString, name);
        prepare();
        QVERIFY(TestSupport::writeFile(m_root + "/replay.txt", "2000\n2010\n2020\n"));
        QVERIFY(TestSupport::writeFile(m_root + "/Orvane_Mac.ini",
            QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(m_root + "/replay.txt").toUtf8()));
        QVERIFY(QFile::link(m_canary, m_root + "/" + name));
        QByteArray err;
        // The logs are opened once the device search is over, about two seconds on.
        QVERIFY(reachesTheTrainingWindow(&err, {}, 5000));
        checkCanary();
        QVERIFY(QFileInfo(m_root + "/" + name).isSymLink());
        if (name != "startup_schema.log")
            QVERIFY2(err.contains("is not a regular file; it is left alone"), err.constData());
    }

    // afterStart: the change is made to a database the program has already
    // set up, so a view can stand in for a table with every column.
    void brokenLegacyTableFailsTheBootstrap_data()
    {
        QTest::addColumn<bool>("afterStart");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pulse with other columns") << false << "CREATE TABLE pulse (id INTEGER PRIMARY KEY, other TEXT);" << "pulse.sessionID";
        QTest::newRow("index named like a table") << false << "CREATE TABLE x (a); CREATE INDEX resp ON x(a);" << "already an index named resp";
        for (const char* table : {"sessions", "pulse", "customer"}) {
            QTest::addRow("view named %s", table)
                << true << QString("ALTER TABLE %1 RENAME TO %1_kept; CREATE VIEW %1 AS SELECT * FROM %1_kept;").arg(table)
                << QString("%1 is a view, not a table").arg(table);
        }
        QTest::newRow("view named Sessions") << false
            << "CREATE TABLE x (id INTEGER PRIMARY KEY, userID INTEGER, time INTEGER); CREATE VIEW Sessions AS SELECT * FROM x;"
            << "sessions is a view, not a table";
    }
    void brokenLegacyTableFailsTheBootstrap()
    {
        QFETCH(bool, afterStart);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        prepare();
        if (!afterStart)
            QFile::remove(m_root + "/Orvane.db");
        else {
            const auto first = TestSupport::runProcess(TestSupport::orvaneExecutable(),
                                                       {"--workspace-root", m_root, "--bootstrap-db-only"}, m_ws->environment());
            QVERIFY(first.finished);
            QCOMPARE(first.exitCode, 0);
            QVERIFY(QFile::remove(m_root + "/startup_schema.log"));
        }
        TestSupport::sqlite3(m_root + "/Orvane.db", sql);
        const auto r = TestSupport::runProcess(TestSupport::orvaneExecutable(),
                                               {"--workspace-root", m_root, "--bootstrap-db-only"}, m_ws->environment());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        const QByteArray log = TestSupport::readFile(m_root + "/startup_schema.log");
        QVERIFY2(log.contains("Legacy tables could not be created"), log.constData());
        QVERIFY2(log.contains(reason.toUtf8()), log.constData());
        QVERIFY(!log.contains("successfully"));
    }

    // A hand-made export journal naming a folder outside the workspace, with
    // the digest of an empty file there, must not make start-up delete it.
    void journalNamingAFolderOutside()
    {
        prepare();
        const QString outside = m_ws->filePath("outside");
        const QString victim = outside + "/victim.csv";
        QVERIFY(TestSupport::writeFile(victim, ""));
        const QByteArray victimMode = QByteArray::number(int(TestSupport::mode(victim)));
        const QString transactions = m_root + "/.ov-csv-transactions";
        QVERIFY(QDir().mkpath(transactions));
        QVERIFY(QFile::setPermissions(transactions, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString id = "abcdefabcdefabcdefabcdefabcdef00";
        QJsonArray files{QJsonObject{{"name", "victim.csv"}, {"existed", false}, {"new", QString(TestSupport::sha(""))}}};
        const QJsonObject journal{{"version", 1}, {"destination", outside}, {"stage", outside + "/.ov-csv-" + id},
                                  {"phase", "prepared"}, {"files", files}};
        TestSupport::writeAll(transactions + "/ov-csv-" + id + ".json", QJsonDocument(journal).toJson());
        const auto r = TestSupport::runProcess(TestSupport::orvaneExecutable(),
                                               {"--workspace-root", m_root, "--bootstrap-db-only"}, m_ws->environment());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(QFileInfo::exists(victim));
        QCOMPARE(QByteArray::number(int(TestSupport::mode(victim))), victimMode);
        QVERIFY(TestSupport::readFile(m_root + "/startup_schema.log").contains("CSV recovery failed: "));
        QVERIFY(r.err.contains("CSV recovery"));
    }

    void workspaceRootThatIsNotUtf8()
    {
        prepare();
        // "room\xff" does not decode; "room\xef\xbf\xbd" is what a lossy decoding makes of it.
        const QByteArray lookalike = QFile::encodeName(m_ws->path()) + "/room\xef\xbf\xbd";
        QVERIFY(QDir().mkpath(QFile::decodeName(lookalike)));
        QVERIFY(TestSupport::writeFile(QFile::decodeName(lookalike) + "/Orvane.db", ""));
        // QProcess passes arguments as UTF-8; a shell passes the raw bytes.
        const auto r = TestSupport::runProcess("/bin/sh",
            {"-c", "exec \"$0\" --workspace-root \"$(printf '%s\\377' \"$1\")\" --bootstrap-db-only",
             TestSupport::orvaneExecutable(), QFile::decodeName(QFile::encodeName(m_ws->path()) + "/room")},
            m_ws->environment());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("not valid UTF-8"), r.err.constData());
        QVERIFY(r.err.contains("room\\xff"));
        QVERIFY(!QFileInfo::exists(QFile::decodeName(lookalike) + "/Orvane_Mac.ini"));
    }

    void databasePathTooLong()
    {
        prepare();
        // SQLite refuses paths longer than 512 bytes; the folder itself is fine.
        QString deep = m_root;
        while (deep.size() < 600)
            deep += "/" + QString(60, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(TestSupport::writeFile(deep + "/Orvane.db", ""));
        m_root = deep;
        const auto bootstrap = TestSupport::runProcess(TestSupport::orvaneExecutable(),
                                                       {"--workspace-root", deep, "--bootstrap-db-only"}, m_ws->environment());
        QCOMPARE(bootstrap.exitCode, 1);
        const QByteArray log = TestSupport::readFile(deep + "/startup_schema.log");
        QVERIFY(!log.contains("successfully"));
        const QByteArray last = log.trimmed().split('\n').last();
        const QByteArray message = last.mid(last.indexOf(' ') + 1);

        // Normal mode stops with the same message instead of opening a window without a database.
        QByteArray err;
        QVERIFY(!reachesTheTrainingWindow(&err, message));
        QVERIFY2(err.contains(message), err.constData());
    }
};

QTEST_GUILESS_MAIN(TstHostileWorkspace)
#include "tst_hostileworkspace.moc"
