/*
 * Checks how the main window turns its signals into display blocks, each with an action, a label,
 * a pen and a series, and how those blocks are counted, formatted and noted beside the plot. The
 * expected layout is a sensor table, which depends on the kind of device, followed by one table
 * shared by both kinds. Most tests build a window, fill its blocks and then work the actions as a
 * user would. Block layout belongs to the GUI thread, so tests that start it from another thread
 * must let the event loop run before they look. The last two tests cover the zoom controls and the
 * view toggles.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QSlider>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <limits>
#include <cstring>
#include <thread>

namespace {

// One expected block. The position in the table matters as much as the content, because blockTable
// compares row i with block i.
struct Row
{
    const char* action; // object name, or the text of a face action
    const char* label;
    const char* colour;
};

// Eight blocks. CO2 comes last in both sensor tables, so it is block 7 here and block 11 with the
// newer sensor.
const Row kSensorOlder[] = {
    {"actionBVP", "BVP", "#ff0000"},       {"actionGSR", "GSR", "#008000"},   {"actionTEMP", "TEMP", "#000000"},
    {"actionRESP", "RESP", "#008080"},     {"actionRESP_2", "RESP2", "#0000ff"}, {"actionBPHEG", "BPHEG", "#808080"},
    {"actionPRESURE", "PRESSURE", "#a0a0a4"}, {"actionCO2", "CO2", "#994d99"},
};
// The four additional blocks, PRESSURE2, PRESSURE3, RES1 and RES2, stand before CO2 and not at the
// end, so a fixed index for CO2 would not fit both kinds.
const Row kSensorNewer[] = {
    {"actionBVP", "BVP", "#ff0000"},       {"actionGSR", "GSR", "#008000"},   {"actionTEMP", "TEMP", "#000000"},
    {"actionRESP", "RESP", "#008080"},     {"actionRESP_2", "RESP2", "#0000ff"}, {"actionBPHEG", "BPHEG", "#808080"},
    {"actionPRESURE", "PRESSURE", "#a0a0a4"}, {"actionPRESURE2", "PRESSURE2", "#999900"},
    {"actionPRESURE3", "PRESSURE3", "#009999"}, {"actionRESISTANCE1", "RES1", "#999999"},
    {"actionRESISTANCE_2", "RES2", "#99994d"}, {"actionCO2", "CO2", "#994d99"},
};
// These 50 blocks follow the sensor blocks for either kind of device: first the seven derived
// traces in the order of their indices, then 20 camera blocks, then 23 face blocks that are known
// by their action's text. Inserting a row shifts the blocks after it and changes the totals in
// blockTable.
const Row kRest[] = {
    {"derivedBreathing", "S", "#7850a0"}, {"derivedHR", "HR", "#000000"}, {"derivedRMSSD", "RMSSD", "#008000"},
    {"derivedLFHF", "LF/HF", "#000080"}, {"derivedHFPercent", "HF%", "#1e8cb4"}, {"derivedLFPercent", "LF%", "#be7814"},
    {"derivedCoherence", "Coherence", "#8c3cb4"},
    {"actionYaw", "YAW", "#994d00"}, {"actionPitch", "PITCH", "#00ffff"}, {"actionRoll", "ROLL", "#00ff00"},
    {"actionHr", "CAM HR", "#ff00ff"}, {"actionSmile", "SMILE", "#99004d"}, {"actionKiss", "KISS", "#800000"},
    {"actionMouth_open", "Mouth open", "#000080"}, {"actionTongue_out", "Tongue out", "#800080"},
    {"actionPuff_right", "Puff R", "#4d004d"}, {"actionPuff_left", "Puff L", "#00004d"},
    {"actionBrow_raised_left", "Brow raised L", "#4d0000"}, {"actionBrow_raised_right", "Brow raised R", "#4d4d4d"},
    {"actionBrow_lowered_left", "Brow lowered L", "#4d4d00"}, {"actionBrow_lowered_right", "Brow lowered R", "#004d4d"},
    {"actionEyes_closed_left", "Eyes closed L", "#004d00"}, {"actionEyes_closed_right", "Eyes closed R", "#99004d"},
    {"actionEyes_turn_left", "Eyes turn L", "#4d0099"}, {"actionEyes_turn_right", "Eyes turn R", "#004d99"},
    {"actionEyes_up", "Eyes up", "#00994d"}, {"actionEyes_down", "Eyes down", "#990099"},
    {"Face present", "FACE PRS", "#328caa"}, {"Detection conf", "FACE DET", "#4682d2"},
    {"Tracking quality", "FACE TRQ", "#6e96e6"}, {"Analysis conf", "FACE CNF", "#825ad2"},
    {"Face yaw", "FACE YAW", "#d29646"}, {"Face pitch", "FACE PIT", "#d26e46"}, {"Face roll", "FACE ROL", "#d2466e"},
    {"Eye openness", "FACE EYE", "#50b4c8"}, {"Gaze stability", "FACE GAZ", "#28aac8"},
    {"Eyes gaze", "FACE CNT", "#28c896"}, {"Blink", "FACE BLK", "#e69628"}, {"Mouth activity", "FACE MTH", "#c85aaa"},
    {"Smile intensity", "FACE SMI", "#dca03c"}, {"Mouth tension", "FACE TEN", "#b46432"},
    {"Brow furrow", "FACE BRF", "#b43c3c"}, {"Head jitter", "FACE JIT", "#646464"},
    {"Positive affect", "FACE POS", "#3caa5a"}, {"Suppression", "FACE SUP", "#9646aa"},
    {"Fusion quality", "FACE FUQ", "#5a9696"}, {"Engagement", "FACE ENG", "#1478c8"}, {"Stress", "FACE STR", "#c8503c"},
    {"Valence", "FACE VAL", "#50aa5a"}, {"Arousal", "FACE ARO", "#b47828"},
};

// The face actions have no object name, so their text stands in for it and matches the first
// column of kRest.
QString actionKey(const QAction* action)
{
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

}

class TstDisplayBlocks : public QObject
{
    Q_OBJECT
private slots:
    void blockTable_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("older sensor") << false;
        QTest::newRow("newer sensor") << true;
    }
    void blockTable()
    {
        QFETCH(bool, newer);
        WindowFixture f;
        auto window = f.makeWindow();
        window->FillBlocks(newer);
        std::vector<Row> rows;
        if (newer)
            rows.assign(std::begin(kSensorNewer), std::end(kSensorNewer));
        else
            rows.assign(std::begin(kSensorOlder), std::end(kSensorOlder));
        rows.insert(rows.end(), std::begin(kRest), std::end(kRest));
        // 12 + 50 = 62 and 8 + 50 = 58. This checks the tables themselves before the window is
        // measured against them.
        QCOMPARE(rows.size(), std::size_t(newer ? 62 : 58));
        QCOMPARE(window->BlockCount(), rows.size());
        QCOMPARE(window->parts().blocks.SensorBlockCount(), std::size_t(newer ? 12 : 8));
        QCOMPARE(window->parts().blocks.NewerDeviceBlocks(), newer);
        QVERIFY(window->parts().blocks.BlocksBuilt());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // QVERIFY leaves the test when the action is null, before actionKey would dereference
            // it.
            QVERIFY(window->BlockAction(i));
            QCOMPARE(actionKey(window->BlockAction(i)), QString::fromLatin1(rows[i].action));
            QCOMPARE(window->parts().blocks.BlockName(i), QString::fromLatin1(rows[i].label));
            QCOMPARE(window->parts().blocks.BlockPen(i).color(), QColor(QString::fromLatin1(rows[i].colour)));
            QCOMPARE(window->parts().blocks.BlockPen(i).widthF(), window->LineThickness());
            QVERIFY(window->parts().blocks.BlockSeries(i));
        }
        // Sensor pens: square caps, bevel joins; derived pens are plain.
        QCOMPARE(window->parts().blocks.BlockPen(0).capStyle(), Qt::SquareCap);
        QCOMPARE(window->parts().blocks.BlockPen(0).joinStyle(), Qt::BevelJoin);
        const std::size_t derived = window->parts().blocks.SensorBlockCount();
        // The addresses are compared, not the values: the block has to read the live trace, so
        // that new beats show without filling the blocks again. With the older sensor, HR is block
        // 8 + 1 = 9.
        QCOMPARE(window->parts().blocks.BlockSeries(derived + 1), &window->DerivedSignals().series(DerivedHrvTraces::HeartRate));
        QCOMPARE(window->BlockAction(derived + 6), window->parts().derivedActions.at(DerivedHrvTraces::Coherence));
    }

    // A second fill is ignored while there are blocks, even for the other kind of device. Only
    // ClearBlocks makes room for a new layout.
    void firstKindWins()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        window->FillBlocks(false);
        window->FillBlocks(true);
        QCOMPARE(window->BlockCount(), std::size_t(58));
        QVERIFY(!window->parts().blocks.NewerDeviceBlocks());
        window->ClearBlocks();
        QCOMPARE(window->BlockCount(), std::size_t(0));
        // Clearing removes the blocks but keeps the sensor count and the built flag, so
        // BlocksBuilt() does not tell whether there are blocks now; BlockCount() does.
        QCOMPARE(window->parts().blocks.SensorBlockCount(), std::size_t(8));
        QVERIFY(window->parts().blocks.BlocksBuilt());
        window->FillBlocks(true);
        QCOMPARE(window->BlockCount(), std::size_t(62));
        // The derived and face actions are made once and reused.
        QCOMPARE(window->findChildren<QAction*>("derivedHR").size(), 1);
    }

    // Off the GUI thread the call only posts itself.
    void fillFromAnotherThreadIsPosted()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        std::thread([&] { window->FillBlocks(true); }).join();
        // The thread has ended, but the posted call needs this thread's event loop, which has not
        // run since. QTRY_COMPARE runs it, and the blocks appear.
        QCOMPARE(window->BlockCount(), std::size_t(0));
        QTRY_COMPARE(window->BlockCount(), std::size_t(62));
    }

    // Five status blocks can be checked without counting as visible. The count covers the sensor,
    // derived and camera blocks tried here.
    void visibleBlocks()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        window->FillBlocks(false);
        for (std::size_t i = 0; i < window->BlockCount(); ++i)
            window->BlockAction(i)->setChecked(false);
        // Face present, detection, tracking, analysis confidence, fusion quality.
        for (const char* status : {"Face present", "Detection conf", "Tracking quality", "Analysis conf", "Fusion quality"}) {
            for (std::size_t i = 0; i < window->BlockCount(); ++i) {
                if (window->BlockAction(i)->text() == QLatin1String(status))
                    window->BlockAction(i)->setChecked(true);
            }
        }
        // A trigger toggles: GSR goes off and the slot recounts.
        window->findChild<QAction*>("actionGSR")->setChecked(true);
        // setChecked() emits toggled but not triggered, so it only prepares the state; trigger()
        // flips it and emits both. The count is then 0 although the five status actions are still
        // checked.
        window->findChild<QAction*>("actionGSR")->trigger();
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 0);

        window->findChild<QAction*>("actionGSR")->trigger(); // checked again
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 1);
        // For a derived action, setChecked() alone is enough to move the count.
        window->parts().derivedActions.at(DerivedHrvTraces::Rmssd)->setChecked(true);
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 2);
        window->findChild<QAction*>("actionYaw")->trigger();
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 3);
    }

    void valueText_data()
    {
        QTest::addColumn<QString>("block"); // the action's object name
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // RMSSD is multiplied by 1000 and gets one decimal: 0.0423 becomes 42.3.
        QTest::newRow("RMSSD in ms") << "derivedRMSSD" << 0.0423f << "42.3";
        // Coherence keeps three significant digits, so the decimals grow as the value shrinks:
        // 12.3, 5.68, 0.568, 0.0568. A bound belongs to the larger range, so 10 gives 10.0 and not
        // 10.00, and the size is judged without the sign, as -12.34 shows.
        QTest::newRow("coherence 12.34") << "derivedCoherence" << 12.34f << "12.3";
        QTest::newRow("coherence 10") << "derivedCoherence" << 10.0f << "10.0";
        QTest::newRow("coherence 5.678") << "derivedCoherence" << 5.678f << "5.68";
        QTest::newRow("coherence 1") << "derivedCoherence" << 1.0f << "1.00";
        QTest::newRow("coherence 0.5678") << "derivedCoherence" << 0.5678f << "0.568";
        QTest::newRow("coherence 0.1") << "derivedCoherence" << 0.1f << "0.100";
        QTest::newRow("coherence 0.05678") << "derivedCoherence" << 0.05678f << "0.0568";
        QTest::newRow("coherence -12.34") << "derivedCoherence" << -12.34f << "-12.3";
        QTest::newRow("LF/HF") << "derivedLFHF" << 1.234f << "1.23";
        QTest::newRow("HF%") << "derivedHFPercent" << 45.678f << "45.68";
        QTest::newRow("LF%") << "derivedLFPercent" << 3.0f << "3.00";
        // Blocks without a format of their own show a whole number, with halves rounded up: 71.5
        // gives 72 and 2.5 gives 3, where rounding to even would give 2.
        QTest::newRow("HR 71.5") << "derivedHR" << 71.5f << "72";
        QTest::newRow("HR 71.49") << "derivedHR" << 71.49f << "71";
        QTest::newRow("S") << "derivedBreathing" << 12.0f << "12";
        // The whole numbers are held between 0 and 65535, so -3.7 shows as 0 and 70000 as 65535.
        QTest::newRow("negative") << "actionBVP" << -3.7f << "0";
        QTest::newRow("too large") << "actionBVP" << 70000.0f << "65535";
        QTest::newRow("camera") << "actionYaw" << 2.5f << "3";
        QTest::newRow("past the end") << "" << 41.6f << "42";
    }
    void valueText()
    {
        QFETCH(QString, block);
        QFETCH(float, value);
        WindowFixture f;
        auto window = f.makeWindow();
        window->FillBlocks(true);
        // 1000 lies past the 62 blocks. The empty name keeps it on purpose, to show that an index
        // without a block still gets the plain whole number.
        unsigned long index = 1000;
        for (std::size_t i = 0; i < window->BlockCount(); ++i) {
            if (!block.isEmpty() && window->BlockAction(i)->objectName() == block)
                index = static_cast<unsigned long>(i);
        }
        // A misspelt name in the data would otherwise be tested silently as the case past the end.
        QVERIFY(block.isEmpty() || index < 1000);
        QTEST(window->FormatBlockValue(index, value), "text");
    }

    void notes()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        auto* view = window->findChild<QGraphicsView*>("labelsView");
        QGraphicsScene* scene = view->scene();
        scene->clear();
        // The four notes take different paths: NaN shows as a dash, a number without a text is
        // rounded (71.5 to 72), a given text replaces the number, and false leaves the value out,
        // so TEMP appears without a 5.
        window->DrawNote(QStringLiteral("HR"), 10, Qt::red, true, std::numeric_limits<float>::quiet_NaN(), 0, QString());
        window->DrawNote(QStringLiteral("GSR"), 60, Qt::blue, true, 71.5f, 3, QString());
        window->DrawNote(QStringLiteral("RMSSD"), 110, Qt::black, true, 0.0f, 0, QStringLiteral("42.3"));
        window->DrawNote(QStringLiteral("TEMP"), 160, Qt::black, false, 5.0f, 0, QString());
        QMap<QString, QGraphicsTextItem*> items;
        for (QGraphicsItem* item : scene->items()) {
            // The cast is unchecked and holds only while the scene contains nothing but text
            // items.
            auto* text = static_cast<QGraphicsTextItem*>(item);
            items.insert(text->toPlainText(), text);
        }
        QCOMPARE(items.keys(), (QStringList{"-", "42.3", "72", "GSR", "HR", "RMSSD", "TEMP"}));
        const QGraphicsTextItem* name = items.value("GSR");
        const QGraphicsTextItem* value = items.value("72");
        const int width = view->width();
        // The free width is cut to a whole number before it is halved, and the offset of 3 is
        // added last. A view 100 wide and a name 40.5 wide give int(59.5) = 59, then 29, then 32.
        QCOMPARE(name->pos().x(), double(int(width - name->boundingRect().width()) / 2 + 3));
        QCOMPARE(name->pos().y(), 60.0);
        QCOMPARE(value->pos().x(), double(int(width - value->boundingRect().width()) / 2 + 3));
        // The value starts half the name's height plus 1 below the name's top: a height of 20 puts
        // it at 60 + 11 = 71.
        QCOMPARE(value->pos().y(), double(60 + int(name->boundingRect().height() * 0.5 + 1)));
        QCOMPARE(value->defaultTextColor(), QColor(Qt::blue));
    }

    // The tick keeps its note items from tick to tick: a block taken off the
    // display loses its note, one put back gets it again, and ticks do not
    // pile items up in the scene.
    void notesFollowTheShownBlocks()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        for (int n = 0; n < 120; ++n) {
            NewRawPackage p;
            std::memset(&p, 0, sizeof p);
            p.bvp = static_cast<uint16_t>(2000 + n);
            p.gsr = 3000;
            // Each packet comes from a thread other than the GUI thread, and the join keeps the
            // packets in order and p alive during the call.
            std::thread([&] { window->NewNewRawPackage(p, nullptr); }).join();
        }
        // The first packet's block layout reaches the GUI thread as a posted call.
        QTRY_VERIFY(window->parts().blocks.BlocksBuilt());
        QGraphicsScene* scene = window->findChild<QGraphicsView*>("labelsView")->scene();
        // Lists only the visible items, so a note may be hidden and stay in the scene; the item
        // count below includes such notes.
        auto shown = [&] {
            QStringList texts;
            for (QGraphicsItem* item : scene->items())
                if (item->isVisible())
                    texts << static_cast<QGraphicsTextItem*>(item)->toPlainText();
            return texts;
        };
        QAction* gsr = window->findChild<QAction*>("actionGSR");
        gsr->setChecked(true);
        // The tick is called directly, so the test does not depend on when a timer fires.
        window->timer_overflow();
        QVERIFY2(shown().contains("GSR"), qPrintable(shown().join(',')));
        const qsizetype items = scene->items().size();

        gsr->trigger(); // off
        window->timer_overflow();
        QVERIFY2(!shown().contains("GSR"), qPrintable(shown().join(',')));
        gsr->trigger(); // on
        // Several ticks in a row would show a leak: if a tick added items instead of reusing them,
        // the count would be above the one taken before GSR went off.
        for (int i = 0; i < 5; ++i)
            window->timer_overflow();
        QVERIFY(shown().contains("GSR"));
        QCOMPARE(scene->items().size(), items);
    }

    void zoomControlsFollowEachOther()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        auto* slider = window->findChild<QSlider*>("zoomScrollBar");
        auto* spin = window->findChild<QDoubleSpinBox*>("zoomSpinBox");
        slider->setValue(0);
        // The slider counts tenths, so 0 would mean 0.0, but the spin box stops at 0.1. It must
        // not write that back, or the slider would jump from 0 to 1 under the user's hand.
        QCOMPARE(spin->value(), 0.1);
        QCOMPARE(slider->value(), 0);
        spin->setValue(10.0);
        QCOMPARE(slider->value(), 100);
        slider->setValue(257);
        QCOMPARE(spin->value(), 25.7);
        spin->setValue(3.45);
        // 3.45 ends at step 35, rounded up and not cut to 34.
        QCOMPARE(slider->value(), 35);
    }

    void hrvAndQuestionToggles()
    {
        WindowFixture f;
        auto window = f.makeWindow();
        auto* hrv = window->findChild<QAction*>("actionHRV");
        // The HRV plot has taken the designer view's place; the view stays hidden.
        auto* graphics = window->findChild<QWidget*>("hrvQwtPlot");
        QVERIFY(graphics->isHidden());
        hrv->trigger();
        QVERIFY(!graphics->isHidden());
        QVERIFY(window->findChild<QWidget*>("hrvGraphics")->isHidden());
        hrv->trigger();
        QVERIFY(graphics->isHidden());

        auto* ask = window->findChild<QAction*>("actionAsk_questions");
        ask->setChecked(true);
        for (const char* name : {"questionsView", "scrollQuestionsLeft", "scrollQuestionsRight", "askButton"})
            QVERIFY2(!window->findChild<QWidget*>(name)->isHidden(), name);
        // The button is shown by hand, as if a question were open, so the loop below proves that
        // switching questions off hides it too.
        window->findChild<QWidget*>("yesButton")->show();
        ask->setChecked(false);
        for (const char* name : {"questionsView", "scrollQuestionsLeft", "scrollQuestionsRight", "askButton", "yesButton",
                                 "noButton"})
            QVERIFY2(window->findChild<QWidget*>(name)->isHidden(), name);
    }
};

// The windows need a QApplication, which QTEST_MAIN creates before it runs the slots.
QTEST_MAIN(TstDisplayBlocks)
#include "tst_displayblocks.moc"
