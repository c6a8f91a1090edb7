// The package actions and the backup button of the main window, driven as a
// user would: file dialogs answered, menus chosen with the keyboard, message
// boxes read and closed.
#include "mainwindow/WorkspaceMenus.h"
#include "mainwindow/live/SessionState.h"
#include "clinic/store/Store.h"
#include "recording/DetectorLog.h"
#include "tests/support/TestWorkspace.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"
#include "training/Summary.h"
#include "DialogScript.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QtEndian>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <functional>

using namespace DialogScript;

// A recording file of beats only, large enough that its import takes a while.
bool WriteLongRecording(const QString& path, int beats)
{
    // The file begins with the name's length, its UTF-16 units, a fixed number and the beat count,
    // with numbers and name units stored little-endian. "Long Import" has 11 characters, so the
    // header takes 4 + 22 + 4 + 4 = 34 bytes and the beats follow directly.
    QByteArray out;
    auto put = [&out](qint32 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 4);
    };
    const QString name = QStringLiteral("Long Import");
    put(qint32(name.size()));
    for (const QChar c : name) {
        const quint16 u = qToLittleEndian(c.unicode());
        out.append(reinterpret_cast<const char*>(&u), 2);
    }
    put(1700000000);
    put(beats);
    for (int i = 0; i < beats; ++i) {
        HRVGraphPacket beat;
        // The struct is appended byte for byte, so fields not set below and any padding must be
        // zero instead of whatever was on the stack.
        std::memset(&beat, 0, sizeof(beat));
        // Times start at 50 and step by the interval, so 400000 beats end at 20000000, well within
        // an int.
        beat.time = 50 + i * 50;
        beat.iterval = 50;
        beat.hr = 72;
        out.append(reinterpret_cast<const char*>(&beat), sizeof(beat));
    }
    return TestSupport::writeFile(path, out);
}

// The window's form owns these controls; a test gives the menus its own.
void attachControls(WorkspaceMenus& menus, QMainWindow& window)
{
    // The controls are children of the window, which deletes them. Tests that keep the menus on
    // the stack declare the window first, so the controls are still alive while the menus are
    // destroyed.
    menus.attach(new QAction("Export from DB", &window), new QAction("Import to DB", &window),
                 new QPushButton("Backup and restore", &window));
}

// Qt Test runs the slots in the order they are declared, and they share one workspace on disk.
// initTestCase records the session that later tests address as id 1, and each test opens its own
// DetectorLog on the same database. The progress test comes last because it switches on the
// process-wide clinic state, which stays on until cleanupTestCase. A test that adds files the
// others must not see has to remove them itself.
class TstWorkspaceMenus : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // A folder inside m_tmp and not m_tmp itself, so that packages, backups and restored copies
    // can be placed beside the workspace; a backup into the workspace is refused.
    QString m_ws;

private slots:
    void initTestCase()
    {
        m_ws = m_tmp.filePath("Vantrel");
        QDir().mkpath(m_ws + "/sessions");
        qApp->setProperty("workspaceRoot", m_ws);
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        log.AddCustomer(L"Menu Test", L"");
        const int id = log.StartNewSession(log.FindCustomer(L"Menu Test"));
        // In the fresh database the first session gets id 1, the number the export tests use
        // directly.
        QVERIFY(id > 0);
        // The recording is stored under the bare session id without an extension. Its content is
        // filler of 26 * 120 = 3120 bytes.
        TestSupport::writeFile(m_ws + "/sessions/" + QString::number(id), QByteArray(26 * 120, 'r'));
    }

    void controlsOfTheWindowAreServed()
    {
        SessionState state;
        QMainWindow window;
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        auto* menus = new WorkspaceMenus(window, log, (m_ws + "/sessions/").toStdWString(), state, {});
        auto* exportAction = new QAction("Export from DB", &window);
        auto* importAction = new QAction("Import to DB", &window);
        auto* backup = new QPushButton("Backup and restore", &window);
        menus->attach(exportAction, importAction, backup);
        // The pointers are compared, not the labels: the menus must serve the very controls they
        // were given and not create a second set.
        QCOMPARE(menus->exportAction(), exportAction);
        QCOMPARE(menus->importAction(), importAction);
        QCOMPARE(menus->backupButton(), backup);
    }

    void exportNeedsAReviewedSessionAndImportAnIdleWindow()
    {
        QMainWindow window;
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        bool asked = false;
        WorkspaceMenus::Hooks hooks;
        // Session 1 is recorded.
        SessionState state;
        state.setSessionId(1);
        state.setRecording(true);
        // The hook would let the export go on, so it cannot be the cause of the refusal. It only
        // notes that it was called, and the flag must stay false because the review check comes
        // before any waiting for analysis.
        hooks.waitForSessionAnalysis = [&] { asked = true; return true; };
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, hooks);
        attachControls(menus, window);
        // Nothing opens: no session under review, and a session open. Each
        // action says why.
        QString title[3], text[3];
        // The script has to exist before the triggers, because each trigger blocks in its message
        // box until a step answers it from inside the box's event loop. A count of 0 steps left
        // then proves that three boxes appeared.
        Script script({readMessage(title[0], text[0]), readMessage(title[1], text[1]), readMessage(title[2], text[2])});
        menus.exportAction()->trigger();
        menus.importAction()->trigger();
        menus.backupButton()->click();
        QCOMPARE(script.left(), 0);
        QVERIFY(!asked);
        QCOMPARE(title[0] + "|" + text[0], QString("Export from DB|Open a recorded session in review first."));
        // The message title is "Import from DB" although the action is labelled "Import to DB", so
        // the title cannot be derived from the label.
        QCOMPARE(title[1] + "|" + text[1], QString("Import from DB|Stop the recording or close the reviewed session first."));
        QCOMPARE(title[2] + "|" + text[2], QString("Backup and restore|Stop the recording or close the reviewed session first."));
    }

    void exportThenImportThroughTheActions()
    {
        QMainWindow window;
        window.show();
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        const QString out = m_tmp.filePath("packages");
        QDir().mkpath(out);
        int processed = 0;
        bool busy = false;
        SessionState state;
        state.setSessionId(1);
        state.setReviewing(true);
        WorkspaceMenus::Hooks hooks;
        // The test holds the busy flag and serves it both ways, so it can check that the menus
        // lower it again after the export and after the import.
        hooks.busy = [&] { return busy; };
        hooks.setBusy = [&](bool b) { busy = b; };
        hooks.processSession = [&](int id) { processed = id; };
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, hooks);
        attachControls(menus, window);

        QString title, text;
        {
            Script script({chooseFolder(out), readMessage(title, text)});
            menus.exportAction()->trigger();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Export from DB"));
        // The second line of the message is the package folder. Only its beginning is compared, as
        // the rest of the name is not fixed here.
        QVERIFY2(text.startsWith("Session was exported successfully!\n" + out + "/session-1-"), qPrintable(text));
        QVERIFY(!busy);

        // An import needs an idle window, so both the review flag and the session id are cleared
        // before the same menus are used again.
        state.setReviewing(false);
        state.setSessionId(0);
        // section('\n', 1) drops the first line and keeps the folder path. It must be taken now,
        // since the next script overwrites text.
        const QString recording = text.section('\n', 1) + "/recording.orv";
        {
            Script script({chooseFile(recording), readMessage(title, text)});
            menus.importAction()->trigger();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Import from DB"));
        QCOMPARE(text, QStringLiteral("Session was imported successfully!"));
        // Session 1 still exists, so the import has to get a new id. A value of 1 would mean the
        // original was processed, and 0 that the hook was not called.
        QVERIFY(processed > 1);
        QVERIFY(!busy);
    }

    // A journal line that makes the record another session's: the review
    // refuses the record, so the export refuses it too and leaves the file
    // and the destination as they were.
    void exportRefusesARecordTheReviewRefuses()
    {
        QMainWindow window;
        window.show();
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        Training::Plan plan;
        plan.baselineSeconds = 60;
        plan.trainingSeconds = 60;
        plan.recoverySeconds = 60;
        const QJsonObject record{{"schema_version", 1}, {"session_id", 1}, {"started_utc_ms", 1.7e12},
                                 {"plan", plan.json()}, {"status", "recording"},
                                 {"statistics_method", "quality_gated_hr_coverage_v2"}, {"audio_cues", false},
                                 {"plan_started_offset_ms", 0}, {"recovery_observation", Training::RecoveryObservation().json(plan)},
                                 {"time_map", QJsonArray()}, {"events", QJsonArray()},
                                 {"phase_statistics", Training::phaseStatisticsJson({})}};
        const QString path = m_ws + "/export/" + Training::recordFileName(1);
        QDir().mkpath(m_ws + "/export");
        QByteArray base;
        // Writing the record also yields the base value that the journal's first line must quote,
        // so the journal can only be built after this call.
        QVERIFY(Training::writeRecordWhole(path, record, &base));
        // The workspace is shared with the tests that follow, and a failing QVERIFY or QCOMPARE
        // returns from the function at once. The guard removes the record and its journal on those
        // paths too.
        auto removing = qScopeGuard([&path] {
            QFile::remove(path);
            QFile::remove(Training::journalPath(path));
        });
        // The first line ties the journal to the record just written; the second changes
        // session_id from 1 to 99, while the file name still says session 1.
        QVERIFY(TestSupport::writeFile(Training::journalPath(path), "{\"base\":\"" + base + "\"}\n{\"set\":{\"session_id\":99}}\n"));
        const QByteArray before = TestSupport::readFile(path);
        const QString out = m_tmp.filePath("refused-packages");
        QDir().mkpath(out);
        WorkspaceMenus::Hooks hooks;
        SessionState state;
        state.setSessionId(1);
        state.setReviewing(true);
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, hooks);
        attachControls(menus, window);
        QString title, text;
        {
            // The folder is asked for before the record is refused, so the export already knows
            // its destination when it fails. That is why the folder is checked for leftovers
            // below, hidden ones included.
            Script script({chooseFolder(out), readMessage(title, text)});
            menus.exportAction()->trigger();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Export from DB"));
        QVERIFY2(text.startsWith("Can't export session\nThe training record session_1_training.json could not be read: "),
                 qPrintable(text));
        QCOMPARE(TestSupport::readFile(path), before);
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void backupAndRestoreThroughTheButton()
    {
        QMainWindow window;
        window.show();
        DetectorLog log((m_ws + "/Orvane.db").toStdWString());
        SessionState state;
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, {});
        attachControls(menus, window);
        window.addToolBar("main")->addWidget(menus.backupButton());
        const QString dest = m_tmp.filePath("backups");
        QDir().mkpath(dest);
        QString title, text;
        {
            Script script({chooseMenuEntry(0), chooseFolder(dest), readMessage(title, text)});
            menus.backupButton()->click();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Back up workspace"));
        QVERIFY2(QFileInfo(text).fileName().startsWith("Vantrel-") && QFileInfo::exists(text + "/workspace-manifest.json"), qPrintable(text));

        // A successful backup's message text is just the path of the new folder. It is copied
        // because the following scripts write into the same variable.
        const QString backup = text;
        const QString parent = m_tmp.filePath("restored");
        QDir().mkpath(parent);
        {
            Script script({chooseMenuEntry(1), chooseFolder(backup), chooseFolder(parent), readMessage(title, text, "Close")});
            menus.backupButton()->click();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Restore workspace"));
        QVERIFY2(QFileInfo(text).fileName().startsWith("Vantrel-restored-"), qPrintable(text));
        // The restored database is compared by its rows and not by its bytes, while the original
        // is still open in this test.
        QCOMPARE(TestSupport::sqlite3(text + "/Orvane.db", "SELECT id, name FROM customer;"),
                 TestSupport::sqlite3(m_ws + "/Orvane.db", "SELECT id, name FROM customer;"));

        // A new instance that does not start leaves this one open.
        QStringList started;
        // The launcher stands in for starting a process: it records the arguments and reports
        // failure. The first restore needed none, because its message was answered with "Close".
        menus.setLauncher([&](const QString&, const QStringList& arguments) {
            started = arguments;
            return false;
        });
        {
            Script script({chooseMenuEntry(1), chooseFolder(backup), chooseFolder(parent),
                           readMessage(title, text, "Open restored workspace")});
            menus.backupButton()->click();
            QCOMPARE(script.left(), 0);
        }
        // The new instance is told this process's id, to wait for its end, and the path of the
        // second restored copy, which text now holds.
        QCOMPARE(started, (QStringList{"--restart-after", QString::number(QCoreApplication::applicationPid()), "--workspace-root", text}));
        QVERIFY(window.isVisible());

        // A backup into the workspace itself is refused with the reason.
        {
            // The chosen folder lies below the workspace root, so comparing it with the root alone
            // would not be enough to refuse it.
            Script script({chooseMenuEntry(0), chooseFolder(m_ws + "/sessions"), readMessage(title, text)});
            menus.backupButton()->click();
            QCOMPARE(script.left(), 0);
        }
        QCOMPARE(title, QStringLiteral("Backup and restore"));
        QCOMPARE(text, QStringLiteral("Choose a backup folder outside the workspace."));
    }

    // As the program runs: the clinic switch on and the administrator signed
    // in. The import runs behind a progress dialog while the GUI thread keeps
    // serving events; Cancel undoes it without a message.
    void importRunsBehindAProgressDialog_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("imported") << false;
        QTest::newRow("cancelled") << true;
    }
    void importRunsBehindAProgressDialog()
    {
        QFETCH(bool, cancel);
        const QString db = m_ws + "/Orvane.db";
        // The function runs once per data row, but the clinic is set up only in the first; the
        // second finds it enabled and the administrator still signed in. Sign-in comes before the
        // switch is turned on.
        if (!Clinic::enabled) {
            Clinic::database = db;
            Clinic::Store clinic(db);
            QVERIFY2(clinic.initialize(), qPrintable(clinic.error));
            if (!clinic.configured())
                QVERIFY2(clinic.bootstrap("Ada Admin", "ada", "first secret"), qPrintable(clinic.error));
            QVERIFY2(clinic.login("ada", "first secret"), qPrintable(clinic.error));
            Clinic::enabled = true;
        }
        QVERIFY(Clinic::canManage());
        const QString recording = m_tmp.filePath("long.orv");
        // The file is written by whichever row runs first and reused by the other.
        if (!QFileInfo::exists(recording))
            QVERIFY(WriteLongRecording(recording, 400000));

        QMainWindow window;
        window.show();
        DetectorLog log(db.toStdWString());
        int processed = 0;
        bool busy = false;
        WorkspaceMenus::Hooks hooks;
        SessionState state;
        hooks.busy = [&] { return busy; };
        hooks.setBusy = [&](bool b) { busy = b; };
        hooks.processSession = [&](int id) { processed = id; };
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, hooks);
        attachControls(menus, window);
        // Snapshots are needed because the workspace is not empty: by the cancelled row it already
        // holds the sessions earlier imports added.
        const QByteArray sessionsBefore = TestSupport::sqlite3(db, "SELECT id FROM sessions ORDER BY id;");
        const QStringList filesBefore = QDir(m_ws + "/sessions").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // The longest pause of the GUI thread while the dialog is up.
        QElapsedTimer clock;
        clock.start();
        qint64 last = -1, longest = 0;
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, [&] {
            auto* dialog = window.findChild<QProgressDialog*>("sessionImportProgress");
            if (!dialog || !dialog->isVisible()) {
                // Forgetting the last tick while the dialog is hidden keeps time outside the
                // import from counting as a pause. The first tick after it appears only sets the
                // starting point.
                last = -1;
                return;
            }
            const qint64 now = clock.elapsed();
            // A pause is the gap between two ticks. Ticks at 100, 112 and 500 ms give gaps of 12
            // and 388, so longest becomes 388.
            if (last >= 0)
                longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        ticker.start();
        bool shown = false;
        int valueSeen = -1;
        const DialogScript::Script::Step watch = [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            // Returning false keeps the step waiting until the import's own dialog is the active
            // modal window; the file dialog before it must not be taken for it.
            if (!dialog || dialog->objectName() != "sessionImportProgress")
                return false;
            shown = true;
            valueSeen = dialog->value();
            if (cancel) {
                for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                    // The click is queued so that it runs after this step has returned. A direct
                    // click would cancel the import while the loop is still going through the
                    // dialog's children.
                    if (b->text() == "Cancel")
                        QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                }
            }
            return true;
        };
        QString title, text;
        Script script({chooseFile(recording), watch, readMessage(title, text)});
        menus.importAction()->trigger();
        ticker.stop();
        QVERIFY(shown);
        QVERIFY(valueSeen >= 0 && valueSeen <= 100);
        QVERIFY(!busy);
        qInfo("GUI thread: %d ticks, longest pause %lld ms", ticks, longest);
        // A cancelled import may end almost at once, so one tick is enough there. A full import
        // must let the 10 ms timer fire at least five times, which a blocked GUI thread would
        // prevent.
        QVERIFY(ticks >= (cancel ? 1 : 5));
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        if (cancel) {
            // No message after a cancel, and nothing of the import is left.
            QCOMPARE(script.left(), 1);
            QCOMPARE(processed, 0);
            QCOMPARE(TestSupport::sqlite3(db, "SELECT id FROM sessions ORDER BY id;"), sessionsBefore);
            QCOMPARE(QDir(m_ws + "/sessions").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore);
            QVERIFY(log.IsReady());
            return;
        }
        QCOMPARE(script.left(), 0);
        QCOMPARE(title, QStringLiteral("Import from DB"));
        QCOMPARE(text, QStringLiteral("Session was imported successfully!"));
        QVERIFY(processed > 0);
        // The count must equal the number of beats written, so a partly stored import fails here.
        // The query's output is trimmed to leave the bare number.
        QCOMPARE(TestSupport::sqlite3(db, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(processed)).trimmed(),
                 QByteArray("400000"));
    }

    void cleanupTestCase()
    {
        // These are globals of the process and were needed by both data rows, so they are reset
        // here and not at the end of the test.
        Clinic::enabled = false;
        Clinic::identity = Clinic::Identity{};
        Clinic::database.clear();
    }
};

QTEST_MAIN(TstWorkspaceMenus)
#include "tst_workspacemenus.moc"
