/*
 * Draws the window's live picture once per display tick: clock, value notes, main plot, HRV plot
 * and the overview strip. The strip, the plots and the notes share one scroll position and one
 * zoom, and a single function turns these into the leftmost visible sample. The cursor column
 * found while drawing the main plot is used by the next tick's notes and readout. Series and beats
 * are read inside callbacks of the live data, so values are copied out before drawing. Scenes have
 * to be created before the first tick, while the plots are optional and the designer views stand
 * in for them.
 */
#include "mainwindow/DisplayView.h"

#include "mainwindow/DisplayBlockTable.h"
#include "mainwindow/live/DerivedHrvTraces.h"
#include "mainwindow/live/LiveData.h"
#include "mainwindow/live/SessionState.h"
#include "mainwindow/plots/GraphsScene.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewReplay.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainterPath>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Rounds and limits to the range of int, as casting a value outside it is undefined. The first
// test is negated so that NaN, which fails every comparison, is caught there and gives the
// minimum.
int RoundToInt(double v)
{
    const double r = std::round(v);
    if (!(r >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// Makes one scene unit one view pixel with the origin at the top left, which the positions
// computed for the notes and the strip depend on.
void SetSceneToView(QGraphicsView* view)
{
    if (view && view->scene())
        view->scene()->setSceneRect(0, 0, view->width(), view->height());
}

// Replaces `from` by `to` wherever it sits in the layout tree under `layout`.
bool ReplaceInLayout(QLayout* layout, QWidget* from, QWidget* to)
{
    if (!layout)
        return false;
    // The replaced item is handed back to us; keeping it would leak it.
    std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(from, to, Qt::FindChildrenRecursively));
    return replaced != nullptr;
}

QPen StripPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}

DisplayView::DisplayView(QMainWindow& window, Ui_MainWindow& form, LiveData& live, const DerivedHrvTraces& derived,
                         DisplayBlockTable& blocks, const SessionState& state, ReviewReplay& replay, Hooks hooks)
    : m_window(window), m_form(form), m_live(live), m_derived(derived), m_blocks(blocks), m_state(state),
      m_replay(replay), m_hooks(std::move(hooks)),
      m_plot({[this](std::size_t n, int width, double pixelsPerSample) {
                  // The plot frame asks back for the left edge, so its curves start at the same
                  // sample as the notes. The second callback adds both generation numbers, so a
                  // change in the live or the derived series alters the sum.
                  return visibleStart(n, width, pixelsPerSample);
              },
              [this] { return m_live.generation() + m_derived.generation(); }}),
      m_thickness(&window, [this] { applyLineThickness(); })
{
}

// The scenes are children of the window and are deleted with it.
void DisplayView::createScenes()
{
    m_mainScene = new GraphsScene(&m_window);
    m_hrvScene = new GraphsScene(&m_window);
    m_labelsScene = new QGraphicsScene(&m_window);
    m_overviewScene = new QGraphicsScene(&m_window);
    m_form.mainGraphics->setScene(m_mainScene);
    m_form.hrvGraphics->setScene(m_hrvScene);
    m_form.labelsView->setScene(m_labelsScene);
    m_form.scrollGraphics->setScene(m_overviewScene);
}

// Puts the plot widgets in the designer views' places in the layout, with the same size limits.
// The views are hidden but kept, because the form still refers to them. The HRV plot starts hidden
// and is shown by setHrvShown.
void DisplayView::setupPlots()
{
    m_mainPlot = new MainQwtPlot(&m_window);
    m_mainPlot->setObjectName(QStringLiteral("mainQwtPlot"));
    m_mainPlot->setMinimumSize(m_form.mainGraphics->minimumSize());
    m_mainPlot->setSizePolicy(m_form.mainGraphics->sizePolicy());
    ReplaceInLayout(m_form.graphLayout, m_form.mainGraphics, m_mainPlot);
    m_form.mainGraphics->hide();

    m_hrvPlot = new HrvQwtPlot(&m_window);
    m_hrvPlot->setObjectName(QStringLiteral("hrvQwtPlot"));
    m_hrvPlot->setMinimumSize(m_form.hrvGraphics->minimumSize());
    m_hrvPlot->setMaximumSize(m_form.hrvGraphics->maximumSize());
    m_hrvPlot->setSizePolicy(m_form.hrvGraphics->sizePolicy());
    ReplaceInLayout(m_form.graphLayout, m_form.hrvGraphics, m_hrvPlot);
    m_form.hrvGraphics->hide();
    m_hrvPlot->hide();
}

void DisplayView::buildAmplitude()
{
    m_bvpAmplitude.build(&m_window, m_form.timerLabel->font(), m_form.horizontalLayout_2, 4);
}

void DisplayView::showStatus(bool connected)
{
    m_statusLine.update(m_window.statusBar(), connected, m_state.reviewing());
}

// Everything that moves on the window is drawn from here; the scenes are
// rebuilt from scratch, so what a tick draws is bounded by the number of
// blocks and notes, not by the session's length.
void DisplayView::drawTick(bool merged, bool pulsesLost)
{
    ++m_tickCount;
    // The zoom box holds samples per pixel, so the scale is pixels per sample. A zoom of 4 gives
    // 0.25, and a plot 800 pixels wide then spans 3200 samples.
    const double scale = 1.0 / m_form.zoomSpinBox->value();
    // applyLineThickness sets m_scale to -1, which no zoom yields, to force this branch on the
    // next tick.
    if (scale != m_scale) {
        m_scale = scale;
        m_mainScene->scale = static_cast<float>(scale);
        m_hrvScene->scale = static_cast<float>(scale);
        m_mainScene->update();
        m_hrvScene->update();
    }

    m_mainScene->clear();
    m_hrvScene->clear();
    m_valueNotes.hideUnused(m_labelsScene);

    const int W = m_mainPlot ? m_mainPlot->width() : m_form.mainGraphics->width();
    const int H = m_mainPlot ? m_mainPlot->height() : m_form.mainGraphics->height();
    SetSceneToView(m_form.mainGraphics);
    SetSceneToView(m_form.hrvGraphics);
    SetSceneToView(m_form.labelsView);

    // New samples cancel a manual scroll, so the view follows the end again. While recording, the
    // current sample is the length of series 0, from which the clock is computed.
    if (merged) {
        m_scrollPosition = -1;
        if (m_state.recording())
            m_currentSampleIndex = m_live.display()[0].size();
    }
    drawClock();

    const double overlap = m_form.actionMixMode->isChecked() ? 0.5 : 0.0;
    // Order matters: the recount may leave 0, and the row height below divides by the count.
    recountVisibleBlocks();
    m_blocks.EnsureOneVisible();

    const std::vector<float>& bvp = m_live.display()[0];
    // Series 0 supplies the time axis for the whole display, so without samples in it there is
    // nothing to place. The clock has already been drawn.
    if (bvp.empty())
        return;

    const std::size_t N = bvp.size();
    // The sample at the left edge, or under the cursor once there is one. With the edge at 1000,
    // the cursor at x 200 and a scale of 0.25, it is 1000 + 800 = 1800.
    long long m = visibleStart(N, W, scale);
    if (m_cursorX > 0)
        m = static_cast<long long>(m + m_cursorX / scale);

    // Leaves 20 pixels free above and below. In mix mode each row reaches half a row into the
    // next, so the last one needs that extra half: a height of 640 with 4 rows gives 600 / 4.5 =
    // 133.
    const int rowHeight = static_cast<int>((H - 40) / (m_blocks.VisibleBlockCount() + overlap));

    drawValueNotes(m, rowHeight);

    // The mouse moves the cursor only while the overview strip is shown. A running replay sets the
    // position itself, so the mouse takes over only when it is paused.
    bool trackCursor = true;
    if (m_form.scrollGraphics->isHidden())
        trackCursor = false;
    else if (m_replay.running())
        trackCursor = m_replay.paused();
    UpdateMainQwtPlot(W, H, scale, rowHeight, overlap, trackCursor);

    drawReadout(m, N, scale, pulsesLost);

    if (!m_form.scrollGraphics->isHidden())
        DrawScroll(scale);
}

// The display's texts keep the window's translation context.
void DisplayView::drawClock()
{
    // In review the time comes from the replay, divided by 1000 to give seconds. Otherwise 60
    // samples count as a second: sample 219660 is second 3661, shown as 01:01:01.
    const long long secs = m_state.reviewing() ? m_replay.timeAt(static_cast<int>(m_currentSampleIndex)) / 1000
                                               : static_cast<long long>(m_currentSampleIndex / 60);
    const QString clock = QCoreApplication::translate("MainWindow", "Session timer : %1:%2:%3")
                              .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                              .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(secs % 60, 2, 10, QLatin1Char('0'));
    // Setting the text only when it differs avoids a repaint and layout pass on each tick.
    if (m_form.timerLabel->text() != clock)
        m_form.timerLabel->setText(clock);
}

// The beat at the cursor (the newest without one): the amplitude word and,
// with the HRV plot shown, its notes.
void DisplayView::drawReadout(long long m, std::size_t N, double scale, bool pulsesLost)
{
    float stress = 0, relax = 0, thought = 0, fear = 0, hr = 0;
    int amplitude = -1;
    // `record` points into the beat list, so it is used only inside the callback and the numbers
    // are copied out.
    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        if (!storedBeats.empty()) {
            const HRVGraphPacket* record = &storedBeats.back();
            // Only a cursor on an existing sample selects an older beat; to the right of the data
            // the newest one is kept.
            if (m_cursorX > 0 && m < static_cast<long long>(N)) {
                // Searches from the newest beat back, so the first beat at or before the cursor is
                // the one in effect there.
                for (auto it = storedBeats.rbegin(); it != storedBeats.rend(); ++it) {
                    if (it->time <= m) {
                        record = &*it;
                        break;
                    }
                }
            }
            const float vlf = record->vlf_power_epoch, lf = record->lf_power_epoch, hf = record->hf_power_epoch;
            const float sum = vlf + lf + hf;
            // Shares of the three powers in percent: vlf 20, lf 50 and hf 30 give 20, 50 and 30.
            // With no power they stay 0 instead of dividing by zero.
            if (sum > 0) {
                stress = hf * 100 / sum;
                relax = lf * 100 / sum;
                thought = vlf * 100 / sum;
            }
            fear = record->p1_inverse;
            hr = record->hr;
            amplitude = record->p1;
        }
    });

    // Shown even with the HRV plot off, and with -1 when there is no beat yet.
    m_bvpAmplitude.show(amplitude, pulsesLost, m_tickCount);

    if (m_form.actionHRV->isChecked()) {
        UpdateHrvQwtPlot(scale);
        QWidget* plot = m_hrvPlot ? static_cast<QWidget*>(m_hrvPlot) : static_cast<QWidget*>(m_form.hrvGraphics);
        const int y0 = plot->y();
        // Note spacing follows the plot's height but stays at 18 pixels or more: a height of 240
        // gives 20, while 200 would give 17 and is raised to 18.
        const int step = std::max(18, static_cast<int>((plot->height() / 4) * 0.34));
        const auto note = [&](const char* text, int y, const QColor& colour, float value, int xOffset) {
            DrawNote(QCoreApplication::translate("MainWindow", text), y, colour, true, value, xOffset, QString());
        };
        note(QT_TRANSLATE_NOOP("MainWindow", "stress"), y0 - 30, QColor(127, 0, 0), stress, -15);
        note(QT_TRANSLATE_NOOP("MainWindow", "HR"), y0 - 30 + step, QColor(0, 0, 0), hr, 25);
        note(QT_TRANSLATE_NOOP("MainWindow", "relax"), y0 - 30 + 2 * step, QColor(0, 127, 0), relax, -15);
        note(QT_TRANSLATE_NOOP("MainWindow", "Fear"), y0 - 30 + 3 * step, QColor(255, 0, 0), fear, 12);
        note(QT_TRANSLATE_NOOP("MainWindow", "thought"), y0 + 4 * step - 22, QColor(0, 0, 127), thought, -4);
    }
}

// Starts at y 20 and steps by the row height, skipping rows by the same tests as
// UpdateMainQwtPlot. Both must stay alike, or a note ends up beside another row's trace.
void DisplayView::drawValueNotes(long long m, int rowHeight)
{
    int y = 20;
    // The shortest of the four vectors bounds the lookups, so a partly filled table is not read
    // past its end.
    const std::size_t blocks = std::min({m_blocks.actions().size(), m_blocks.series().size(), m_blocks.names().size(),
                                         m_blocks.pens().size()});
    for (std::size_t i = 0; i < m_blocks.actions().size(); ++i) {
        QAction* action = m_blocks.actions()[i];
        if (!action || !action->isChecked() || m_hooks.statusOnly(action))
            continue;
        if (i >= blocks)
            continue;
        bool withValue = false;
        float value = 0;
        // The size, index and value are taken within one callback, since a camera series can grow
        // on the device thread in between.
        m_live.readSeries([&] {
            const std::vector<float>* series = m_blocks.series()[i];
            // Such a row keeps a count but no samples, so its vector would look empty.
            if (const ZeroRunSeries* zeros = m_live.cameraRowBehind(series); zeros && zeros->onlyZeros()) {
                // Every sample, whichever is shown, is 0.
                withValue = !zeros->empty();
            } else if (series && !series->empty()) {
                const long long c = static_cast<long long>(series->size());
                // The newest sample by default. In review it is the sample at the current
                // position, and while paused the one under the cursor or at the left edge,
                // provided the series reaches that far.
                long long index = c - 1;
                if (m_state.reviewing() && static_cast<long long>(m_currentSampleIndex) < c)
                    index = static_cast<long long>(m_currentSampleIndex);
                else if (m_state.paused() && m >= 0 && m < c)
                    index = m;
                value = (*series)[index];
                // A gap is bridged by the nearest finite sample, the earlier one first at equal
                // distance: from index 5 the order is 4, 6, 3, 7. If none is finite, the value
                // stays as it was.
                if (!std::isfinite(value) && c >= 2) {
                    for (long long d = 1; d <= c - 1; ++d) {
                        if (index - d >= 0 && std::isfinite((*series)[index - d])) {
                            value = (*series)[index - d];
                            break;
                        }
                        if (index + d < c && std::isfinite((*series)[index + d])) {
                            value = (*series)[index + d];
                            break;
                        }
                    }
                }
                withValue = true;
            }
        });
        const QColor colour = m_blocks.pens()[i].color();
        if (withValue)
            DrawNote(m_blocks.names()[i], y, colour, true, value, 0, m_blocks.FormatBlockValue(i, value));
        else
            DrawNote(m_blocks.names()[i], y, colour, false, 0, 0, QString());
        y += rowHeight;
    }
}

// Centres the name in the label view, shifted by xOffset, and puts the value about half a name
// height lower. Each part takes its own label. A note without a value shows the name alone.
void DisplayView::DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                           const QString& valueText)
{
    const double width = m_form.labelsView->width();
    QGraphicsTextItem* label = m_valueNotes.next(m_labelsScene, name, color);
    const QRectF nameBox = label->boundingRect();
    label->setPos(static_cast<int>(width - nameBox.width()) / 2 + xOffset, y);
    if (!withValue)
        return;
    QString text = valueText;
    // An empty text asks for the default format, a rounded whole number, with "-" for a value that
    // is not finite.
    if (text.isEmpty()) {
        const double rounded = std::round(static_cast<double>(value));
        text = std::isfinite(rounded) ? QString::number(rounded, 'f', 0) : QStringLiteral("-");
    }
    QGraphicsTextItem* shown = m_valueNotes.next(m_labelsScene, text, color);
    shown->setPos(static_cast<int>(width - shown->boundingRect().width()) / 2 + xOffset,
                  y + static_cast<int>(nameBox.height() * 0.5 + 1));
}

// Empties the scenes and plots for the next session and lets go of the caches built from the old
// one. It uses the scenes without checking them, so they must have been created.
void DisplayView::clear()
{
    m_mainScene->clear();
    m_hrvScene->clear();
    m_overviewScene->clear();
    m_labelsScene->clear();
    // Queued: a Stop changes the window's mode right after and the plots'
    // sizes with it, so a picture drawn now would be drawn again at once.
    // The grid stays at the zoom the next tick draws it at.
    if (m_mainPlot)
        m_mainPlot->UpdatePlot(std::max(1, m_mainPlot->width()), std::max(1, m_mainPlot->height()), {}, {}, {},
                               false, 0, m_mainPlot->GridScale(), QCustomPlot::rpQueuedReplot);
    if (m_hrvPlot)
        m_hrvPlot->UpdatePlot(std::max(1, m_hrvPlot->width()), std::max(1, m_hrvPlot->height()), {}, {}, {},
                              lineThickness(), QCustomPlot::rpQueuedReplot);
    // The plots' band images are canvas-sized; the next session paints new ones.
    if (m_mainPlot)
        m_mainPlot->ReleaseBandImage();
    if (m_hrvPlot)
        m_hrvPlot->ReleaseBandImage();
    m_plot.Release();
    m_overviewSummary.release();
}

// Dropping the cursor column keeps an old mouse position from shifting the sample that was just
// placed. A negative `firstShown` means no manual scroll.
void DisplayView::placeCursor(std::uint64_t sample, int firstShown)
{
    m_currentSampleIndex = sample;
    m_scrollPosition = firstShown;
    m_cursorX = -1;
}

// At zoom 4 an 800 pixel plot shows 3200 samples.
double DisplayView::pageSamples() const
{
    const int width = m_mainPlot ? m_mainPlot->width() : m_form.mainGraphics->width();
    return m_form.zoomSpinBox->value() * width;
}

// Records only where a drag begins and ends; DrawScroll moves the frame while it lasts. A press
// counts only inside the visible strip, but a release ends the drag wherever it happens. The press
// is mapped from global coordinates, so the widget that received the event does not matter.
void DisplayView::watchOverviewMouse(const QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) || !m_form.scrollGraphics
        || !m_form.scrollGraphics->viewport())
        return;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return;
    if (type == QEvent::MouseButtonPress) {
        const QPointF global = mouse->globalPosition();
        const QPoint at = m_form.scrollGraphics->viewport()->mapFromGlobal(
            QPoint(RoundToInt(global.x()), RoundToInt(global.y())));
        if (m_form.scrollGraphics->isVisible() && m_form.scrollGraphics->viewport()->rect().contains(at))
            m_overviewDrag = true;
    } else {
        m_overviewDrag = false;
    }
}

// Takes the same hook as the drawing loops, so the count agrees with the rows they draw.
void DisplayView::recountVisibleBlocks()
{
    m_blocks.RecountVisible(m_hooks.statusOnly);
}

void DisplayView::setHrvShown(bool shown)
{
    // Once the plot has taken its place in the layout, the designer view is
    // out of it and stays hidden.
    if (m_hrvPlot)
        m_hrvPlot->setVisible(shown);
    else
        m_form.hrvGraphics->setVisible(shown);
}

// Beyond the pens, the scale is invalidated so the next tick refreshes the scenes even at an
// unchanged zoom. The null check covers a call made before the scenes exist.
void DisplayView::applyLineThickness()
{
    m_blocks.SetLineWidth(lineThickness());
    m_scale = -1.0;
    for (QGraphicsScene* scene :
         {static_cast<QGraphicsScene*>(m_mainScene), m_overviewScene, static_cast<QGraphicsScene*>(m_hrvScene)}) {
        if (scene)
            scene->update();
    }
}

// The one source of the left edge. Curves, notes, cursor and HRV plot go through it, so they
// cannot drift apart when the scrolling mode changes.
long long DisplayView::visibleStart(std::size_t n, int width, double pixelsPerSample) const
{
    return PlotFrame::VisibleWindowStart(n, width, pixelsPerSample, m_form.actionSmoothScrolliing->isChecked(),
                                         m_scrollPosition);
}

QPolygonF DisplayView::BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample,
                                              int top, int bottom, int& levelLineY, int level) const
{
    QPolygonF points;
    m_plot.FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level, points);
    return points;
}

// Computes a kept curve's points again from its samples, using the size, scale and row it was last
// drawn with, so the two can be compared. The block number is looked up with at(), which throws if
// the table has since been emptied.
QPolygonF DisplayView::freshCurvePolygon(std::size_t curve, int& levelLineY)
{
    levelLineY = -1;
    const SeriesColumns& kept = m_plot.Kept(curve);
    QPolygonF points;
    m_live.readSeries([&] {
        const std::vector<float>* series = m_blocks.series().at(kept.block);
        // A camera row that stores nothing is checked against its zeros stored.
        const ZeroRunSeries* zeros = m_live.cameraRowBehind(series);
        // Declared outside the condition below because `series` may point at it until the polygon
        // is filled.
        const std::vector<float> stored = zeros && zeros->onlyZeros() ? std::vector<float>(zeros->size(), 0.0f)
                                                                       : std::vector<float>();
        if (zeros && zeros->onlyZeros())
            series = &stored;
        if (series)
            m_plot.FillFloatGraphPolygon(*series, kept.drawnWidth, kept.drawnPixelsPerSample, kept.top, kept.bottom,
                                         levelLineY, -1, points);
    });
    return points;
}

QList<QwtBandRectSpec> DisplayView::BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample)
{
    QList<QwtBandRectSpec> bands;
    const std::size_t samples = m_live.display()[0].size();
    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        m_plot.FillIbiBandSpecs(storedBeats, samples, width, top, bottom, pixelsPerSample, bands);
    });
    return bands;
}

QList<QwtKeyMarkerSpec> DisplayView::BuildKeySpecs(int width, double pixelsPerSample) const
{
    QList<QwtKeyMarkerSpec> keys;
    m_plot.FillKeySpecs(m_live.markers(), width, pixelsPerSample, keys);
    return keys;
}

// Gathers keys, curves and bands from the plot frame and hands them to the widget in one update.
// The frame returns references to its own lists, so they are used here before anything updates
// them again. Tracking the cursor also sets the current sample, so this changes state as well as
// drawing.
void DisplayView::UpdateMainQwtPlot(int width, int height, double pixelsPerSample, int rowHeight, double rowOverlap,
                                    bool trackCursor)
{
    if (!m_mainPlot)
        return;
    const QList<QwtKeyMarkerSpec>& keys = m_plot.UpdateKeys(m_live.markers(), width, pixelsPerSample);

    // Opens a curve pass: the visible rows are added between this and EndCurves, which returns the
    // finished list.
    m_plot.BeginCurves();
    // Camera series grow on the device thread.
    m_live.readSeries([&] {
        int top = 20;
        const std::size_t blocks = std::min({m_blocks.actions().size(), m_blocks.series().size(), m_blocks.pens().size()});
        for (std::size_t i = 0; i < blocks; ++i) {
            QAction* action = m_blocks.actions()[i];
            if (!action || !action->isChecked() || m_hooks.statusOnly(action))
                continue;
            // With a row height of 133 and an overlap of 0.5 the curve gets 199 pixels, while the
            // next row still starts 133 lower.
            const int bottom = top + rowHeight + static_cast<int>(rowHeight * rowOverlap);
            const std::vector<float>* series = m_blocks.series()[i];
            m_plot.AddCurve(i, m_blocks.pens()[i], series, m_live.cameraRowBehind(series), width, pixelsPerSample, top,
                            bottom);
            top += rowHeight;
        }
    });
    const QList<QwtSignalCurveSpec>& curves = m_plot.EndCurves();

    // Set in both branches, because it is dereferenced for the plot update.
    const QList<QwtBandRectSpec>* bands = nullptr;
    if (m_form.actionBVP->isChecked() && m_form.actionDraw_IBI->isChecked()) {
        // BVP is the first row, so its bands end where its curve does: 133 + 66 + 20 = 219 in the
        // example of mixed rows. As the only row it gets the full height.
        const int bottom = m_blocks.VisibleBlockCount() == 1 ? height : rowHeight + static_cast<int>(rowHeight * rowOverlap) + 20;
        const std::size_t samples = m_live.display()[0].size();
        m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
            bands = &m_plot.UpdateBands(storedBeats, samples, width, 0, bottom, pixelsPerSample);
        });
    } else {
        bands = &m_plot.ClearBands();
    }

    bool showCursor = false;
    double cursorX = 0;
    if (trackCursor) {
        const QPoint local = m_mainPlot->mapFromGlobal(QCursor::pos());
        // Only the horizontal position is tested, so the cursor follows the mouse above and below
        // the plot too.
        if (local.x() >= 0 && local.x() <= width) {
            showCursor = true;
            cursorX = local.x();
            // The next tick's notes and amplitude follow the cursor from here.
            m_cursorX = local.x();
            long long sample = visibleStart(m_live.display()[0].size(), width, pixelsPerSample);
            if (cursorX > 0)
                sample = static_cast<long long>(sample + cursorX / pixelsPerSample);
            if (m_state.reviewing()) {
                // In review the position must be a real sample, as the replay is asked for its
                // time; with fewer than two samples it is 0. The replay is then moved to that
                // time, so it continues from the cursor. Outside review only negative positions
                // are cut off.
                const long long count = static_cast<long long>(m_live.display()[0].size());
                const long long last = count < 2 ? 0 : count - 1;
                m_currentSampleIndex = static_cast<uint64_t>(std::clamp<long long>(sample, 0, last));
                m_replay.setCursorTime(m_replay.timeAt(static_cast<int>(m_currentSampleIndex)));
            } else {
                m_currentSampleIndex = static_cast<uint64_t>(std::max<long long>(sample, 0));
            }
        }
    }
    m_mainPlot->UpdatePlot(width, height, curves, *bands, keys, showCursor, showCursor ? cursorX : 0, pixelsPerSample);
}

// Uses its own width for the left edge, since it need not be as wide as the main plot. Without a
// size or samples it is drawn empty, at 1 pixel or more.
void DisplayView::UpdateHrvQwtPlot(double pixelsPerSample)
{
    if (!m_hrvPlot)
        return;
    const int w = m_hrvPlot->width();
    const int h = m_hrvPlot->height();
    const std::vector<float>& bvp = m_live.display()[0];
    if (w <= 0 || h <= 0 || bvp.empty()) {
        m_hrvPlot->UpdatePlot(std::max(w, 1), std::max(h, 1), {}, {}, {}, lineThickness());
        return;
    }
    const long long start = visibleStart(bvp.size(), w, pixelsPerSample);

    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        m_plot.UpdateHrv(storedBeats, start, w, h, pixelsPerSample);
    });
    m_hrvPlot->UpdatePlot(w, h, m_plot.HrvBands(), m_plot.HrvHrPoints(), m_plot.HrvP1Points(), lineThickness());
}

// The whole BVP trace of the session in miniature with the part the main plot
// shows framed. A long session has far more samples than the strip has
// pixels, so the path keeps each pixel column's first, lowest, highest and
// last sample: the same picture for a fraction of the points.
void DisplayView::DrawScroll(double scale)
{
    m_overviewScene->clear();
    const std::vector<float>& bvp = m_live.display()[0];
    const std::size_t n = bvp.size();
    const int w = m_form.scrollGraphics->width();
    const int h = m_form.scrollGraphics->height();
    if (n == 0 || w < 1 || h < 1)
        return;
    // Keeps the drawing height H - 10 positive on a very low strip.
    const int H = std::max(h, 16);

    m_overviewScene->addRect(0, 2, w - 1, H - 4, StripPen(QColor(0x8c, 0x94, 0xa5), 1), QBrush(QColor(0xee, 0xf1, 0xf7)));

    m_overviewSummary.update(bvp);
    const auto extremes = [&](std::size_t from, std::size_t to, std::size_t& low, std::size_t& high) {
        m_overviewSummary.extremes(bvp, from, to, low, high);
    };
    std::size_t lowest = 0, highest = 0;
    extremes(0, n, lowest, highest);
    const float lo = bvp[lowest];
    const float hi = bvp[highest];
    // Scales the session's range to the strip, with 1 for a flat trace to avoid dividing by zero.
    // With H 60 and values from 0 to 100 the factor is 0.5: 0 lands at y 55 and 100 at y 5.
    const float k = hi != lo ? static_cast<float>(H - 10) / (hi - lo) : 1.0f;
    const double xStep = static_cast<double>(w) / static_cast<double>(n);
    const auto yOf = [&](float v) { return static_cast<double>(static_cast<int>((H - 5) - (v - lo) * k)); };

    QPainterPath path;
    path.reserve(static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(4 * w) + 4)));
    // Up to four samples per pixel column are drawn one by one, as the reduction would save no
    // points.
    if (n <= static_cast<std::size_t>(4 * w)) {
        path.moveTo(0, yOf(bvp[0]));
        for (std::size_t i = 1; i < n; ++i)
            path.lineTo(i * xStep, yOf(bvp[i]));
    } else {
        bool started = false;
        std::size_t i = 0;
        for (int column = 0; column < w && i < n; ++column) {
            // The first sample beyond this column. With 10000 samples on 500 pixels, column 0
            // covers samples 0 to 19 and contributes four points.
            const std::size_t end =
                std::min(n, static_cast<std::size_t>(std::ceil((column + 1) / xStep)));
            if (end <= i)
                continue;
            std::size_t first = i, last = end - 1, low = i, high = i;
            extremes(i, end, low, high);
            // The lowest and highest are put in index order so that the path runs left to right.
            // Some of the four may be the same sample, which only repeats a point.
            std::size_t order[4] = {first, std::min(low, high), std::max(low, high), last};
            for (std::size_t idx : order) {
                const QPointF point(idx * xStep, yOf(bvp[idx]));
                if (!started) {
                    path.moveTo(point);
                    started = true;
                } else {
                    path.lineTo(point);
                }
            }
            i = end;
        }
    }
    m_overviewScene->addPath(path, StripPen(QColor(0xb0, 0x4d, 0x4d), 1.0), Qt::NoBrush);

    // The whole session's width at the plot's zoom. 10000 samples at 0.25 make 2500 pixels, so on
    // a 500 pixel strip the frame is 500 * 500 / 2500 = 100 wide. A width of 0 would divide by
    // zero, so no frame is drawn.
    const long long P = static_cast<long long>(scale * static_cast<double>(n));
    if (P == 0)
        return;
    int W = static_cast<int>(static_cast<long long>(w) * w / P);
    // A long session would shrink the frame to nothing; 10 pixels keep it visible and easy to
    // grab.
    if (W < 10)
        W = 10;
    if (W > w)
        W = w;

    long long s;
    // Smooth scrolling keeps the last w / scale samples in view. Paging starts at the last full
    // page: 9500 samples with a span of 2000 give 9500 - 1500 - 1 = 7999. A manual scroll position
    // below overrides either.
    if (m_form.actionSmoothScrolliing->isChecked()) {
        s = static_cast<long long>(static_cast<double>(n) - w / scale);
    } else {
        // A strip narrower than one sample of the plot pages by single samples.
        const long long span = std::max<long long>(1, static_cast<long long>(w / scale));
        s = static_cast<long long>(n) - static_cast<long long>(n) % span - 1;
    }
    if (m_scrollPosition >= 0)
        s = m_scrollPosition;
    if (s < 0)
        s = 0;

    // The button state is checked as well, so a release the view was not told about still stops
    // the dragging.
    const bool dragging = m_overviewDrag && QApplication::mouseButtons() == Qt::LeftButton;
    m_form.scrollGraphics->viewport()->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);

    int L;
    if (dragging) {
        const int mx = m_form.scrollGraphics->mapFromGlobal(QCursor::pos()).x();
        // Centres the frame on the mouse and holds it inside the strip. At x 300 a 100 pixel frame
        // starts at 250, which at 0.05 pixels per sample is sample 5000. Storing that sample
        // scrolls the plot on the next tick.
        L = std::max(0, mx - W / 2);
        if (L + W > w)
            L = w - W;
        long long position = static_cast<long long>(L / xStep);
        if (position > static_cast<long long>(n) - 1)
            position = static_cast<long long>(n) - 1;
        m_scrollPosition = static_cast<int>(position);
    } else {
        L = std::max(0, static_cast<int>(xStep * static_cast<double>(s)));
        if (L + W > w)
            L = w - W;
    }

    const QBrush shade(QColor(0x73, 0x7d, 0x91, 70));
    // Dims what lies outside the frame; the width tests avoid empty rectangles at either end.
    if (L > 0)
        m_overviewScene->addRect(0, 2, L, H - 4, Qt::NoPen, shade);
    if (L + W < w)
        m_overviewScene->addRect(L + W, 2, w - L - W, H - 4, Qt::NoPen, shade);

    m_overviewScene->addRect(L, 2, W, H - 4, StripPen(QColor(0x3b, 0x5b, 0x97), 2.0),
                             QBrush(QColor(255, 255, 255, dragging ? 105 : 70)));

    // The end grips take an eighth of the frame within 8 to 14 pixels: a frame of 100 gets 12, one
    // of 40 gets 8.
    const int g = std::clamp(W / 8, 8, 14);
    const QPen gripPen = StripPen(QColor(0x3b, 0x5b, 0x97), 1.0);
    const QBrush gripBrush(QColor(0x54, 0x74, 0xb5));
    m_overviewScene->addRect(L, 2, g, H - 4, gripPen, gripBrush);
    m_overviewScene->addRect(L + W - g, 2, g, H - 4, gripPen, gripBrush);

    const QPen linePen = StripPen(QColor(255, 255, 255, 220), 1.0);
    // Three short lines mark the frame's middle, and an arrow on each grip points outwards. They
    // are added last so that they lie on top of the frame and grips.
    const int c = L + W / 2;
    for (int dx : {-4, 0, 4})
        m_overviewScene->addLine(c + dx, 8, c + dx, H - 8, linePen);

    const int m = (H - 4) / 2 + 2;
    const QBrush arrowBrush(QColor(255, 255, 255, 220));
    m_overviewScene->addPolygon(QPolygonF({QPointF(L + 4, m), QPointF(L + g - 4, 7), QPointF(L + g - 4, H - 7)}),
                                Qt::NoPen, arrowBrush);
    m_overviewScene->addPolygon(
        QPolygonF({QPointF(L + W - 4, m), QPointF(L + W - g + 4, 7), QPointF(L + W - g + 4, H - 7)}), Qt::NoPen,
        arrowBrush);
}
