#include "WindowFixture.h"

#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"
#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/MainWindowParts.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "recording/GraphPacket.h"
#include "recording/SaverEngine.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using TestSupport::whenModal;

// The session road as users run it: the clinic switch on and a signed-in
// administrator or therapist, the replay file as the sensor, the window
// driven through Start, Pause, Stop, the automatic export and the review.
namespace {

// Two display ticks (50 ms each) on a busy machine.
constexpr int kHoverDrawnMs = 30000;

// The object names on the signals toolbar, separators left out.
QStringList signalNames(MainWindow& window)
{
    QStringList names;
    for (QAction* a : window.findChild<QToolBar*>(QStringLiteral("signalsButtons"))->actions()) {
        if (!a->isSeparator())
            names << a->objectName();
    }
    return names;
}

// The text a user reads on the main toolbar's button of action.
QString shownCaption(MainWindow& window, const char* name)
{
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action(window, name)));
    return button ? button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString();
}

const QStringList kSensorToggles{"actionBVP", "actionGSR",   "actionTEMP",     "actionRESP",
                                 "actionRESP_2", "actionBPHEG", "actionPRESURE", "actionCO2"};

int count(const WindowFixture& f, const QString& sql)
{
    return TestSupport::query(f.db(), sql).trimmed().toInt();
}

using Messages = TestSupport::MessageBoxes;

// A window on the replay, shown, with the replay delivering and the idle
// toolbars built from its first packets.
std::unique_ptr<MainWindow> liveWindow(WindowFixture& f, bool autoExport, bool minimizeOnStart = false)
{
    MainWindowOptions options;
    options.autoExportCsv = autoExport;
    options.minimizeOnStart = minimizeOnStart;
    options.sessionsFolder = f.sessionsFolder();
    auto window = f.makeWindow(options);
    window->resize(1400, 900);
    window->show();
    return window;
}

}

class TstClinicSession : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void recordExportAndReview_data()
    {
        QTest::addColumn<bool>("therapist");
        QTest::newRow("administrator") << false;
        QTest::newRow("assigned therapist") << true;
    }

    void titleNamesAPatientWithoutDisplayName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first and last name") << "Jane" << "Doe" << "Jane Doe";
        QTest::newRow("no name") << "" << "" << "Patient %1";
    }

    // A patient saved without a display name names the recording window by
    // the first and last name (else the number), as the patient lists do.
    void titleNamesAPatientWithoutDisplayName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, false);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        // The clinical tables exist once the window stands.
        TestSupport::sqlTool(f.db(), QStringLiteral("INSERT INTO patients(first_name,last_name,display_name) VALUES('%1','%2','')")
                                         .arg(first, last));
        const int patient = count(f, QStringLiteral("SELECT max(patient_id) FROM patients"));
        QVERIFY(patient > 1);
        shown = shown.arg(patient);
        Messages messages;
        QString listed;
        whenModal<ClinicalCustomersWindow>([&listed, patient](ClinicalCustomersWindow* browser) {
            auto* patients = browser->findChild<QTableWidget*>(QStringLiteral("clinicalPatientTable"));
            for (int r = 0; r < patients->rowCount(); ++r) {
                if (patients->item(r, 0)->data(Qt::UserRole).toInt() == patient) {
                    patients->selectRow(r);
                    listed = patients->item(r, 1)->text();
                }
            }
            browser->accept();
        });
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
        QCOMPARE(listed, shown);
        QVERIFY2(window->windowTitle().endsWith(QStringLiteral(", customer(%1)").arg(shown)), qPrintable(window->windowTitle()));
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        window->on_actionStop_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
    }

    // Start, Pause, Stop with the automatic export, then the review of what
    // was recorded, by the operator signed in.
    void recordExportAndReview()
    {
        QFETCH(bool, therapist);
        WindowFixture f(replayFile().toStdString());
        // A direction override in a stored name must not reorder the title.
        QVERIFY(f.database->AddCustomer(L"Dana \u202Eevil", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, true);
        if (therapist) {
            QVERIFY2(f.clinic().assignTherapist(f.clinic().patientOf(1)), qPrintable(f.clinic().error));
            QVERIFY(f.clinic().signInTherapist());
        }
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        Messages messages;

        QString listed;
        whenModal<ClinicalCustomersWindow>([&listed](ClinicalCustomersWindow* browser) {
            listed = browser->findChild<QTableWidget*>(QStringLiteral("clinicalPatientTable"))->item(0, 1)->text();
            browser->accept();
        });
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
        const int session = window->CurrentSessionId();
        QCOMPARE(listed, QStringLiteral("Dana \uFFFDevil"));
        QVERIFY2(window->windowTitle().endsWith(QStringLiteral(", customer(Dana \uFFFDevil)")),
                 qPrintable(window->windowTitle()));

        // The channel toggles come back with the recording's first packets.
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles + QStringList{"actionHRV"}, 5000);
        QCOMPARE(shownCaption(*window, "actionPause"), QStringLiteral("Pause"));
        action(*window, "actionPause")->trigger();
        QCOMPARE(shownCaption(*window, "actionPause"), QStringLiteral("Resume"));
        action(*window, "actionPause")->trigger();
        QCOMPARE(shownCaption(*window, "actionPause"), QStringLiteral("Pause"));

        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 3000, 30000);
        action(*window, "actionStop")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        const QString base = window->BuildSessionExportBaseName(session);
        QVERIFY(!base.isEmpty());
        for (const char* suffix : {" hrv.csv", " signals.csv", " all.csv"}) {
            const QString file = f.path(QStringLiteral("export/") + base + QLatin1String(suffix));
            QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        }
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 5000);

        // The post-session task writes the clinical session the review checks.
        QVERIFY(window->waitForSessionAnalysis());
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM clinical_sessions WHERE legacy_session_id=%1;").arg(session)), 1);
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), session);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles + QStringList{"actionHRV"}, 5000);
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
        QVERIFY(messages.texts().isEmpty());
    }

    // The replay carries the pulse wave alone, as a sensor without a breathing
    // belt does: the stored analysis says respiration was not measured and
    // gives no breathing advice.
    void pulseOnlySessionGetsNoBreathingAdvice()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, false);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        Messages messages;
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        const int session = window->CurrentSessionId();
        // Two minutes of signal: enough beats for heart rate and HRV.
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 7200, 60000);
        window->on_actionStop_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        QVERIFY(window->waitForSessionAnalysis());
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));

        const QString id = QString::number(session);
        QCOMPARE(TestSupport::query(f.db(), "SELECT post_analysis_completed, resp_trend_label, hr_trend_label != "
                                            "'unsupported', next_session_focus != 'breathing_regulation' "
                                            "FROM sessions WHERE id = " + id + ";"),
                 QStringLiteral("1|unsupported|1|1"));
        const QStringList texts = TestSupport::lines(TestSupport::sqlTool(
            f.db(), "SELECT recommendation_json FROM sessions WHERE id = " + id + "; SELECT summary_detailed FROM "
                    "sessions WHERE id = " + id + ";"));
        QCOMPARE(texts.size(), 2);
        const QJsonObject package = QJsonDocument::fromJson(texts[0].toUtf8()).object();
        QVERIFY2(!package.isEmpty(), qPrintable(texts[0]));
        QVERIFY(!package.value("primary_labels").toArray().contains(QJsonValue("prioritize_breathing_regulation")));
        QVERIFY(package.value("next_session_focus").toString() != "breathing_regulation");
        QVERIFY2(!texts[0].contains("Respiratory regularity remains weak"), qPrintable(texts[0]));
        QVERIFY2(texts[1].contains(". Respiration was not measured. SDNN changed by "), qPrintable(texts[1]));
        QVERIFY2(!texts[1].contains("Respiratory regularity scored"), qPrintable(texts[1]));
    }

    // The review's HRV notes and amplitude follow the mouse over the plot.
    void hoverShowsTheBeatUnderTheCursor()
    {
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        const int session = f.database->StartNewSession(1);
        QFile raw(f.path(QStringLiteral("sessions/%1").arg(session)));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        const int n = 6000;
        for (int i = 0; i < n; ++i) {
            GraphPacket p{};
            p.bvp = static_cast<uint16_t>(2000 + (i % 60) * 10);
            p.format = 1;
            raw.write(reinterpret_cast<const char*>(&p), sizeof p);
        }
        raw.close();
        // One beat a second, each with its own amplitude: 300 + its second.
        for (int s = 1; s < n / 60; ++s) {
            HRVGraphPacket beat{};
            beat.time = static_cast<uint32_t>(s * 60);
            beat.hr = 60;
            beat.p1 = static_cast<uint16_t>(300 + s);
            QVERIFY(f.database->InsertImportedHRVPackage(session, beat));
        }
        MainWindowOptions options;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->processSessionEndClinicalSafe(session);
        QVERIFY(window->waitForSessionAnalysis());
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());

        auto* plot = window->MainPlot();
        QVERIFY(plot && plot->isVisible());
        auto* amplitude = window->findChild<QLabel*>(QStringLiteral("bvpAmplitudeLabel"));
        // One tick stores the cursor, the next draws from it: the beat under
        // the cursor is never the one shown before.
        const auto hover = [&](int x) {
            const QString before = amplitude->text();
            QCursor::setPos(plot->mapToGlobal(QPoint(x, plot->height() / 2)));
            QTest::qWaitFor([&] { return amplitude->text() != before; }, kHoverDrawnMs);
            return amplitude->text();
        };
        const auto second = [](const QString& text) {
            return text.startsWith(QStringLiteral("BVP Amplitude: ")) ? text.mid(15).toInt() - 300 : -1;
        };
        // The review's first draw shows a beat before any hover.
        QVERIFY(QTest::qWaitFor([&] { return second(amplitude->text()) >= 0; }, kHoverDrawnMs));
        const int early = second(hover(130));
        const int late = second(hover(400));
        // Beats a page apart, neither of them the session's last one.
        QVERIFY2(early >= 1 && late > early + 5 && late < n / 60 - 1,
                 qPrintable(QStringLiteral("%1 %2").arg(early).arg(late)));
    }

    // A clock file left at the id the next session gets stops the start
    // before anything is created, with a message that names it.
    void leftoverClockFileRefusesTheStart()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("export"))));
        QFile left(f.path(QStringLiteral("export/session_1_clock.json")));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("{}");
        left.close();
        auto window = liveWindow(f, true);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        Messages messages;
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().first().contains(QStringLiteral("session_1_clock.json")), qPrintable(messages.texts().first()));
        QVERIFY(!window->IsRecording());
        QCOMPARE(window->CurrentSessionId(), -1);
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM sessions;")), 0);
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM clinic_session_operators;")), 0);
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("sessions/1"))));
        QCOMPARE(left.size(), 2);
        QCOMPARE(signalNames(*window), kSensorToggles);
        QVERIFY(action(*window, "actionStart_New_Session")->isEnabled());
    }

    // A replay that has played out before Start: refused with a word, no
    // session, and the toolbars as they were.
    void endedReplayRefusesTheStart()
    {
        TestSupport::TestWorkspace shortReplay;
        QByteArray values;
        // Six seconds of idle replay: long enough for the window to see it.
        for (int i = 0; i < 1200; ++i)
            values += QByteArray::number(2000 + (i % 50) * 10) + "\n";
        const QString file = shortReplay.filePath(QStringLiteral("short.dat"));
        QVERIFY(TestSupport::writeFile(file, values));
        WindowFixture f(file.toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, true);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->parts().run.sourceStopped(), 30000);
        Messages messages;
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(messages.texts(),
                 QStringList{"The replay file has played to its end. Restart Orvane to record from it again."});
        QVERIFY(!window->IsRecording());
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM sessions;")), 0);
        QCOMPARE(signalNames(*window), kSensorToggles);
        QVERIFY(action(*window, "actionStart_New_Session")->isEnabled());
    }

    void startMinimisesOnlyARunningRecording_data()
    {
        QTest::addColumn<bool>("shortReplay");
        QTest::addColumn<bool>("leftoverClock");
        QTest::addColumn<QString>("refusal"); // empty: the recording runs
        QTest::newRow("recording") << false << false << QString();
        QTest::newRow("leftover clock file") << false << true
                                             << QStringLiteral("The export folder still holds the file");
        QTest::newRow("ended replay") << true << false
                                      << QStringLiteral("The replay file has played to its end.");
    }

    // With minimising on start (the default setting), only a recording that
    // runs hides the window and names the patient; a refused start leaves the
    // window as it was, its message readable.
    void startMinimisesOnlyARunningRecording()
    {
        QFETCH(bool, shortReplay);
        QFETCH(bool, leftoverClock);
        QFETCH(QString, refusal);
        TestSupport::TestWorkspace replays;
        QString file = replayFile();
        if (shortReplay) {
            QByteArray values;
            for (int i = 0; i < 1200; ++i)
                values += QByteArray::number(2000 + (i % 50) * 10) + "\n";
            file = replays.filePath(QStringLiteral("short.dat"));
            QVERIFY(TestSupport::writeFile(file, values));
        }
        WindowFixture f(file.toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        if (leftoverClock) {
            QVERIFY(QDir().mkpath(f.path(QStringLiteral("export"))));
            QVERIFY(TestSupport::writeFile(f.path(QStringLiteral("export/session_1_clock.json")), "{}"));
        }
        auto window = liveWindow(f, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        if (shortReplay)
            QTRY_VERIFY_WITH_TIMEOUT(window->parts().run.sourceStopped(), 30000);
        const Qt::WindowStates before = window->windowState();
        QVERIFY(!(before & Qt::WindowMinimized));
        Messages messages;
        bool browsed = false;
        whenModal<ClinicalCustomersWindow>([&browsed](ClinicalCustomersWindow* browser) {
            browsed = true;
            browser->accept();
        });
        window->on_actionStart_New_Session_triggered();
        // A source that has stopped is refused before a patient is picked.
        QCOMPARE(browsed, !shortReplay);
        if (refusal.isEmpty()) {
            QVERIFY(window->IsRecording());
            QVERIFY(window->windowState() & Qt::WindowMinimized);
            QVERIFY2(window->windowTitle().endsWith(QStringLiteral(", customer(Ann)")), qPrintable(window->windowTitle()));
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
            window->on_actionStop_triggered();
            QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
            return;
        }
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().first().startsWith(refusal), qPrintable(messages.texts().first()));
        QVERIFY(!window->IsRecording());
        QCOMPARE(window->windowState(), before);
        QVERIFY2(!window->windowTitle().contains(QStringLiteral("customer(")), qPrintable(window->windowTitle()));
    }

    // A therapist without the patient is not offered it, and no session starts.
    void unassignedTherapistIsRefused()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, true);
        QVERIFY(f.clinic().signInTherapist());
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        Messages messages;
        int offered = -1;
        whenModal<ClinicalCustomersWindow>([&offered](ClinicalCustomersWindow* browser) {
            offered = browser->patientRowCount();
            browser->reject();
        });
        window->on_actionStart_New_Session_triggered();
        QCOMPARE(offered, 0);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!window->IsRecording());
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM sessions;")), 0);
        QCOMPARE(signalNames(*window), kSensorToggles);
    }

    // The recording's right withdrawn while it runs: the guard stops it and
    // says why; the operator still gets the session's CSV files.
    void withdrawnRightIsSaidAtStop()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = liveWindow(f, true);
        const int patient = f.clinic().patientOf(1);
        QVERIFY2(f.clinic().assignTherapist(patient), qPrintable(f.clinic().error));
        QVERIFY(f.clinic().signInTherapist());
        QTRY_COMPARE_WITH_TIMEOUT(signalNames(*window), kSensorToggles, 10000);
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 600, 20000);

        Messages messages;
        QVERIFY(f.clinic().signInAdmin());
        {
            Clinic::Store store(f.db());
            QVERIFY2(store.assign(patient, f.clinic().therapistId, false, false), qPrintable(store.error));
        }
        QVERIFY(f.clinic().signInTherapist());
        const int session = window->CurrentSessionId();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 10000);
        QTRY_COMPARE(messages.texts(),
                     QStringList{"The recording was stopped: the signed-in user no longer has access to this patient."});
        QCOMPARE(Clinic::identity.id, f.clinic().therapistId);
        const QString base = window->BuildSessionExportBaseName(session);
        for (const char* suffix : {" hrv.csv", " signals.csv", " all.csv"})
            QVERIFY(QFileInfo(f.path(QStringLiteral("export/") + base + QLatin1String(suffix))).size() > 0);
    }
};

QTEST_MAIN(TstClinicSession)
#include "tst_clinicsession.moc"
