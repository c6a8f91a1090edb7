/*
 * Checks what WebEngine's page looks like in a real browser. A Feeder thread pushes synthetic
 * packets into the engine while watchPage() runs a Python script against its port and turns the
 * printed lines into Readings, which are then compared with the rates fed, the text direction and
 * the status word. The engine must be listening before the page is watched. One further test
 * compares the page's bytes with the source HTML.
 */
#include "feeds/WebEngine.h"
#include "tests/support/TestWorkspace.h"
#include "WebTestTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

struct Reading
{
    QString hr;
    QString wave;
    QString dir;
    QString status;
};

// Feeds the server as the main window does: 60 packets a second with a pulse
// wave, and a beat with a new heart rate every 400 ms.
class Feeder
{
public:
    explicit Feeder(WebEngine& engine)
        : m_thread([this, &engine] { run(engine); })
    {
    }
    ~Feeder()
    {
        m_running = false;
        m_thread.join();
    }
    QSet<QString> heartRates() const
    {
        QSet<QString> out;
        for (int hr = 61; hr <= 75; ++hr)
            out.insert(QString::number(hr));
        return out;
    }

private:
    void run(WebEngine& engine)
    {
        unsigned long count = 0;
        const auto start = std::chrono::steady_clock::now();
        while (m_running) {
            NewRawPackage p;
            std::memset(&p, 0, sizeof p);
            // One wave spans 55 packets, so at 60 packets a second it repeats about 65 times a
            // minute, between 22000 and 38000.
            p.bvp = static_cast<uint16_t>(30000 + 8000 * std::sin(count * 2 * M_PI / 55.0));
            engine.AddPacket(count * 1000 / 60, p);
            if (count % 24 == 0) {
                IBIHRVPackage b;
                std::memset(&b, 0, sizeof b);
                // Count 24 falls 400 ms after the start and gives 62; after 75 the rate wraps to
                // 61, which keeps it in the range heartRates() lists.
                b.hr = static_cast<uint16_t>(61 + (count / 24) % 15);
                engine.AddPacket(count * 1000 / 60, b);
            }
            ++count;
            // Deadlines are counted from the start, so late wake-ups do not add up: packet 60 is
            // due after one second.
            std::this_thread::sleep_until(start + std::chrono::microseconds(count * 1000000 / 60));
        }
    }

    // Declared before the thread, so it is already true when run() first reads it.
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

QList<Reading> watchPage(unsigned short port, double seconds, const QString& language)
{
    QProcess watcher;
    watcher.start(WebTest::python(), {WebTest::sourceDir() + "/page_watch.py",
                                      "http://127.0.0.1:" + QString::number(port) + "/", QString::number(seconds),
                                      "--lang", language});
    watcher.waitForFinished(static_cast<int>(seconds * 1000) + 120000);
    const QByteArray errors = watcher.readAllStandardError();
    if (!errors.isEmpty())
        qWarning("page watcher: %s", errors.constData());
    QList<Reading> readings;
    // hr and dir may be empty, wave may not, and status takes the rest of the line with its
    // spaces.
    static const QRegularExpression line("^hr=(\\S*) wave=(\\S+) dir=(\\S*) status=(.*)$");
    for (const QString& text : QString::fromUtf8(watcher.readAllStandardOutput()).split('\n')) {
        const auto m = line.match(text);
        if (m.hasMatch())
            readings.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
        else if (!text.isEmpty())
            qWarning("page watcher: %s", qPrintable(text));
    }
    return readings;
}

} // namespace

class TestLocalTxPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("chromium").isEmpty())
            QFAIL("Debian's chromium package is needed for the page test");
    }

    void pageBesideTheProgramIsServed()
    {
        QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/feeds/localTX.html");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected;
        // Line ends are expected as CRLF: "a\nb\n" splits into a, b and an empty piece, and
        // chopping the last CRLF leaves "a\r\nb\r\n".
        for (const QByteArray& line : file.readAll().split('\n'))
            expected += line + "\r\n";
        expected.chop(2); // the file's last line feed starts no further line

        WebEngine engine("127.0.0.1", WebTest::freePort(), 1);
        QCOMPARE(QByteArray::fromStdString(engine.MainPage()), expected);
    }

    void browserShowsTheLiveSession()
    {
        const unsigned short port = WebTest::freePort();
        WebEngine engine("127.0.0.1", port, 1234);
        engine.Start();
        QVERIFY(WebTest::waitListening(port));
        // Declared after the engine, so it is destroyed first and feeds no engine that is gone,
        // even when a check returns early.
        Feeder feeder(engine);
        const QList<Reading> readings = watchPage(port, 8, "en-US");
        QVERIFY2(readings.size() > 10, "the browser page could not be read");

        QSet<QString> rates;
        QSet<QString> waves;
        bool live = false;
        for (const Reading& r : readings) {
            // Dashes pass as no rate yet; a number must be one that was fed. Eight seconds bring
            // about 20 beats, so three different rates are a low bar.
            if (r.hr != "--") {
                QVERIFY2(feeder.heartRates().contains(r.hr), qPrintable(r.hr));
                rates.insert(r.hr);
            }
            waves.insert(r.wave);
            live = live || r.status == "Live";
            QCOMPARE(r.dir, "ltr");
        }
        QVERIFY2(rates.size() >= 3, qPrintable(QStringList(rates.values()).join(',')));
        QVERIFY(waves.size() >= 3);
        QVERIFY(live);
    }

    void browserInAHebrewInterfaceReadsRightToLeft()
    {
        const unsigned short port = WebTest::freePort();
        WebEngine engine("127.0.0.1", port, 1234);
        engine.Start();
        QVERIFY(WebTest::waitListening(port));
        Feeder feeder(engine);
        const QList<Reading> readings = watchPage(port, 4, "he");
        QVERIFY(!readings.isEmpty());
        bool live = false;
        // The direction must hold in every reading, the live status in at least one.
        for (const Reading& r : readings) {
            QCOMPARE(r.dir, "rtl");
            live = live || r.status == QString::fromUtf8("חי");
        }
        QVERIFY(live);
    }
};

QTEST_GUILESS_MAIN(TestLocalTxPage)
#include "tst_localtxpage.moc"
