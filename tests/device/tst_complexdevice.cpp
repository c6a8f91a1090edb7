/*
 * Checks ComplexDevice against its two sources: a serial line, played by a pseudo-terminal, and a
 * data file that is replayed. Serial tests link the terminal into a folder, let GetSystemCOMPorts
 * number it, open the device by that number, then write frames on the sensor side and compare what
 * GetPackage returns. Replay tests write a file, open it by name and read samples until the reads
 * fail. A read gives 1 for a delivered sample and -1 otherwise, while deviceStatus tells an open
 * source (0) from a closed one (1). The port table and the replay's leading zero samples are state
 * of the whole process, so a port search must come before the opening that uses its numbers, and
 * initTestCase must run before the replay tests.
 */
#include "device/ComAdapter.h"
#include "device/ComplexDevice.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/PtyFeeder.h"
#include "tests/support/PtySensor.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::PtyFeeder;
using TestSupport::PtySensor;
using TestSupport::payloadBytes;
using TestSupport::sensorFrame;

namespace {

// Gives gsr a value that differs from bvp, so a mix-up of the two fields shows: a bvp of 4444
// comes with a gsr of 4445, which replay() checks. Fields not set here are zero.
RawPackage rawWith(uint16_t bvp, uint8_t counter)
{
    RawPackage p{};
    p.bvp = bvp;
    p.gsr = uint16_t(bvp + 1);
    p.counter = counter;
    return p;
}

// Counterpart of rawWith for the newer record. A bvp of 102 gives a co2 of 104; the cast is there
// because the sum is computed as int.
NewRawPackage freshWith(uint16_t bvp, uint8_t counter)
{
    NewRawPackage p{};
    p.bvp = bvp;
    p.co2 = uint16_t(bvp + 2);
    p.counter = counter;
    return p;
}

// A frame body that cannot contain a marker, for frames whose payload the reader skips.
QByteArray plainPayload() { return QByteArray(32, 'x'); }

// Taken from the device itself, so the boundary rows below move along when its limit changes.
constexpr int kMaxSkipped = ComplexDevice::kMaxSkippedBytes;

// Line noise without a marker in it, whatever the cut.
QByteArray noise() { return QByteArray("\x00\x7f\xffjunk-on-the-line\r\n", 21); }

struct Outcome
{
    int result = 0;
    uint16_t bvp = 0;
};

}

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A
// failing QVERIFY or QCOMPARE returns from the function it stands in, so anything that must be
// cleaned up has to survive an early return.
class TestComplexDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs a function with its rows by name: serialFrames runs once for each row that
    // serialFrames_data adds. Renaming one of the two without the other breaks the pair.
    void serialFrames_data();
    void serialFrames();
    void headerTexts();
    void lineSettings();
    void shortPayloadIsAFailedRead();
    void closedLineClosesLink();
    void silentLineClosesLink();
    void junkAroundTheBound_data();
    void junkAroundTheBound();
    void endlessJunkGivesUpEachRead();
    void openFailures_data();
    void openFailures();

    void portNumbering();
    void numberedPortOpens();

    void replay_data();
    void replay();
    void replayFileHandling();
    void replayPace();
    void replayWithoutDigitsEndsAtOnce_data();
    void replayWithoutDigitsEndsAtOnce();
    void replayOfNoRegularFileRefused_data();
    void replayOfNoRegularFileRefused();

private:
    // A serial link on a fresh pty, numbered through a port search over m_ports.
    std::unique_ptr<ComplexDevice> openSerial(PtySensor& sensor);
    QTemporaryDir m_ports;
    // Shared by the replay tests and removed with its contents at the end. Each row uses its own
    // file name so that it does not meet the content of another.
    QTemporaryDir m_files;
};

void TestComplexDevice::initTestCase()
{
    QVERIFY(m_ports.isValid());
    QVERIFY(m_files.isValid());
    // Every replay of the process first hands out 300 zero samples; use them up here.
    const QString path = m_files.filePath("warmup.txt");
    QVERIFY(TestSupport::writeFile(path, "1\n"));
    std::string name = path.toStdString();
    ComplexDevice replay(name);
    // Switches the pacing off. At the default of 5 ms per read, these 300 reads would take about a
    // second and a half.
    replay.replayDelayMs = 0;
    RawPackage raw{};
    NewRawPackage fresh{};
    for (int i = 0; i < 300; ++i) {
        // Set to a non-zero value before each read, so the zero found afterwards must have been
        // written by GetPackage.
        raw.bvp = 77;
        QCOMPARE(replay.GetPackage(raw, fresh), 1);
        const uint16_t bvp = raw.bvp;
        QCOMPARE(bvp, uint16_t(0));
    }
}

// Returns null when the terminal could not be made or linked, so callers check the pointer before
// using it. Callers declare the sensor before the link: locals are destroyed in reverse order, so
// the device goes first and the terminal it reads from outlives it.
std::unique_ptr<ComplexDevice> TestComplexDevice::openSerial(PtySensor& sensor)
{
    if (!sensor.isValid() || !sensor.linkAs(m_ports.path(), "ttyUSB0"))
        return nullptr;
    std::vector<int> ports;
    // Refills the table that turns port numbers into paths. It has to run before the device is
    // constructed, since the number in the descriptor means nothing without it.
    GetSystemCOMPorts(ports, m_ports.path().toStdString());
    DeviceDescriptor descriptor;
    // Numbers start at 1000, so 999 resolves to no path. A search that finds nothing therefore
    // ends in a device that failed to open rather than in an access to an empty vector.
    descriptor.port = ports.empty() ? 999 : ports.front();
    descriptor.label = sensor.slavePath().toStdString();
    return std::make_unique<ComplexDevice>(descriptor);
}

// Each row lists one result per read. Where a result is -1, the 0 in bvps is a mere placeholder
// that is not compared. The device type and name are those expected after the last read of the
// row.
void TestComplexDevice::serialFrames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QList<int>>("bvps");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("typeName");

    // Also serves as the frame that follows a rejected one in later rows: reading its 100 proves
    // that the reader found its way back to a marker.
    const QByteArray good = sensorFrame(1, payloadBytes(rawWith(100, 1)));
    QTest::newRow("model 1") << good << QList<int>{1} << QList<int>{100} << 2 << "Biofeedback";
    QTest::newRow("OVS marker") << sensorFrame(1, payloadBytes(rawWith(101, 1)), 0x12, 0x34, 40, "OVS")
                                << QList<int>{1} << QList<int>{101} << 2 << "Biofeedback";
    QTest::newRow("model 2") << sensorFrame(2, payloadBytes(freshWith(102, 1))) << QList<int>{1}
                             << QList<int>{102} << 3 << "Big Biofeedback";
    QTest::newRow("model 4 read into the newer record")
        << sensorFrame(4, payloadBytes(freshWith(103, 1))) << QList<int>{1} << QList<int>{103} << 6 << "Big Orvane";
    // The two marker beginnings, BF and OV, break off right before the real frame. The reader has
    // to drop each partial match without losing the bytes that follow.
    QTest::newRow("junk before the marker")
        << QByteArray(3000, 'j') + QByteArray("BF") + QByteArray("OV") + good << QList<int>{1} << QList<int>{100} << 2
        << "Biofeedback";
    // The second B breaks the match begun by the first, yet is itself the start of the marker. A
    // reader that threw away the mismatching byte would miss this frame.
    QTest::newRow("B B F A finds the marker at the second byte")
        << QByteArray("B") + good << QList<int>{1} << QList<int>{100} << 2 << "Biofeedback";
    // A valid length is 40: 8 header bytes and 32 payload bytes. After the refusal, the 32 bytes
    // of x are still on the line, and the next read skips them as junk before it reaches the good
    // frame.
    QTest::newRow("length 39 rejected, next frame read")
        << sensorFrame(1, plainPayload(), 1, 1, 39) + good << QList<int>{-1, 1} << QList<int>{0, 100} << 2
        << "Biofeedback";
    QTest::newRow("length 41 rejected") << sensorFrame(1, plainPayload(), 1, 1, 41) + good << QList<int>{-1, 1}
                                        << QList<int>{0, 100} << 2 << "Biofeedback";
    QTest::newRow("model 3 never delivered")
        << sensorFrame(3, plainPayload()) + good << QList<int>{-1, 1} << QList<int>{0, 100} << 2 << "Biofeedback";
    QTest::newRow("model 5 never delivered")
        << sensorFrame(5, plainPayload()) + good << QList<int>{-1, 1} << QList<int>{0, 100} << 2 << "Biofeedback";
    QTest::newRow("model 0 never delivered")
        << sensorFrame(0, plainPayload()) + good << QList<int>{-1, 1} << QList<int>{0, 100} << 2 << "Biofeedback";
    QTest::newRow("unknown model 9 never delivered")
        << sensorFrame(9, plainPayload()) + good << QList<int>{-1, 1} << QList<int>{0, 100} << 2 << "Biofeedback";
    // The header alone sets the model: the second read fails and delivers nothing, yet the type
    // moves from 2 to 5. In the rows above, the good frame that follows sets it back to 2.
    QTest::newRow("rejected model keeps its name")
        << good + sensorFrame(3, plainPayload())
        << QList<int>{1, -1} << QList<int>{100, 0} << 5 << "Pondry";
    QTest::newRow("several frames in a row")
        << good + sensorFrame(1, payloadBytes(rawWith(200, 2))) + sensorFrame(1, payloadBytes(rawWith(300, 3)))
        << QList<int>{1, 1, 1} << QList<int>{100, 200, 300} << 2 << "Biofeedback";
}

void TestComplexDevice::serialFrames()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, results);
    QFETCH(QList<int>, bvps);
    QFETCH(int, deviceType);
    QFETCH(QString, typeName);

    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    QCOMPARE(link->deviceStatus, 0);
    // The whole stream is written before the first read on the same thread, so a row has to fit
    // into the terminal's buffer. The longest one here is a little over 3000 bytes; longer input
    // needs a writer thread, as in junkAroundTheBound.
    QVERIFY(sensor.write(stream));

    for (int i = 0; i < results.size(); ++i) {
        // Fresh zeroed records for each read, so that the check on the other record below can show
        // that the read filled just the one belonging to the model.
        RawPackage raw{};
        NewRawPackage fresh{};
        QCOMPARE(link->GetPackage(raw, fresh), results[i]);
        if (results[i] == 1) {
            const bool newer = link->model == 2 || link->model == 4;
            // Copies: fields of the packed records may sit at odd addresses.
            const uint16_t read = newer ? fresh.bvp : raw.bvp;
            const uint16_t other = newer ? raw.bvp : fresh.bvp;
            QCOMPARE(read, uint16_t(bvps[i]));
            QCOMPARE(other, uint16_t(0));
            QVERIFY(link->counterValid);
        }
        // Checked after failed reads too: a refused frame costs one read but does not close the
        // link.
        QCOMPARE(link->deviceStatus, 0);
    }
    QCOMPARE(link->GetDeviceType(), deviceType);
    QCOMPARE(QString::fromStdString(link->GetDeviceTypeString()), typeName);
}

// Checks the texts and values derived from frame headers and from the newer record, first in their
// state before a frame has arrived, then after a model 2 frame and after a model 1 frame.
void TestComplexDevice::headerTexts()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    QCOMPARE(QString::fromStdString(link->GetSerial()), QString("0"));
    QCOMPARE(QString::fromStdString(link->GetDeviceTypeString()), QString("Old type"));
    QCOMPARE(link->GetDeviceType(), 0);
    QVERIFY(!link->counterValid);

    NewRawPackage sent = freshWith(500, 200);
    // The bytes are printed in hexadecimal without padding: 01, 0A, FF, 00 and 10 become 1, a, ff,
    // 0 and 10, joined to 1aff010. A change to two digits per byte would alter the texts expected
    // below.
    const uint8_t id[5] = {0x01, 0x0A, 0xFF, 0x00, 0x10};
    std::memcpy(sent.hardwareId, id, 5);
    QVERIFY(sensor.write(sensorFrame(2, payloadBytes(sent), 0x12, 0x34)));
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link->GetPackage(raw, fresh), 1);
    // The two header bytes form one number with the high byte first: 0x12 and 0x34 give 0x1234,
    // which is 4660.
    QCOMPARE(QString::fromStdString(link->GetSerial()), QString("4660"));
    QCOMPARE(QString::fromStdString(link->GetHardwareID()), QString("1aff010"));
    QCOMPARE(link->lastCounter, uint8_t(200));
    // Compares the entire record byte for byte, which covers the fields that have no check of
    // their own.
    QCOMPARE(std::memcmp(&fresh, &sent, sizeof fresh), 0);

    // A model-1 frame keeps the hardware id of the last newer frame.
    QVERIFY(sensor.write(sensorFrame(1, payloadBytes(rawWith(5, 201)), 0xFF, 0xFF)));
    QCOMPARE(link->GetPackage(raw, fresh), 1);
    // 0xFFFF must come out as 65535, so the serial number is treated as unsigned.
    QCOMPARE(QString::fromStdString(link->GetSerial()), QString("65535"));
    QCOMPARE(QString::fromStdString(link->GetHardwareID()), QString("1aff010"));
    QCOMPARE(link->lastCounter, uint8_t(201));
}

void TestComplexDevice::lineSettings()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    QCOMPARE(link->deviceStatus, 0);

    QProcess stty;
    // Terminal settings belong to the terminal, not to one descriptor, so a separate process can
    // read what the device has set. The link must still be open at this point.
    stty.start("stty", {"-a", "-F", sensor.slavePath()});
    QVERIFY(stty.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(stty.readAllStandardOutput());
    // Flags are compared as whole words, because a plain text search for -echo would also match
    // inside -echoe or -echok. The settings made of several words are searched in the full text
    // instead.
    const QStringList words = out.split(QRegularExpression("[\\s;]+"), Qt::SkipEmptyParts);
    QVERIFY2(out.contains("speed 115200 baud"), qPrintable(out));
    QVERIFY2(out.contains("min = 0"), qPrintable(out));
    // The time is counted in tenths of a second. With min at 0, a read on a quiet line returns
    // without data after 0.1 s instead of blocking, which lets the device keep its own time limit.
    QVERIFY2(out.contains("time = 1"), qPrintable(out));
    for (const char* flag : {"cs8", "-cstopb", "-parenb", "cread", "clocal", "-icanon", "-echo", "-isig",
                             "-opost", "-ixon", "-icrnl"})
        QVERIFY2(words.contains(QLatin1String(flag)), flag);
}

void TestComplexDevice::shortPayloadIsAFailedRead()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    // Only 20 of the 32 payload bytes arrive, then the line stays quiet.
    QVERIFY(sensor.write(sensorFrame(1, payloadBytes(rawWith(900, 9))).left(28)));
    // Filled with recognisable values to show that a failed read leaves the caller's record as it
    // was, without copying in the 20 bytes that did arrive.
    RawPackage raw = rawWith(4242, 42);
    NewRawPackage fresh{};
    QCOMPARE(link->GetPackage(raw, fresh), -1);
    const uint16_t bvp = raw.bvp;
    const uint8_t counter = raw.counter;
    QCOMPARE(bvp, uint16_t(4242));
    QCOMPARE(counter, uint8_t(42));
    // A line that goes quiet in the middle of a frame fails the read but keeps the link, unlike
    // the fully silent line in silentLineClosesLink.
    QCOMPARE(link->deviceStatus, 0);

    // The next frame is found again after the stray bytes.
    QVERIFY(sensor.write(QByteArray(12, 'z') + sensorFrame(1, payloadBytes(rawWith(901, 10)))));
    QCOMPARE(link->GetPackage(raw, fresh), 1);
    const uint16_t nextBvp = raw.bvp;
    QCOMPARE(nextBvp, uint16_t(901));
    QCOMPARE(link->lastCounter, uint8_t(10));
}

// Once the other end is gone, the failing read closes the link itself. Later calls to GetPackage
// and GetData must then return -1.
void TestComplexDevice::closedLineClosesLink()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    QVERIFY(sensor.write(sensorFrame(1, payloadBytes(rawWith(1, 1)))));
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link->GetPackage(raw, fresh), 1);
    sensor.closeLine();
    QCOMPARE(link->GetPackage(raw, fresh), -1);
    QCOMPARE(link->deviceStatus, 1);
    // The descriptor has to be reset along with the status, since the system may hand the same
    // number to another file that is opened later.
    QCOMPARE(link->serialFd, -1);
    QCOMPARE(link->GetPackage(raw, fresh), -1);
    char byte = 0;
    QCOMPARE(link->GetData(&byte, 1), -1);
}

void TestComplexDevice::silentLineClosesLink()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    RawPackage raw{};
    NewRawPackage fresh{};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link->GetPackage(raw, fresh), -1);
    // The device waits at least a second before it takes silence for a lost line, so several empty
    // 0.1 s reads in a row are not enough to close it.
    QVERIFY(timer.elapsed() >= 1000);
    QCOMPARE(link->deviceStatus, 1);
}

void TestComplexDevice::junkAroundTheBound_data()
{
    QTest::addColumn<int>("junk");
    QTest::addColumn<QList<int>>("results");
    QTest::newRow("the most one read skips") << kMaxSkipped << QList<int>{1};
    QTest::newRow("one byte more: the next read finds the frame") << kMaxSkipped + 1 << QList<int>{-1, 1};
    // Four failing reads use up at least four times the bound, which leaves no more than one bound
    // of junk for the fifth read, and that one may still skip it and reach the frame.
    QTest::newRow("far more: found after a few reads") << 5 * kMaxSkipped << QList<int>{-1, -1, -1, -1, 1};
}

void TestComplexDevice::junkAroundTheBound()
{
    QFETCH(int, junk);
    QFETCH(QList<int>, results);

    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    // Written from another thread: the line holds less than this test may send.
    const QByteArray stream = QByteArray(junk, 'j') + sensorFrame(1, payloadBytes(rawWith(321, 5)));
    // The write can block until the reads below make room, so writing and reading have to overlap.
    // The thread uses locals by reference and must be joined before they go out of scope.
    std::thread writer([&] { sensor.write(stream); });
    // Results are collected and compared after the join. A QCOMPARE failing inside the loop would
    // return with the thread still joinable, and destroying such a thread ends the process.
    QList<int> got;
    RawPackage raw{};
    NewRawPackage fresh{};
    for (int i = 0; i < results.size(); ++i)
        got << link->GetPackage(raw, fresh);
    writer.join();
    QCOMPARE(got, results);
    const uint16_t bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(321));
    QCOMPARE(link->deviceStatus, 0);
}

void TestComplexDevice::endlessJunkGivesUpEachRead()
{
    PtySensor sensor;
    auto link = openSerial(sensor);
    QVERIFY(link);
    PtyFeeder feeder(sensor, noise());
    // Waits until the first bytes are written, so the first read does not meet a line that is
    // still silent.
    QVERIFY(feeder.waitForWritten(1, 5000));
    RawPackage raw{};
    NewRawPackage fresh{};
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(link->GetPackage(raw, fresh), -1);
        // Bytes keep coming, so the line is not silent: the read gives up on
        // its own bound and the link stays open for the next one.
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(link->deviceStatus, 0);
    }
    feeder.stop();
}

// The number picks the setup in openFailures. Kind 2 has no branch there, since a default
// descriptor is the case itself.
void TestComplexDevice::openFailures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("port not in the table") << 0;
    QTest::newRow("path is no terminal") << 1;
    QTest::newRow("neither port nor identifier") << 2;
}

void TestComplexDevice::openFailures()
{
    QFETCH(int, kind);
    QTemporaryDir folder;
    DeviceDescriptor descriptor;
    if (kind == 0) {
        std::vector<int> ports;
        // Searching an empty folder clears the numbers left by earlier tests. Without it, 1000
        // could still name a port from one of them.
        GetSystemCOMPorts(ports, folder.path().toStdString());
        QVERIFY(ports.empty());
        descriptor.port = 1000;
    } else if (kind == 1) {
        QVERIFY(TestSupport::writeFile(folder.filePath("ttyUSB3"), "not a terminal"));
        std::vector<int> ports;
        GetSystemCOMPorts(ports, folder.path().toStdString());
        // The search goes by the file name and lists this plain file as a port. That it is no
        // terminal comes out when the device tries to open it.
        QCOMPARE(ports.size(), size_t(1));
        descriptor.port = ports.front();
    }
    // The constructor reports failure through deviceStatus and serialFd, so callers have to look
    // at these before reading.
    ComplexDevice link(descriptor);
    QCOMPARE(link.deviceStatus, 1);
    QCOMPARE(link.serialFd, -1);
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), -1);
}

// Ports are numbered from 1000 in the order of their names, not of their creation: ttyUSB1 is
// linked first here and still comes last. The plain files have names the search does not accept,
// XttyUSB2 because the prefix must stand at the start, and ttyUSB9 is left out because its target
// does not exist.
void TestComplexDevice::portNumbering()
{
    QTemporaryDir folder;
    PtySensor a, b, c;
    QVERIFY(a.linkAs(folder.path(), "ttyUSB1"));
    QVERIFY(b.linkAs(folder.path(), "ttyUSB0"));
    QVERIFY(c.linkAs(folder.path(), "ttyACM0"));
    QVERIFY(TestSupport::writeFile(folder.filePath("ttyS0"), ""));
    QVERIFY(TestSupport::writeFile(folder.filePath("cu.usbserial-A"), ""));
    QVERIFY(TestSupport::writeFile(folder.filePath("XttyUSB2"), ""));
    QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("ttyUSB9")));

    // Starts with old entries to show that the search replaces the list instead of adding to it.
    std::vector<int> ports{5, 6};
    QVERIFY(GetSystemCOMPorts(ports, folder.path().toStdString()));
    QCOMPARE(ports, (std::vector<int>{1000, 1001, 1002}));
    const std::string root = folder.path().toStdString();
    QCOMPARE(GetSystemCOMPortPath(1000), root + "/ttyACM0");
    QCOMPARE(GetSystemCOMPortPath(1001), root + "/ttyUSB0");
    QCOMPARE(GetSystemCOMPortPath(1002), root + "/ttyUSB1");
    QCOMPARE(GetSystemCOMPortPath(999), std::string());
    QCOMPARE(GetSystemCOMPortPath(1003), std::string());

    // A later search renumbers; a number it drops gives "".
    QVERIFY(QFile::remove(folder.filePath("ttyACM0")));
    // With ttyACM0 gone, ttyUSB0 moves from 1001 to 1000. A number is therefore good until the
    // next search and should not be kept beyond it.
    QVERIFY(GetSystemCOMPorts(ports, folder.path().toStdString()));
    QCOMPARE(ports, (std::vector<int>{1000, 1001}));
    QCOMPARE(GetSystemCOMPortPath(1000), root + "/ttyUSB0");
    QCOMPARE(GetSystemCOMPortPath(1002), std::string());

    // A missing folder counts as a search that found nothing: the call still returns true, with an
    // empty list.
    QVERIFY(GetSystemCOMPorts(ports, folder.filePath("missing").toStdString()));
    QVERIFY(ports.empty());
}

void TestComplexDevice::numberedPortOpens()
{
    QTemporaryDir folder;
    PtySensor first, second;
    QVERIFY(first.linkAs(folder.path(), "ttyACM0"));
    QVERIFY(second.linkAs(folder.path(), "ttyUSB0"));
    std::vector<int> ports;
    GetSystemCOMPorts(ports, folder.path().toStdString());
    QCOMPARE(ports.size(), size_t(2));
    DeviceDescriptor descriptor;
    // Takes the second entry, which is ttyUSB0 because ttyACM0 sorts first. The frame is sent on
    // that line alone, so reading it proves that the number selected the right terminal.
    descriptor.port = ports[1];
    ComplexDevice link(descriptor);
    QCOMPARE(link.deviceStatus, 0);
    QVERIFY(second.write(sensorFrame(1, payloadBytes(rawWith(321, 4)))));
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), 1);
    const uint16_t bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(321));
}

// A .txt file yields groups of up to four digits, other names yield numbers separated by
// whitespace. The read that meets the end of the file still delivers what it has, or 0 if it has
// nothing, and the reads after it fail. So a trailing newline adds a 0 sample, while a file ending
// right after a shorter group or a number does not.
void TestComplexDevice::replay_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("samples"); // bvp values; -1 where the read fails

    QTest::newRow("text groups") << "a.txt" << QByteArray("0512 0513\n") << QList<int>{512, 513, 0, -1, -1};
    // Line breaks do not end a group: the first four digits are 5, 1, 2 and 5, and the remaining 1
    // and 3 make the second sample.
    QTest::newRow("text groups run across lines") << "b.txt" << QByteArray("512\n513") << QList<int>{5125, 13, -1};
    QTest::newRow("text skips what is no digit") << "c.txt" << QByteArray("1a2b3c4d9") << QList<int>{1234, 9, -1};
    QTest::newRow("text ends on a letter") << "d.txt" << QByteArray("12a") << QList<int>{12, -1};
    // The suffix test is case-sensitive, so this file is read as separate numbers and gives 512
    // and 513, where the same digits in b.txt give 5125.
    QTest::newRow("upper-case .TXT reads numbers")
        << "e.TXT" << QByteArray("512\n513\n") << QList<int>{512, 513, 0, -1};
    QTest::newRow("numbers") << "f.dat" << QByteArray("7 65535\t42") << QList<int>{7, 65535, 42, -1};
    // The word that does not parse is delivered once as 0, and the replay is over after it: the 7
    // is not reached.
    QTest::newRow("number that is no number ends the replay")
        << "g.dat" << QByteArray("512 abc 7") << QList<int>{512, 0, -1, -1};
    QTest::newRow("empty text file") << "h.txt" << QByteArray() << QList<int>{0, -1};
    // The letters and the four whitespace characters add up to exactly the bound, so the group
    // behind them is still read.
    QTest::newRow("text with the most one read skips")
        << "i.txt" << QByteArray(kMaxSkipped - 4, 'x') + "\n \t\n1234" << QList<int>{1234, 0, -1};
    // Exceeding the bound ends a replay for good: the second read fails too, although 1234 would
    // come next. A serial link in the same position carries on with the next read.
    QTest::newRow("text with more than one read skips")
        << "j.txt" << QByteArray(kMaxSkipped + 1, 'x') + "1234" << QList<int>{-1, -1};
    QTest::newRow("whitespace counts as skipped") << "k.txt" << QByteArray(kMaxSkipped + 1, ' ') + "1234"
                                                  << QList<int>{-1, -1};
    QTest::newRow("numbers after the most whitespace one read skips")
        << "l.dat" << QByteArray(kMaxSkipped, ' ') + "7" << QList<int>{7, -1};
    QTest::newRow("numbers after more whitespace than one read skips")
        << "m.dat" << QByteArray(kMaxSkipped + 1, '\n') + "7" << QList<int>{-1, -1};
}

void TestComplexDevice::replay()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, samples);

    const QString path = m_files.filePath(fileName);
    QVERIFY(TestSupport::writeFile(path, content));
    std::string name = path.toStdString();
    ComplexDevice link(name);
    link.replayDelayMs = 0;
    QCOMPARE(link.deviceStatus, 0);
    QVERIFY(link.IsReplay());
    for (int expected : samples) {
        // Recognisable values, so that a failed read can be seen to leave bvp alone and a
        // successful one to leave gsr and counter alone.
        RawPackage raw = rawWith(4444, 44);
        NewRawPackage fresh{};
        const int result = link.GetPackage(raw, fresh);
        const uint16_t bvp = raw.bvp;
        const uint16_t gsr = raw.gsr;
        const uint8_t counter = raw.counter;
        if (expected < 0) {
            QCOMPARE(result, -1);
            QCOMPARE(bvp, uint16_t(4444));
        } else {
            QCOMPARE(result, 1);
            QCOMPARE(bvp, uint16_t(expected));
            // Only bvp is written.
            QCOMPARE(gsr, uint16_t(4445));
            QCOMPARE(counter, uint8_t(44));
        }
        // A replay reports type 2 and no valid counter throughout, after failed reads as well,
        // since there are no frame headers to take them from.
        QCOMPARE(link.GetDeviceType(), 2);
        QVERIFY(!link.counterValid);
    }
    QCOMPARE(QString::fromStdString(link.GetDeviceTypeString()), QString("Biofeedback"));
}

void TestComplexDevice::replayFileHandling()
{
    // A missing file is created empty.
    const QString missing = m_files.filePath("new.txt");
    QVERIFY(!QFile::exists(missing));
    {
        // The inner block destroys the device, so the file is examined after the device is gone.
        std::string name = missing.toStdString();
        ComplexDevice link(name);
        QCOMPARE(link.deviceStatus, 0);
        QVERIFY(link.textFormat);
    }
    QVERIFY(QFile::exists(missing));
    QCOMPARE(QFileInfo(missing).size(), 0);

    // One that cannot be opened fails every read.
    std::string unopenable = m_files.filePath("no/such/folder/x.txt").toStdString();
    ComplexDevice failed(unopenable);
    QCOMPARE(failed.deviceStatus, 1);
    failed.replayDelayMs = 0;
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(failed.GetPackage(raw, fresh), -1);
    QCOMPARE(failed.GetPackage(raw, fresh), -1);

    // Shorter than the suffix .txt itself, so the suffix test has to cope with a name that has too
    // few characters. The name is relative, which puts the created file into the working
    // directory; it is removed below.
    std::string shortName = "txt";
    ComplexDevice tooShort(shortName);
    QVERIFY(!tooShort.textFormat);
    QFile::remove("txt");
}

void TestComplexDevice::replayPace()
{
    const QString path = m_files.filePath("pace.txt");
    // A hundred groups of four digits, far more than the eleven reads below, so the timing is not
    // disturbed by the end of the file.
    QVERIFY(TestSupport::writeFile(path, QByteArray("0001").repeated(100)));
    std::string name = path.toStdString();
    ComplexDevice link(name);
    QCOMPARE(link.replayDelayMs, 5);
    QVERIFY(link.firstRead);
    RawPackage raw{};
    NewRawPackage fresh{};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.GetPackage(raw, fresh), 1); // the first read does not wait
    QVERIFY(!link.firstRead);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(link.GetPackage(raw, fresh), 1);
    // Ten paced reads of 5 ms each make 50 ms. There is no upper limit, because a wait may last
    // longer on a busy machine.
    QVERIFY(timer.elapsed() >= 50);

    link.SessionState(true);
    QCOMPARE(link.replayDelayMs, 1);
    // Switching the session changes the delay but does not grant another first read without a
    // wait.
    QVERIFY(!link.firstRead);
    link.SessionState(false);
    QCOMPARE(link.replayDelayMs, 5);
}

void TestComplexDevice::replayWithoutDigitsEndsAtOnce_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    const int size = 4 * 1024 * 1024;
    QTest::newRow("text of letters") << "letters.txt" << QByteArray(size, 'x');
    QTest::newRow("text of zero bytes") << "zeros.txt" << QByteArray(size, '\0');
    QTest::newRow("text of blanks") << "blanks.txt" << QByteArray(size, ' ');
    QTest::newRow("numbers file of blanks") << "blanks.dat" << QByteArray(size, ' ');
}

void TestComplexDevice::replayWithoutDigitsEndsAtOnce()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    const QString path = m_files.filePath(fileName);
    QVERIFY(TestSupport::writeFile(path, content));
    std::string name = path.toStdString();
    ComplexDevice link(name);
    link.replayDelayMs = 0;
    QCOMPARE(link.deviceStatus, 0);
    RawPackage raw = rawWith(4444, 44);
    NewRawPackage fresh{};
    QElapsedTimer timer;
    timer.start();
    // For the text rows, reaching the end without a digit would deliver a 0, as the empty file in
    // replay_data does. The -1 shows that the read stopped at its bound instead of going through
    // all 4 MiB.
    QCOMPARE(link.GetPackage(raw, fresh), -1);
    QCOMPARE(link.GetPackage(raw, fresh), -1);
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    const uint16_t bvp = raw.bvp;
    QCOMPARE(bvp, uint16_t(4444));
}

void TestComplexDevice::replayOfNoRegularFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO without a writer") << "fifo";
    QTest::newRow("/dev/zero named .txt") << "zero";
    QTest::newRow("/dev/zero itself") << "device";
}

void TestComplexDevice::replayOfNoRegularFileRefused()
{
    QFETCH(QString, kind);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = TestSupport::nonRegularFile(kind, folder.path());
    QVERIFY(!path.isEmpty());

    // Started before the constructor, because opening is where it could hang: a plain open of a
    // FIFO for reading waits until a writer appears.
    QElapsedTimer timer;
    timer.start();
    std::string name = path.toStdString();
    ComplexDevice link(name);
    link.replayDelayMs = 0;
    QCOMPARE(link.deviceStatus, 1);
    QCOMPARE(QString::fromStdString(link.openFailure), QString("Data file is not a regular file"));
    RawPackage raw{};
    NewRawPackage fresh{};
    QCOMPARE(link.GetPackage(raw, fresh), -1);
    QCOMPARE(link.GetPackage(raw, fresh), -1);
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    // The FIFO is left as it was, not replaced by a file.
    if (kind == "fifo") {
        struct stat info {};
        // Uses lstat so that the path itself is examined and a symbolic link would not be
        // followed.
        QVERIFY(::lstat(path.toLocal8Bit().constData(), &info) == 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestComplexDevice)
#include "tst_complexdevice.moc"
