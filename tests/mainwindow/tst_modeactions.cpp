#include "mainwindow/ModeActions.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#include <vector>

using Mode = SessionState::Mode;
using Item = ModeActions::Item;
using Pane = ModeActions::Pane;

namespace {

// Every item an action named after it, except the widgets the table makes.
struct Actions
{
    // ModeActions is handed raw pointers, so this vector has to keep the actions alive while a bar
    // shows them.
    std::vector<std::unique_ptr<QAction>> owned;

    explicit Actions(ModeActions& modes)
    {
        // Relies on the Item values running from 0 without gaps up to Count.
        for (int i = 0; i < static_cast<int>(Item::Count); ++i) {
            const auto item = static_cast<Item>(i);
            if (item == Item::FreeWidth || item == Item::LanguageButton)
                continue;
            owned.push_back(std::make_unique<QAction>());
            // The name is the item's number, which nameOf must build the same way for the
            // comparisons to match.
            owned.back()->setObjectName(QString::number(i));
            modes.setAction(item, owned.back().get());
        }
    }
};

QString nameOf(Item item)
{
    if (item == Item::FreeWidth)
        return QStringLiteral("toolbarFreeWidth");
    return QString::number(static_cast<int>(item));
}

// The bar as a user sees it: each action's name, a widget's by its own.
QStringList shown(const QToolBar& bar)
{
    QStringList names;
    for (QAction* action : bar.actions()) {
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        QWidget* widget = widgetAction ? widgetAction->defaultWidget() : bar.widgetForAction(action);
        // Only a widget action goes by its widget's name; a plain action's tool button is passed
        // over in favour of the action's own name.
        names << (widgetAction && widget ? widget->objectName() : action->objectName());
    }
    return names;
}

// Writes all three flags on every call so nothing of the previous mode stays set. Paused, for
// instance, gives reviewing off, recording on, paused on, while Review sets reviewing and paused
// with recording off.
void enter(SessionState& state, Mode mode)
{
    state.setReviewing(mode == Mode::Review);
    state.setRecording(mode == Mode::Recording || mode == Mode::Paused);
    state.setPaused(mode == Mode::Paused || mode == Mode::Review);
}

}

class TestModeActions : public QObject
{
    Q_OBJECT
private slots:
    void toolbar_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("withVideo");
        QTest::addColumn<QList<Item>>("items");

        const QList<Item> idle{Item::Start, Item::Review, Item::OnOff, Item::Clinic, Item::ExportedFiles,
                               Item::ImportToDb, Item::LineThickness, Item::Camera, Item::Studio, Item::OnlineHelp,
                               Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen, Item::Exit};
        // Has no Camera item, which is why the recording rows expect the same list with the video
        // flag on or off.
        const QList<Item> recording{Item::Pause, Item::Stop, Item::ExportedFiles, Item::DrawIbi, Item::MixMode,
                                    Item::Events, Item::Studio, Item::OnlineHelp, Item::LineThickness,
                                    Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen, Item::Exit};
        const QList<Item> review{Item::Stop, Item::Pause, Item::Start, Item::Review, Item::OnOff, Item::Export,
                                 Item::ExportBeats, Item::ExportedFiles, Item::SaveJpeg, Item::ExportFromDb,
                                 Item::LineThickness, Item::Camera, Item::Studio, Item::OnlineHelp,
                                 Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen, Item::Exit};
        QList<Item> reviewNoVideo = review;
        reviewNoVideo.removeAll(Item::Camera);
        QList<Item> idleNoVideo = idle;
        idleNoVideo.removeAll(Item::Camera);

        // No language manager runs here, so the language button is absent.
        QTest::newRow("idle") << Mode::Idle << true << idle;
        QTest::newRow("idle without a camera") << Mode::Idle << false << idleNoVideo;
        QTest::newRow("recording") << Mode::Recording << true << recording;
        QTest::newRow("recording, video flag off") << Mode::Recording << false << recording;
        // Paused shares the recording layout in full.
        QTest::newRow("paused") << Mode::Paused << true << recording;
        QTest::newRow("review with video") << Mode::Review << true << review;
        QTest::newRow("review without video") << Mode::Review << false << reviewNoVideo;
    }
    void toolbar()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, withVideo);
        QFETCH(QList<Item>, items);

        // Locals die in reverse order, so the bar goes before the actions it shows, and those
        // before modes.
        SessionState state;
        ModeActions modes(state);
        Actions actions(modes);
        QToolBar bar;
        // What another mode left on the bar goes.
        modes.show(&bar, mode == Mode::Review ? Mode::Idle : Mode::Review, true);
        // Has to replace the first layout, not add to it: in the idle row the bar already holds
        // the 18 review items and must end with 14, not 32.
        modes.show(&bar, mode, withVideo);
        QStringList expected;
        for (Item item : items)
            expected << nameOf(item);
        QCOMPARE(shown(bar), expected);
    }

    // An item without an action is left out; the rest keep their order.
    void missingActionLeftOut()
    {
        SessionState state;
        ModeActions modes(state);
        Actions actions(modes);
        // A null pointer takes back the registration made by Actions, which still owns the action
        // itself. The 13 recording items come down to 11.
        modes.setAction(Item::LineThickness, nullptr);
        modes.setAction(Item::Studio, nullptr);
        QToolBar bar;
        modes.show(&bar, Mode::Recording, true);
        QCOMPARE(shown(bar), (QStringList{nameOf(Item::Pause), nameOf(Item::Stop), nameOf(Item::ExportedFiles),
                                          nameOf(Item::DrawIbi), nameOf(Item::MixMode), nameOf(Item::Events),
                                          nameOf(Item::OnlineHelp), nameOf(Item::FreeWidth),
                                          nameOf(Item::SmoothScrolling), nameOf(Item::FullScreen),
                                          nameOf(Item::Exit)}));
    }

    // Full screen and maximized take turns, starting from maximized.
    void fullScreenTakesTurns()
    {
        SessionState state;
        ModeActions modes(state);
        // The result tells the state just entered, true for full screen.
        QVERIFY(modes.toggleFullScreen());
        QVERIFY(!modes.toggleFullScreen());
        QVERIFY(modes.toggleFullScreen());
    }

    void panes_data()
    {
        QTest::addColumn<Mode>("mode");
        // This column is an input, the answer hasImportedSource will give; the three after it are
        // expected results.
        QTest::addColumn<bool>("sourceRecord");
        QTest::addColumn<bool>("deviceModel");
        QTest::addColumn<bool>("derived");
        QTest::addColumn<bool>("imported");

        // A source record exists here, yet its pane stays off because the mode is not Review.
        QTest::newRow("idle") << Mode::Idle << true << true << false << false;
        QTest::newRow("recording") << Mode::Recording << true << false << true << false;
        QTest::newRow("paused") << Mode::Paused << true << false << true << false;
        QTest::newRow("review with a source record") << Mode::Review << true << false << true << true;
        QTest::newRow("review without one") << Mode::Review << false << false << true << false;
    }
    // The panes that follow the state's mode change with it, the derived
    // traces' bar waits for the tool bars' layout, and applying a mode sets
    // every pane for it while a tool bar layout sets none.
    void panes()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, sourceRecord);
        QFETCH(bool, deviceModel);
        QFETCH(bool, derived);
        QFETCH(bool, imported);

        QCOMPARE(ModeActions::paneOn(Pane::DeviceModel, mode), deviceModel);
        QCOMPARE(ModeActions::paneOn(Pane::DerivedSignals, mode), derived);

        SessionState state;
        ModeActions modes(state);
        QWidget top;
        auto* combo = new QComboBox(&top);
        auto* derivedBar = new QToolBar(&top);
        auto* sourceBar = new QToolBar(&top);
        QAction* source = sourceBar->addAction(QStringLiteral("source"));
        modes.setPane(Pane::DeviceModel, combo);
        modes.setPane(Pane::DerivedSignals, derivedBar);
        modes.setPane(Pane::ImportedSource, source);
        // Captures a local by reference, which holds because sourceRecord is declared before modes
        // and outlives it.
        modes.hasImportedSource = [&sourceRecord] { return sourceRecord; };
        // A child widget counts as visible only while its parent is shown, so the derivedBar
        // checks need this.
        top.show();

        QVERIFY(ModeActions::followsModeChange(Pane::DeviceModel));
        QVERIFY(!ModeActions::followsModeChange(Pane::DerivedSignals));
        QVERIFY(ModeActions::followsModeChange(Pane::ImportedSource));

        // From the opposite of what the mode wants, so each pane must change.
        const Mode opposite = mode == Mode::Idle ? Mode::Review : Mode::Idle;
        enter(state, opposite);
        // The derived bar does not follow the state, so it has to be put into its opposite
        // position explicitly.
        modes.applyPanes(opposite);
        enter(state, mode);
        QCOMPARE(state.mode(), mode);
        QCOMPARE(combo->isEnabled(), deviceModel);
        // Still as the opposite mode left it: in the recording row the bar stays hidden here, as
        // in idle, and appears only after applyPanes below.
        QCOMPARE(derivedBar->isVisible(), ModeActions::paneOn(Pane::DerivedSignals, opposite));
        QCOMPARE(source->isVisible(), imported);

        // Leaving the mode puts the idle panes back.
        enter(state, Mode::Idle);
        QVERIFY(combo->isEnabled());
        QVERIFY(!source->isVisible());

        QToolBar bar;
        // The state is idle while another mode's layout is shown, so a combo that stays enabled
        // proves that the layout touches no pane.
        modes.show(&bar, mode, true);
        QVERIFY(combo->isEnabled());
        // The state is still idle, so these results must come from the mode passed in, not from
        // the state's own.
        modes.applyPanes(mode);
        QCOMPARE(combo->isEnabled(), deviceModel);
        QCOMPARE(derivedBar->isVisible(), derived);
        QCOMPARE(source->isVisible(), imported);
    }
};

// Supplies the main function with the application object that widgets need, and runs each slot
// once per row of its _data partner.
QTEST_MAIN(TestModeActions)
#include "tst_modeactions.moc"
