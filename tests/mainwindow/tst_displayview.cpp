#include "mainwindow/DisplayView.h"

#include "BareForm.h"

#include "mainwindow/DisplayBlockTable.h"
#include "mainwindow/live/DerivedHrvTraces.h"
#include "mainwindow/live/LiveData.h"
#include "mainwindow/live/SessionState.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewReplay.h"

#include <QAction>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The view on the designer form of a bare window, over live data, a block
// table and a replay the test fills; no window of the program.
struct Rig : BareForm
{
    Rig()
    {
        view.createScenes();
        view.setupPlots();
        view.buildAmplitude();
        const LiveData::Rows rows = live.rows();
        blocks.BuildBlocks({form, faceActions, rows.display, rows.camera, rows.face, derivedActions, derived}, true,
                           view.lineThickness());
        // The strip's cursor tracking follows the real mouse; these cases place the cursor themselves.
        form.scrollGraphics->hide();
        window.resize(1000, 700);
        window.show();
    }

    // `n` samples of a slow wave on every display series.
    void record(std::size_t n)
    {
        LiveData::DisplaySeries display;
        for (std::vector<float>& series : display) {
            series.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                series[i] = static_cast<float>(i % 120);
        }
        live.setRecorded(std::move(display), std::vector<char>(n, 0), {});
    }

    QString clock() const { return form.timerLabel->text(); }

    LiveData live{nullptr};
    DerivedHrvTraces derived;
    DisplayBlockTable blocks;
    SessionState state;
    ReviewReplay replay;
    DisplayView view{window, form, live, derived, blocks, state, replay,
                     DisplayView::Hooks{[](const QAction*) { return false; }}};
};

}

class TestDisplayView : public QObject
{
    Q_OBJECT
private slots:
    // The clock shows the cursor's time: the newest sample while recording,
    // the placed cursor in a review, through the replay's time map.
    void clockFollowsTheCursor_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<qulonglong>("cursor");
        QTest::addColumn<qulonglong>("expectedCursor");
        QTest::addColumn<int>("expectedScroll");
        QTest::addColumn<QString>("clock");

        const qulonglong hour = 3661ull * 60;
        QTest::newRow("recording follows the newest sample") << false << true << 0ull << hour + 30 << -1
                                                             << "Session timer : 01:01:01";
        QTest::newRow("recording without new samples keeps the cursor") << false << false << 600ull << 600ull << 500
                                                                        << "Session timer : 00:00:10";
        QTest::newRow("review keeps its cursor") << true << false << 1200ull << 1200ull << 500
                                                 << "Session timer : 00:00:20";
        QTest::newRow("review pages to the newest on merged samples") << true << true << 1200ull << 1200ull << -1
                                                                       << "Session timer : 00:00:20";
    }
    void clockFollowsTheCursor()
    {
        QFETCH(bool, review);
        QFETCH(bool, merged);
        QFETCH(qulonglong, cursor);
        QFETCH(qulonglong, expectedCursor);
        QFETCH(int, expectedScroll);
        QFETCH(QString, clock);

        Rig rig;
        rig.record(3661 * 60 + 30);
        rig.state.setRecording(!review);
        rig.state.setReviewing(review);
        rig.view.placeCursor(cursor, 500);
        rig.view.drawTick(merged, false);
        QCOMPARE(rig.view.currentSample(), expectedCursor);
        QCOMPARE(rig.view.scrollPosition(), expectedScroll);
        QCOMPARE(rig.clock(), clock);
        if (review)
            QCOMPARE(rig.replay.timeAt(static_cast<int>(cursor)) / 1000, static_cast<qint64>(cursor / 60));
    }

    // A tick labels every shown block and draws its curve; clearing leaves
    // empty scenes, an empty frame and the cursor where it was.
    void tickDrawsAndClearEmpties()
    {
        Rig rig;
        rig.record(6000);
        rig.state.setRecording(true);
        rig.view.drawTick(true, false);
        QVERIFY(rig.blocks.VisibleBlockCount() >= 1);
        QVERIFY(!rig.view.plotFrame().Curves().isEmpty());
        QVERIFY(!rig.form.labelsView->scene()->items().isEmpty());

        rig.view.clear();
        QVERIFY(rig.form.labelsView->scene()->items().isEmpty());
        QVERIFY(rig.form.scrollGraphics->scene()->items().isEmpty());
        QVERIFY(rig.view.plotFrame().Curves().isEmpty());
        QCOMPARE(rig.view.currentSample(), 6000ull);
    }

    // The page the review steps by is the zoom times the main plot's width.
    void pageIsZoomTimesWidth()
    {
        Rig rig;
        rig.form.zoomSpinBox->setValue(2.0);
        QVERIFY(rig.view.mainPlot()->width() > 0);
        QCOMPARE(rig.view.pageSamples(), 2.0 * rig.view.mainPlot()->width());
    }

    // The HRV plot sits where the designer view was; that view stays hidden.
    void hrvPlotTakesTheDesignerViewsPlace()
    {
        Rig rig;
        QVERIFY(rig.view.hrvPlot());
        QVERIFY(!rig.view.hrvPlot()->isVisible());
        rig.view.setHrvShown(true);
        QVERIFY(rig.view.hrvPlot()->isVisible());
        QVERIFY(!rig.form.hrvGraphics->isVisible());
        rig.view.setHrvShown(false);
        QVERIFY(!rig.view.hrvPlot()->isVisible());
    }

    // Every block pen takes the width chosen in the toolbar's control.
    void chosenWidthReachesEveryPen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qApp->setProperty("workspaceRoot", dir.path());
        Rig rig;
        rig.view.thickness().ensure();
        rig.view.thickness().combo()->setCurrentIndex(2);
        QCOMPARE(rig.view.lineThickness(), 3.0);
        for (std::size_t i = 0; i < rig.blocks.BlockCount(); ++i)
            QCOMPARE(rig.blocks.BlockPen(i).widthF(), 3.0);
        qApp->setProperty("workspaceRoot", QVariant());
    }
};

QTEST_MAIN(TestDisplayView)
#include "tst_displayview.moc"
