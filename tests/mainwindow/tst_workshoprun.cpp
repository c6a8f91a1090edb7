/*
 * Runs a workshop inside a recording fed from a replay file, through the real main window,
 * training studio and patient display. Each test writes a workshop file with its picture, loads it
 * into the panel, starts a recording with a plan and then clicks the workshop's start button. From
 * there the event loop drives everything, so the tests wait on the runner's state instead of
 * calling it. A timer closes message boxes and keeps their texts, which are checked afterwards.
 * One test follows the run into the saved record, the other compares the display's labels with the
 * current step.
 */
#include "WindowFixture.h"

#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/StudioSession.h"
#include "training/studio/PatientDisplay.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/TrainingStudio.h"
#include "training/studio/WorkshopPanel.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

using TestSupport::whenModal;

namespace {

// Under Xvfb, with ORVANE_SCREENSHOT_DIR set, the screen as a person sees it.
void shoot(const QString& name)
{
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Gives the windows time to paint before the capture.
    QTest::qWait(500);
    // Blocks until the capture has finished, so the window's own timers stand still meanwhile; its
    // exit code is ignored, as a missing screenshot fails no test.
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), dir + QLatin1Char('/') + name + QStringLiteral(".png")});
}

// Draws a simple lake scene and returns whether the PNG was saved, so callers can stop at once
// when it was not.
bool writePicture(const QString& path)
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 170));
    QPainter painter(&image);
    painter.setBrush(QColor(250, 210, 80));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(320, 170), 90, 90);
    painter.setBrush(QColor(60, 150, 80));
    painter.drawRect(0, 300, 640, 100);
    painter.end();
    return image.save(path, "PNG");
}

}

class TstWorkshopRun : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a failed check has left the test early.
    void cleanup() { TestSupport::cancelPendingModals(); }

    // The replay file as the sensor and the real clock: during a recording
    // with a plan, the operator opens a two-step workshop whose second step
    // shows a picture, starts it from the studio's Workshop tab and lets it
    // run out; the run, its transitions and its step visits are in the
    // record the program wrote, as Python's json module reads it.
    void workshopRunsDuringAReplayRecording()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Replay", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // The main window takes the upper left, the studio later the right half and the patient
        // display the lower left, so a screenshot shows all three.
        window->setGeometry(screen.x(), screen.y(), screen.width() / 2, screen.height() * 3 / 5);
        window->show();
        QStringList messages;
        QTimer watch;
        watch.setInterval(20);
        // A modal box runs its own event loop inside the call that opened it, and the test would
        // hang there. Timers still fire in that loop, so the box is accepted and its text kept for
        // the check at the end.
        connect(&watch, &QTimer::timeout, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        watch.start();

        TrainingStudio* studio = window->TrainingStudioDialog();
        auto* panel = studio->findChild<WorkshopPanel*>();
        QVERIFY(panel);
        Training::StudioSession& session = studio->session();
        // The session and the panel must share one runner; otherwise a run started from the panel
        // would not be the one the session knows.
        QCOMPARE(session.workshop(), &panel->runner());

        // The workshop file the therapist prepared, with its picture beside it.
        QVERIFY(writePicture(f.path(QStringLiteral("calm-lake.png"))));
        // Two steps of 4 s; the picture is named without a folder, which the record check below
        // expects to find resolved to the full path.
        const QJsonObject file{
            {"version", 1},
            {"name", "Two steps"},
            {"steps", QJsonArray{QJsonObject{{"seconds", 4}, {"role", "baseline"}, {"media", ""},
                                             {"titles", QJsonObject{{"en", "Settle in"}}},
                                             {"instructions", QJsonObject{{"en", "Sit back and breathe slowly."}}}},
                                 QJsonObject{{"seconds", 4}, {"role", "recovery"}, {"media", "calm-lake.png"},
                                             {"titles", QJsonObject{{"en", "Calm lake"}}},
                                             {"instructions", QJsonObject{{"en", "Look at the lake and let your breath settle."}}}}}}};
        QFile out(f.path(QStringLiteral("two-steps.json")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(file).toJson());
        // Closing flushes the buffered text, so that the panel reads the whole file.
        out.close();
        QVERIFY(panel->loadFile(out.fileName()));
        QVERIFY(QFile::exists(f.path(QStringLiteral("calm-lake.png"))));

        // Waits until the replay is really delivering samples before a recording is started on it.
        QTRY_VERIFY_WITH_TIMEOUT(window->DisplaySampleCount() > 120, 20000);
        Training::Plan plan;
        plan.enabled = true;
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 10;
        // The plan has to be set before the recording starts, as it is expected to be running
        // right after.
        session.setFormPlan(plan, false);
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        // Kept now because the window's current id goes back to -1 after Stop, while the record's
        // file name and its loading still need it.
        const int sessionId = window->CurrentSessionId();
        QVERIFY(session.planRunning());

        studio->setGeometry(screen.x() + screen.width() / 2, screen.y() + 30, screen.width() / 2, screen.height() - 60);
        studio->show();
        auto* tabs = studio->findChild<QTabWidget*>();
        // Relies on the Workshop tab being the last one; the next check fails if the tab order
        // changes.
        tabs->setCurrentIndex(tabs->count() - 1);
        QVERIFY(tabs->currentWidget()->isAncestorOf(panel));
        auto* start = panel->findChild<QPushButton*>(QStringLiteral("workshopStart"));
        QTRY_VERIFY(start->isEnabled());
        start->click();
        QVERIFY(panel->runner().active());
        // Looked up only after the start, when the display is expected to be on screen.
        auto* display = studio->findChild<PatientDisplay*>();
        QVERIFY(display && display->isVisible());
        display->setGeometry(screen.x(), screen.y() + screen.height() * 3 / 5 + 30, screen.width() / 2, screen.height() * 2 / 5 - 60);
        // Step indexes count from 0, so 1 is the picture step; 8 s leaves room for the first
        // step's 4 s.
        QTRY_COMPARE_WITH_TIMEOUT(panel->runner().currentStep(), 1, 8000);
        QTest::qWait(1200);
        auto* state = panel->findChild<QLabel*>(QStringLiteral("workshopState"));
        // The last digit is left open, since the exact second shown depends on timing.
        QVERIFY(state->text().startsWith(QStringLiteral("Calm lake — 00:00:0")));
        shoot(QStringLiteral("workshop-picture-step"));
        QTRY_VERIFY_WITH_TIMEOUT(panel->runner().completed(), 8000);
        QCOMPARE(state->text(), QStringLiteral("Workshop completed"));
        shoot(QStringLiteral("workshop-completed"));

        window->on_actionStop_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        // The timer has closed any box by itself, so this is where an unexpected message makes the
        // test fail.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));

        const QString recordPath = f.path(QStringLiteral("export/") + Training::recordFileName(sessionId));
        QProcess python;
        // A second, independent reader of the same file; its output on stdout is the reference for
        // what loadRecord returns.
        python.start(QStringLiteral("python3"),
                     {qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/tests/training/read_record.py"), recordPath});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonObject record = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QJsonObject checked;
        QString error;
        QVERIFY2(Training::loadRecord(recordPath, sessionId, checked, &error), qPrintable(error));
        // Both readers must agree on the whole record, so the checks below hold for either.
        QCOMPARE(checked, record);

        const QJsonArray runs = record.value("workshop_runs").toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject run = runs.at(0).toObject();
        QCOMPARE(run.value("status").toString(), QStringLiteral("completed"));
        QCOMPARE(run.value("workshop").toObject().value("name").toString(), QStringLiteral("Two steps"));
        const QJsonArray steps = run.value("workshop").toObject().value("steps").toArray();
        // The file gave only the bare name; the record holds the path beside the workshop file.
        QCOMPARE(steps.at(1).toObject().value("media").toString(), f.path(QStringLiteral("calm-lake.png")));
        QStringList actions;
        for (const QJsonValue& t : run.value("transitions").toArray())
            actions << t.toObject().value("action").toString() + QString::number(t.toObject().value("step").toInt());
        // Each entry is the action followed by its step index. Completion carries 2, one past the
        // last index of a two-step workshop.
        QCOMPARE(actions, (QStringList{"workshop_started0", "workshop_step0", "workshop_step1", "workshop_completed2"}));
        const QJsonArray transitions = run.value("transitions").toArray();
        // Entry 2 is the move to the second step, which cannot come before the first step's 4000
        // ms are over.
        QCOMPARE(transitions.at(2).toObject().value("workshop_elapsed_ms").toInteger() >= 4000, true);
        const QJsonArray visits = run.value("visits").toArray();
        QCOMPARE(visits.size(), 2);
        qint64 beats = 0;
        for (int i = 0; i < 2; ++i) {
            const QJsonObject visit = visits.at(i).toObject();
            QCOMPARE(visit.value("step_index").toInt(), i);
            QVERIFY(Training::WorkshopObservations::validVisit(visit, run.value("observed_run_elapsed_ms").toInteger()));
            // No pause: the whole visit was active, about a step's length.
            QCOMPARE(visit.value("active_ms").toInteger(), visit.value("ended_run_ms").toInteger() - visit.value("started_run_ms").toInteger());
            // The nominal length is 4000 ms; the 500 ms of slack allows for timer steps.
            QVERIFY(visit.value("active_ms").toInteger() >= 3500);
            // Excluded samples count too: the question is whether beats reached the run, not
            // whether they were accepted.
            beats += visit.value("sample_count").toInteger() + visit.value("excluded_hr_samples").toInteger();
        }
        // The replay delivers its beats during the run.
        QVERIFY(beats > 0);
        const qint64 started = run.value("started_session_elapsed_ms").toInteger();
        QVERIFY(started > 0);
        QStringList events;
        // The record's event list holds other codes as well, so only those with the workshop
        // prefix are compared. Start and first step both carry the first step's title, and
        // completion has no text.
        for (const QJsonValue& e : record.value("events").toArray()) {
            const QString code = e.toObject().value("code").toString();
            if (code.startsWith("workshop_"))
                events << code + ':' + e.toObject().value("text").toString();
        }
        QCOMPARE(events, (QStringList{"workshop_started:Settle in", "workshop_step:Settle in", "workshop_step:Calm lake", "workshop_completed:"}));
        qInfo("run visits: %s", QJsonDocument(visits).toJson(QJsonDocument::Compact).constData());
    }
    void displayFollowsEachStepAfterARefusedStart_data()
    {
        // The second row ends the recording after the refused start and runs the workshop in a new
        // one, to show that nothing of the refusal carries over.
        QTest::addColumn<bool>("laterRecording");
        QTest::newRow("run in the same recording") << false;
        QTest::newRow("run in the next recording") << true;
    }

    // In the program, with the replay recording and the studio's own ticks:
    // a first start refused for a missing picture, then the run; at every
    // moment of each step the patient display names that step and gives its
    // instructions, never the plan's phase.
    void displayFollowsEachStepAfterARefusedStart()
    {
        QFETCH(bool, laterRecording);
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Replay", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->show();
        QStringList messages;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        watch.start();

        TrainingStudio* studio = window->TrainingStudioDialog();
        auto* panel = studio->findChild<WorkshopPanel*>();
        auto* screen = studio->findChild<PatientDisplayController*>();
        QVERIFY(panel && screen);
        Training::StudioSession& session = studio->session();
        const QString picture = f.path(QStringLiteral("lake.png"));
        QVERIFY(writePicture(picture));
        // Builds a 2 s step, so the three steps take about 6 s in all.
        const auto step = [](const QString& title, const QString& text, const QString& media) {
            return QJsonObject{{"seconds", 2}, {"role", "custom"}, {"media", media}, {"titles", QJsonObject{{"en", title}}},
                               {"instructions", QJsonObject{{"en", text}}}};
        };
        const QJsonObject file{{"version", 1}, {"name", "Three"},
                               {"steps", QJsonArray{step("Settle", "Sit back.", ""), step("Lake", "Look at the lake.", "lake.png"),
                                                    step("Rest", "Rest now.", "")}}};
        QFile out(f.path(QStringLiteral("three.json")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(file).toJson());
        out.close();
        QVERIFY(panel->loadFile(out.fileName()));

        QTRY_VERIFY_WITH_TIMEOUT(window->DisplaySampleCount() > 120, 20000);
        Training::Plan plan;
        plan.enabled = true;
        // A 30 s baseline outlasts the three steps, so the plan is still in that phase when the
        // display goes back to it.
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 30;
        // Gives the plan a text of its own, so that a display showing the plan in place of a step
        // is noticed.
        plan.instructions = QJsonObject{{"en", QJsonObject{{"baseline", "Plan baseline."}}}};
        session.setFormPlan(plan, false);
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        QVERIFY(session.planRunning());
        studio->show();
        auto* start = panel->findChild<QPushButton*>(QStringLiteral("workshopStart"));
        QTRY_VERIFY(start->isEnabled());

        // Moved away only after the file was loaded with the picture in place, so it is the start
        // that meets the missing file.
        QVERIFY(QFile::rename(picture, picture + QStringLiteral(".away")));
        start->click();
        // Comparing the whole list also proves that the refusal showed exactly one box.
        QTRY_COMPARE(messages, QStringList{"A workshop video is missing. Choose its file before starting."});
        QVERIFY(!panel->runner().active());
        // Has to be back before the second click, or that start would be refused as well.
        QVERIFY(QFile::rename(picture + QStringLiteral(".away"), picture));
        if (laterRecording) {
            window->on_actionStop_triggered();
            QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
            pickFirstPatient();
            window->on_actionStart_New_Session_triggered();
            QVERIFY(window->IsRecording());
            // The button is enabled again through the event loop, so the new recording may need a
            // moment before the click counts.
            QTRY_VERIFY(start->isEnabled());
        }

        const QStringList titles{"Settle", "Lake", "Rest"};
        const QStringList texts{"Sit back.", "Look at the lake.", "Rest now."};
        // Mismatches are collected here because a failed check inside the lambda would return only
        // from the lambda and let the test go on.
        QStringList wrong;
        QList<int> seen;
        QTimer look;
        // At 10 ms against steps of 2 s, each step is looked at many times, including close to its
        // changes.
        look.setInterval(10);
        connect(&look, &QTimer::timeout, [&] {
            const int at = panel->runner().active() ? panel->runner().currentStep() : -1;
            // Skips moments outside the run and those before the display has its labels.
            if (at < 0 || at >= titles.size() || !screen->phaseLabel())
                return;
            // Keeps each index once, in the order first met.
            if (!seen.contains(at))
                seen << at;
            if (screen->phaseLabel()->text() != titles.at(at) || screen->instructionLabel()->text() != texts.at(at))
                wrong << QStringLiteral("step %1: %2 / %3").arg(at).arg(screen->phaseLabel()->text(), screen->instructionLabel()->text());
        });
        look.start();
        start->click();
        QVERIFY(panel->runner().active());
        QTRY_VERIFY_WITH_TIMEOUT(panel->runner().completed(), 15000);
        look.stop();
        // Without this an empty list of mismatches could also mean that a step was never looked
        // at.
        QCOMPARE(seen, (QList<int>{0, 1, 2}));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join('\n')));
        // With the run over, the display returns to the plan's phase and its own instructions.
        QCOMPARE(screen->phaseLabel()->text(), QStringLiteral("Baseline"));
        QCOMPARE(screen->instructionLabel()->text(), QStringLiteral("Plan baseline."));

        window->on_actionStop_triggered();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        // Still only the refusal: neither the run nor the stop may have opened another box.
        QCOMPARE(messages.size(), 1);
    }
};

// Supplies main() with a QApplication; the moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TstWorkshopRun)
#include "tst_workshoprun.moc"
