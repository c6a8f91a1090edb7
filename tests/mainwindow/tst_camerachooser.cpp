/*
 * Tests the camera chooser from the list it shows to the settings it writes. Most tests run it
 * inside a real window made by the fixture; the last two use it alone with fake hooks, where the
 * session state can be set freely. A choice works in two steps: the signal marks the chooser busy
 * and blocks the actions, and the storing follows from the event loop. The tests therefore check
 * the state between the steps first and wait for busy() to end before they read the settings.
 * Refreshing is explicit: a changed camera list shows only after refresh().
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"
#include "tests/support/WhenModal.h"

#include "clinical/processing/ClinicalProcessor.h"
#include "common/WorkingDir.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/live/SessionState.h"
#include "media/FaceHelperHost.h"
#include "tests/support/HelperLimits.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using TestSupport::whenModal;

namespace {

// The stand-in face helper is a Python program: it listens within a second
// on an idle machine and far later on two busy cores, so every wait on it has
// this generous bound.
constexpr int kHelperBoundMs = 180000;

QComboBox* chooser(MainWindow& window)
{
    return window.findChild<QComboBox*>(QStringLiteral("cameraDeviceChoice"));
}

// Each entry as "text|id", for instance "Front|usb-1", so one comparison covers the names, the ids
// and their order.
QStringList texts(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i) + QLatin1Char('|') + box->itemData(i).toString();
    return list;
}

using Cameras = QList<CameraEntry>;

// The three camera keys as the settings file holds them; "-" for a missing key.
QStringList cameraKeys(const QString& ini)
{
    // QSettings objects on one file share their state within a process, so this also sees changes
    // that have not reached the disk. fileBytes() reads the disk itself.
    QSettings settings(ini, QSettings::IniFormat);
    QStringList keys;
    for (const char* key : {"FaceHelper/CameraUid", "FaceHelper/CameraName", "FaceHelper/CameraIndex"})
        keys << (settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toString() : QStringLiteral("-"));
    return keys;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// chattr's immutable flag: nothing can be created, renamed or removed in the folder.
bool immutable(const QString& dir, bool on)
{
    // True only when chattr could be started, ended by itself within ten seconds and reported
    // success. It needs the privilege and a file system that knows the flag, so callers must be
    // ready for false.
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), dir});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

// activated() is what a combo box sends when a user picks an entry; setCurrentIndex() does not
// send it. Tests that need the box to show the new entry therefore set the index first and then
// call this.
void choose(MainWindow& window, int index)
{
    emit chooser(window)->activated(index);
}

// A chooser without a window: two cameras, the settings in a folder of its
// own, and the state the test sets before build().
struct LoneChooser
{
    // The order of the members matters. They are destroyed from the last to the first: the chooser
    // goes while the box, the actions and the state it was given still exist, and the two actions
    // go before the window that is their parent, which would otherwise delete them itself.
    QTemporaryDir dir;
    QWidget window;
    QComboBox* combo = new QComboBox(&window);
    QAction start{&window};
    QAction camera{&window};
    SessionState state;
    std::unique_ptr<CameraChooser> chooser;

    QString ini() const { return dir.filePath(QStringLiteral("settings.ini")); }
    // Called by the test once the state is as it wants it, since the chooser fills its list from
    // that state while it is built.
    void build()
    {
        CameraChooser::Hooks hooks;
        // No camera is monitored here, so a choice has no helper to restart and switching can do
        // nothing.
        hooks.monitorOn = [] { return false; };
        hooks.switchMonitor = [](bool) {};
        hooks.cameraDevices = [] { return Cameras{{"usb-1", "Front"}, {"usb-2", "Side"}}; };
        hooks.startAction = &start;
        hooks.cameraAction = &camera;
        chooser = std::make_unique<CameraChooser>(combo, ini(), state, std::move(hooks), &window);
    }
};

}

// Lets a test data column carry a camera list. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and ahead of the first use as a column.
Q_DECLARE_METATYPE(Cameras)

// The camera chooser on the session media bar, with the clinic on and a
// signed-in user as the program runs it; the cameras come from a list the
// test changes.
class TestCameraChooser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test row, so that an answer armed for a dialog that never
    // came up cannot meet a dialog of the next row.
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    // The rows pair a list of cameras with a stored choice. A stored id that is in the list is
    // selected where it stands; one that is not gets an entry of its own at the end; with nothing
    // stored the first camera is selected, or -1 when there is none.
    void listShowsTheStoredChoice_data()
    {
        QTest::addColumn<Cameras>("cameras");
        QTest::addColumn<QString>("storedUid");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        const Cameras three{{"usb-1", "Front"}, {"usb-2", "Side"}, {"usb-3", "Top"}};
        const QStringList threeItems{"Front|usb-1", "Side|usb-2", "Top|usb-3"};
        QTest::newRow("no camera, nothing stored") << Cameras{} << QString() << QString() << QStringList{} << -1;
        QTest::newRow("no camera, one stored") << Cameras{} << "usb-9" << "Old cam"
                                               << QStringList{"Unavailable camera: Old cam|usb-9"} << 0;
        QTest::newRow("stored is the third") << three << "usb-3" << "Top" << threeItems << 2;
        QTest::newRow("nothing stored") << three << QString() << QString() << threeItems << 0;
        // "USB-2" does not match "usb-2", so it counts as unplugged: it becomes a fourth entry,
        // and index 3 is selected.
        QTest::newRow("ids compare case-sensitively")
            << three << "USB-2" << "Side" << (threeItems + QStringList{"Unavailable camera: Side|USB-2"}) << 3;
    }

    void listShowsTheStoredChoice()
    {
        QFETCH(Cameras, cameras);
        QFETCH(QString, storedUid);
        QFETCH(QString, storedName);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        WindowFixture f;
        // The clinic has to be there before the window is made, as makeWindow() checks for it.
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        // The block ends before the window is made, so the settings object has written its values
        // by then.
        if (!storedUid.isEmpty()) {
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), storedUid);
            settings.setValue(QStringLiteral("FaceHelper/CameraName"), storedName);
        }
        MainWindowOptions options;
        options.cameraDevices = [cameras] { return cameras; };
        auto window = f.makeWindow(options);
        QComboBox* box = chooser(*window);
        QVERIFY(box);
        QCOMPARE(box->accessibleName(), QStringLiteral("Camera"));
        QCOMPARE(box->maximumWidth(), 240);
        QCOMPARE(texts(box), items);
        QCOMPARE(box->currentIndex(), selected);
        QVERIFY(box->isEnabled());
    }

    // Two cameras; the second is chosen and stored, then unplugged: it stays
    // the choice under its stored name.
    void choiceIsStoredAndOutlivesItsCamera()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        Cameras cameras{{"usb-1", "Front"}, {"usb-2", "Side"}};
        MainWindowOptions options;
        // Captured by reference, so that later changes to the list reach the chooser. The list is
        // declared before the window and so outlives it.
        options.cameraDevices = [&cameras] { return cameras; };
        auto window = f.makeWindow(options);
        QComboBox* box = chooser(*window);
        QCOMPARE(texts(box), (QStringList{"Front|usb-1", "Side|usb-2"}));
        // Showing a list stores nothing: the first camera is selected, yet the key is still
        // missing.
        QCOMPARE(cameraKeys(f.ini()).first(), QStringLiteral("-"));
        // Whether a session may start does not depend on the chooser alone, so the earlier state
        // is kept for comparison instead of expecting true.
        const bool startEnabled = action(*window, "actionStart_New_Session")->isEnabled();

        box->setCurrentIndex(1);
        choose(*window, 1);
        // Taken, not yet stored: everything that could start the camera waits.
        QVERIFY(window->parts().cameraChooser.busy());
        QVERIFY(!box->isEnabled());
        QVERIFY(!action(*window, "actionStart_New_Session")->isEnabled());
        QVERIFY(!action(*window, "actionCamera")->isEnabled());
        // A second choice while the first is applied is ignored.
        choose(*window, 0);
        // No event has been processed since the first choice, so nothing can have been stored yet.
        QCOMPARE(cameraKeys(f.ini()).first(), QStringLiteral("-"));

        // The wait runs the event loop, and the storing happens in there.
        QTRY_VERIFY(!window->parts().cameraChooser.busy());
        // Id, name and position in the list; "1" is the second entry, counted from 0.
        QCOMPARE(cameraKeys(f.ini()), (QStringList{"usb-2", "Side", "1"}));
        QVERIFY(box->isEnabled());
        QCOMPARE(action(*window, "actionStart_New_Session")->isEnabled(), startEnabled);
        QVERIFY(action(*window, "actionCamera")->isEnabled());
        QCOMPARE(box->currentIndex(), 1);

        // Out of range or negative choices change nothing.
        choose(*window, 2);
        choose(*window, -1);
        QVERIFY(!window->parts().cameraChooser.busy());

        cameras.removeLast();
        // The id is no longer among the cameras, so the label is made from the stored name, and
        // the entry takes the last place, which is again index 1.
        window->parts().cameraChooser.refresh();
        QCOMPARE(texts(box), (QStringList{"Front|usb-1", "Unavailable camera: Side|usb-2"}));
        QCOMPARE(box->currentIndex(), 1);
        // Plugged in again, under the same id.
        cameras.append(CameraEntry{"usb-2", "Side"});
        window->parts().cameraChooser.refresh();
        QCOMPARE(texts(box), (QStringList{"Front|usb-1", "Side|usb-2"}));
        QCOMPARE(box->currentIndex(), 1);
    }

    // The settings folder is read-only (immutable, which binds root too):
    // the keys stay as they were, a key that was missing stays missing, the
    // previous camera shows again, and the user is told.
    void unwritableSettingsRollBack()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        {
            // The block's end writes the file, so the window meets one stored key and two missing
            // ones. A rollback has to restore both kinds.
            QSettings settings(f.ini(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("FaceHelper/CameraUid"), QStringLiteral("usb-1"));
            settings.remove(QStringLiteral("FaceHelper/CameraName"));
            settings.remove(QStringLiteral("FaceHelper/CameraIndex"));
        }
        MainWindowOptions options;
        options.cameraDevices = [] { return Cameras{{"usb-1", "Front"}, {"usb-2", "Side"}}; };
        auto window = f.makeWindow(options);
        QComboBox* box = chooser(*window);
        QCOMPARE(box->currentIndex(), 0);
        const QStringList before = cameraKeys(f.ini());
        QCOMPARE(before, (QStringList{"usb-1", "-", "-"}));
        const bool startEnabled = action(*window, "actionStart_New_Session")->isEnabled();

        // Kept as raw bytes, because reading through QSettings could show values that exist only
        // in memory.
        const QByteArray bytes = fileBytes(f.ini());
        // Locked only now, when the database, the sessions folder and the window exist, since
        // nothing can be created in the folder afterwards.
        if (!immutable(f.dir.path(), true))
            QSKIP("this file system cannot make a folder immutable");
        // Clears the flag on every way out, including a failed check that returns early; otherwise
        // the temporary folder could not be removed. It is declared after the fixture and so runs
        // before the fixture's folder is deleted.
        struct Mutable
        {
            QString dir;
            ~Mutable() { immutable(dir, false); }
        } restore{f.dir.path()};
        QString warning;
        QString title;
        // Armed before the choice, since the message box is modal and has to be answered from
        // inside its own event loop. The box in the lambda is the message, not the combo box
        // outside.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            warning = box->text();
            box->accept();
        });
        box->setCurrentIndex(1);
        choose(*window, 1);
        QTRY_VERIFY(!window->parts().cameraChooser.busy());
        // The message gets a wait of its own, as busy() may end before the box has been read.
        QTRY_COMPARE(warning, QStringLiteral("The camera selection could not be saved. Check the configuration folder and try again."));
        QCOMPARE(title, QStringLiteral("Camera"));
        // The index was set to 1 above, so 0 shows that the chooser itself put the previous camera
        // back.
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(box->isEnabled());
        QCOMPARE(action(*window, "actionStart_New_Session")->isEnabled(), startEnabled);
        QVERIFY(action(*window, "actionCamera")->isEnabled());

        QCOMPARE(fileBytes(f.ini()), bytes);
        QCOMPARE(cameraKeys(f.ini()), before);
        // With the folder writable again, a change still held in memory could reach the file after
        // all, so the keys are read once more.
        QVERIFY(immutable(f.dir.path(), false));
        // What the failed write left pending in the settings is the old state.
        QCOMPARE(cameraKeys(f.ini()), before);
    }

    // While a review is open the chooser is off and a choice is ignored.
    void noChoiceDuringAReview()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
        QVERIFY(session > 0);
        // A review checks rights against rows that this processing writes, so the session needs it
        // before it can be opened.
        QVERIFY(ClinicalProcessor(f.db().toStdWString(), f.dir.path().toStdWString()).ProcessSessionEndSafe(session));
        MainWindowOptions options;
        options.cameraDevices = [] { return Cameras{{"usb-1", "Front"}, {"usb-2", "Side"}}; };
        options.autoExportCsv = false;
        auto window = f.makeWindow(options);
        QComboBox* box = chooser(*window);
        // Armed first, because the call below opens the browser and returns only when it has been
        // answered.
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        window->parts().cameraChooser.refresh();
        QVERIFY(!box->isEnabled());
        // A disabled box still passes on a signal sent from code, so this reaches the chooser's
        // own check and not just the greyed-out widget.
        choose(*window, 1);
        QVERIFY(!window->parts().cameraChooser.busy());
        QCOMPARE(cameraKeys(f.ini()).first(), QStringLiteral("-"));
    }

    // With the camera monitored the list stands still; a new choice restarts
    // the helper, which then gets the new camera on its command line.
    void monitoredCameraFreezesTheListAndRestartsOnAChoice()
    {
        const QString fake = qEnvironmentVariable("FAKE_HELPER");
        QVERIFY(QFileInfo::exists(fake));
        QTemporaryDir helperDir;
        const QString appDir = helperDir.filePath(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(appDir + QStringLiteral("/face_tracking_helper")));
        QVERIFY(QFile::copy(fake, appDir + QStringLiteral("/face_tracking_helper/main.py")));
        const QString seen = helperDir.filePath(QStringLiteral("seen.json"));

        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        Cameras cameras{{"usb-1", "Front"}, {"usb-2", "Side"}};
        MainWindowOptions options;
        options.cameraDevices = [&cameras] { return cameras; };
        auto window = f.makeWindow(options);
        window->show();
        FaceHelperSetup setup;
        setup.applicationDir = appDir;
        setup.workingDir = GetWorkingDirPath();
        setup.settingsPath = f.ini();
        setup.environment = QProcessEnvironment::systemEnvironment();
        setup.environment.insert(QStringLiteral("FAKE_MODE"), QStringLiteral("record"));
        setup.environment.insert(QStringLiteral("FAKE_OUT"), seen);
        setup.processId = QCoreApplication::applicationPid();
        // The lambda holds a copy of the setup, so everything has to be filled in before this
        // line. The window is the host's parent and deletes it.
        auto* host = new FaceHelperHost([setup] { return setup; }, f.path(QStringLiteral("sessions")), window.get());
        host->setWaitLimits(TestSupport::generousHelperLimits());
        window->SetFaceHelperHost(host);

        action(*window, "actionCamera")->trigger();
        // A running process is not enough: the listener also has to answer before the helper
        // counts as started.
        QTRY_VERIFY_WITH_TIMEOUT(host->helperRunning() && FaceHelperHost::IsFaceHelperListenerAvailable(200), kHelperBoundMs);
        QVERIFY(action(*window, "actionCamera")->isChecked());
        const qint64 first = host->helperProcessId();

        // "usb-1" is gone from the source from here on, but the list on screen keeps both entries
        // while the camera is monitored.
        cameras.removeFirst();
        window->parts().cameraChooser.refresh();
        QCOMPARE(texts(chooser(*window)), (QStringList{"Front|usb-1", "Side|usb-2"}));

        // The first start left its record here. Removed before the choice, the file can only come
        // back through a new start.
        QFile::remove(seen);
        chooser(*window)->setCurrentIndex(1);
        choose(*window, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!window->parts().cameraChooser.busy(), kHelperBoundMs);
        // The stored index is the position in the frozen list: 1, although "usb-2" is by now the
        // only camera left.
        QCOMPARE(cameraKeys(f.ini()), (QStringList{"usb-2", "Side", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(seen) && host->helperRunning(), kHelperBoundMs);
        QVERIFY(host->helperProcessId() != first);
        QVERIFY(action(*window, "actionCamera")->isChecked());
        // The file can exist before it is completely written, so the test waits until it parses as
        // an object.
        QTRY_VERIFY(QJsonDocument::fromJson(fileBytes(seen)).isObject());
        const QJsonArray argv = QJsonDocument::fromJson(fileBytes(seen)).object().value(QStringLiteral("argv")).toArray();
        QVERIFY2(argv.toVariantList().contains(QStringLiteral("--camera-uid=usb-2")), QJsonDocument(argv).toJson().constData());

        // Monitoring stopped, the list follows the cameras again.
        action(*window, "actionCamera")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!host->helperRunning(), kHelperBoundMs);
        // "usb-1" was removed long before, but only this refresh shows it: the entry disappears
        // and "Side" moves up to index 0.
        window->parts().cameraChooser.refresh();
        QCOMPARE(texts(chooser(*window)), (QStringList{"Side|usb-2"}));
    }

    // The chooser on its own, with fake hooks: it offers and takes a choice
    // only while the window's state is idle.
    void choosesOnlyWhileIdle_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("reviewing");
        QTest::addColumn<bool>("offered");

        QTest::newRow("idle") << false << false << false << true;
        // Paused alone does not block a choice; recording or reviewing does, whatever the pause
        // flag says.
        QTest::newRow("idle, listeners held by a dialog") << false << true << false << true;
        QTest::newRow("recording") << true << false << false << false;
        QTest::newRow("paused recording") << true << true << false << false;
        QTest::newRow("review") << false << true << true << false;
    }
    void choosesOnlyWhileIdle()
    {
        QFETCH(bool, recording);
        QFETCH(bool, paused);
        QFETCH(bool, reviewing);
        QFETCH(bool, offered);

        LoneChooser c;
        QVERIFY(c.dir.isValid());
        // Set before build(), so that the first filling of the list already meets this state.
        c.state.setRecording(recording);
        c.state.setPaused(paused);
        c.state.setReviewing(reviewing);
        c.build();

        QCOMPARE(c.combo->isEnabled(), offered);
        QCOMPARE(texts(c.combo), (offered ? QStringList{"Front|usb-1", "Side|usb-2"} : QStringList{}));
        // A blocked chooser leaves the box empty. Entries are added by hand so that index 1 exists
        // and has an id: the choice is then refused because of the state and not for want of an
        // entry.
        if (!offered) {
            c.combo->addItems({QStringLiteral("Front"), QStringLiteral("Side")});
            c.combo->setItemData(1, QStringLiteral("usb-2"));
        }
        emit c.combo->activated(1);
        QTRY_VERIFY(!c.chooser->busy());
        // An offered choice writes all three keys, a refused one none of them.
        QCOMPARE(cameraKeys(c.ini()), (offered ? QStringList{"usb-2", "Side", "1"} : QStringList{"-", "-", "-"}));
        // Enabled in both cases: given back after the storing, or never taken away.
        QCOMPARE(c.start.isEnabled(), true);
        QCOMPARE(c.camera.isEnabled(), true);
    }

    // A review that begins between the choice and its storing keeps the old
    // choice and leaves the actions to the review.
    void reviewBeforeTheChoiceIsStored()
    {
        LoneChooser c;
        QVERIFY(c.dir.isValid());
        c.build();

        // Only the signal is sent, so the box itself stays on index 0.
        emit c.combo->activated(1);
        QVERIFY(c.chooser->busy());
        QVERIFY(!c.start.isEnabled());
        // Both are set without running the event loop, so the review is in place before the
        // pending storing gets its turn.
        c.state.setSessionId(4);
        c.state.setReviewing(true);
        QTRY_VERIFY(!c.chooser->busy());
        QCOMPARE(cameraKeys(c.ini()), (QStringList{"-", "-", "-"}));
        QCOMPARE(c.combo->currentIndex(), 0);
        // Start was blocked by the choice and was enabled before it. The chooser must not simply
        // restore that once a review is open, or a session could be started from within the
        // review.
        QVERIFY(!c.start.isEnabled());
        QVERIFY(!c.combo->isEnabled());
    }
};

// Supplies the application object that the widgets need. The generated file is included below
// because the test class, with its Q_OBJECT, is defined in a source file.
QTEST_MAIN(TestCameraChooser)
#include "tst_camerachooser.moc"
