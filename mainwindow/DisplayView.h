#pragma once

#include "mainwindow/BvpAmplitudeIndicator.h"
#include "mainwindow/LineThicknessControl.h"
#include "mainwindow/StatusLine.h"
#include "mainwindow/ValueNotes.h"
#include "mainwindow/plots/OverviewSummary.h"
#include "mainwindow/plots/PlotFrame.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class DerivedHrvTraces;
class DisplayBlockTable;
class GraphsScene;
class HrvQwtPlot;
class LiveData;
class MainQwtPlot;
class QAction;
class QColor;
class QEvent;
class QGraphicsScene;
class QMainWindow;
class ReviewReplay;
class SessionState;
class Ui_MainWindow;

// What the training window shows of the live series: the main and HRV plots,
// the graph, labels and overview scenes, the value notes, the session clock,
// the amplitude word and the status line, and the view's own state (zoom,
// the mouse's cursor, the first sample shown, the overview drag, the line
// width). The display tick draws it all in one step; the review moves its
// cursor; a new session clears it. It reads the series from the live data
// and never writes them. GUI thread only.
class DisplayView
{
public:
    struct Hooks
    {
        // Block actions that show status only and are never drawn as a row.
        std::function<bool(const QAction*)> statusOnly;
    };

    // The plots, scenes and labels are children of `window`; the form is its.
    DisplayView(QMainWindow& window, Ui_MainWindow& form, LiveData& live, const DerivedHrvTraces& derived,
                DisplayBlockTable& blocks, const SessionState& state, ReviewReplay& replay, Hooks hooks);
    DisplayView(const DisplayView&) = delete;
    DisplayView& operator=(const DisplayView&) = delete;

    // Construction steps, in the window's order: the scenes of the form's
    // views, the plots in the designer views' places, the amplitude word.
    void createScenes();
    void setupPlots();
    void buildAmplitude();

    // One display tick after the staged samples were merged (`merged` when
    // any came): the zoom, the clock, the notes, both plots and the overview
    // strip. `pulsesLost` when a running recording has had no beat for two
    // seconds.
    void drawTick(bool merged, bool pulsesLost);
    // The status bar's word on the sensor and the review.
    void showStatus(bool connected);
    // What a new session or the end of one leaves: empty scenes and plots,
    // their kept frames and summaries given back.
    void clear();

    // The cursor sample (the review's, or where the mouse last pointed) and
    // the first sample the page shows, -1 while it follows the newest.
    std::uint64_t currentSample() const { return m_currentSampleIndex; }
    int scrollPosition() const { return m_scrollPosition; }
    // Puts the cursor at `sample` with `firstShown` first on the page and
    // drops the mouse's mark.
    void placeCursor(std::uint64_t sample, int firstShown);
    void dropCursorMark() { m_cursorX = -1; }
    // The samples one page of the main plot holds at the zoom.
    double pageSamples() const;
    // A review's read made the strip's summary already.
    void takeOverview(OverviewSummary&& summary) { m_overviewSummary = std::move(summary); }
    // The window's event filter hands every event on: a left press inside
    // the overview strip starts a drag, a release ends it.
    void watchOverviewMouse(const QEvent* event);

    // Counts the block rows the main plot shows.
    void recountVisibleBlocks();

    // The HRV plot, or the designer view while there is no plot.
    void setHrvShown(bool shown);

    LineThicknessControl& thickness() { return m_thickness; }
    double lineThickness() const { return m_thickness.value(); }
    // Gives every block pen the line width and repaints the graph scenes.
    void applyLineThickness();

    // Adds a block label and, with `withValue`, its value (valueText, else
    // the value rounded) to the labels scene.
    void DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                  const QString& valueText);
    // The steps of the tick that draw the plots and the strip.
    void UpdateMainQwtPlot(int width, int height, double pixelsPerSample, int rowHeight, double rowOverlap,
                           bool trackCursor);
    void UpdateHrvQwtPlot(double pixelsPerSample);
    void DrawScroll(double scale);

    // The plots' records built from the live series for the visible window.
    QPolygonF BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample, int top,
                                     int bottom, int& levelLineY, int level) const;
    QList<QwtBandRectSpec> BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample);
    QList<QwtKeyMarkerSpec> BuildKeySpecs(int width, double pixelsPerSample) const;
    // Curve `curve` of the last tick drawn afresh from its series, nothing kept.
    QPolygonF freshCurvePolygon(std::size_t curve, int& levelLineY);

    MainQwtPlot* mainPlot() const { return m_mainPlot; }
    HrvQwtPlot* hrvPlot() const { return m_hrvPlot; }
    PlotFrame& plotFrame() { return m_plot; }
    OverviewSummary& overview() { return m_overviewSummary; }

private:
    long long visibleStart(std::size_t n, int width, double pixelsPerSample) const;
    void drawClock();
    void drawValueNotes(long long cursorSample, int rowHeight);
    void drawReadout(long long cursorSample, std::size_t samples, double scale, bool pulsesLost);

    QMainWindow& m_window;
    Ui_MainWindow& m_form;
    LiveData& m_live;
    const DerivedHrvTraces& m_derived;
    DisplayBlockTable& m_blocks;
    const SessionState& m_state;
    ReviewReplay& m_replay;
    Hooks m_hooks;

    MainQwtPlot* m_mainPlot = nullptr;
    HrvQwtPlot* m_hrvPlot = nullptr;
    PlotFrame m_plot;
    GraphsScene* m_mainScene = nullptr;
    GraphsScene* m_hrvScene = nullptr;
    QGraphicsScene* m_labelsScene = nullptr;
    QGraphicsScene* m_overviewScene = nullptr;
    ValueNotes m_valueNotes;
    OverviewSummary m_overviewSummary;
    BvpAmplitudeIndicator m_bvpAmplitude;
    StatusLine m_statusLine;
    LineThicknessControl m_thickness;

    // Paces the amplitude word's blinking.
    int m_tickCount = 0;
    // The zoom the scenes were last drawn at; -1 draws them again.
    double m_scale = -1.0;
    // Where the mouse last pointed on the main plot, -1 for nowhere.
    int m_cursorX = -1;
    int m_scrollPosition = -1;
    bool m_overviewDrag = false;
    std::uint64_t m_currentSampleIndex = 0;
};
