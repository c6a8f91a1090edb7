// A workspace with recorded sessions backed up and restored through the main
// window's "Backup and restore" button, then the real program started on the
// restored folder with the command line the window would start it with.
#include "DialogScript.h"
#include "WindowFixture.h"

#include "../recording/SessionFixture.h"
#include "clinic/store/Store.h"
#include "mainwindow/WorkspaceMenus.h"
#include "tests/support/TestWorkspace.h"
#include "tests/support/WhenModal.h"

#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace DialogScript;

namespace {

const char* const kSessionsQuery = "SELECT id, userID, time FROM sessions ORDER BY id;";

// Every file below root except the top-level names given, with its content.
QMap<QString, QByteArray> tree(const QString& root, const QStringList& skip)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        if (!skip.contains(relative.section(QLatin1Char('/'), 0, 0)))
            files.insert(relative, TestSupport::readFile(it.filePath()));
    }
    return files;
}

// The rows of the clinic window's "Training and reports" list, as ada sees them.
QStringList trainingList(const QString& db)
{
    Clinic::Store store(db);
    if (!store.login(QStringLiteral("ada"), QStringLiteral("first secret")))
        return {QStringLiteral("sign-in failed: ") + store.error};
    QStringList rows;
    for (const Clinic::Row& row : store.training(0)) {
        rows << QStringList{row.value("id").toString(), row.value("display_name").toString(), row.value("started_at").toString(),
                            row.value("duration_seconds").toString()}
                    .join(QLatin1Char('|'));
    }
    store.logout();
    return rows;
}

}

class TstWorkspaceRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window closes itself for the restart; the test goes on.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY2(QFileInfo(qEnvironmentVariable("ORVANE_PROGRAM")).isExecutable(), "ORVANE_PROGRAM names the program");
    }

    void cleanup()
    {
        TestSupport::cancelPendingModals();
        Clinic::enabled = false;
        Clinic::identity = Clinic::Identity{};
        Clinic::database.clear();
    }

    void restartedProgramOpensTheRestoredSessions()
    {
        TestSupport::TestWorkspace home;
        const QString replay = home.filePath("replay.txt");
        QByteArray samples;
        for (int i = 0; i < 600; ++i)
            samples += QByteArray::number(2000 + (i % 50) * 10) + "\n";
        QVERIFY(TestSupport::writeFile(replay, samples));

        WindowFixture f;
        const QString original = f.dir.path();
        // The settings travel with the workspace: a replay instead of a sensor
        // search and a main log, so the restarted program can be followed.
        QVERIFY(TestSupport::writeFile(f.ini(), QString("[Setting]\nLogs=1\nDataFile=%1\nLocal_Port=0\n").arg(replay).toUtf8()));

        Clinic::database = f.db();
        {
            Clinic::Store clinic(f.db());
            QVERIFY2(clinic.initialize(), qPrintable(clinic.error));
            QVERIFY2(clinic.bootstrap("Ada Admin", "ada", "first secret"), qPrintable(clinic.error));
        }
        const Fixture::Workspace ws{original};
        QList<int> recorded;
        recorded << Fixture::Record(ws, "Dana Levi", 40, 600).id << Fixture::Record(ws, "Omar Haddad", 25, 300, false).id
                 << Fixture::Record(ws, "Dana Levi", 10, 120, false).id;
        QVERIFY(f.database->SetSessionTime(recorded.at(1), 1700086400));
        QVERIFY(f.database->SetSessionTime(recorded.at(2), 1700172800));

        // The window brings the legacy sessions into the clinic tables, which
        // the clinic window lists.
        auto window = f.makeWindow();
        window->show();
        const QStringList listed = trainingList(f.db());
        QCOMPARE(listed.size(), 3);
        const QByteArray sessions = TestSupport::sqlite3(f.db(), kSessionsQuery);

        // Signed in as the administrator, as the program's start requires.
        Clinic::enabled = true;
        {
            Clinic::Store clinic(f.db());
            QVERIFY(clinic.login("ada", "first secret"));
        }

        auto* button = window->findChild<QPushButton*>("workspaceBackup");
        QVERIFY(button);
        auto* menus = window->findChild<WorkspaceMenus*>();
        QVERIFY(menus);
        QString program;
        QStringList arguments;
        menus->setLauncher([&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return true;
        });

        TestSupport::TestWorkspace outside;
        const QString backups = outside.filePath("backups");
        const QString parent = outside.filePath("restored");
        QVERIFY(QDir().mkpath(backups) && QDir().mkpath(parent));

        QString title, text;
        {
            Script script({chooseMenuEntry(0), chooseFolder(backups), readMessage(title, text)});
            button->click();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Back up workspace"));
        const QString backup = text;
        QVERIFY2(QFileInfo::exists(backup + "/workspace-manifest.json"), qPrintable(backup));
        QVERIFY(program.isEmpty());

        {
            Script script({chooseMenuEntry(1), chooseFolder(backup), chooseFolder(parent),
                           readMessage(title, text, "Open restored workspace")});
            button->click();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Restore workspace"));
        const QString restored = text;
        QCOMPARE(QFileInfo(restored).dir().canonicalPath(), QFileInfo(parent).canonicalFilePath());
        QVERIFY2(QFileInfo(restored).fileName().startsWith("Vantrel-restored-"), qPrintable(restored));

        // The window starts its own program on the restored folder and closes.
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        QCOMPARE(arguments, (QStringList{"--restart-after", QString::number(QCoreApplication::applicationPid()),
                                         "--workspace-root", restored}));
        QTRY_VERIFY(!window->isVisible());
        window.reset();

        // The restored folder holds the workspace as it was, without the lock.
        const QStringList notCopied{".workspace.lock", "Orvane.db", "Orvane.db-journal", "Orvane.db-wal", "Orvane.db-shm"};
        QCOMPARE(tree(restored, notCopied).keys(), tree(original, notCopied).keys());
        QVERIFY(tree(restored, notCopied) == tree(original, notCopied));

        // The old instance: a process that ends when the test closes its input.
        QProcess old;
        old.start("/bin/sh", {"-c", "read line"});
        QVERIFY(old.waitForStarted());
        QStringList restart = arguments;
        restart[1] = QString::number(old.processId());

        QProcessEnvironment env = home.environment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess orvane;
        orvane.setProcessEnvironment(env);
        orvane.setProcessChannelMode(QProcess::MergedChannels);
        orvane.start(qEnvironmentVariable("ORVANE_PROGRAM"), restart);
        QVERIFY(orvane.waitForStarted(10000));
        const auto stop = qScopeGuard([&] {
            if (orvane.state() != QProcess::NotRunning) {
                orvane.terminate();
                if (!orvane.waitForFinished(10000))
                    orvane.kill();
                orvane.waitForFinished(10000);
            }
            if (old.state() != QProcess::NotRunning) {
                old.kill();
                old.waitForFinished();
            }
        });

        // Nothing is opened while the old instance still runs.
        QTest::qWait(1000);
        QCOMPARE(orvane.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(restored + "/.workspace.lock"));
        QVERIFY(!QFileInfo::exists(restored + "/startup_schema.log"));
        old.closeWriteChannel();
        QVERIFY(old.waitForFinished(10000));

        // The new instance opens the restored folder and goes as far as the
        // clinic sign-in, which follows the device connection.
        const QString mainLog = restored + "/MainLog.log";
        QTRY_VERIFY2_WITH_TIMEOUT(TestSupport::readFile(mainLog).contains("Device connected\n")
                                      || orvane.state() == QProcess::NotRunning,
                                  orvane.readAll().constData(), 120000);
        QVERIFY2(orvane.state() == QProcess::Running, orvane.readAll().constData());
        QCOMPARE(TestSupport::readFile(mainLog), QByteArray("Application started\nDevice connected\n"));
        const QByteArray schemaLog = TestSupport::readFile(restored + "/startup_schema.log");
        QVERIFY2(schemaLog.contains("Full database schema ensured successfully at "
                                    + (QFileInfo(restored).canonicalFilePath() + "/Orvane.db").toUtf8()),
                 schemaLog.constData());
        {
            QLockFile lock(restored + "/.workspace.lock");
            QVERIFY(!lock.tryLock(0));
        }
        // The restored settings were kept, not provisioned anew, and neither
        // the original workspace nor the default one was touched.
        QCOMPARE(TestSupport::readFile(restored + "/Orvane_Mac.ini"), TestSupport::readFile(original + "/Orvane_Mac.ini"));
        QVERIFY(!QFileInfo::exists(original + "/MainLog.log"));
        QVERIFY(!QFileInfo::exists(original + "/startup_schema.log"));
        QVERIFY(!QFileInfo::exists(home.defaultWorkingDir()));

        orvane.terminate();
        QVERIFY(orvane.waitForFinished(10000));

        // The same sessions, in the legacy table and in the clinic window's list.
        QCOMPARE(TestSupport::sqlite3(restored + "/Orvane.db", "PRAGMA integrity_check;").trimmed(), QByteArray("ok"));
        QCOMPARE(TestSupport::sqlite3(restored + "/Orvane.db", kSessionsQuery), sessions);
        Clinic::enabled = false;
        QCOMPARE(trainingList(restored + "/Orvane.db"), listed);
        for (const int id : recorded)
            QCOMPARE(TestSupport::readFile(restored + "/sessions/" + QString::number(id)),
                     TestSupport::readFile(original + "/sessions/" + QString::number(id)));
    }

    // While a session is being started (here: the start waits on its "connect
    // the sensor" message) the button opens no menu and says why.
    void noMenuWhileASessionStarts()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        window->show();
        auto* button = window->findChild<QPushButton*>("workspaceBackup");
        QVERIFY(button);
        bool asked = false;
        bool menuShown = false;
        QString refusal;
        TestSupport::whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            // A menu that opens would hold the click until this closes it.
            QTimer::singleShot(300, box, [&menuShown] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    menuShown = true;
                    popup->close();
                }
            });
            TestSupport::whenModal<QMessageBox>([&](QMessageBox* inner) {
                refusal = inner->text();
                inner->accept();
            });
            button->click();
            QTest::qWait(400);
            box->accept();
        });
        window->on_actionStart_New_Session_triggered();
        QVERIFY(asked);
        QVERIFY(!menuShown);
        QCOMPARE(refusal, QString("Stop the recording or close the reviewed session first."));

        // Once the start has given up, the same click opens the menu.
        QTimer::singleShot(300, window.get(), [&menuShown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        button->click();
        QTRY_VERIFY(menuShown);
    }
};

QTEST_MAIN(TstWorkspaceRestart)
#include "tst_workspacerestart.moc"
