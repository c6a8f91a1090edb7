/*
 * Checks the window shown to the patient: where it opens, how it follows screens that come, go or
 * shrink, what it stores, and how a training session drives its contents. Fake screens give the
 * work areas exact numbers, and the window, the screen list and the controller meet in one
 * settings file under the PatientDisplay keys. Screen removal and the start of tracking are
 * finished from the event loop, hence the QTRY checks after them. The session tests advance a
 * manual clock and then call refresh, because that tick carries a new heart rate to the labels,
 * bars and picture.
 */
#include "tests/support/ManualClock.h"
#include "FakeScreens.h"
#include "training/StudioSession.h"
#include "training/studio/PatientDisplay.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/PatientScreenChoice.h"
#include "training/studio/TrainingExperience.h"
#include "training/studio/TrainingFeedbackImage.h"

#include <QLabel>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The two areas touch without a gap: QRect counts inclusively, so left ends at x 1279 and right
// begins at 1280. A window can therefore lie across both, and an x offset on the right screen is
// the desktop x minus 1280.
const QRect left(0, 0, 1280, 800);
const QRect right(1280, 0, 1024, 768);

// Opens the file by path for one lookup, so a test sees what was stored and not a value held by
// the display. A missing key gives an invalid QVariant, which the tracking test recognises with
// isNull().
QVariant setting(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Two screens side by side, "Left" primary, and a settings file.
struct Screens
{
    // Removed together with the struct, so no test starts with a screen, size or offset left by
    // another.
    QTemporaryDir dir;
    // Tests pass its address on, so a Screens object is declared ahead of the displays, choices
    // and controllers that use it and is destroyed after them.
    FakeScreens screens;
    QString settings;

    Screens()
    {
        screens.add(QStringLiteral("Left"), left);
        screens.add(QStringLiteral("Right"), right);
        settings = dir.filePath(QStringLiteral("Orvane.ini"));
    }
};

}

// QtTest runs the private slots in the order of their declaration. The one ending in _data is no
// test: it fills the table for its namesake.
class PatientDisplayTest : public QObject
{
    Q_OBJECT
private slots:
    void fitIntoArea_data();
    void fitIntoArea();
    void choiceListsAndSelects();
    void choiceFollowsScreensWithoutSignals();
    void firstOpeningOnPrimary();
    void choiceBeforeOpening();
    void oversizedStoredSize();
    void damagedStoredSize();
    void choosingMovesOpenDisplay();
    void trackingStoresLaterMoves();
    void leavingScreenMovesDisplay();
    void fullScreenToggle();
    void displayFollowsSession();
    void workshopStepOnDisplay();
    void systemScreens();
};

// A row holds the wanted rectangle, the work area, the window frame and the result. The rule
// behind them: cut the size down to the area less the frame, then shift the rectangle just far
// enough to lie inside.
void PatientDisplayTest::fitIntoArea_data()
{
    QTest::addColumn<QRect>("request");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");

    const QRect area(100, 50, 800, 600); // right 899, bottom 649
    QTest::newRow("inside") << QRect(130, 80, 640, 400) << area << QMargins() << QRect(130, 80, 640, 400);
    // The area stops before x 900 and y 650, so x becomes 900 - 640 = 260 and y becomes 650 - 400
    // = 250. The size fits and is kept.
    QTest::newRow("pushed left and up") << QRect(600, 500, 640, 400) << area << QMargins() << QRect(260, 250, 640, 400);
    QTest::newRow("left of and above the area") << QRect(-500, -20, 640, 400) << area << QMargins() << QRect(100, 50, 640, 400);
    QTest::newRow("larger than the area") << QRect(130, 80, 2000, 1500) << area << QMargins() << QRect(100, 50, 800, 600);
    // 260 + 640 = 900 touches the edge exactly. QRect::right() is one less, 899, so mixing up the
    // two ways of counting would shift this row by a pixel.
    QTest::newRow("exactly at the right edge") << QRect(260, 250, 640, 400) << area << QMargins() << QRect(260, 250, 640, 400);
    // Width 0 and height -5 are both raised to 1, so the result is not an empty rectangle; the
    // position stays.
    QTest::newRow("empty size") << QRect(130, 80, 0, -5) << area << QMargins() << QRect(130, 80, 1, 1);
    // The frame is taken off the area first: x 100 + 4, y 50 + 30, width 800 - 8 = 792, height 600
    // - 34 = 566.
    QTest::newRow("frame reduces") << QRect(0, 0, 2000, 2000) << area << QMargins(4, 30, 4, 4) << QRect(104, 80, 792, 566);
    // 20 - 15 - 15 would leave -10 pixels. The frame is then ignored and the whole area is used.
    QTest::newRow("frame larger than the area") << QRect(0, 0, 2000, 2000) << QRect(0, 0, 20, 20) << QMargins(15, 15, 15, 15) << QRect(0, 0, 20, 20);
    // A width of -4 is no usable area, so the request comes back untouched, although it lies
    // outside.
    QTest::newRow("inverted area") << QRect(5, 6, 7, 8) << QRect(10, 10, -4, 3) << QMargins() << QRect(5, 6, 7, 8);
    // Both axes are corrected independently: x 1250 is raised to 1280, while y 700 + 400 passes
    // the bottom and becomes 768 - 400 = 368.
    QTest::newRow("second screen") << QRect(1250, 700, 640, 400) << right << QMargins() << QRect(1280, 368, 640, 400);
}

void PatientDisplayTest::fitIntoArea()
{
    QFETCH(QRect, request);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    QCOMPARE(PatientDisplay::fitIntoArea(request, available, frame), expected);
}

// A new box is built after each change of the settings, because the saved key picks the entry on
// construction.
void PatientDisplayTest::choiceListsAndSelects()
{
    Screens s;
    {
        PatientScreenChoice choice(s.settings, nullptr, &s.screens);
        QCOMPARE(choice.count(), 2);
        QCOMPARE(choice.itemText(1), QStringLiteral("Right"));
        QCOMPARE(choice.itemData(1).toString(), QStringLiteral("Right|Maker|Model|1"));
        QCOMPARE(choice.currentIndex(), 0); // no saved key: the primary screen
    }
    // The unnamed QSettings is destroyed at the end of the statement, which writes the key out
    // before the next box is built.
    QSettings(s.settings, QSettings::IniFormat).setValue("PatientDisplay/screen", fakeKey("Right"));
    {
        PatientScreenChoice choice(s.settings, nullptr, &s.screens);
        QCOMPARE(choice.currentIndex(), 1);
    }
    // Keys compare case-sensitively; an unknown key falls back to the primary.
    QSettings(s.settings, QSettings::IniFormat).setValue("PatientDisplay/screen", QStringLiteral("right|Maker|Model|1"));
    s.screens.primary = fakeKey("Right");
    {
        PatientScreenChoice choice(s.settings, nullptr, &s.screens);
        QCOMPARE(choice.currentIndex(), 1);
    }
    // Two screens with one key: the first wins.
    s.screens.list.append({fakeKey("Left"), QStringLiteral("Left"), QRect(0, 900, 100, 100)});
    // The primary is still Right, so index 0 comes from the saved key and not from the fallback.
    // The duplicate was appended and stands at index 2.
    QSettings(s.settings, QSettings::IniFormat).setValue("PatientDisplay/screen", fakeKey("Left"));
    PatientScreenChoice choice(s.settings, nullptr, &s.screens);
    QCOMPARE(choice.currentIndex(), 0);
}

// Refilling the list must stay silent. The controller saves a choice on activated, so a signal
// sent by a refill would be taken for a pick by the user.
void PatientDisplayTest::choiceFollowsScreensWithoutSignals()
{
    Screens s;
    PatientScreenChoice choice(s.settings, nullptr, &s.screens);
    choice.setCurrentIndex(1); // the user's current pick, not saved
    // Attached after the pick above, because setCurrentIndex emits currentIndexChanged itself and
    // would be counted.
    QSignalSpy activated(&choice, &QComboBox::activated);
    QSignalSpy changed(&choice, &QComboBox::currentIndexChanged);

    s.screens.add(QStringLiteral("Third"), QRect(2304, 0, 800, 600));
    QCOMPARE(choice.count(), 3);
    QCOMPARE(choice.currentIndex(), 1);

    s.screens.remove(fakeKey("Third"));
    QCOMPARE(choice.count(), 3); // still listed while the removal is signalled
    QTRY_COMPARE(choice.count(), 2);
    QCOMPARE(choice.currentIndex(), 1);

    // The picked screen goes, so the selection falls back to the primary. The index moves from 1
    // to 0, and still neither spy may count anything.
    s.screens.remove(fakeKey("Right"));
    QTRY_COMPARE(choice.count(), 1);
    QCOMPARE(choice.currentIndex(), 0);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(changed.count(), 0);
}

// With nothing stored, the window takes the primary screen, an offset of 30, 30 and a size of 640
// x 400. Tracking is still off when show returns and comes on later by itself.
void PatientDisplayTest::firstOpeningOnPrimary()
{
    Screens s;
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    QCOMPARE(display.geometry(), QRect(30, 30, 640, 400));
    QVERIFY(!display.tracking());
    QTRY_VERIFY(display.tracking());
}

void PatientDisplayTest::choiceBeforeOpening()
{
    Screens s;
    QSettings(s.settings, QSettings::IniFormat).setValue("PatientDisplay/size", QSize(500, 300));
    // Declared ahead of the session and the controller, which receive its address, so it is
    // destroyed after them.
    QWidget studio;
    TestSupport::ManualClock clock(0);
    Training::StudioSession session(clock, &studio);
    PatientDisplayController controller(s.settings, session, &studio, &s.screens);
    QWidget* tab = controller.createTab(&studio);
    auto* choice = tab->findChild<PatientScreenChoice*>("patientScreenChoice");
    QVERIFY(choice);
    choice->setCurrentIndex(1);
    // Qt sends activated only for a user's action and not for setCurrentIndex, so the test emits
    // it by hand. This is the signal that makes the controller save.
    emit choice->activated(1);
    QCOMPARE(setting(s.settings, "PatientDisplay/screen").toString(), fakeKey("Right"));
    // No window exists yet, so the offset is the bare 30, 30 without a frame, and the size already
    // stored is kept.
    QCOMPARE(setting(s.settings, "PatientDisplay/offset").toPoint(), QPoint(30, 30));
    QCOMPARE(setting(s.settings, "PatientDisplay/size").toSize(), QSize(500, 300));

    tab->findChild<QPushButton*>("openPatientDisplay")->click();
    QVERIFY(controller.display());
    // The offset counts from the screen's whole work area.
    QCOMPARE(controller.display()->geometry(), QRect(1310, 30, 500, 300));
    QCOMPARE(controller.display()->windowTitle(), QStringLiteral("Patient display"));
}

void PatientDisplayTest::oversizedStoredSize()
{
    Screens s;
    QSettings settings(s.settings, QSettings::IniFormat);
    settings.setValue("PatientDisplay/screen", fakeKey("Right"));
    settings.setValue("PatientDisplay/size", QSize(3000, 2000));
    // From x 1280 + 200 only 824 pixels remain. The size is first cut to the area less the frame,
    // which fills all the room, so this offset gives way and the window lands in the inner corner
    // of the frame.
    settings.setValue("PatientDisplay/offset", QPoint(200, 100));
    settings.sync();
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    QCOMPARE(display.geometry(), right.marginsRemoved(display.windowHandle()->frameMargins()));
}

void PatientDisplayTest::damagedStoredSize()
{
    Screens s;
    QSettings settings(s.settings, QSettings::IniFormat);
    // A string that does not convert to a QSize reads as an invalid size, and the display then
    // opens with its default of 640 x 400.
    settings.setValue("PatientDisplay/size", QStringLiteral("nonsense"));
    settings.sync();
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    QCOMPARE(display.geometry(), QRect(30, 30, 640, 400));
}

void PatientDisplayTest::choosingMovesOpenDisplay()
{
    Screens s;
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    // Differs from the default, so the checks below show that choosing a screen keeps the window's
    // current size.
    display.resize(700, 500);
    display.chooseScreen(fakeKey("Right"));
    // 30 px into the area left inside the window frame.
    const QMargins frame = display.windowHandle()->frameMargins();
    const QRect placed(1280 + frame.left() + 30, frame.top() + 30, 700, 500);
    QCOMPARE(display.geometry(), placed);
    // Choosing a screen is a placement like the first opening, so tracking is off again for a
    // while.
    QVERIFY(!display.tracking());
    QCOMPARE(setting(s.settings, "PatientDisplay/screen").toString(), fakeKey("Right"));
    // With a window open, its frame is part of the offset: a frame of 4 left and 30 top would
    // store 34, 60.
    QCOMPARE(setting(s.settings, "PatientDisplay/offset").toPoint(), QPoint(frame.left() + 30, frame.top() + 30));
    QCOMPARE(setting(s.settings, "PatientDisplay/size").toSize(), QSize(700, 500));
    // A screen that has gone changes nothing.
    display.chooseScreen(QStringLiteral("Gone|||"));
    QCOMPARE(display.geometry(), placed);
}

void PatientDisplayTest::trackingStoresLaterMoves()
{
    Screens s;
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    display.move(100, 100); // within 300 ms of the placement
    // The missing key also shows that opening the window stores no offset by itself.
    QVERIFY(setting(s.settings, "PatientDisplay/offset").isNull());
    QTRY_VERIFY(display.tracking());
    // Mostly on the right screen: stored against it.
    display.setGeometry(1100, 40, 640, 400);
    // The window covers x 1100 to 1739: 180 pixels on the left screen, 460 on the right, so Right
    // is stored. The offset is 1100 - 1280 = -180; a negative one is kept as it is.
    QCOMPARE(setting(s.settings, "PatientDisplay/screen").toString(), fakeKey("Right"));
    QCOMPARE(setting(s.settings, "PatientDisplay/offset").toPoint(), QPoint(-180, 40));
    QCOMPARE(setting(s.settings, "PatientDisplay/size").toSize(), QSize(640, 400));
    // Off every screen: nothing stored.
    display.move(5000, 5000);
    QCOMPARE(setting(s.settings, "PatientDisplay/offset").toPoint(), QPoint(-180, 40));
}

void PatientDisplayTest::leavingScreenMovesDisplay()
{
    Screens s;
    PatientDisplay display(s.settings, nullptr, &s.screens);
    display.show();
    display.chooseScreen(fakeKey("Right"));
    // Tracking has to be on here for the check after the removal to mean anything: it goes off at
    // once, while the move itself follows from the event loop.
    QTRY_VERIFY(display.tracking());
    const QMargins frame = display.windowHandle()->frameMargins();
    // The window stood 30 pixels into the right screen, inside the frame. Only its x lies outside
    // the primary area, so x is pulled back and y stays.
    s.screens.remove(fakeKey("Right"));
    QVERIFY(!display.tracking());
    // Pushed into the primary screen, inside its frame.
    QTRY_COMPARE(display.geometry(), QRect(1280 - frame.right() - 640, frame.top() + 30, 640, 400));
    // Waiting for tracking makes the next check stricter: although moves are being recorded again,
    // the forced one must not be.
    QTRY_VERIFY(display.tracking());
    // A shrinking work area pulls the window in; nothing of it is stored.
    const QVariant stored = setting(s.settings, "PatientDisplay/offset");
    s.screens.reshape(fakeKey("Left"), QRect(0, 0, 1000, 300));
    // Without a frame this would be 360, 0, 640 x 300: x is 1000 - 640, and the height of 400 is
    // cut to the new area, which leaves no room for the old y.
    QTRY_COMPARE(display.geometry(), QRect(1000 - frame.right() - 640, frame.top(), 640, 300 - frame.top() - frame.bottom()));
    QCOMPARE(setting(s.settings, "PatientDisplay/offset"), stored);
    // Full screen: handed to the screen, geometry left alone.
    display.showFullScreen();
    s.screens.reshape(fakeKey("Left"), left);
    // The fake notes the key of the screen a window was handed to. The whole list is compared, so
    // a second hand-over would fail.
    QTRY_COMPARE(s.screens.moved, QStringList{fakeKey("Left")});
}

// Escape has two meanings: in full screen it goes back to the normal window, outside it closes the
// display. The button's text has to follow the state both when clicked and when the key is used.
void PatientDisplayTest::fullScreenToggle()
{
    Screens s;
    QWidget studio;
    TestSupport::ManualClock clock(0);
    Training::StudioSession session(clock, &studio);
    PatientDisplayController controller(s.settings, session, &studio, &s.screens);
    controller.open();
    auto* toggle = controller.display()->findChild<QPushButton*>("patientFullScreenToggle");
    QCOMPARE(toggle->text(), QStringLiteral("Full screen"));
    toggle->click();
    QTRY_VERIFY(controller.display()->isFullScreen());
    QCOMPARE(toggle->text(), QStringLiteral("Exit full screen"));
    QTest::keyClick(controller.display(), Qt::Key_Escape);
    QTRY_VERIFY(!controller.display()->isFullScreen());
    QCOMPARE(toggle->text(), QStringLiteral("Full screen"));
    QVERIFY(controller.display()->isVisible());
    QTest::keyClick(controller.display(), Qt::Key_Escape); // closes outside full screen
    // Closing hides the window but keeps the object, so controller.display() can still be asked
    // here.
    QVERIFY(!controller.display()->isVisible());
}

// The session's tick drives the display: phase, instruction, bars and the
// picture's opacity follow the heart rate; end, close and clear reset them.
void PatientDisplayTest::displayFollowsSession()
{
    Screens s;
    QTemporaryDir exportDir;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = exportDir.filePath("calm.png");
    QVERIFY(picture.save(picturePath));

    TestSupport::ManualClock clock(1000);
    QWidget studio;
    Training::StudioSession session(clock, &studio);
    Training::Plan plan;
    plan.enabled = true;
    // Phases of 60 s are far longer than the 3.4 s the clock advances in this test, so the session
    // stays in its baseline until end is called.
    plan.baselineSeconds = 60;
    plan.trainingSeconds = 60;
    plan.recoverySeconds = 60;
    // Instructions are found by language first and then by phase.
    plan.instructions = QJsonObject{{"en", QJsonObject{{"baseline", "Sit back and breathe normally."}}}};
    session.setFormPlan(plan, false);
    PatientDisplayController controller(s.settings, session, &studio, &s.screens);
    controller.open();
    QVERIFY(controller.feedback()->loadImage(picturePath));
    // A loaded picture stays invisible as long as there is no valid heart rate.
    QCOMPARE(controller.feedback()->image()->opacity(), 0.0);

    session.begin(exportDir.path(), 3, 1'700'000'000'000);
    clock.Advance(100);
    session.refresh();
    QCOMPARE(controller.phaseLabel()->text(), QStringLiteral("Baseline"));
    QCOMPARE(controller.instructionLabel()->text(), QStringLiteral("Sit back and breathe normally."));
    // The plan already runs and supplies the texts, but without a heart rate the bar shows a
    // notice and the feedback is not valid.
    QCOMPARE(controller.targetBar()->format(), QStringLiteral("No current HR data"));
    QVERIFY(!controller.feedback()->feedbackValid());

    session.acceptHr(80, 100, false, QStringLiteral("Polar"));
    clock.Advance(100);
    session.refresh();
    QVERIFY(controller.feedback()->feedbackValid());
    // The opacities in this test lie on the line (90 - HR) / 20: 80 gives 0.5, 72 gives 0.9 and 70
    // gives 1.0, so a slower heart shows more of the picture. The target bar gives the same share
    // in percent.
    QCOMPARE(controller.feedback()->image()->opacity(), 0.5);
    QCOMPARE(controller.targetBar()->value(), 50);
    QCOMPARE(controller.breathingBar()->value(), session.view().breathValue);

    session.acceptHr(72, 100, false, QStringLiteral("Polar"));
    clock.Advance(100);
    session.refresh();
    QCOMPARE(controller.feedback()->image()->opacity(), 0.9);

    // Without a beat for 3 s the picture fades out.
    clock.Advance(3000);
    // The last beat is now 3100 ms old: 100 ms up to the previous refresh and 3000 since.
    session.refresh();
    QVERIFY(!controller.feedback()->feedbackValid());
    QCOMPARE(controller.feedback()->image()->opacity(), 0.0);

    // A single new beat restores the feedback at the next refresh; no waiting time follows the
    // gap.
    session.acceptHr(70, 100, false, QStringLiteral("Polar"));
    clock.Advance(100);
    session.refresh();
    QCOMPARE(controller.feedback()->image()->opacity(), 1.0);
    // Ending resets the display directly: no refresh runs before the checks below.
    session.end();
    QVERIFY(!controller.feedback()->feedbackValid());
    QVERIFY(controller.instructionLabel()->text().isEmpty());
    QCOMPARE(controller.targetBar()->value(), 0);
    QCOMPARE(controller.phaseLabel()->text(), session.view().phaseLabel);

    // The long idle sentence wraps instead of widening the window.
    QVERIFY(controller.phaseLabel()->wordWrap());
    QVERIFY(controller.display()->minimumSizeHint().width() < 800);

    QVERIFY(controller.display()->isVisible());
    // Ending left the window open with the idle text; clearing the session closes it.
    session.clearSession();
    QVERIFY(!controller.display()->isVisible());
}

// A workshop step takes over the display's texts until the workshop ends;
// closing the display resets the feedback.
void PatientDisplayTest::workshopStepOnDisplay()
{
    Screens s;
    QTemporaryDir exportDir;
    TestSupport::ManualClock clock(1000);
    QWidget studio;
    Training::StudioSession session(clock, &studio);
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 60;
    session.setFormPlan(plan, false);
    PatientDisplayController controller(s.settings, session, &studio, &s.screens);
    // Ahead of begin the step is dropped and not even a window is created. After begin, the same
    // call opens the display without controller.open().
    controller.showWorkshopStep("Step", "Look", QString());
    QVERIFY(!controller.display()); // nothing without a running plan

    session.begin(exportDir.path(), 4, 1'700'000'000'000);
    controller.showWorkshopStep("Grounding", "Feel your feet on the floor.", QString());
    QVERIFY(controller.display() && controller.display()->isVisible());
    QVERIFY(controller.feedback()->workshopActive());
    clock.Advance(100);
    // This tick would otherwise write the baseline's name into the label; during a workshop step
    // it must leave the step's title and text alone.
    session.refresh();
    QCOMPARE(controller.phaseLabel()->text(), QStringLiteral("Grounding"));
    QCOMPARE(controller.instructionLabel()->text(), QStringLiteral("Feel your feet on the floor."));
    controller.pauseWorkshopMedia(true);
    QVERIFY(controller.feedback()->workshopHeld());
    controller.pauseWorkshopMedia(false);
    QVERIFY(!controller.feedback()->workshopHeld());

    controller.endWorkshop();
    QVERIFY(!controller.feedback()->workshopActive());
    session.acceptHr(80, 100, false, QStringLiteral("Polar"));
    clock.Advance(100);
    // With the workshop over, a refresh writes the session's phase again and the heart rate counts
    // as feedback.
    session.refresh();
    QCOMPARE(controller.phaseLabel()->text(), QStringLiteral("Baseline"));
    QVERIFY(controller.feedback()->feedbackValid());

    // The close alone has to reset the feedback, as no refresh follows it.
    controller.display()->close();
    QVERIFY(!controller.feedback()->feedbackValid());
    QCOMPARE(controller.feedback()->image()->opacity(), 0.0);
}

// The program's own list: what QGuiApplication reports, keyed by its four names.
void PatientDisplayTest::systemScreens()
{
    QTemporaryDir dir;
    // Without a screens argument the box lists the real desktop. The ini file does not exist, so
    // the primary screen is selected.
    PatientScreenChoice choice(dir.filePath("Orvane.ini"));
    QCOMPARE(choice.count(), QGuiApplication::screens().size());
    QScreen* primary = QGuiApplication::primaryScreen();
    QCOMPARE(choice.currentData().toString(), PatientScreenChoice::key(primary));
    // Four fields joined by bars, the same shape as the fake key Right|Maker|Model|1. A null
    // screen is accepted and gives an empty key.
    QCOMPARE(PatientScreenChoice::key(primary), primary->name() + "|" + primary->manufacturer() + "|" + primary->model() + "|" + primary->serialNumber());
    QCOMPARE(PatientScreenChoice::key(nullptr), QString());
}

// Creates the application object that widgets and screens need. The moc include below it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(PatientDisplayTest)
#include "tst_patientdisplay.moc"
