#include "WindowFixture.h"

#include "app/Provisioning.h"
#include "clinic/store/Store.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalSchema.h"
#include "mainwindow/MainWindowParts.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Records the sessions it is asked to process; optionally takes its time.
struct Processed
{
    std::vector<int> ids;
    int built = 0;
    int sleepMs = 0;
    std::atomic<bool> finished{false};
};

class RecordingProcessor : public SessionEndProcessor
{
public:
    explicit RecordingProcessor(Processed& log) : m_log(log) {}
    bool ProcessSessionEndSafe(int id) override
    {
        if (m_log.sleepMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_log.sleepMs));
        m_log.ids.push_back(id);
        m_log.finished = true;
        return true;
    }

private:
    Processed& m_log;
};

SessionEndProcessorFactory factoryFor(Processed& log)
{
    return [&log](const std::wstring&, const std::wstring&) {
        ++log.built;
        return std::make_unique<RecordingProcessor>(log);
    };
}

const char* const kCatchUpQuery =
    "SELECT s.id FROM sessions s LEFT JOIN clinical_sessions cs ON cs.legacy_session_id = s.id "
    "LEFT JOIN session_outcomes so ON so.clinical_session_id = cs.clinical_session_id "
    "LEFT JOIN session_metric_summary sms ON sms.clinical_session_id = cs.clinical_session_id "
    "LEFT JOIN session_signal_quality_summary sqs ON sqs.clinical_session_id = cs.clinical_session_id "
    "WHERE cs.clinical_session_id IS NULL OR so.clinical_session_id IS NULL "
    "OR sms.clinical_session_id IS NULL OR sqs.clinical_session_id IS NULL ORDER BY s.id ASC;";

void completeClinicalRows(const QString& db, int legacyId)
{
    const QString cs = QStringLiteral("(SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id = %1)").arg(legacyId);
    TestSupport::sqlTool(db, QStringLiteral("INSERT INTO session_outcomes (clinical_session_id) VALUES (%1);"
                                            "INSERT INTO session_metric_summary (clinical_session_id) VALUES (%1);"
                                            "INSERT INTO session_signal_quality_summary (clinical_session_id) VALUES (%1);")
                                 .arg(cs));
}

// Sends one packet, the way the device thread does, at the first event that
// the GUI thread handles once the window is the device engine's listener.
class EarlyPacket : public QObject
{
public:
    explicit EarlyPacket(DeviceEngine& device) : m_device(device) {}
    bool eventFilter(QObject*, QEvent*) override
    {
        PackageNotify* target = m_device.listener.load();
        if (!sent && !constructed && target) {
            sent = true;
            std::thread([target] {
                RawPackage packet{};
                packet.bvp = 2345;
                target->NewPackage(packet, nullptr);
            }).join();
        }
        return false;
    }
    bool sent = false;
    bool constructed = false;

private:
    DeviceEngine& m_device;
};

}

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // The window listens to both engines while it lives and lets go before it dies.
    void listensToTheEnginesWhileItLives()
    {
        WindowFixture f;
        {
            auto window = f.makeWindow();
            QCOMPARE(f.engines.device()->listener.load(), static_cast<PackageNotify*>(window.get()));
            QCOMPARE(f.engines.hrv()->listener.load(), static_cast<HRVNotifier*>(window.get()));
        }
        QCOMPARE(f.engines.device()->listener.load(), nullptr);
        QCOMPARE(f.engines.hrv()->listener.load(), nullptr);
    }

    void settingsRepair_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("thickness");
        QTest::newRow("no settings") << QByteArray() << "Pellan-A" << 1.0;
        QTest::newRow("model with blanks") << QByteArray("[General]\nDeviceModel=\"  Tovra-2  \"\n") << "Tovra-2" << 1.0;
        QTest::newRow("older key") << QByteArray("[General]\nDeviceMode=Pellan-C\n") << "Pellan-C" << 1.0;
        QTest::newRow("newer key wins") << QByteArray("[General]\nDeviceModel=Tessan\nDeviceMode=Pellan-C\n") << "Tessan" << 1.0;
        QTest::newRow("letter case differs") << QByteArray("[General]\nDeviceModel=tessan\n") << "Pellan-A" << 1.0;
        QTest::newRow("unknown model") << QByteArray("[General]\nDeviceModel=Other\n") << "Pellan-A" << 1.0;
        QTest::newRow("0.4") << QByteArray("[General]\nLineThickness=0.4\n") << "Pellan-A" << 1.0;
        QTest::newRow("1.49") << QByteArray("[General]\nLineThickness=1.49\n") << "Pellan-A" << 1.0;
        QTest::newRow("2.5") << QByteArray("[General]\nLineThickness=2.5\n") << "Pellan-A" << 3.0;
        QTest::newRow("4.5") << QByteArray("[General]\nLineThickness=4.5\n") << "Pellan-A" << 5.0;
        QTest::newRow("9") << QByteArray("[General]\nLineThickness=9\n") << "Pellan-A" << 5.0;
        QTest::newRow("1e12") << QByteArray("[General]\nLineThickness=1e12\n") << "Pellan-A" << 5.0;
        QTest::newRow("abc") << QByteArray("[General]\nLineThickness=abc\n") << "Pellan-A" << 1.0;
        QTest::newRow("0") << QByteArray("[General]\nLineThickness=0\n") << "Pellan-A" << 1.0;
        QTest::newRow("-3") << QByteArray("[General]\nLineThickness=-3\n") << "Pellan-A" << 1.0;
        QTest::newRow("nan") << QByteArray("[General]\nLineThickness=nan\n") << "Pellan-A" << 1.0;
    }

    // Bad or old values are replaced by the values in use, in the file too.
    void settingsRepair()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, model);
        QFETCH(double, thickness);
        WindowFixture f;
        if (!ini.isEmpty())
            QVERIFY(TestSupport::writeFile(f.ini(), ini));
        MainWindowOptions options;
        options.deviceText = "  Sensor 7  ";
        auto window = f.makeWindow(options);
        QCOMPARE(window->parts().deviceModel.active(), model);
        QCOMPARE(window->parts().deviceModel.selected(), model);
        QCOMPARE(window->parts().deviceModel.deviceText(), QStringLiteral("Sensor 7"));
        QCOMPARE(window->findChild<QComboBox*>("deviceModelComboBox")->currentText(), model);
        QCOMPARE(window->LineThickness(), thickness);
        auto* combo = window->findChild<QWidget*>("lineThicknessControl")->findChild<QComboBox*>();
        QCOMPARE(combo->currentText(), QString::number(thickness));

        QSettings written(f.ini(), QSettings::IniFormat);
        QCOMPARE(written.value("DeviceModel").toString(), model);
        QCOMPARE(written.value("LineThickness").toDouble(), thickness);
        QVERIFY(!written.contains("DeviceMode"));
        QVERIFY(TestSupport::readFile(f.ini()).contains("[General]"));
    }

    // The model and thickness a first start writes are the ones the window
    // shows, kept as one key each in [General]. A file an older first start
    // wrote (both in a group of their own, "[%General]") keeps them, also
    // beside the defaults the older window wrote back, but not over a
    // model the user chose there.
    void firstStartSettingsAreShown_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("thickness");
        QTest::newRow("new workspace") << QByteArray() << "Tovra-1" << 1.0;
        QTest::newRow("older first start") << QByteArray("[%General]\nDeviceModel=Tessan\nLineThickness=3\n") << "Tessan" << 3.0;
        QTest::newRow("older window's defaults beside it")
            << QByteArray("[%General]\nDeviceModel=Tessan\nLineThickness=3\n\n[General]\nDeviceModel=Pellan-A\nLineThickness=1\n")
            << "Tessan" << 3.0;
        QTest::newRow("choice made in the older window")
            << QByteArray("[%General]\nDeviceModel=Tovra-1\nLineThickness=1\n\n[General]\nDeviceModel=Pellan-C\nLineThickness=2\n")
            << "Pellan-C" << 2.0;
    }
    void firstStartSettingsAreShown()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, model);
        QFETCH(double, thickness);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        if (ini.isEmpty())
            QVERIFY(Provisioning::WriteDefaultSettings(f.ini(), QString()));
        else
            QVERIFY(TestSupport::writeFile(f.ini(), ini));
        auto window = f.makeWindow();
        QCOMPARE(window->findChild<QComboBox*>("deviceModelComboBox")->currentText(), model);
        QCOMPARE(window->parts().deviceModel.active(), model);
        QCOMPARE(window->LineThickness(), thickness);

        const QByteArray text = TestSupport::readFile(f.ini());
        QVERIFY2(!text.contains("[%General]"), text.constData());
        QCOMPARE(text.count("[General]"), 1);
        QCOMPARE(text.count("DeviceModel="), 1);
        QCOMPARE(text.count("LineThickness="), 1);
        QSettings written(f.ini(), QSettings::IniFormat);
        QCOMPARE(written.value("DeviceModel").toString(), model);
        QCOMPARE(written.value("LineThickness").toDouble(), thickness);
    }

    // The user's choice of model goes straight to the settings file.
    void deviceModelChoiceIsSaved()
    {
        WindowFixture f;
        QVERIFY(TestSupport::writeFile(f.ini(), "[General]\nDeviceModel=Tessan\n"));
        auto window = f.makeWindow();
        TestSupport::writeFile(f.ini(), TestSupport::readFile(f.ini()) + "DeviceMode=Old\n");
        window->findChild<QComboBox*>("deviceModelComboBox")->setCurrentText("Tovra-1");
        QCOMPARE(window->parts().deviceModel.active(), QStringLiteral("Tovra-1"));
        QSettings written(f.ini(), QSettings::IniFormat);
        QCOMPARE(written.value("DeviceModel").toString(), QStringLiteral("Tovra-1"));
        QVERIFY(!written.contains("DeviceMode"));
    }

    // Choosing the current thickness writes nothing; another one is saved.
    void lineThicknessChoice()
    {
        WindowFixture f;
        QVERIFY(TestSupport::writeFile(f.ini(), "[General]\nLineThickness=2.5\n"));
        auto window = f.makeWindow();
        auto* combo = window->findChild<QWidget*>("lineThicknessControl")->findChild<QComboBox*>();
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->itemData(4).toDouble(), 5.0);
        const QByteArray before = TestSupport::fileHash(f.ini());
        QFile::remove(f.ini());
        combo->setCurrentIndex(2); // "3", already current
        QVERIFY(!QFile::exists(f.ini()));
        combo->setCurrentIndex(3);
        QCOMPARE(window->LineThickness(), 4.0);
        QCOMPARE(QSettings(f.ini(), QSettings::IniFormat).value("LineThickness").toDouble(), 4.0);
        Q_UNUSED(before);
    }

    // The catch-up runs the processor for exactly the sessions that miss a
    // clinical session, outcome, metric summary or signal-quality summary.
    void catchUpProcessesIncompleteSessions()
    {
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Dana", L""));
        const int customer = f.database->FindCustomer(L"Dana");
        QVERIFY(customer > 0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.database->StartNewSession(customer), i + 1);
        QString error;
        QVERIFY2(EnsureClinicalDatabaseReady(f.db(), f.dir.path() + "/", &error), qPrintable(error));
        completeClinicalRows(f.db(), 1);
        completeClinicalRows(f.db(), 4);
        // Session 3 has an outcome only.
        TestSupport::sqlTool(f.db(), "INSERT INTO session_outcomes (clinical_session_id) SELECT clinical_session_id "
                                     "FROM clinical_sessions WHERE legacy_session_id = 3;");
        const QStringList expected = TestSupport::lines(TestSupport::sqlTool(f.db(), kCatchUpQuery));
        QCOMPARE(expected, (QStringList{"2", "3", "5"}));

        Processed log;
        MainWindowOptions options;
        auto window = f.makeWindow(options, factoryFor(log));
        QCOMPARE(log.built, 1);
        QStringList got;
        for (int id : log.ids)
            got << QString::number(id);
        QCOMPARE(got, expected);
        // The analysis catch-up that follows writes on a thread of its own.
        QVERIFY(window->waitForSessionAnalysis());
        QCOMPARE(TestSupport::query(f.db(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    // A session killed between its clinical processing and its deep analysis
    // is analysed by the next start, after the clinical catch-up; a session
    // with any analysis run, failed or not, is left as it is.
    void catchUpAnalysesSessionsLeftWithoutAnalysis()
    {
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Dana", L""));
        const int customer = f.database->FindCustomer(L"Dana");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.database->StartNewSession(customer), i + 1);
        QString error;
        QVERIFY2(EnsureClinicalDatabaseReady(f.db(), f.dir.path() + "/", &error), qPrintable(error));
        QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(f.db(), &error), qPrintable(error));
        for (int id : {1, 2, 4})
            completeClinicalRows(f.db(), id);
        TestSupport::sqlTool(f.db(), "INSERT INTO session_post_analysis_runs (session_id, analysis_version, status) "
                                     "VALUES (2, '2.0', 'failed');");

        Processed log;
        MainWindowOptions options;
        auto window = f.makeWindow(options, factoryFor(log));
        QCOMPARE(log.ids, std::vector<int>{3});
        QVERIFY(window->waitForSessionAnalysis());
        // Session 3 has its clinical session from the schema step, as the
        // catch-up would have completed it.
        QCOMPARE(TestSupport::query(f.db(), "SELECT session_id, count(*) FROM session_post_analysis_runs "
                                            "GROUP BY session_id ORDER BY session_id;"),
                 QStringLiteral("1|1\n2|1\n3|1\n4|1"));
        const QByteArray analysisLog = TestSupport::readFile(f.path("post_session_analysis.log"));
        for (const char* id : {"1", "3", "4"})
            QVERIFY2(analysisLog.contains(QByteArray("Deep analysis start for legacy session ") + id + "\n"), analysisLog.constData());
        QVERIFY(!analysisLog.contains("Deep analysis start for legacy session 2\n"));

        // The next start finds nothing left to analyse.
        window.reset();
        auto again = f.makeWindow(options);
        QVERIFY(again->waitForSessionAnalysis());
        QCOMPARE(TestSupport::query(f.db(), "SELECT count(*) FROM session_post_analysis_runs;"), QStringLiteral("4"));
        QCOMPARE(TestSupport::query(f.db(), "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    void catchUpBuildsNoProcessorWhenNothingIsMissing()
    {
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Dana", L""));
        const int customer = f.database->FindCustomer(L"Dana");
        QCOMPARE(f.database->StartNewSession(customer), 1);
        QString error;
        QVERIFY(EnsureClinicalDatabaseReady(f.db(), f.dir.path() + "/", &error));
        completeClinicalRows(f.db(), 1);
        QVERIFY(TestSupport::sqlTool(f.db(), kCatchUpQuery).trimmed().isEmpty());
        Processed log;
        MainWindowOptions options;
        auto window = f.makeWindow(options, factoryFor(log));
        QCOMPARE(log.built, 0);
    }

    // A failed schema check leaves one line in the analysis log; construction goes on.
    void failedSchemaCheckIsLogged()
    {
        WindowFixture f;
        // The session database keeps its open file; the workspace path no longer is one.
        QVERIFY(QFile::remove(f.db()));
        QVERIFY(QDir(f.dir.path()).mkdir("Orvane.db"));
        auto window = f.makeWindow();
        const QByteArray log = TestSupport::readFile(f.path("post_session_analysis.log"));
        QCOMPARE(log.count('\n'), 1);
        QVERIFY(log.contains(" Startup schema ensure failed: "));
        QVERIFY(QDateTime::fromString(QString::fromLatin1(log.left(20)), Qt::ISODate).isValid());
    }

    // The engine threads already run: a packet that arrives after the window
    // registered itself and before its construction ended is counted and
    // reaches the display series. The packet is sent from a thread of its own
    // while the constructor delivers the first event after the registration.
    void packetDuringConstructionIsKept()
    {
        WindowFixture f;
        DeviceEngine& device = *f.engines.device();
        EarlyPacket early(device);
        qApp->installEventFilter(&early);
        auto window = f.makeWindow();
        early.constructed = true;
        qApp->removeEventFilter(&early);
        QVERIFY2(early.sent, "no event came between the registration and the end of construction");
        QCOMPARE(window->PacketCount(), 1LL);
        QTRY_COMPARE(window->DisplaySampleCount(), std::size_t(1));
    }

    // The destructor returns only after a running post-session task finished.
    void teardownWaitsForPostSessionTasks()
    {
        WindowFixture f;
        Processed log;
        log.sleepMs = 500;
        MainWindowOptions options;
        auto window = f.makeWindow(options, factoryFor(log));
        window->StartPostSessionProcessing(7);
        window.reset();
        QVERIFY(log.finished.load());
        QCOMPARE(log.ids, std::vector<int>{7});
    }

    // Eight handlers run from the event loop, after the action's own delivery.
    void rewiredActionsRunQueued()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* camera = window->findChild<QAction*>("actionCamera");
        auto* cameraBar = window->findChild<QToolBar*>("cameraSignals");
        QVERIFY(!cameraBar->isVisible());
        // Without a face helper host the camera monitor cannot switch on: it
        // says so and stays off.
        const QString failed = QStringLiteral("Camera helper could not be started.");
        // The display tick may put its connection status over the message
        // at any time, so every message shown is kept.
        QStringList shown;
        connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                [&shown](const QString& message) { shown << message; });
        camera->trigger();
        QVERIFY(!shown.contains(failed));
        QTRY_VERIFY(shown.contains(failed));
        QVERIFY(!camera->isChecked());
        QVERIFY(!cameraBar->isVisible());

        window->findChild<QAction*>("actionExit")->trigger();
        QVERIFY(window->isVisible());
        QTRY_VERIFY(!window->isVisible());
    }

    void formAsTheWindowAdjustsIt()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        auto* customers = window->findChild<QAction*>("actionUpdate_Customers");
        QCOMPARE(customers->text(), QStringLiteral("Customers"));
        QCOMPARE(window->findChild<QAction*>("actionCamera")->text(), QStringLiteral("Video Monitor"));
        QVERIFY(window->findChild<QAction*>("trainingStudioAction"));
        QVERIFY(window->findChild<QAction*>("exportedFilesAction"));
        auto* media = window->findChild<QToolBar*>("sessionMediaBar");
        QVERIFY(media);
        QCOMPARE(window->toolBarArea(media), Qt::BottomToolBarArea);
        QStringList widgets;
        for (QAction* a : media->actions()) {
            if (QWidget* w = media->widgetForAction(a))
                widgets << (w->objectName().isEmpty() ? QStringLiteral("label") : w->objectName());
        }
        QCOMPARE(widgets, (QStringList{"label", "cameraDeviceChoice", "workspaceBackup", "importedSourceRecord", "trainingSessionAudio",
                                        "exportSessionMedia"}));
        QVERIFY(!window->findChild<QPushButton*>("importedSourceRecord")->isVisibleTo(window.get()));
        QVERIFY(window->findChild<QWidget*>("lineThicknessControl"));
        QCOMPARE(window->findChild<QToolBar*>("mainToolBar")->iconSize(), QSize(36, 36));
        auto* amplitude = window->findChild<QLabel*>("bvpAmplitudeLabel");
        QVERIFY(amplitude);
        QCOMPARE(amplitude->text(), QStringLiteral("BVP Amplitude: --"));
        auto* controlRow = window->findChild<QHBoxLayout*>("horizontalLayout_2");
        QCOMPARE(controlRow->indexOf(amplitude), 4);

        // The camera signals: three face indicators, the fourteen face graphs
        // and the four affect graphs; detection confidence and fusion
        // quality have no button.
        const QList<QAction*> cameraActions = window->findChild<QToolBar*>("cameraSignals")->actions();
        QStringList texts;
        int separators = 0;
        for (QAction* a : cameraActions) {
            if (a->isSeparator())
                ++separators;
            else
                texts << a->text();
            QVERIFY(a->isSeparator() || a->isCheckable());
        }
        QCOMPARE(separators, 2);
        QCOMPARE(texts.size(), 21);
        QCOMPARE(texts.mid(0, 4), (QStringList{"Face present", "Tracking quality", "Analysis conf", "Face yaw"}));
        QCOMPARE(texts.at(16), QStringLiteral("Suppression"));
        QCOMPARE(texts.mid(17), (QStringList{"Engagement", "Stress", "Valence", "Arousal"}));

        for (const char* hidden : {"questionsView", "askButton", "yesButton", "noButton", "hrvGraphics"})
            QVERIFY(!window->findChild<QWidget*>(hidden)->isVisibleTo(window.get()));
        window.reset();

        Clinic::enabled = true;
        auto clinic = f.makeWindow();
        Clinic::enabled = false;
        QCOMPARE(clinic->findChild<QAction*>("actionUpdate_Customers")->text(), QStringLiteral("Clinic"));
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
