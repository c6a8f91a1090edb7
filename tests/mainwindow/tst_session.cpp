/*
 * Checks how the main window runs a recording session (start, pause, stop, export, close), along
 * with its title, toolbar and the pages it launches. A typical test builds a WindowFixture, adds a
 * customer, makes a window, and compares toolbar names, session id, database rows and files on
 * disk with what is expected. Start and other slots can open modal dialogs, so the answers are
 * registered first, through whenModal or pickFirstPatient. Samples come from the fixture's replay
 * file or from a FakeDeviceThread that feeds the window or the saver directly. URL handlers, the
 * text-log switch and the file-size limit belong to the whole process, so tests that change them
 * have to put them back.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "tests/support/FakeDeviceThread.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"
#include "tests/support/WhenModal.h"

#include "app/Provisioning.h"
#include "app/StartupSequence.h"
#include "common/FileNames.h"
#include "common/Logger.h"
#include "device/DeviceEngine.h"
#include "legacy/Questions.h"
#include "mainwindow/RuntimeTargets.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "recording/GraphPacket.h"
#include "recording/SaverEngine.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWidgetAction>

#include <algorithm>
#include <bit>
#include <csignal>
#include <ctime>
#include <functional>
#include <sys/resource.h>

using TestSupport::whenModal;

namespace {

// The object names on the main toolbar, in order; widgets by their own names.
QStringList toolbarNames(MainWindow& window)
{
    QStringList names;
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    for (QAction* a : bar->actions()) {
        if (a->isSeparator())
            continue;
        // The widget-action case comes first because such an action is known by its default
        // widget's name. A plain action is named by the widget the toolbar made for it only if the
        // action has no name of its own.
        if (auto* w = qobject_cast<QWidgetAction*>(a))
            names << (w->defaultWidget() ? w->defaultWidget()->objectName() : QStringLiteral("widget"));
        else if (bar->widgetForAction(a) && a->objectName().isEmpty())
            names << bar->widgetForAction(a)->objectName();
        else
            names << a->objectName();
    }
    return names;
}

// A recording of one patient started through the window, with a burst of
// samples straight into it.
void recordBurst(WindowFixture& f, const wchar_t* patient, bool autoExport, std::size_t samples,
                 std::unique_ptr<MainWindow>& window)
{
    // A failed QVERIFY here leaves only this helper, not the test that called it, so callers look
    // at QTest::currentTestFailed() before they use the window, which may still be null.
    QVERIFY(f.database->AddCustomer(patient, L""));
    QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
    MainWindowOptions options;
    options.autoExportCsv = autoExport;
    window = f.makeWindow(options);
    window->show();
    pickFirstPatient();
    window->on_actionStart_New_Session_triggered();
    QVERIFY(window->IsRecording());
    // The samples enter the window itself, on top of whatever the fixture's replay delivers. The
    // wait ends the burst before this local device object goes out of scope.
    TestSupport::FakeDeviceThread device(*window);
    device.start(samples, true, 0.0);
    QVERIFY(device.wait());
}

// Counts through a query on the database file rather than through the window, so a row left behind
// shows up even when the window reports no session.
int sessionRows(const WindowFixture& f)
{
    return TestSupport::query(f.db(), QStringLiteral("SELECT count(*) FROM sessions;")).trimmed().toInt();
}

// Stands in for the desktop's browser or file manager and keeps the launched URLs in order of
// arrival. QDesktopServices calls the slot by its name, "open", so Q_OBJECT, the slot and the
// string passed to setUrlHandler have to agree. The handler must be unset before the catcher is
// destroyed.
class LaunchCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// The settings file as the workspace's first start writes it, then `changes`,
// read the way start-up reads it (which also switches the text logs).
WorkspaceSettings firstStartSettings(const WindowFixture& f, const QList<std::pair<QString, QVariant>>& changes)
{
    // Defaults are written first so that the changes replace single keys; in the other order the
    // test's values might not be the ones read back.
    Provisioning::WriteDefaultSettings(f.ini(), QString());
    {
        // The inner scope matters: QSettings writes its pending values at the latest when
        // destroyed, so the file is complete before start-up reads it below.
        QSettings ini(f.ini(), QSettings::IniFormat);
        for (const auto& [key, value] : changes)
            ini.setValue(key, value);
    }
    StartupSequence startup({QStringLiteral("orvane"), QStringLiteral("--workspace-root"), f.dir.path()});
    // A refused root is only logged; the settings are still read and returned, and the test's own
    // comparisons decide the result.
    if (!startup.applyWorkspaceRoot(*QCoreApplication::instance()))
        qWarning() << startup.error();
    startup.readSettings(QByteArray());
    return startup.settings();
}

// One recording of the first patient through Start and Stop.
bool recordOnce(MainWindow& window)
{
    // Registered before Start because the patient browser opens inside that call and has to find
    // its answer waiting.
    pickFirstPatient();
    window.on_actionStart_New_Session_triggered();
    if (!window.IsRecording())
        return false;
    window.on_actionStop_triggered();
    // An id of -1 means no session is open, so true stands for a recording that both started and
    // was fully closed by Stop.
    return window.CurrentSessionId() == -1;
}

}

// Tests share no window or database, as each one that needs them builds its own fixture. The
// window is declared after the fixture and is therefore destroyed before it; keep that order,
// since the window uses the fixture's database and engines.
class TstSession : public QObject
{
    Q_OBJECT
    // Server/ExecutePage of the user running the tests must not decide what
    // a new workspace gets.
    QTemporaryDir m_config;

private slots:
    // Runs once, before the first test. The directory is a member so that it exists for as long as
    // the variable points to it.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }
    void init() { TestSupport::cancelPendingModals(); }
    // Qt Test runs this after failed tests too. An answer whose dialog never appeared would
    // otherwise be given to a dialog of the next test, and firstStartSettings may have switched
    // the process-wide text logs on.
    void cleanup()
    {
        TestSupport::cancelPendingModals();
        Logger::SetLogsOn(false);
    }

    // Every export names its files by this base name; whatever the
    // customer's name holds, it is one file name that fits the file system.
    void baseNameOfACustomer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // The part that follows the name: the start time the test gives the session, as read in
        // UTC.
        const QString at = QStringLiteral("-01_01_2026-00_00_00");
        QTest::newRow("separators") << "A/B" << "A_B" + at;
        QTest::newRow("backslash") << "A\\B" << "A_B" + at;
        // ASCII letters take one byte each, so the name is cut to exactly kMaxPartBytes letters
        // and the time is appended uncut.
        QTest::newRow("224 bytes") << QString(224, 'n') << QString(FileNames::kMaxPartBytes, 'n') + at;
        // The limit counts UTF-8 bytes, not characters. This letter takes two bytes, so 200 of
        // them are 400 bytes and only kMaxPartBytes / 2 letters remain.
        QTest::newRow("multibyte") << QString(200, QChar(0x05d3)) << QString(FileNames::kMaxPartBytes / 2, QChar(0x05d3)) + at;
        // Each control character becomes one underscore: "Ann", then two underscores, then the
        // printable "[2J" unchanged.
        QTest::newRow("line feed and escape") << "Ann\n\x1b[2J" << "Ann__[2J" + at;
        QTest::newRow("right-to-left override") << QString("Bob") + QChar(0x202e) + "vsc" << "Bob_vsc" + at;
        // Only the leading dot is replaced, which is enough to keep the result from being a
        // parent-directory name or a hidden file.
        QTest::newRow("dot dot") << ".." << "_." + at;
    }
    void baseNameOfACustomer()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        // The base name holds local time, so the zone is fixed before it is built; elsewhere the
        // hour, and possibly the date, would differ from the expected text. tzset makes the C
        // library take up the new value.
        qputenv("TZ", "UTC");
        tzset();
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(name.toStdWString(), L""));
        // Customer 1 is the one just added, the first in the fixture's database.
        const int session = f.database->StartNewSession(1);
        QVERIFY(session > 0);
        QVERIFY(f.database->SetSessionTime(session, 1767225600)); // 2026-01-01 00:00:00 UTC
        auto window = f.makeWindow();
        QCOMPARE(window->BuildSessionExportBaseName(session), base);
        // The cut has to leave room for what the exports append; " signals.csv" is the longest of
        // the three endings checked in recordingEndToEnd.
        QVERIFY(FileNames::fits(base + QStringLiteral(" signals.csv")));
        // Neither 0 nor an id without a row gives a base name: the result is empty instead of a
        // name with made-up parts.
        QCOMPARE(window->BuildSessionExportBaseName(0), QString());
        QCOMPARE(window->BuildSessionExportBaseName(session + 1), QString());
    }

    void titleFormat()
    {
        WindowFixture f;
        MainWindowOptions options;
        options.deviceText = QStringLiteral("Sensor 1");
        auto window = f.makeWindow(options);
        const QString title = window->windowTitle();
        QVERIFY2(title.startsWith(QStringLiteral("Orvane_Mac: id(")), qPrintable(title));
        QVERIFY2(title.contains(QStringLiteral("), serial(")) && title.contains(QStringLiteral("), type(")),
                 qPrintable(title));
        // The model name is read from the window instead of being spelled out, so the check does
        // not depend on which model is active by default.
        QVERIFY2(title.endsWith(QStringLiteral(", model(") + window->parts().deviceModel.active()
                                + QStringLiteral("), device(Sensor 1)")),
                 qPrintable(title));

        // Without a device text the title stops after the model and has no empty device part.
        auto plain = f.makeWindow();
        QVERIFY(plain->windowTitle().endsWith(QStringLiteral(", model(") + plain->parts().deviceModel.active() + QLatin1Char(')')));
    }

    void launchesGoThroughTheDesktopServices()
    {
        LaunchCatcher catcher;
        // With a handler set, Qt calls the catcher instead of starting an outside program, so the
        // test can see exactly what would have been opened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // Three cases: outer blanks are trimmed from a web address, a plain path becomes a file
        // URL with its inner space kept, and a blank target launches nothing. That is why two URLs
        // are expected from three calls.
        LaunchConfiguredTarget("  https://example.org/after-session  ");
        LaunchConfiguredTarget("/tmp/some file.txt");
        LaunchConfiguredTarget("   ");
        // Unset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // Qt with a handler whose object is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls[0], QUrl(QStringLiteral("https://example.org/after-session")));
        QCOMPARE(catcher.urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt")));
    }

    // A new workspace opens no page when a recording starts; the page an
    // existing workspace names still opens at Start.
    void pageOfTheWorkspaceOpensAtStart_data()
    {
        QTest::addColumn<QString>("execute");
        QTest::addColumn<QList<QUrl>>("opened");
        // A null string means the key is left as the first start wrote it, which differs from
        // writing an empty value.
        QTest::newRow("new workspace") << QString() << QList<QUrl>{};
        QTest::newRow("page of an existing workspace")
            << "https://example.org/start" << QList<QUrl>{QUrl(QStringLiteral("https://example.org/start"))};
    }
    void pageOfTheWorkspaceOpensAtStart()
    {
        QFETCH(QString, execute);
        QFETCH(QList<QUrl>, opened);
        // The replay file takes the place of a sensor; a fixture made without it is refused at
        // Start, as startRefusedWithoutSensor shows.
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Page", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QList<std::pair<QString, QVariant>> changes;
        if (!execute.isNull())
            changes.append({QStringLiteral("Commands/Execute"), execute});
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.executeOnStart = firstStartSettings(f, changes).executeOnStart;
        auto window = f.makeWindow(options);
        window->show();
        LaunchCatcher catcher;
        // Schemes beyond the expected one are caught as well, so an unwanted page lands in the
        // list and fails the comparison instead of opening on the desktop.
        const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        // The result is kept and checked only after the handlers are unset, since QVERIFY would
        // return past that clean-up.
        const bool recorded = recordOnce(*window);
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QVERIFY(recorded);
        // Comparing the whole list also catches a page opened twice or opened again by Stop.
        QCOMPARE(catcher.urls, opened);
    }

    // The camera diagnostics every Stop writes ("face flush: ...") go to
    // sessions/MainLog.log only while the workspace has its text logs on.
    void faceLogFollowsTheLogsSetting_data()
    {
        // -1 leaves the setting as the first start wrote it; 0 and 1 are written explicitly.
        QTest::addColumn<int>("logs");
        QTest::newRow("new workspace: logs off") << -1;
        QTest::newRow("logs at 0") << 0;
        QTest::newRow("logs on") << 1;
    }
    void faceLogFollowsTheLogsSetting()
    {
        QFETCH(int, logs);
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Logs", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QList<std::pair<QString, QVariant>> changes;
        if (logs >= 0)
            changes.append({QStringLiteral("Setting/Logs"), logs});
        // Called for its side effect: reading the settings switches the process-wide logger, which
        // must happen before the recording whose Stop writes the log lines.
        firstStartSettings(f, changes);
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->show();
        QVERIFY(recordOnce(*window));
        const QString log = f.path(QStringLiteral("sessions/MainLog.log"));
        // With logs off the file must not exist at all; an empty one would fail too. Its content
        // is printed on failure to show who wrote it.
        if (logs > 0)
            QVERIFY(TestSupport::readFile(log).contains(" [FaceEmotionClient] Session "));
        else
            QVERIFY2(!QFileInfo::exists(log), TestSupport::readFile(log).constData());
    }

    void idleToolbarByObjectName()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        const QStringList names = toolbarNames(*window);
        // The two ends of the toolbar are compared in exact order and the middle only by presence
        // or absence, so an action added in the middle does not break this test.
        QCOMPARE(names.mid(0, 6), (QStringList{"actionStart_New_Session", "actionReview_Session", "actionOnOff",
                                               "actionUpdate_Customers", "exportedFilesAction", "actionImport_to_DB"}));
        QCOMPARE(names.mid(names.size() - 3),
                 (QStringList{"actionSmoothScrolliing", "actionFull_Screen", "actionExit"}));
        QVERIFY(names.contains(QStringLiteral("onlineHelpAction")));
        QVERIFY(names.contains(QStringLiteral("trainingStudioAction")));
        QVERIFY(names.contains(QStringLiteral("actionCamera")));
        QVERIFY(!names.contains(QStringLiteral("actionStop")));
        QVERIFY(!names.contains(QStringLiteral("actionUpdate_Questions_List")));
        // isHidden is used because this window is never shown: isVisible would be false for its
        // children whether or not they had been hidden on purpose.
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("scrollGraphics"))->isHidden());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("hrvGraphics"))->isHidden());
        QCOMPARE(action(*window, "actionStop")->text(), QStringLiteral("Stop"));
    }

    // "Export to PNG" asks for the folder and the graphs through the export
    // dialog; closing it exports nothing.
    void pictureActionOpensTheExportDialog()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        QString shown;
        // The handler takes any QDialog and notes its class name, so a wrong dialog is reported by
        // name rather than as a dialog that never came.
        TestSupport::whenModal<QDialog>([&](QDialog* d) {
            shown = QString::fromLatin1(d->metaObject()->className());
            d->reject();
        });
        window->findChild<QAction*>("actionActionSaveJpeg")->trigger();
        // The retrying comparison runs the event loop, so the test also holds if the dialog opens
        // only after trigger() has returned.
        QTRY_COMPARE(shown, QStringLiteral("Export"));
        QVERIFY(QDir(f.path("export")).entryList({"*.png"}, QDir::Files).isEmpty());
    }

    void fullScreenTwiceReturnsToMaximized()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        QAction* full = action(*window, "actionFull_Screen");
        full->trigger();
        // The text names what the next trigger will do, not the current state, so it changes on
        // both triggers.
        QCOMPARE(full->text(), QStringLiteral("Back to maximized"));
        full->trigger();
        QCOMPARE(full->text(), QStringLiteral("Full screen"));
    }

    void startRefusedWithoutSensor()
    {
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Nobody", L""));
        auto window = f.makeWindow();
        QString shown;
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        // The call returns only after the message box has been answered, so the text can be
        // compared right away without waiting.
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(shown, QStringLiteral("Please, connect sensor to the PC."));
        QCOMPARE(sessionRows(f), 0);
        QCOMPARE(window->CurrentSessionId(), -1);
        QVERIFY(!window->IsRecording());
    }

    void cancelledBrowserMakesNoSession()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Cancelled", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow();
        // Sensor and customer are both in place, so the rejected browser is the only thing that
        // keeps the recording from starting.
        whenModal<ClinicalCustomersWindow>([](ClinicalCustomersWindow* browser) { browser->reject(); });
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(sessionRows(f), 0);
        QVERIFY(!window->IsRecording());
    }

    void saverRefusalRemovesTheSessionRow()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"No files", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        // Without the sessions folder the saver cannot create its files, which makes Start fail
        // after a patient has been chosen.
        QVERIFY(QDir(f.path(QStringLiteral("sessions"))).removeRecursively());
        auto window = f.makeWindow();
        pickFirstPatient();
        QString shown;
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(shown, QStringLiteral("Could not create the recording files."));
        // The count of 0 shows that a refused start leaves no session row without files behind it;
        // the id and the toolbar are back to idle as well.
        QCOMPARE(sessionRows(f), 0);
        QCOMPARE(window->CurrentSessionId(), -1);
        QVERIFY(!window->IsRecording());
        QVERIFY(toolbarNames(*window).startsWith(QStringLiteral("actionStart_New_Session")));
    }

    // The replay file recorded through the window: start, pause, resume, Stop.
    void recordingEndToEnd()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"A/B", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = true;
        auto window = f.makeWindow(options);
        window->show();
        pickFirstPatient();
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
        const int session = window->CurrentSessionId();
        QVERIFY(session > 0);
        const QStringList recording = toolbarNames(*window);
        QCOMPARE(recording.mid(0, 6), (QStringList{"actionPause", "actionStop", "exportedFilesAction",
                                                   "actionDraw_IBI", "actionMixMode", "actionEvents"}));
        QVERIFY(!recording.contains(QStringLiteral("actionCamera")));
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("deviceModelComboBox"))->isEnabled());
        // The title shows the customer's name as entered, slash included; only the export files
        // further down use the form "A_B".
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(", customer(A/B)")));

        // Enough packets are awaited to know that recording is under way before the pause. Another
        // 600 after it give the lower bound of 1200 checked after Stop.
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 600, 20000);
        QAction* pause = action(*window, "actionPause");
        pause->trigger();
        QVERIFY(window->parts().state.paused());
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        // Packets already on their way when the pause was pressed may still be counted, so 300 ms
        // pass before the reference count is read. The next 700 ms must then add none.
        QTest::qWait(300);
        const int64_t atPause = f.engines.saver()->GetPacketCount();
        QTest::qWait(700);
        QCOMPARE(f.engines.saver()->GetPacketCount(), atPause);
        pause->trigger();
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > atPause + 600, 20000);

        action(*window, "actionStop")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->CurrentSessionId() == -1, 20000);
        // Read only after the session has closed, when the count is final; the file sizes below
        // are computed from it.
        const int64_t packets = f.engines.saver()->GetPacketCount();
        QVERIFY(packets > 1200);
        // The post-session task holds the database while it runs.
        QVERIFY(window->waitForSessionAnalysis());

        QCOMPARE(TestSupport::query(f.db(), QStringLiteral("SELECT count(*) FROM sessions WHERE id = %1;").arg(session))
                     .trimmed(),
                 QStringLiteral("1"));
        int customer = 0;
        int started = 0;
        QVERIFY(f.database->GetSession(session, customer, started));
        QCOMPARE(customer, 1);
        const QString dir = f.path(QStringLiteral("sessions"));
        // Both files are bare sequences of fixed-size records with one camera record per packet,
        // so a lost packet, a partial write or an added header would show in the size.
        QCOMPARE(QFileInfo(dir + QStringLiteral("/%1").arg(session)).size(), packets * qint64(sizeof(GraphPacket)));
        QCOMPARE(QFileInfo(dir + QStringLiteral("/cam%1").arg(session)).size(), packets * qint64(sizeof(CameraInfo)));
        // How many beats are found depends on how long the timed steps took, so only a lower bound
        // is checked.
        const int pulses = TestSupport::query(f.db(), QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID = %1;")
                                                          .arg(session))
                               .trimmed()
                               .toInt();
        QVERIFY2(pulses > 5, qPrintable(QString::number(pulses)));
        const QString base = window->BuildSessionExportBaseName(session);
        QVERIFY2(base.startsWith(QStringLiteral("A_B-")), qPrintable(base));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("export/") + base + QStringLiteral(" signals.csv"))));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("export/") + base + QStringLiteral(" hrv.csv"))));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("export/") + base + QStringLiteral(" all.csv"))));
        QVERIFY(toolbarNames(*window).startsWith(QStringLiteral("actionStart_New_Session")));
        QVERIFY(window->waitForSessionAnalysis());
        QCOMPARE(TestSupport::query(f.db(), QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
        // For a look with the command-line tools afterwards.
        const QString keep = qEnvironmentVariable("ORVANE_KEEP_WORKSPACE");
        // An unset variable reads as empty and skips the copy. The "/." at the end of the source
        // makes cp take the folder's contents, hidden files included, rather than the folder
        // itself.
        if (!keep.isEmpty()) {
            QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), f.dir.path() + QStringLiteral("/."), keep}) == 0);
            qInfo("session %d, %lld packets", session, static_cast<long long>(packets));
        }
    }

    void questionsKeepAUsersPause()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        // First half: the user has paused already, so closing the questions dialog must not resume
        // the recording state.
        action(*window, "actionPause")->trigger();
        QVERIFY(window->parts().state.paused());
        whenModal<Questions>([](Questions* dialog) { dialog->reject(); });
        window->on_actionUpdate_Questions_List_triggered();
        QVERIFY(window->parts().state.paused());

        action(*window, "actionPause")->trigger();
        QVERIFY(!window->parts().state.paused());
        // Second half: nothing was paused beforehand. The check inside the handler runs while the
        // dialog is open and sees the pause the window made itself, which must be gone once the
        // dialog closes.
        whenModal<Questions>([&window](Questions* dialog) {
            QVERIFY(window->parts().state.paused());
            dialog->reject();
        });
        window->on_actionUpdate_Questions_List_triggered();
        QVERIFY(!window->parts().state.paused());
    }

    // A file-size limit makes the saver fail mid-session; Stop fails, closing
    // is refused, and once room is back a retried Stop writes what was kept.
    void stopRetriedAfterAFullDiskWritesEverything()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Full disk", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow();
        window->show();
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        const int session = window->CurrentSessionId();
        // Makes sure that packets from the window are in the saver before writing starts to fail.
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 120, 20000);

        // The default action of this signal ends the process. Ignored, it lets a write past the
        // limit fail with an error that the saver can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const QString cam = f.path(QStringLiteral("sessions/cam%1").arg(session));
        // The limit applies to every file the process writes, so it is placed 256 KiB above the
        // largest file in the workspace's top folder, the database included. With a largest file
        // of 1 MiB, for example, a recording file may grow to 1.25 MiB.
        qint64 largest = QFileInfo(f.db()).size();
        for (const QString& name : QDir(f.dir.path()).entryList(QDir::Files))
            largest = std::max(largest, QFileInfo(f.path(name)).size());
        rlimit tight = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again later.
        tight.rlim_cur = static_cast<rlim_t>(largest + 256 * 1024);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);

        QStringList messages;
        // Answers one message box per call and must be called again before each step that is
        // expected to show another. The collected texts also tell how many boxes there were.
        const auto answer = [&messages] {
            whenModal<QMessageBox>([&messages](QMessageBox* box) {
                messages << box->text();
                box->accept();
            });
        };
        answer();
        // A burst past the limit, straight into the saver.
        TestSupport::FakeDeviceThread burst(*f.engines.saver());
        burst.start(40000, true, 0.0);
        QVERIFY(burst.wait());
        // The failure is reported while the event loop runs, without anyone pressing Stop, so the
        // test waits for the message.
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 20000);
        const QString failed = QStringLiteral("The recording could not be saved. Free disk space and press Stop to retry.");
        QCOMPARE(messages.last(), failed);
        // The state between failure and retry: no longer recording, yet the session id is kept and
        // the toolbar keeps its recording layout, so that Stop stays within reach.
        QCOMPARE(window->CurrentSessionId(), session);
        QVERIFY(!window->IsRecording());
        QVERIFY2(toolbarNames(*window).startsWith(QStringLiteral("actionPause")), qPrintable(toolbarNames(*window).join(',')));

        answer();
        // Closing brings up the same message a second time and is refused, as the unsaved packets
        // would be lost with the window.
        QVERIFY(!window->close());
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), failed);
        QVERIFY(window->isVisible());

        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        // Taken before the retry, so the file size below proves that every packet the saver had
        // counted was written, including those that failed earlier.
        const int64_t kept = f.engines.saver()->GetPacketCount();
        window->on_actionStop_triggered();
        QCOMPARE(window->CurrentSessionId(), -1);
        // Still two messages: the successful retry showed no box.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(QFileInfo(f.path(QStringLiteral("sessions/%1").arg(session))).size(),
                 kept * qint64(sizeof(GraphPacket)));
        // The burst came without camera values; the window's packets carry them.
        QVERIFY(QFileInfo(cam).size() > 0);
        // The camera file need not match the packet count here, but it must end on a whole record.
        QCOMPARE(QFileInfo(cam).size() % qint64(sizeof(CameraInfo)), 0);
        QVERIFY(window->close());
        std::signal(SIGXFSZ, SIG_DFL);
    }

    // A stopped recording gives its samples back: an hour's series kept as
    // empty capacity would stay with the idle window until it closes.
    void stoppedRecordingReleasesItsSeries()
    {
        WindowFixture f(replayFile().toStdString());
        constexpr std::size_t burst = 30000;
        std::unique_ptr<MainWindow> window;
        recordBurst(f, L"Released", false, burst, window);
        // The checks inside recordBurst return only from that helper, so the test has to stop by
        // itself when one of them failed.
        if (QTest::currentTestFailed())
            return;
        // Called directly to bring the burst into the displayed series now instead of waiting for
        // the window's timer.
        window->timer_overflow();
        QVERIFY(window->DisplaySampleCount() >= burst);
        // Shows that the memory was really held before Stop; without this the small capacities
        // checked afterwards would prove nothing.
        QVERIFY(window->parts().blocks.BlockSeries(0)->capacity() >= burst);
        // Without a camera its rows are zeros that take no memory.
        for (std::size_t i = 0; i < 20; ++i) {
            QCOMPARE(window->parts().live.cameraStoredSamples(i), std::size_t(0));
            const std::vector<float> zeros = window->parts().live.cameraSeriesCopy(i);
            QVERIFY(zeros.size() >= burst);
            // Comparing the bits is stricter than comparing with 0.0f: negative zero equals zero
            // as a number but has its sign bit set.
            QVERIFY(std::all_of(zeros.begin(), zeros.end(), [](float v) { return std::bit_cast<uint32_t>(v) == 0; }));
        }
        window->on_actionStop_triggered();
        QCOMPARE(window->CurrentSessionId(), -1);
        // Capacity is checked rather than size, because clearing a vector empties it but keeps its
        // memory.
        QVERIFY(window->StoredBeats().capacity() == 0);
        for (std::size_t i = 0; i < window->BlockCount(); ++i) {
            // The replay goes on; only what came since the stop may be held.
            QVERIFY2(window->parts().blocks.BlockSeries(i)->capacity() < 1000,
                     qPrintable(QString::number(i) + QLatin1Char(' ') + QString::number(window->parts().blocks.BlockSeries(i)->capacity())));
        }
    }

    // Stop's CSV export is written beside the window: its timers keep running
    // meanwhile, and the window cannot be closed until Stop has finished.
    void stopExportsBesideTheWindow()
    {
        WindowFixture f(replayFile().toStdString());
        std::unique_ptr<MainWindow> window;
        recordBurst(f, L"Beside", true, 20000, window);
        if (QTest::currentTestFailed())
            return;

        auto* status = window->findChild<QStatusBar*>();
        QVERIFY(status);
        int ticksDuringExport = 0;
        int closesRefused = 0;
        bool stopReturned = false;
        // Runs once per pass of the event loop and posts itself again until Stop has returned. It
        // is a std::function because a lambda cannot refer to itself by its own name. With the
        // window as context, a shot still pending is dropped when the window is destroyed.
        std::function<void()> watch = [&] {
            if (stopReturned)
                return;
            // Only passes during the export are counted, recognised by the status text; each of
            // them also tries to close the window.
            if (status->currentMessage().startsWith(QStringLiteral("Exporting data ... "))) {
                ++ticksDuringExport;
                if (!window->close())
                    ++closesRefused;
            }
            QTimer::singleShot(0, window.get(), watch);
        };
        // Posted before Stop because that call returns only when the export is done; from then on
        // the watcher lives on the events handled inside it.
        QTimer::singleShot(0, window.get(), watch);
        window->on_actionStop_triggered();
        stopReturned = true;
        QCOMPARE(window->CurrentSessionId(), -1);
        // Needed for the next comparison to mean anything: with no passes at all, 0 refused closes
        // would equal 0 ticks.
        QVERIFY(ticksDuringExport > 0);
        QCOMPARE(closesRefused, ticksDuringExport);
        QVERIFY(window->isVisible());
        QCOMPARE(status->currentMessage(), QStringLiteral("Ready."));
        const QStringList csv = QDir(f.path(QStringLiteral("export"))).entryList({QStringLiteral("*.csv")}, QDir::Files);
        QCOMPARE(csv.size(), 3);
        QVERIFY(window->waitForSessionAnalysis());
        // The same close() that was refused during the export succeeds once Stop and the analysis
        // have finished.
        QVERIFY(window->close());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because classes with Q_OBJECT are defined in this source file, not in a
// header.
QTEST_MAIN(TstSession)
#include "tst_session.moc"
