/*
 * Records a short session from a replay file, opens it for review, exports it from the studio and
 * from the toolbar, and reads the results back with outside programs. It is one long test whose
 * stages build on each other: the plan must end the recording before the review can open, the
 * studio's CSV file is the model for the toolbar's, and the sign-out comes after the exports that
 * must succeed. A modal dialog holds up the click that opens it, so whenModal is given the answer
 * before each click. The checks need pdftotext and python3 on the search path.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"
#include "tests/support/WhenModal.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "training/Plan.h"
#include "training/StudioSession.h"
#include "training/studio/TrainingStudio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

using TestSupport::whenModal;

// The studio's report and beat exports from a session recorded and reviewed
// in the window, with the clinic on and a signed-in user, as users reach them.
namespace {

// The folder is set first, then the bare file name goes into the dialog's own line edit, as if
// typed. A dialog without that child gets the full path through selectFile().
void choose(QFileDialog* dialog, const QString& path)
{
    dialog->setDirectory(QFileInfo(path).absolutePath());
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(QFileInfo(path).fileName());
    else
        dialog->selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
    // QFileDialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
}

// Every message box that comes up, answered with OK.
struct Messages
{
    // A modal box runs its own event loop, in which this timer keeps firing. That is how a box
    // gets its answer while the click that raised it has not yet returned.
    Messages()
    {
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box != seen) {
                seen = box;
                texts << box->text();
                box->accept();
            }
        });
        watch.start();
    }
    QTimer watch;
    // Keeps a box that is still up at the next tick from being recorded twice. The pointer turns
    // null when the box is deleted, so a later box at the same address still counts as new.
    QPointer<QMessageBox> seen;
    QStringList texts;
};

// Only standard output comes back; the exit code and error output are dropped. A program that
// cannot start gives an empty string, which the caller has to notice from the text.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}

class TstStudioReports : public QObject
{
    Q_OBJECT
private slots:
    // An answer still waiting for a dialog that never came must not be left for the next test.
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void recordedSessionIsExported()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Replay", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->resize(1400, 900);
        window->show();
        // Samples must be flowing before the start, because each phase of the plan lasts only four
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(window->DisplaySampleCount() > 120, 20000);
        auto& studio = *window->findChild<Training::StudioSession*>(QStringLiteral("trainingStudioSession"));
        Training::Plan plan;
        plan.enabled = true;
        // Three phases of 4 seconds make 12, well within the 30 seconds allowed below for the plan
        // to stop the recording by itself.
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 4;
        // The brackets and the ampersand test escaping: put raw into rich text, <slowly> would be
        // read as a tag and be missing from the report.
        plan.instructions = QJsonObject{{"en", QJsonObject{{"training", "Breathe out <slowly> & count"}}}};
        studio.setFormPlan(plan, true);
        pickFirstPatient();
        window->on_actionStart_New_Session_triggered();
        QVERIFY(window->IsRecording());
        // The id has to be kept now, as CurrentSessionId() goes back to -1 once the plan has run
        // out.
        const int session = window->CurrentSessionId();
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 30000);
        QVERIFY(window->waitForSessionAnalysis());

        TrainingStudio* dialog = window->TrainingStudioDialog();
        auto* report = dialog->findChild<QPushButton*>(QStringLiteral("exportPlanReport"));
        auto* beats = dialog->findChild<QPushButton*>(QStringLiteral("exportBeatData"));
        QVERIFY(report && beats);

        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        window->findChild<QAction*>(QStringLiteral("trainingStudioAction"))->trigger();
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(report->isEnabled() && beats->isEnabled());

        QDir().mkpath(f.path("out"));
        const QString pdf = f.path("out/report.pdf");
        whenModal<QFileDialog>([pdf](QFileDialog* d) { choose(d, pdf); });
        {
            // Lives for this one click, so its texts belong to this export alone. It answers
            // message boxes only and leaves the file dialog to whenModal.
            Messages messages;
            report->click();
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        }
        // The dash sends the text to standard output, which run() returns. Words drawn as a
        // picture would not be found there.
        const QString text = run("pdftotext", {pdf, "-"});
        for (const QString& expected : {QStringLiteral("Training studio"), QStringLiteral("Session: %1").arg(session),
                                        QStringLiteral("Baseline (HH:MM:SS): 00:00:04"), QStringLiteral("Mean HR (bpm)"),
                                        QStringLiteral("Breathe out <slowly> & count")})
            QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
        const QString screenshots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
        // Saves page one as a small picture when the variable names a folder; no check depends on
        // it.
        if (!screenshots.isEmpty())
            run("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, screenshots + "/training-report"});

        // A review replay paused early holds only the beats up to its cursor;
        // the export still writes every stored beat.
        const std::size_t allBeats = window->StoredBeats().size();
        auto* replay = window->findChild<QAction*>(QStringLiteral("reviewReplayAction"));
        QVERIFY(replay);
        replay->trigger();
        QTRY_VERIFY(window->parts().replay.running());
        // Long enough for the cursor to leave the start, but it must not reach the end of a
        // recording of about twelve seconds, or the beat count below would not be smaller.
        QTest::qWait(1500);
        replay->trigger();
        QVERIFY(window->parts().replay.paused());
        // Without this difference, an export that wrote just the beats held at the cursor would
        // also pass the row count.
        QVERIFY(window->StoredBeats().size() < allBeats);

        const QString csv = f.path("out/beats.csv");
        whenModal<QFileDialog>([csv](QFileDialog* d) { choose(d, csv); });
        {
            Messages messages;
            beats->click();
            // The studio's beat export shows a note about the intervals even when it succeeds, so
            // one message is the good case. A failed save adds a second, as the signed-out case
            // below shows.
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts.first().startsWith("Intervals are derived"));
        }
        const QJsonObject record = studio.reviewRecord();
        const QString model = record.value("hr_input_model").toString();
        // The script reads the file with a CSV parser of its own. The header is not counted, so 31
        // rows give n = 30; column 1 holds the session, 10 the eligibility and 11 the sensor
        // model.
        const QString summary = run("python3", {"-c",
                                                "import csv, json, sys\n"
                                                "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                                                "print(json.dumps({'n': len(rows) - 1, 'header': rows[0],"
                                                " 'sessions': sorted(set(r[1] for r in rows[1:])),"
                                                " 'models': sorted(set(r[11] for r in rows[1:])),"
                                                " 'eligible': sum(r[10] == 'eligible_grid_interval' for r in rows[1:])}))\n",
                                                csv});
        const QJsonObject result = QJsonDocument::fromJson(summary.toUtf8()).object();
        QCOMPARE(result.value("n").toInt(), int(allBeats));
        // A missing key reads as 0, so a script that printed nothing would match a session without
        // beats. The floor rules out both.
        QVERIFY(result.value("n").toInt() > 10);
        QCOMPARE(result.value("header").toArray().size(), 12);
        // The script gathers the values of all rows into a set, so a single entry means that no
        // row names another session.
        QCOMPARE(result.value("sessions").toArray(), QJsonArray{QString::number(session)});
        QCOMPARE(result.value("models").toArray(), QJsonArray{model});
        QVERIFY(result.value("eligible").toInt() > 0);

        // The review toolbar's "Export beat intervals": a cancelled dialog
        // writes nothing; a chosen file holds the same rows as the studio's.
        QAction* toolbarBeats = window->findChild<QAction*>(QStringLiteral("exportBeatIntervalsAction"));
        QVERIFY(toolbarBeats);
        QVERIFY(window->findChild<QToolBar*>(QStringLiteral("mainToolBar"))->actions().contains(toolbarBeats));
        QString proposed;
        // The proposed name has to be read before reject() closes the dialog. For session 3 it
        // would be session-3-beats.csv.
        whenModal<QFileDialog>([&proposed](QFileDialog* d) {
            proposed = d->selectedFiles().value(0);
            d->reject();
        });
        toolbarBeats->trigger();
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("session-%1-beats.csv").arg(session));
        // entryList() sorts by name, so the expected names stand in alphabetical order. Hidden
        // files are listed too, to catch a temporary file left behind.
        QCOMPARE(QDir(f.path("out")).entryList(QDir::Files | QDir::Hidden), (QStringList{"beats.csv", "report.pdf"}));
        const QString toolbarCsv = f.path("out/toolbar-beats.csv");
        whenModal<QFileDialog>([toolbarCsv](QFileDialog* d) { choose(d, toolbarCsv); });
        {
            Messages messages;
            toolbarBeats->trigger();
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        }
        // Prints the beat count if the parsed rows agree and -1 if not, so one number proves both
        // that the files match and that they are complete. Two empty files would also give -1.
        const QString same = run("python3", {"-c",
                                             "import csv, sys\n"
                                             "a, b = (list(csv.reader(open(p, newline='', encoding='utf-8'))) for p in sys.argv[1:3])\n"
                                             "print(len(b) - 1 if a == b else -1)\n",
                                             csv, toolbarCsv});
        QCOMPARE(same.trimmed().toInt(), int(allBeats));

        // Signed out while the review is open: nothing is written.
        f.clinic().signOut();
        bool asked = false;
        whenModal<QFileDialog>([&asked](QFileDialog* d) {
            asked = true;
            d->reject();
        });
        toolbarBeats->trigger();
        QVERIFY(!asked);
        // The toolbar opened no dialog, so its answer is still waiting. Left in place, it could
        // reject the file dialog of the next export.
        TestSupport::cancelPendingModals();
        const QString refused = f.path("out/refused.pdf");
        whenModal<QFileDialog>([refused](QFileDialog* d) { choose(d, refused); });
        {
            Messages messages;
            report->click();
            // The studio tells a signed-out user with a message, where the toolbar action opens no
            // file dialog at all.
            QCOMPARE(messages.texts, QStringList{"Training data could not be saved. The original recording is preserved."});
        }
        const QString refusedCsv = f.path("out/refused.csv");
        whenModal<QFileDialog>([refusedCsv](QFileDialog* d) { choose(d, refusedCsv); });
        {
            Messages messages;
            beats->click();
            QCOMPARE(messages.texts.size(), 2);
            QVERIFY(messages.texts.at(1).startsWith("The beat export could not be saved."));
        }
        // Neither refused.pdf nor refused.csv may appear, not even as an empty file.
        QCOMPARE(QDir(f.path("out")).entryList(QDir::Files | QDir::Hidden), (QStringList{"beats.csv", "report.pdf", "toolbar-beats.csv"}));
        // Somebody is signed in again before Stop, so the review is closed by a user as in normal
        // use.
        QVERIFY(f.clinic().signInAdmin());
        window->on_actionStop_triggered();
        QVERIFY(!window->IsReviewing());
    }
};

// The moc include below has to follow the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code in the same translation unit.
QTEST_MAIN(TstStudioReports)
#include "tst_studioreports.moc"
