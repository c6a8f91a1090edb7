/*
 * Exercises the workshop editor through its named child widgets and public calls, with settings,
 * workshop files and records kept in temporary folders. The earlier tests use a panel alone and
 * tell it the session state by hand. The last three attach it to a studio, a session and a patient
 * display that share one manual clock, so time passes only when a test advances it, and a step
 * changes only when the runner is ticked afterwards. A workshop has to be loaded before the
 * session begins, because a recording locks the editor, and a plan has to be running before a run
 * can start.
 */
#include "tests/support/ManualClock.h"
#include "tests/support/WhenModal.h"
#include "training/Record.h"
#include "training/StudioSession.h"
#include "training/studio/DurationEdit.h"
#include "training/studio/PatientDisplay.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/TrainingStudio.h"
#include "training/studio/WorkshopPanel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::whenModal;

namespace {

// A short write counts as failure too. The file closes when the function returns, so the panel can
// read the whole content straight afterwards.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the smallest workshop the tests need: one step with an English title and no instructions.
// The media path goes in as given, and an empty one stands for a step without a video.
QJsonObject workshopFile(const QString& media, int seconds = 60)
{
    return {{"version", 1}, {"name", "Shared"},
            {"steps", QJsonArray{QJsonObject{{"seconds", seconds}, {"media", media}, {"titles", QJsonObject{{"en", "One"}}},
                                             {"instructions", QJsonObject{}}}}}};
}

// Answers every message box with the given button, noting its text.
struct Boxes
{
    // A modal box blocks the calling test in its own event loop, where timers still fire. Polling
    // every 20 ms from there finds the box, notes its text and closes it, so the blocked call can
    // return. The object must exist before the call that opens the box.
    explicit Boxes(QMessageBox::StandardButton answer)
    {
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                texts << box->text();
                // A box without the wanted button is ended with that answer as its result, so the
                // test cannot hang on it.
                if (QAbstractButton* button = box->button(answer))
                    button->click();
                else
                    box->done(answer);
            }
        });
        watch.start();
    }
    // The timer stops with the object, so the scope of a Boxes decides which calls it answers. The
    // lambda holds a pointer to the object, which therefore has to stay where it was built.
    QTimer watch;
    QStringList texts;
};

// The members are built in the order written: make() needs the settings path and the clock, so the
// panel comes last. It is also destroyed first, while its clock and folder still exist.
struct Panel
{
    QTemporaryDir dir;
    TestSupport::ManualClock clock{1000};
    QString settings = dir.filePath("Orvane_Mac.ini");
    std::unique_ptr<WorkshopPanel> panel = make();

    // Each call opens a panel on the same settings file, which is how the tests imitate a restart.
    // In "p.panel = p.make()" the new panel is built before the old one is destroyed, so it sees
    // only what the old one had already stored, not anything written on closing.
    std::unique_ptr<WorkshopPanel> make() { return std::make_unique<WorkshopPanel>(settings, clock); }
    // Both the object name and the widget type have to match, otherwise the result is null. The
    // names are thus part of what these tests rely on.
    template <typename W>
    W* child(const char* name) const { return panel->findChild<W*>(QString::fromLatin1(name)); }
};

}

class TstWorkshopPanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so a pending modal action
    // cannot reach into the next one.
    void cleanup() { TestSupport::cancelPendingModals(); }

    // The first start shows one step of a minute titled "Step 1"; edits are
    // kept as the draft and come back at the next start.
    void draftSurvivesRestart()
    {
        Panel p;
        auto* steps = p.child<QListWidget>("workshopSteps");
        QCOMPARE(steps->count(), 1);
        QCOMPARE(steps->item(0)->text(), QStringLiteral("Step 1"));
        QCOMPARE(p.child<DurationEdit>("workshopStepSeconds")->value(), 60);
        QCOMPARE(p.child<QLabel>("workshopState")->text(),
                 QStringLiteral("Prepare steps while idle. Enable structured training and start recording before starting the workshop."));
        // Opening a panel writes no draft by itself; the key appears only once something is
        // edited.
        QVERIFY(!QSettings(p.settings, QSettings::IniFormat).contains("Workshop/draft"));
        for (QWidget* w : p.panel->editorWidgets())
            QVERIFY(w->isEnabled());
        // The locking tests walk this same list, so a new editor control is covered by them only
        // if it is in the list. The count makes such a change visible here.
        QCOMPARE(p.panel->editorWidgets().size(), 17);

        p.child<QLineEdit>("workshopName")->setText("Morning");
        p.child<QLineEdit>("workshopStepTitle")->setText("Arrive");
        // Instructions are cut to 4000 characters: of the 4100 set here the last 100 are dropped,
        // and the restarted panel below shows 4000 as well.
        p.child<QPlainTextEdit>("workshopInstructions")->setPlainText(QString(4100, 'x'));
        QCOMPARE(p.panel->workshop().steps[0].instructions.value("en").toString().size(), 4000);
        p.child<DurationEdit>("workshopStepSeconds")->setValue(90);
        QCOMPARE(steps->item(0)->text(), QStringLiteral("Arrive"));

        // The old panel is still alive while the new one reads the settings, so this passes only
        // if edits are stored as they are made.
        p.panel = p.make();
        QCOMPARE(p.child<QLineEdit>("workshopName")->text(), QStringLiteral("Morning"));
        QCOMPARE(p.child<QLineEdit>("workshopStepTitle")->text(), QStringLiteral("Arrive"));
        QCOMPARE(p.child<QPlainTextEdit>("workshopInstructions")->toPlainText().size(), 4000);
        QCOMPARE(p.panel->workshop().steps[0].seconds, 90);
    }

    // A stored draft is bounded as a workshop file is: too large, a key twice
    // or nested too deep leaves the default workshop.
    void draftOutsideTheBoundsIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("draft");
        QTest::addColumn<bool>("read");
        const QByteArray valid = QJsonDocument(workshopFile(QString())).toJson(QJsonDocument::Compact);
        QTest::newRow("valid") << valid << true;
        // Blanks after the object: still the same workshop, one byte over the bound.
        QTest::newRow("at the size bound") << valid + QByteArray(WorkshopPanel::maxFileBytes - valid.size(), ' ') << true;
        QTest::newRow("over the size bound") << valid + QByteArray(WorkshopPanel::maxFileBytes + 1 - valid.size(), ' ') << false;
        // A QJsonObject cannot hold one key twice, so the bytes are edited instead: the closing
        // brace is cut off, a second "name" is added and the brace is put back.
        QByteArray twice = valid;
        twice.chop(1);
        twice += ",\"name\":\"Other\"}";
        QTest::newRow("a key twice") << twice << false;
        QByteArray deep = valid;
        deep.chop(1);
        // The arrays alone reach maxStoredObjectDepth levels, and the object around them adds one
        // more, which takes the draft just past the limit.
        deep += ",\"x\":" + QByteArray(TrainingStudio::maxStoredObjectDepth, '[') + QByteArray(TrainingStudio::maxStoredObjectDepth, ']') + "}";
        QTest::newRow("nested too deep") << deep << false;
    }

    void draftOutsideTheBoundsIsIgnored()
    {
        QFETCH(QByteArray, draft);
        QFETCH(bool, read);
        Panel p;
        // The first panel is removed before the draft is planted, so it cannot store one of its
        // own over it. The temporary QSettings writes its value when it is destroyed, before the
        // next panel reads it.
        p.panel.reset();
        QSettings(p.settings, QSettings::IniFormat).setValue("Workshop/draft", draft);
        p.panel = p.make();
        // An empty name together with the step title "Step 1" marks the default workshop, so a
        // refused draft leaves no part of itself behind.
        QCOMPARE(p.child<QLineEdit>("workshopName")->text(), read ? QStringLiteral("Shared") : QString());
        QCOMPARE(p.child<QListWidget>("workshopSteps")->item(0)->text(), read ? QStringLiteral("One") : QStringLiteral("Step 1"));
    }

    // Four steps of 8 hours are kept as draft but cannot be saved or started;
    // the next start shows the default workshop instead.
    void invalidDraftIsNotRestored()
    {
        Panel p;
        QPushButton* add = nullptr;
        // The button is found by its visible text, so this depends on the panel showing English.
        for (QPushButton* button : p.panel->findChildren<QPushButton*>())
            add = button->text() == QLatin1String("Add step") ? button : add;
        QVERIFY(add);
        auto* steps = p.child<QListWidget>("workshopSteps");
        for (int i = 0; i < 3; ++i)
            add->click();
        // The duration field edits the selected step, so each row is selected before its value is
        // set. Four times 28800 s is 115200 s or 32 hours; three such steps would already make
        // 86400 s, which is not below 24 hours.
        for (int i = 0; i < 4; ++i) {
            steps->setCurrentRow(i);
            p.child<DurationEdit>("workshopStepSeconds")->setValue(28800);
        }
        QCOMPARE(p.panel->workshop().steps.size(), 4);
        // No Boxes is watching yet, so saving has to refuse by its return value alone; a modal box
        // here would wait for an answer that never comes. Nothing may be left on disk either.
        QVERIFY(!p.panel->saveFile(p.dir.filePath("long.json")));
        QVERIFY(!QFile::exists(p.dir.filePath("long.json")));
        Boxes boxes(QMessageBox::Ok);
        // With both flags true a start is possible as far as the session goes, so the refusal
        // below comes from the workshop's length.
        p.panel->setSession(true, true);
        QVERIFY(!p.panel->startRun());
        QCOMPARE(boxes.texts, QStringList{"The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours."});
        p.panel->setSession(false, false);
        p.panel = p.make();
        QCOMPARE(p.panel->workshop().steps.size(), 1);
        QCOMPARE(p.panel->workshop().steps[0].seconds, 60);
    }

    // A saved file is read by Python's json module and opened again whole;
    // a name without .json is not the panel's business (the dialog adds it).
    void fileRoundTrip()
    {
        Panel p;
        p.child<QLineEdit>("workshopName")->setText("Round trip");
        p.child<QLineEdit>("workshopStepTitle")->setText("Breathe");
        const QString path = p.dir.filePath("plan.JSON");
        QVERIFY(p.panel->saveFile(path));
        QProcess python;
        // The path is passed as an argument and not written into the script, so it needs no
        // quoting. The last printed value checks that a step without a video stores an empty
        // string and not a missing key.
        python.start("python3", {"-c", "import json,sys; d=json.load(open(sys.argv[1])); print(d['version'], d['name'], d['steps'][0]['titles']['en'], d['steps'][0]['media'] == '')", path});
        // This is also false when the process could not be started, so python3 has to be on the
        // search path.
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("1 Round trip Breathe True"));

        // The second panel has its own folder and settings, so whatever it shows can only have
        // come from the file.
        Panel other;
        QVERIFY(other.panel->loadFile(path));
        QCOMPARE(other.panel->workshop().json(), p.panel->workshop().json());
        QCOMPARE(other.child<QListWidget>("workshopSteps")->item(0)->text(), QStringLiteral("Breathe"));
        // The opened workshop is the new draft.
        QCOMPARE(QJsonDocument::fromJson(QSettings(other.settings, QSettings::IniFormat).value("Workshop/draft").toByteArray()).object(),
                 p.panel->workshop().json());
    }

    // The bound is inclusive: 1024 * 1024 = 1048576 bytes still open, one byte more does not.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opened");
        QTest::newRow("1 MiB") << 1048576 << true;
        QTest::newRow("1 MiB + 1") << 1048577 << false;
    }
    void sizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, opened);
        Panel p;
        QByteArray bytes = QJsonDocument(workshopFile("")).toJson();
        // Blanks after the closing brace are valid JSON, so the file reaches the exact size
        // without changing the workshop, and only the size can decide the result.
        bytes += QByteArray(size - bytes.size(), ' ');
        const QString path = p.dir.filePath("w.json");
        QVERIFY(writeFile(path, bytes));
        QCOMPARE(p.panel->loadFile(path), opened);
        QCOMPARE(p.panel->workshop().name, opened ? QStringLiteral("Shared") : QString());
    }

    // Relative video paths are taken against the file's folder; paths that
    // lead out of it are shown first and taken only when the user agrees.
    void mediaPaths_data()
    {
        // "/x/" and "/xy/" are placeholders that the test replaces with folders inside its
        // temporary directory. None of the videos is created, since opening a workshop does not
        // require them to exist.
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asked");
        QTest::newRow("relative") << "clips/a.mp4" << "/x/clips/a.mp4" << false;
        QTest::newRow("absolute inside") << "/x/b.mp4" << "/x/b.mp4" << false;
        QTest::newRow("climbs out") << "../../home/c.mp4" << "/home/c.mp4" << true;
        QTest::newRow("absolute elsewhere") << "/etc/d.mp4" << "/etc/d.mp4" << true;
        // As text "/xy/e.mp4" begins with "/x", yet it lies outside the folder "/x". A check that
        // compares bare prefixes would let it through without asking.
        QTest::newRow("sibling with the same prefix") << "/xy/e.mp4" << "/xy/e.mp4" << true;
    }
    void mediaPaths()
    {
        QFETCH(QString, media);
        QFETCH(QString, stored);
        QFETCH(bool, asked);
        Panel p;
        const QString x = p.dir.filePath("x");
        // QFile does not create missing folders, so the folder has to exist before the workshop is
        // written into it.
        QVERIFY(QDir().mkpath(x));
        const QString root = p.dir.path();
        media.replace("/x/", x + "/").replace("/xy/", root + "/xy/");
        stored.replace("/x/", x + "/").replace("/xy/", root + "/xy/");
        // Where the climbing path ends depends on the temporary directory, so it is worked out
        // here. From "/tmp/t1/x", for example, "../../home/c.mp4" leads to "/tmp/home/c.mp4".
        if (media.startsWith("../"))
            stored = QDir::cleanPath(x + "/" + media);
        QVERIFY(writeFile(x + "/w.json", QJsonDocument(workshopFile(media)).toJson()));
        {
            // A path inside the folder has to open even with this answer, because no question is
            // asked. The inner scope ends this watcher before the one that answers Yes is created.
            Boxes no(QMessageBox::No);
            QCOMPARE(p.panel->loadFile(x + "/w.json"), !asked);
            QCOMPARE(no.texts.size(), asked ? 1 : 0);
            if (asked) {
                // The question names the resolved path, so the user sees where the video really
                // lies and not the relative form from the file.
                QVERIFY(no.texts.first().contains(stored));
                // Refusing the path refuses the whole file: the name stays empty instead of
                // becoming "Shared".
                QCOMPARE(p.panel->workshop().name, QString());
            }
        }
        if (asked) {
            Boxes yes(QMessageBox::Yes);
            QVERIFY(p.panel->loadFile(x + "/w.json"));
        }
        QCOMPARE(p.panel->workshop().steps[0].media, stored);
        QCOMPARE(p.child<QLineEdit>("workshopStepMedia")->text(), stored);
    }

    // While a recording or review runs the editor is locked and opening
    // refuses; the step list's edits do nothing.
    void lockedWhileRecording()
    {
        Panel p;
        QVERIFY(writeFile(p.dir.filePath("w.json"), QJsonDocument(workshopFile("")).toJson()));
        p.panel->setSession(false, true);
        for (QWidget* w : p.panel->editorWidgets())
            QVERIFY(!w->isEnabled());
        QVERIFY(!p.panel->loadFile(p.dir.filePath("w.json")));
        QCOMPARE(p.child<QLabel>("workshopState")->text(), QStringLiteral("Structured training is not active. Stop recording to configure it."));
        // The ready-made workshop has three steps, so a count that stays at one shows that the
        // call changed nothing.
        p.panel->createChallengeProfile();
        QCOMPARE(p.panel->workshop().steps.size(), 1);
        // The lock follows the session state and not the earlier refusal: the same file opens as
        // soon as the state is idle again.
        p.panel->setSession(false, false);
        QVERIFY(p.panel->loadFile(p.dir.filePath("w.json")));
    }

    // A step whose video was deleted stops the start with one message and
    // nothing recorded.
    void missingVideoRefusesStart()
    {
        Panel p;
        const QString video = p.dir.filePath("clip.mp4");
        QVERIFY(writeFile(video, "not really a video"));
        QJsonObject file = workshopFile("");
        QJsonArray steps = file.value("steps").toArray();
        // The missing video belongs to the second step while the first has none, so the start has
        // to check every step beforehand and not only the one it would show first. The relative
        // name resolves to the clip beside the workshop file.
        steps.append(QJsonObject{{"seconds", 5}, {"media", "clip.mp4"}, {"titles", QJsonObject{}}, {"instructions", QJsonObject{}}});
        file.insert("steps", steps);
        QVERIFY(writeFile(p.dir.filePath("w.json"), QJsonDocument(file).toJson()));
        QVERIFY(p.panel->loadFile(p.dir.filePath("w.json")));
        QVERIFY(QFile::remove(video));
        // This comes after loading, because the panel refuses to open a file while a recording
        // runs.
        p.panel->setSession(true, true);
        Boxes boxes(QMessageBox::Ok);
        QVERIFY(!p.panel->startRun());
        QCOMPARE(boxes.texts, QStringList{"A workshop video is missing. Choose its file before starting."});
        QVERIFY(p.panel->runner().transitions().isEmpty());
        // The refusal leaves the button usable, so the start can be tried again once the file is
        // chosen.
        QVERIFY(p.child<QPushButton>("workshopStart")->isEnabled());
    }

    // The ready-made workshop carries its texts in all six languages.
    void challengeTemplate()
    {
        Panel p;
        p.panel->createChallengeProfile();
        const Training::Workshop& w = p.panel->workshop();
        QCOMPARE(w.name, QStringLiteral("Challenge and recovery"));
        QCOMPARE(w.steps.size(), 3);
        QCOMPARE(w.steps[1].role, QStringLiteral("challenge"));
        QCOMPARE(w.steps[1].seconds, 60);
        QCOMPARE(w.steps[0].titles.value("en").toString(), QStringLiteral("Baseline"));
        QCOMPARE(w.steps[2].instructions.value("en").toString(), QStringLiteral("Rest after the challenge and follow your therapist's instructions."));
        for (const Training::WorkshopStep& step : w.steps) {
            QCOMPARE(step.titles.size(), 6);
            QCOMPARE(step.instructions.size(), 6);
        }
        // Six entries could still be six copies of the English text; these two samples show that
        // the others are translated.
        QVERIFY(w.steps[0].titles.value("fr").toString() != QStringLiteral("Baseline"));
        QVERIFY(w.steps[0].instructions.value("he").toString() != w.steps[0].instructions.value("en").toString());
        // Saving refuses a workshop outside the limits, so this also shows that the template is a
        // valid one.
        QVERIFY(p.panel->saveFile(p.dir.filePath("t.json")));
    }

    // The value picks which refused start comes before the real one; an empty string means none.
    void displayFollowsEachStep_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("first start") << QString();
        QTest::newRow("after a start refused for a missing video") << QStringLiteral("video");
        QTest::newRow("after a start refused without a plan") << QStringLiteral("plan");
    }

    // The patient display names the workshop step that runs and gives its
    // instructions for the whole of each step, never the plan's phase, also
    // when the first start was refused.
    void displayFollowsEachStep()
    {
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        // The clock and the session are declared before the studio and the display that refer to
        // them, so they are destroyed after them.
        TestSupport::ManualClock clock(5000);
        Training::StudioSession session(clock);
        session.utcNowMs = [] { return qint64(1'700'000'000'000); };
        TrainingStudio studio(dir.filePath("Orvane_Mac.ini"), session);
        PatientDisplayController display(dir.filePath("Orvane_Mac.ini"), session, &studio);
        // The panel becomes a child of the studio, which therefore deletes it; the test only
        // borrows the pointer.
        WorkshopPanel* panel = WorkshopPanel::attach(studio, session, display, dir.filePath("Orvane_Mac.ini"));

        const QString picture = dir.filePath("lake.png");
        const auto step = [](const QString& title, const QString& text, const QString& media) {
            return QJsonObject{{"seconds", 2}, {"media", media}, {"titles", QJsonObject{{"en", title}}},
                               {"instructions", QJsonObject{{"en", text}}}};
        };
        const QJsonObject file{{"version", 1}, {"name", "Three"},
                               {"steps", QJsonArray{step("Settle", "Sit back.", ""), step("Lake", "Look at the lake.", "lake.png"),
                                                    step("Rest", "Rest now.", "")}}};
        // The content is no real picture. The start only needs the file to exist, and its absence
        // is what the "video" row relies on.
        QVERIFY(writeFile(picture, "placeholder"));
        QVERIFY(writeFile(dir.filePath("w.json"), QJsonDocument(file).toJson()));
        QVERIFY(panel->loadFile(dir.filePath("w.json")));

        Training::Plan plan;
        plan.enabled = true;
        // The run lasts 3 * 2 = 6 seconds, far less than the baseline's 60, so the plan is still
        // in its first phase when the workshop ends.
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 60;
        // The plan's texts differ from those of the steps, so a display that falls back to the
        // plan during a run is caught.
        plan.instructions = QJsonObject{{"en", QJsonObject{{"baseline", "Plan baseline."}, {"training", "Plan training."}}}};
        session.setFormPlan(plan, false);
        Boxes boxes(QMessageBox::Ok);
        // Before begin() no plan is running, so the start is refused. It does so without a
        // message, which is why the last line expects no box for this row.
        if (refusal == QLatin1String("plan"))
            QVERIFY(!panel->startRun());
        session.begin(dir.path(), 7, 1'700'000'000'000);
        QVERIFY(session.planRunning());
        if (refusal == QLatin1String("video")) {
            QVERIFY(QFile::remove(picture));
            QVERIFY(!panel->startRun());
            QCOMPARE(boxes.texts, QStringList{"A workshop video is missing. Choose its file before starting."});
            // The file is put back so that the real start below meets no obstacle except what the
            // refused one may have left behind.
            QVERIFY(writeFile(picture, "placeholder"));
        }
        session.refresh();

        QVERIFY(panel->startRun());
        QVERIFY(display.display() && display.display()->isVisible());
        const QStringList titles{"Settle", "Lake", "Rest"};
        const QStringList texts{"Sit back.", "Look at the lake.", "Rest now."};
        for (int i = 0; i < 3; ++i) {
            // Through the step in quarter seconds, with the studio's own tick.
            for (int t = 0; t < 7; ++t) {
                QCOMPARE(panel->runner().currentStep(), i);
                QCOMPARE(display.phaseLabel()->text(), titles.at(i));
                QCOMPARE(display.instructionLabel()->text(), texts.at(i));
                clock.Advance(250);
                session.refresh();
                panel->runner().tick();
            }
            // The eighth quarter second brings the step to its full 2000 ms, and this tick moves
            // on to the next step or ends the run.
            clock.Advance(250);
            panel->runner().tick();
            // The refresh is left out after the last step, so that the display has to return to
            // the plan through the end of the run alone.
            if (i < 2)
                session.refresh();
        }
        QVERIFY(panel->runner().completed());
        // The workshop over, the display follows the plan again at once, not
        // only from the studio's next tick.
        QCOMPARE(display.phaseLabel()->text(), QStringLiteral("Baseline"));
        QCOMPARE(display.instructionLabel()->text(), QStringLiteral("Plan baseline."));
        QCOMPARE(boxes.texts.size(), refusal == QLatin1String("video") ? 1 : 0);
    }

    // A step title holding a direction override is shown through the one
    // rule for stored texts in the step list, the run state, the event list
    // and on the patient display; the record keeps it as written.
    void overrideInATitleIsShownVisibly()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock(5000);
        Training::StudioSession session(clock);
        session.utcNowMs = [] { return qint64(1'700'000'000'000); };
        TrainingStudio studio(dir.filePath("Orvane_Mac.ini"), session);
        PatientDisplayController display(dir.filePath("Orvane_Mac.ini"), session, &studio);
        WorkshopPanel* panel = WorkshopPanel::attach(studio, session, display, dir.filePath("Orvane_Mac.ini"));
        // U+202E makes the text after it run from right to left. For display it is replaced by the
        // visible U+FFFD, so "tsal" keeps its written order.
        const QString title = QStringLiteral("Rest \u202Etsal");
        const QString shown = QStringLiteral("Rest \uFFFDtsal");
        QJsonObject file = workshopFile("", 5);
        file.insert("steps", QJsonArray{QJsonObject{{"seconds", 5}, {"media", ""}, {"titles", QJsonObject{{"en", title}}},
                                                    {"instructions", QJsonObject{}}}});
        QVERIFY(writeFile(dir.filePath("w.json"), QJsonDocument(file).toJson()));
        QVERIFY(panel->loadFile(dir.filePath("w.json")));
        QCOMPARE(panel->findChild<QListWidget*>("workshopSteps")->item(0)->text(), shown);

        Training::Plan plan;
        plan.enabled = true;
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 60;
        session.setFormPlan(plan, false);
        session.begin(dir.path(), 7, 1'700'000'000'000);
        // A note is stored text as well, so it has to pass through the same rule as the titles.
        QVERIFY(session.addNote(QStringLiteral("calm \u202Edrow")));
        QVERIFY(panel->startRun());
        QCOMPARE(display.phaseLabel()->text(), shown);
        QVERIFY(panel->findChild<QLabel*>("workshopState")->text().startsWith(shown + QStringLiteral(" — ")));
        QStringList items;
        // The first ten characters stand before the event's own text and are cut off, so that only
        // the text is compared.
        for (const auto& item : session.eventItems())
            items << item.text.mid(10);
        QCOMPARE(items, (QStringList{"Baseline", "calm \uFFFDdrow", "Workshop started: " + shown, "Workshop step: " + shown}));
        session.end();
        QJsonObject record;
        QString error;
        QVERIFY2(Training::loadRecord(dir.filePath(Training::recordFileName(7)), 7, record, &error), qPrintable(error));
        QStringList texts;
        for (const QJsonValue& e : record.value("events").toArray())
            texts << e.toObject().value("text").toString();
        // The event is stored with the title alone, the override still in it. The words "Workshop
        // started: " in the list above are added only for display.
        QVERIFY(texts.contains(title));
        QVERIFY(texts.contains(QStringLiteral("calm \u202Edrow")));
    }

    // The studio's side: the run is started during a plan, its beats reach
    // the step visits, its transitions are events, and the record on disk
    // holds the run in "workshop_runs" as the record reader accepts it.
    void runIsStoredInTheRecord()
    {
        QTemporaryDir dir;
        TestSupport::ManualClock clock(5000);
        Training::StudioSession session(clock);
        session.utcNowMs = [] { return qint64(1'700'000'000'000); };
        // QFAIL returns from the lambda only: a warning marks the test as failed, but the test
        // body runs on.
        session.warn = [](const QString&, const QString& text) { QFAIL(qPrintable(text)); };
        TrainingStudio studio(dir.filePath("Orvane_Mac.ini"), session);
        PatientDisplayController display(dir.filePath("Orvane_Mac.ini"), session, &studio);
        WorkshopPanel* panel = WorkshopPanel::attach(studio, session, display, dir.filePath("Orvane_Mac.ini"));
        QVERIFY(panel->isAncestorOf(panel->findChild<QLabel*>("workshopState")));
        QVERIFY(studio.isAncestorOf(panel));
        QVERIFY(!panel->findChild<QPushButton*>("workshopStart")->isEnabled());

        QJsonObject file = workshopFile("", 2);
        QJsonArray steps = file.value("steps").toArray();
        steps.append(QJsonObject{{"seconds", 3}, {"media", ""}, {"titles", QJsonObject{{"en", "Two"}}}, {"instructions", QJsonObject{{"en", "Look"}}}});
        file.insert("steps", steps);
        QVERIFY(writeFile(dir.filePath("w.json"), QJsonDocument(file).toJson()));
        QVERIFY(panel->loadFile(dir.filePath("w.json")));

        Training::Plan plan;
        plan.enabled = true;
        plan.baselineSeconds = plan.trainingSeconds = plan.recoverySeconds = 60;
        session.setFormPlan(plan, false);
        session.begin(dir.path(), 7, 1'700'000'000'000);
        QVERIFY(session.planRunning());
        for (QWidget* w : panel->editorWidgets())
            QVERIFY(!w->isEnabled());
        // This second before the start separates the run's own time from the session's: the record
        // has to give 1000 as the start and still count the run from 0.
        clock.Advance(1000);
        QVERIFY(panel->startRun());
        QVERIFY(display.display() && display.display()->isVisible());
        QCOMPARE(display.phaseLabel()->text(), QStringLiteral("One"));
        // The beats arrive at 0, 500, 1000 and 1500 ms of the run. The fourth tick falls on 2000
        // ms and ends the first step, which gives it 4 samples and 2000 ms of coverage.
        for (int i = 0; i < 4; ++i) {
            session.acceptHr(72, 200, false, "Pellan-A");
            clock.Advance(500);
            panel->runner().tick();
        }
        // The first step is already over, so this refused beat counts as excluded in the second
        // visit and not in the first.
        session.acceptHr(300, 200, false, "Pellan-A");
        clock.Advance(500);
        panel->runner().tick();
        QCOMPARE(panel->runner().currentStep(), 1);
        QCOMPARE(display.phaseLabel()->text(), QStringLiteral("Two"));
        QCOMPARE(display.instructionLabel()->text(), QStringLiteral("Look"));
        // The run stands at 2500 ms, so this leads to 5500 although the second step was due to end
        // at 5000. Its visit lasts until the tick that noticed the end: 500 + 3000 = 3500 ms.
        clock.Advance(3000);
        panel->runner().tick();
        QVERIFY(panel->runner().completed());

        QJsonObject record;
        QString error;
        const QString path = dir.filePath(Training::recordFileName(7));
        // The session has not ended yet, so a completed run has to reach the disk by itself.
        QVERIFY2(Training::loadRecord(path, 7, record, &error), qPrintable(error));
        const QJsonArray runs = record.value("workshop_runs").toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject run = runs.at(0).toObject();
        QCOMPARE(run.value("status").toString(), QStringLiteral("completed"));
        QCOMPARE(run.value("started_session_elapsed_ms").toInteger(), 1000);
        // The run carries the whole workshop with it, so the record does not depend on the
        // workshop file.
        QCOMPARE(run.value("workshop").toObject(), panel->workshop().json());
        const QJsonArray visits = run.value("visits").toArray();
        QCOMPARE(visits.size(), 2);
        QCOMPARE(visits.at(0).toObject().value("sample_count").toInteger(), 4);
        QCOMPARE(visits.at(0).toObject().value("excluded_hr_samples").toInteger(), 0);
        QCOMPARE(visits.at(0).toObject().value("fresh_hr_coverage_ms").toInteger(), 2000);
        QCOMPARE(visits.at(0).toObject().value("ended_run_ms").toInteger(), 2000);
        // The refused beat came with the second step; the last tick came late.
        QCOMPARE(visits.at(1).toObject().value("excluded_hr_samples").toInteger(), 1);
        QCOMPARE(visits.at(1).toObject().value("active_ms").toInteger(), 3500);
        for (const QJsonValue& v : visits)
            QVERIFY(Training::WorkshopObservations::validVisit(v.toObject(), run.value("observed_run_elapsed_ms").toInteger()));
        QStringList codes;
        for (const QJsonValue& e : record.value("events").toArray()) {
            const QJsonObject event = e.toObject();
            if (event.value("code").toString().startsWith("workshop_"))
                codes << event.value("code").toString() + '|' + event.value("text").toString();
        }
        // The start takes the title of the first step as its text, and the completion has none,
        // hence the bare separator at its end.
        QCOMPARE(codes, (QStringList{"workshop_started|One", "workshop_step|One", "workshop_step|Two", "workshop_completed|"}));

        // A second run stopped by the end of the plan is stored beside it.
        QVERIFY(panel->startRun());
        clock.Advance(500);
        // Ending the session stops the active run, and the record has to hold it as "stopped"
        // beside the completed one.
        session.end();
        QVERIFY(!panel->runner().active());
        QVERIFY2(Training::loadRecord(path, 7, record, &error), qPrintable(error));
        QCOMPARE(record.value("workshop_runs").toArray().size(), 2);
        QCOMPARE(record.value("workshop_runs").toArray().at(1).toObject().value("status").toString(), QStringLiteral("stopped"));
        QVERIFY(panel->findChild<QPushButton*>("workshopStart")->isEnabled() == false);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstWorkshopPanel)
#include "tst_workshoppanel.moc"
