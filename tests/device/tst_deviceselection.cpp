/*
 * Tests the way from a search for sensors to one chosen device: probing a serial line, sorting
 * candidates into lists, and asking in a modal dialog when there is more than one. Ptys linked
 * into a temporary folder play the serial ports, fed by background threads, and a scripted central
 * plays Bluetooth except in the last test. A modal dialog blocks its caller, so a test first
 * queues its action with whenModal and then makes the blocking call. The port folder, the central
 * and the waiting watchers are shared between tests, so init and cleanup reset them around each
 * one.
 */
#include "device/ComAdapter.h"
#include "device/DeviceSelection.h"
#include "ui/DevicesList.h"
#include "platform/BleCentral.h"
#include "platform/BleLayer.h"
#include "platform/ScriptedBleCentral.h"
#include "tests/support/PtySensor.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using TestSupport::PtySensor;
using TestSupport::sensorFrame;

// Lets QTest::addColumn and QFETCH carry a std::wstring as a table column.
Q_DECLARE_METATYPE(std::wstring)

namespace {

// Lower-case form of the first id that installBle hands out; searchKeepsSensorsOnly relies on the
// search returning ids in lower case.
const std::wstring kBleId = L"aa:bb:cc:00:00:07";

// Writes bytes into a pty master about 60 times a second until stopped;
// writes that would block are dropped, as a sensor's are when nobody reads.
class LineFeeder
{
public:
    // The descriptor is borrowed from the pty, so the pty has to outlive the feeder. The tests get
    // this by declaring the PtySensor first. The thread starts in the body, when all members it
    // reads are already built.
    LineFeeder(PtySensor& pty, QByteArray bytes) : fd(pty.masterFd()), bytes(std::move(bytes))
    {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        thread = std::thread([this] {
            while (!stop) {
                // The result is ignored on purpose: a full buffer fails at once instead of
                // blocking, so the loop keeps seeing the stop flag and the destructor's join can
                // finish.
                [[maybe_unused]] const ssize_t n = ::write(fd, this->bytes.constData(), size_t(this->bytes.size()));
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
        });
    }
    ~LineFeeder()
    {
        // The flag must be set before the join, or the loop would never end; destroying a thread
        // that is still joinable would terminate the program.
        stop = true;
        thread.join();
    }

private:
    int fd;
    QByteArray bytes;
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Returns count frames back to back, each with a 32-byte block filled with its own index, so
// frames(3) carries blocks of 0, 1 and 2. Tests pass another length or marker to change just that
// part of the frame.
QByteArray frames(int count, uint8_t length = 40, const QByteArray& marker = "BFA")
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += sensorFrame(1, QByteArray(32, char(i)), 0x12, 0x34, length, marker);
    return out;
}

// Makes a new scripted central the current one, replacing the last. Ids count up from 7 in the
// order of the names, so two names get ids ending in 07 and 08; up to three names keep the last
// group at two digits.
std::shared_ptr<ScriptedBleCentral> installBle(const std::vector<std::wstring>& names)
{
    auto central = std::make_shared<ScriptedBleCentral>();
    int n = 0;
    for (const std::wstring& name : names) {
        ScriptedPeripheral p;
        p.id = L"AA:BB:CC:00:00:0" + std::to_wstring(7 + n++);
        p.name = name;
        p.advertisements = 2;
        central->addPeripheral(p);
    }
    UseBleCentral(central);
    central->waitIdle();
    return central;
}

// Watchers still waiting; a test's leftovers must not act in the next one.
QList<QPointer<QTimer>> g_watchers;

void dropWatchers()
{
    // A watcher that has fired deletes itself and its QPointer turns null, so deleting it here
    // does nothing; those still waiting are really deleted.
    for (const QPointer<QTimer>& timer : g_watchers)
        delete timer.data();
    g_watchers.clear();
}

// Runs act on the modal widget of type W once it is up.
template <typename W>
void whenModal(std::function<void(W*)> act)
{
    // The timer has no parent: it is freed either after it fires or by dropWatchers. It polls
    // because the caller is about to block in the dialog, whose own event loop then delivers the
    // timeouts.
    auto* timer = new QTimer;
    g_watchers << timer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // A modal widget of another type is passed over and the timer goes on, so a watcher for a
        // message box can wait while a DevicesList is still on top.
        if (W* widget = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may open a nested event loop in which this timer
            // would fire again. The delete is deferred because the timer's own slot is still
            // running.
            timer->stop();
            timer->deleteLater();
            act(widget);
        }
    });
    timer->start();
}

// Call before the code that opens the dialog; the row is set and confirmed only once the dialog is
// modal.
void pickRow(int row)
{
    whenModal<DevicesList>([row](DevicesList* dialog) {
        dialog->findChild<QListWidget*>("listWidget")->setCurrentRow(row);
        dialog->findChild<QPushButton*>("okButton")->click();
    });
}

void cancelDialog()
{
    whenModal<DevicesList>([](DevicesList* dialog) { dialog->findChild<QPushButton*>("exitButton")->click(); });
}

bool anyDevicesList()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<DevicesList*>(w) && w->isVisible())
            return true;
    return false;
}

// Records every text the progress dialog shows while the search runs.
class ProgressWatch
{
public:
    // The zero interval fires whenever events are processed, so a text is caught only if the
    // search lets the event loop run while it is shown. Repeats in a row are kept once.
    ProgressWatch()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (texts.isEmpty() || texts.last() != dialog.labelText())
                texts << dialog.labelText();
        });
        timer.start(0);
    }
    QProgressDialog dialog;
    QStringList texts;

private:
    // Declared last and so destroyed first, which ends the callback before the dialog and the list
    // it reads are gone.
    QTimer timer;
};

}

// A slot ending in _data fills the table for the slot of the same name, and init and cleanup run
// around each row, not just around each test function.
class TestDeviceSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { dropWatchers(); }

    void toSelectionData();
    void descriptorWithoutDialog_data();
    void descriptorWithoutDialog();
    void descriptorFromDialog_data();
    void descriptorFromDialog();
    void dialogForm();
    void dialogRefusesEmptyChoice();
    void dialogClosedOtherwise();

    void probe_data();
    void probe();
    void searchKeepsSensorsOnly();
    void searchFindsNothing();
    void oneSensorChosenWithoutDialog();
    void twoSensorsAsk();
    void searchOverQtBluetooth();

private:
    // One folder serves the whole run, which is why init has to empty it.
    QTemporaryDir ports;
};

void TestDeviceSelection::init()
{
    QVERIFY(ports.isValid());
    // QDir::System adds device files and dangling symlinks, which QDir::Files alone leaves out; a
    // link whose pty has closed would otherwise stay behind for the next search.
    for (const QString& name : QDir(ports.path()).entryList(QDir::System | QDir::Files))
        QFile::remove(ports.filePath(name));
    // An empty central keeps Bluetooth finds out of tests that don't ask for them.
    installBle({});
}

void TestDeviceSelection::toSelectionData()
{
    // Ports and peripherals alternate here to show the regrouping: labels list all ports first,
    // then all peripherals, each group in its old order. A row below ports.size() is therefore a
    // port, and row 2 here is bleIds[2 - 2], "aa:01". Port -1 marks a peripheral.
    const std::vector<CandidateDevice> candidates = {
        {1000, L"", "/dev/ttyUSB0"}, {-1, L"aa:01", "Vantrel A"}, {1001, L"", "/dev/ttyUSB1"}, {-1, L"aa:02", "Vantrel B"}};
    const DeviceSelectionData data = ToSelectionData(candidates);
    QCOMPARE(data.ports, (std::vector<int>{1000, 1001}));
    QCOMPARE(data.bleIds, (std::vector<std::wstring>{L"aa:01", L"aa:02"}));
    QCOMPARE(data.labels, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1", "Vantrel A", "Vantrel B"}));
    QVERIFY(ToSelectionData({}).labels.empty());
}

void TestDeviceSelection::descriptorWithoutDialog_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("bles");
    QTest::addColumn<int>("port");
    QTest::addColumn<std::wstring>("bleId");
    QTest::addColumn<QString>("label");
    // Port -1 together with an empty id is the empty descriptor; the peripheral row also has port
    // -1 but is told apart by its id.
    QTest::newRow("nothing found") << 0 << 0 << -1 << std::wstring() << QString();
    QTest::newRow("one serial port") << 1 << 0 << 1000 << std::wstring() << "/dev/ttyUSB0";
    QTest::newRow("one peripheral") << 0 << 1 << -1 << kBleId << "Vantrel-S7";
}

void TestDeviceSelection::descriptorWithoutDialog()
{
    QFETCH(int, ports);
    QFETCH(int, bles);
    QFETCH(int, port);
    QFETCH(std::wstring, bleId);
    QFETCH(QString, label);

    std::vector<CandidateDevice> candidates;
    if (ports)
        candidates.push_back({1000, L"", "/dev/ttyUSB0"});
    if (bles)
        candidates.push_back({-1, kBleId, "Vantrel-S7"});
    bool dialogShown = false;
    // If a dialog does come up it is rejected, so the test fails instead of hanging. The lambda
    // refers to locals, so a watcher that never fired must not outlive the test; cleanup deletes
    // it.
    whenModal<DevicesList>([&](DevicesList* d) {
        dialogShown = true;
        d->reject();
    });
    const DeviceDescriptor chosen = GetDeviceDescriptor(ToSelectionData(candidates));
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);
    QCOMPARE(chosen.port, port);
    QCOMPARE(chosen.bleId, bleId);
    QCOMPARE(QString::fromStdString(chosen.label), label);
    QCOMPARE(chosen.IsEmpty(), ports + bles == 0);
}

void TestDeviceSelection::descriptorFromDialog_data()
{
    QTest::addColumn<int>("row");  // -1: Cancel
    QTest::addColumn<int>("port");
    QTest::addColumn<std::wstring>("bleId");
    QTest::addColumn<QString>("label");
    QTest::newRow("serial port row") << 0 << 1000 << std::wstring() << "/dev/ttyUSB0";
    QTest::newRow("peripheral row") << 1 << -1 << kBleId << "Vantrel-S7";
    // One port comes before the peripherals, so row 2 maps to the peripheral at index 2 - 1 = 1.
    QTest::newRow("second peripheral row") << 2 << -1 << std::wstring(L"aa:bb:cc:00:00:08") << "Vantrel-S8";
    QTest::newRow("cancel") << -1 << -1 << std::wstring() << QString();
}

void TestDeviceSelection::descriptorFromDialog()
{
    QFETCH(int, row);
    QFETCH(int, port);
    QFETCH(std::wstring, bleId);
    QFETCH(QString, label);

    const DeviceSelectionData data = ToSelectionData(
        {{1000, L"", "/dev/ttyUSB0"}, {-1, kBleId, "Vantrel-S7"}, {-1, L"aa:bb:cc:00:00:08", "Vantrel-S8"}});
    if (row >= 0)
        pickRow(row);
    else
        cancelDialog();
    const DeviceDescriptor chosen = GetDeviceDescriptor(data);
    QCOMPARE(chosen.port, port);
    QCOMPARE(chosen.bleId, bleId);
    QCOMPARE(QString::fromStdString(chosen.label), label);
    QVERIFY(!anyDevicesList());
}

void TestDeviceSelection::dialogForm()
{
    // The escaped bytes are the UTF-8 form of a u with two dots; the second item shows that labels
    // are decoded as UTF-8.
    std::vector<std::string> labels = {"/dev/ttyUSB0", "Vantrel \xC3\xBC"};
    int selected = -1;
    DevicesList dialog(labels, selected, nullptr);
    QCOMPARE(dialog.objectName(), QString("DevicesList"));
    QCOMPARE(dialog.size(), QSize(400, 309));
    QCOMPARE(dialog.windowTitle(), QString("Please Select your device"));
    QCOMPARE(dialog.font().pointSize(), 12);

    auto* header = dialog.findChild<QLabel*>("headerLabel");
    QVERIFY(header);
    QCOMPARE(header->geometry(), QRect(10, 10, 381, 31));
    QCOMPARE(header->text(), QString("Please Select your device"));
    QCOMPARE(header->font().pointSize(), 13);
    QVERIFY(header->font().bold());
    QCOMPARE(header->alignment(), Qt::AlignCenter);

    auto* list = dialog.findChild<QListWidget*>("listWidget");
    QVERIFY(list);
    QCOMPARE(list->geometry(), QRect(10, 50, 381, 201));
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString::fromUtf8("Vantrel \xC3\xBC"));
    // The first row is selected from the start, so Select works without a click in the list; with
    // no labels there is no current row.
    QCOMPARE(list->currentRow(), 0);

    auto* ok = dialog.findChild<QPushButton*>("okButton");
    auto* exit = dialog.findChild<QPushButton*>("exitButton");
    QVERIFY(ok && exit);
    QCOMPARE(ok->geometry(), QRect(120, 260, 131, 41));
    QCOMPARE(ok->text(), QString("Select"));
    QCOMPARE(exit->geometry(), QRect(260, 260, 131, 41));
    QCOMPARE(exit->text(), QString("Cancel"));

    std::vector<std::string> none;
    DevicesList empty(none, selected, nullptr);
    QCOMPARE(empty.findChild<QListWidget*>("listWidget")->currentRow(), -1);
}

void TestDeviceSelection::dialogRefusesEmptyChoice()
{
    std::vector<std::string> labels = {"/dev/ttyUSB0", "Vantrel-S7"};
    int selected = -1;
    DevicesList dialog(labels, selected, nullptr);
    QString boxText;
    bool stayedOpen = false;
    // A value the dialog would not give, so the later check for -1 also proves that the action got
    // this far.
    int selectedAfterEmptyOk = 99;
    whenModal<DevicesList>([&](DevicesList* d) {
        auto* list = d->findChild<QListWidget*>("listWidget");
        list->setCurrentRow(-1);
        // Queued before the click, because the click does not return until the message box is
        // closed.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            boxText = box->text();
            box->accept();
        });
        d->findChild<QPushButton*>("okButton")->click();
        // Lets a close that is still pending take effect before the dialog is checked for being
        // visible.
        QCoreApplication::processEvents();
        stayedOpen = d->isVisible();
        selectedAfterEmptyOk = selected;
        list->setCurrentRow(1);
        // The second click, now with a row selected, ends exec; without it the test would block
        // for good.
        d->findChild<QPushButton*>("okButton")->click();
    });
    dialog.exec();
    QCOMPARE(boxText, QString("Please, select device."));
    QVERIFY(stayedOpen);
    QCOMPARE(selectedAfterEmptyOk, -1);
    QCOMPARE(selected, 1);
}

// Closing the window without either button has to leave the caller's index at -1, the same as no
// choice.
void TestDeviceSelection::dialogClosedOtherwise()
{
    std::vector<std::string> labels = {"/dev/ttyUSB0", "Vantrel-S7"};
    int selected = -1;
    DevicesList dialog(labels, selected, nullptr);
    whenModal<DevicesList>([](DevicesList* d) { d->close(); });
    dialog.exec();
    QCOMPARE(selected, -1);
}

void TestDeviceSelection::probe_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("sensor");
    QTest::newRow("frames with BFA marker") << frames(3) << true;
    QTest::newRow("frames with OVS marker") << frames(3, 40, "OVS") << true;
    // The junk ends in B, the first letter of the marker, so the probe meets false starts before
    // the real one. The feeder repeats the whole stream, so the junk returns after every two
    // frames.
    QTest::newRow("junk before the marker") << QByteArray("xxBB") + frames(2) << true;
    // Differs from the first row in the length byte alone: 40 is accepted and 39 refused, even
    // with a good marker.
    QTest::newRow("length byte 39") << frames(3, 39) << false;
    QTest::newRow("junk only") << QByteArray(120, 'q') << false;
    QTest::newRow("silent line") << QByteArray() << false;
}

void TestDeviceSelection::probe()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, sensor);

    PtySensor pty;
    QVERIFY(pty.isValid());
    std::unique_ptr<LineFeeder> feeder;
    // An empty stream gets no feeder, so the probe has to give up by itself on a line that never
    // sends.
    if (!stream.isEmpty())
        feeder = std::make_unique<LineFeeder>(pty, stream);
    QCOMPARE(ProbeSerialSensor(pty.slavePath().toStdString()), sensor);
}

void TestDeviceSelection::searchKeepsSensorsOnly()
{
    PtySensor good, junk, silent, shortFrames;
    // The links are made out of name order, so the order checked below cannot come from the order
    // of creation.
    QVERIFY(good.linkAs(ports.path(), "ttyUSB1"));
    QVERIFY(junk.linkAs(ports.path(), "ttyUSB0"));
    QVERIFY(silent.linkAs(ports.path(), "ttyACM0"));
    QVERIFY(shortFrames.linkAs(ports.path(), "ttyUSB2"));
    LineFeeder goodFeed(good, frames(2));
    LineFeeder junkFeed(junk, QByteArray(80, 'j'));
    LineFeeder shortFeed(shortFrames, frames(2, 39));
    installBle({L"Vantrel-S7"});

    ProgressWatch watch;
    const DeviceSelectionData data = CollectDeviceSelectionData(ShowSearchIn(&watch.dialog), ports.path().toStdString());

    const std::string goodPath = (ports.path() + "/ttyUSB1").toStdString();
    QCOMPARE(data.labels, (std::vector<std::string>{goodPath, "Vantrel-S7"}));
    QCOMPARE(data.ports.size(), std::size_t(1));
    // The number in ports is a key, not a path; GetSystemCOMPortPath turns it back into the path
    // that was searched.
    QCOMPARE(GetSystemCOMPortPath(data.ports[0]), goodPath);
    QCOMPARE(data.bleIds, std::vector<std::wstring>{kBleId});

    // Every serial port is checked in path order; the last text gives the count.
    QStringList checked;
    // Keeps the last word of each "Checking" text, which is the path as long as the temporary
    // folder has no space in its name.
    for (const QString& text : watch.texts)
        if (text.startsWith("Searching for Vantrel devices...\nChecking "))
            checked << text.section(' ', -1);
    QCOMPARE(checked, (QStringList{ports.path() + "/ttyACM0", ports.path() + "/ttyUSB0", ports.path() + "/ttyUSB1",
                                   ports.path() + "/ttyUSB2"}));
    QCOMPARE(watch.dialog.labelText(), QString("Searching for Vantrel devices...\nFound 2 device(s)"));
    DeviceUpdate update;
    QCOMPARE(PollDevice(&update, false), 2);
}

void TestDeviceSelection::searchFindsNothing()
{
    ProgressWatch watch;
    const DeviceSelectionData data = CollectDeviceSelectionData(ShowSearchIn(&watch.dialog), ports.path().toStdString());
    QVERIFY(data.labels.empty() && data.ports.empty() && data.bleIds.empty());
    QCOMPARE(watch.dialog.labelText(), QString("Searching for Vantrel devices...\nFound 0 device(s)"));
    QVERIFY(GetDeviceDescriptor(data).IsEmpty());
    QVERIFY(!anyDevicesList());
    // Without a dialog to show progress in, the search still runs.
    QVERIFY(CollectDeviceSelectionData({}, ports.path().toStdString()).labels.empty());
}

// The silent port is dropped by the search, so one candidate is left of two ports and no question
// is needed.
void TestDeviceSelection::oneSensorChosenWithoutDialog()
{
    PtySensor sensor, silent;
    QVERIFY(sensor.linkAs(ports.path(), "ttyUSB0"));
    QVERIFY(silent.linkAs(ports.path(), "ttyUSB1"));
    LineFeeder feed(sensor, frames(2));
    bool dialogShown = false;
    whenModal<DevicesList>([&](DevicesList* d) {
        dialogShown = true;
        d->reject();
    });
    const DeviceDescriptor chosen =
        GetDeviceDescriptor(CollectDeviceSelectionData({}, ports.path().toStdString()));
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);
    QCOMPARE(chosen.label, (ports.path() + "/ttyUSB0").toStdString());
    QCOMPARE(GetSystemCOMPortPath(chosen.port), chosen.label);
    QVERIFY(chosen.bleId.empty());
}

void TestDeviceSelection::twoSensorsAsk()
{
    PtySensor first, second;
    QVERIFY(first.linkAs(ports.path(), "ttyUSB0"));
    QVERIFY(second.linkAs(ports.path(), "ttyUSB1"));
    LineFeeder feedFirst(first, frames(2));
    LineFeeder feedSecond(second, frames(2, 40, "OVS"));
    const DeviceSelectionData data = CollectDeviceSelectionData({}, ports.path().toStdString());
    QCOMPARE(data.labels.size(), std::size_t(2));

    QStringList rows;
    whenModal<DevicesList>([&](DevicesList* d) {
        auto* list = d->findChild<QListWidget*>("listWidget");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // Row 1 is not the preselected one, so the result shows that the choice made in the dialog
        // counts.
        list->setCurrentRow(1);
        d->findChild<QPushButton*>("okButton")->click();
    });
    const DeviceDescriptor chosen = GetDeviceDescriptor(data);
    QCOMPARE(rows, (QStringList{ports.path() + "/ttyUSB0", ports.path() + "/ttyUSB1"}));
    QCOMPARE(chosen.label, (ports.path() + "/ttyUSB1").toStdString());
    QCOMPARE(GetSystemCOMPortPath(chosen.port), chosen.label);

    // Cancelling leaves no sensor chosen.
    cancelDialog();
    const DeviceDescriptor none = GetDeviceDescriptor(data);
    QVERIFY(none.IsEmpty());
    QVERIFY(none.label.empty());
}

void TestDeviceSelection::searchOverQtBluetooth()
{
    // The central the program uses; on machines without an adapter the scan
    // finds nothing and no message of any kind is shown.
    UseBleCentral(CreateDefaultBleCentral());
    int boxes = 0;
    QTimer spy;
    QObject::connect(&spy, &QTimer::timeout, [&] {
        // A box is counted and then closed, since a modal one would otherwise stop the search from
        // returning.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) {
                ++boxes;
                w->close();
            }
    });
    spy.start(0);
    ProgressWatch watch;
    const DeviceSelectionData data = CollectDeviceSelectionData(ShowSearchIn(&watch.dialog), ports.path().toStdString());
    QCoreApplication::processEvents();
    QCOMPARE(boxes, 0);
    // Only the ports are checked, as a machine with an adapter may find real peripherals nearby.
    QVERIFY(data.ports.empty());
    DeviceUpdate update;
    QCOMPARE(PollDevice(&update, false), 2);
}

// Supplies the QApplication the widgets need. The moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDeviceSelection)
#include "tst_deviceselection.moc"
