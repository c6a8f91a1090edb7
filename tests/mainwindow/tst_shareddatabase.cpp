#include "WindowFixture.h"

#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "recording/SaverEngine.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

using TestSupport::whenModal;

// The workspace database shared with other programs while a recording runs,
// as the program runs it: clinic on, a signed-in user, the hour-long replay
// as the sensor. A database that another process holds is no reason to stop
// a recording, lose a beat or sign anybody out.
namespace {

QString hourReplayFile()
{
    return qEnvironmentVariable("ORVANE_BINARY_DIR") + QStringLiteral("/replay/pulse-1h.dat");
}

bool delivering(MainWindow& window)
{
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("signalsButtons"));
    return bar && bar->actions().size() > 4;
}

using Messages = TestSupport::MessageBoxes;

// Another program that takes the database's write lock and keeps it for
// seconds; waitLocked() returns once it holds it.
struct Holder
{
    Holder(const QString& db, int seconds)
    {
        process.start(QStringLiteral("python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import sqlite3,sys,time\n"
                                      "c=sqlite3.connect(sys.argv[1],isolation_level=None,timeout=60)\n"
                                      "c.execute('BEGIN EXCLUSIVE')\n"
                                      "print('locked',flush=True)\n"
                                      "time.sleep(float(sys.argv[2]))\n"
                                      "c.execute('COMMIT')\n"),
                       db, QString::number(seconds)});
    }
    ~Holder()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    bool waitLocked()
    {
        QElapsedTimer waited;
        waited.start();
        while (!process.readAllStandardOutput().contains("locked")) {
            if (waited.elapsed() > 20000 || process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    bool finished() const { return process.state() == QProcess::NotRunning; }

    QProcess process;
};

int number(const WindowFixture& f, const QString& sql)
{
    return TestSupport::query(f.db(), sql).trimmed().toInt();
}

// Beats are one beat period apart or less: a lost stretch of beats leaves
// a gap of many periods between two stored rows.
int longestGap(const WindowFixture& f, int session)
{
    return number(f, QStringLiteral("SELECT max(d) FROM (SELECT time - lag(time) OVER (ORDER BY time) AS d "
                                    "FROM pulse WHERE sessionID=%1);")
                         .arg(session));
}

void expectEveryBeatOnce(const WindowFixture& f, int session)
{
    const int rows = number(f, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(session));
    QVERIFY(rows > 20);
    QCOMPARE(number(f, QStringLiteral("SELECT count(DISTINCT time) FROM pulse WHERE sessionID=%1;").arg(session)), rows);
    // The replay's slowest rhythm is well under two seconds a beat.
    QVERIFY2(longestGap(f, session) < 120, qPrintable(QString::number(longestGap(f, session))));
}

void expectCsvFiles(const WindowFixture& f, MainWindow& window, int session)
{
    const QString base = window.BuildSessionExportBaseName(session);
    QVERIFY(!base.isEmpty());
    for (const char* suffix : {" hrv.csv", " signals.csv", " all.csv"}) {
        const QString file = f.path(QStringLiteral("export/") + base + QLatin1String(suffix));
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    }
}

// A recording of one patient, started as the administrator the clinic
// signs in; null when any step of the way fails.
std::unique_ptr<MainWindow> recordingWindow(WindowFixture& f)
{
    if (!f.database->AddCustomer(L"Dana", L"") || !f.clinic().ready)
        return nullptr;
    MainWindowOptions options;
    options.autoExportCsv = true;
    options.sessionsFolder = f.sessionsFolder();
    auto window = f.makeWindow(options);
    window->resize(1400, 900);
    window->show();
    if (!QTest::qWaitFor([&] { return delivering(*window); }, 15000))
        return nullptr;
    pickFirstPatient();
    action(*window, "actionStart_New_Session")->trigger();
    if (!QTest::qWaitFor([&] { return window->IsRecording(); }, 10000))
        return nullptr;
    if (!QTest::qWaitFor([&] { return f.engines.saver()->GetPacketCount() > 2000; }, 30000))
        return nullptr;
    return window;
}

}

class TstSharedDatabase : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    // Another program holds the write lock for longer than two busy
    // time-outs: the recording goes on, nobody is signed out, the beats of
    // the locked span wait and are stored once it frees, Stop exports and
    // the review opens.
    void recordingRidesOutAForeignLock()
    {
        WindowFixture f(hourReplayFile().toStdString());
        auto window = recordingWindow(f);
        QVERIFY(window);
        const int session = window->CurrentSessionId();
        const int admin = f.clinic().adminId;
        Messages messages;

        Holder holder(f.db(), 12);
        QVERIFY(holder.waitLocked());
        const uint64_t packetsAtLock = f.engines.saver()->GetPacketCount();
        while (!holder.finished()) {
            QVERIFY(window->IsRecording());
            QCOMPARE(Clinic::identity.id, admin);
            QVERIFY(Clinic::canRecordSession(session));
            QVERIFY(Clinic::loggedIn());
            QTest::qWait(250);
        }
        QCOMPARE(Clinic::identity.id, admin);
        QVERIFY(window->IsRecording());
        QVERIFY(f.engines.saver()->GetPacketCount() > packetsAtLock + 1000);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));

        action(*window, "actionStop")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 60000);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        expectEveryBeatOnce(f, session);
        expectCsvFiles(f, *window, session);
        QCOMPARE(TestSupport::query(f.db(), "PRAGMA integrity_check;"), QString("ok"));

        QVERIFY(window->waitForSessionAnalysis());
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), session);
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
    }

    // Stop pressed while another program holds the lock waits for the
    // engine's backlog without freezing the window, then saves it all.
    void stopDuringAForeignLock()
    {
        WindowFixture f(hourReplayFile().toStdString());
        auto window = recordingWindow(f);
        QVERIFY(window);
        const int session = window->CurrentSessionId();
        Messages messages;

        Holder holder(f.db(), 4);
        QVERIFY(holder.waitLocked());
        QTest::qWait(1000);
        action(*window, "actionStop")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 60000);
        QVERIFY(holder.finished());
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        QCOMPARE(Clinic::identity.id, f.clinic().adminId);
        expectEveryBeatOnce(f, session);
        expectCsvFiles(f, *window, session);
    }

    // A beat the database refuses for another reason than a lock stops the
    // recording with the save message; nothing stored is lost, and the
    // retry stores the rest once the cause is gone.
    void refusedBeatStopsTheRecording()
    {
        WindowFixture f(hourReplayFile().toStdString());
        auto window = recordingWindow(f);
        QVERIFY(window);
        const int session = window->CurrentSessionId();
        Messages messages;

        TestSupport::sqlTool(f.db(), ".timeout 10000\nCREATE TRIGGER refuse_beats BEFORE INSERT ON pulse "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRecording(), 20000);
        QTRY_COMPARE(messages.texts(),
                     QStringList{"The recording could not be saved. Free disk space and press Stop to retry."});
        QCOMPARE(window->CurrentSessionId(), session);
        const int stored = number(f, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(session));
        QVERIFY(stored > 0);

        TestSupport::sqlTool(f.db(), ".timeout 10000\nDROP TRIGGER refuse_beats;");
        action(*window, "actionStop")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 30000);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(number(f, QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(session)) > stored);
        expectEveryBeatOnce(f, session);
        expectCsvFiles(f, *window, session);
    }
};

QTEST_MAIN(TstSharedDatabase)
#include "tst_shareddatabase.moc"
