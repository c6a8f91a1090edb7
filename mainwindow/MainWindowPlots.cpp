#include "mainwindow/MainWindow.h"

#include "mainwindow/plots/ColumnSummaries.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/plots/GraphsScene.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "ui_MainWindow.h"

#include <QCursor>
#include <QLayout>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Replaces `from` by `to` wherever it sits in the layout tree under `layout`.
bool ReplaceInLayout(QLayout* layout, QWidget* from, QWidget* to)
{
    if (!layout)
        return false;
    // The replaced item is handed back to us; keeping it would leak it.
    std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(from, to, Qt::FindChildrenRecursively));
    return replaced != nullptr;
}

// Heart-rate labels repeat from band to band; each text is made once.
QString HeartRateLabel(long bpm)
{
    static std::array<QString, 400> texts;
    if (bpm < 0 || bpm >= static_cast<long>(texts.size()))
        return QString::number(bpm);
    QString& text = texts[static_cast<std::size_t>(bpm)];
    if (text.isEmpty())
        text = QString::number(bpm);
    return text;
}

// First beat at or after sample `start`; beats are stored in time order.
std::size_t FirstBeatFrom(const std::vector<HRVGraphPacket>& beats, long long start)
{
    return static_cast<std::size_t>(
        std::lower_bound(beats.begin(), beats.end(), start,
                         [](const HRVGraphPacket& beat, long long s) { return static_cast<long long>(beat.time) < s; })
        - beats.begin());
}

}

long long MainWindow::VisibleWindowStart(std::size_t n, double width, double pixelsPerSample, bool smooth,
                                         int scrollPosition)
{
    const double span = width / pixelsPerSample;
    long long start;
    if (smooth) {
        start = static_cast<long long>(static_cast<double>(n) - span);
    } else {
        const long long page = std::max<long long>(1, static_cast<long long>(span));
        start = static_cast<long long>(n) - 1 - static_cast<long long>(n) % page;
    }
    if (scrollPosition >= 0)
        start = scrollPosition;
    return std::max<long long>(start, 0);
}

long long MainWindow::VisibleStart(std::size_t n, int width, double pixelsPerSample) const
{
    return VisibleWindowStart(n, width, pixelsPerSample, ui->actionSmoothScrolliing->isChecked(), m_scrollPosition);
}

void MainWindow::SetupQwtPlots()
{
    m_mainPlot = new MainQwtPlot(this);
    m_mainPlot->setObjectName(QStringLiteral("mainQwtPlot"));
    m_mainPlot->setMinimumSize(ui->mainGraphics->minimumSize());
    m_mainPlot->setSizePolicy(ui->mainGraphics->sizePolicy());
    ReplaceInLayout(ui->graphLayout, ui->mainGraphics, m_mainPlot);
    ui->mainGraphics->hide();

    m_hrvPlot = new HrvQwtPlot(this);
    m_hrvPlot->setObjectName(QStringLiteral("hrvQwtPlot"));
    m_hrvPlot->setMinimumSize(ui->hrvGraphics->minimumSize());
    m_hrvPlot->setMaximumSize(ui->hrvGraphics->maximumSize());
    m_hrvPlot->setSizePolicy(ui->hrvGraphics->sizePolicy());
    ReplaceInLayout(ui->graphLayout, ui->hrvGraphics, m_hrvPlot);
    ui->hrvGraphics->hide();
    m_hrvPlot->hide();
}

QPolygonF MainWindow::BuildFloatGraphPolygon(const std::vector<float>& series, int width, double pixelsPerSample,
                                             int top, int bottom, int& levelLineY, int level) const
{
    QPolygonF points;
    m_plot.FillFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, levelLineY, level, points);
    return points;
}

void MainWindow::FillFloatGraphPolygonKept(const std::vector<float>& series, SeriesColumns& kept, int width,
                                           double pixelsPerSample, int top, int bottom, int& levelLineY, int level,
                                           QPolygonF& points)
{
    m_plot.FillFloatGraphPolygonKept(series, kept, width, pixelsPerSample, top, bottom, levelLineY, level, points);
}

QPolygonF MainWindow::FreshCurvePolygon(std::size_t curve, int& levelLineY)
{
    levelLineY = -1;
    const SeriesColumns& kept = m_plot.keptColumns.at(curve);
    QPolygonF points;
    m_live.readSeries([&] {
        const std::vector<float>* series = m_blocks.series().at(kept.block);
        // A camera row that stores nothing is checked against its zeros stored.
        const ZeroRunSeries* zeros = m_live.cameraRowBehind(series);
        const std::vector<float> stored = zeros && zeros->onlyZeros() ? std::vector<float>(zeros->size(), 0.0f)
                                                                       : std::vector<float>();
        if (zeros && zeros->onlyZeros())
            series = &stored;
        if (series)
            m_plot.FillFloatGraphPolygon(*series, kept.drawnWidth, kept.drawnPixelsPerSample, kept.top, kept.bottom,
                                         levelLineY, kept.level, points);
    });
    return points;
}

QList<QwtBandRectSpec> MainWindow::BuildIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample)
{
    QList<QwtBandRectSpec> bands;
    FillIbiBandSpecs(width, top, bottom, pixelsPerSample, bands);
    return bands;
}

void MainWindow::FillIbiBandSpecs(int width, int top, int bottom, double pixelsPerSample,
                                  QList<QwtBandRectSpec>& bands)
{
    qsizetype used = 0;
    // Trailing records go when the list is done; the ones kept are refilled.
    const auto done = qScopeGuard([&] { bands.resize(used); });
    const std::vector<float>& bvp = m_live.display()[0];
    if (pixelsPerSample <= 0 || width < 1 || bvp.empty())
        return;
    const long long start = VisibleStart(bvp.size(), width, pixelsPerSample);

    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        long long u = 0;
        for (std::size_t j = FirstBeatFrom(storedBeats, start); j < storedBeats.size(); ++j) {
            const HRVGraphPacket& beat = storedBeats[j];
            const long long t = beat.time;
            const long long v = t - start;
            if (v < 0)
                continue;
            // Bands wholly right of the canvas would only be clipped.
            if (u * pixelsPerSample > width)
                break;
            if (used == bands.size())
                bands.append(QwtBandRectSpec());
            QwtBandRectSpec& band = bands[used++];
            band.rect = QRectF(u * pixelsPerSample, top, (v - u) * pixelsPerSample, bottom - top);
            if (beat.fake)
                band.fill = QColor(180, 180, 180, 50);
            else if (j % 2 == 0)
                band.fill = QColor(0, 255, 0, 50);
            else
                band.fill = QColor(255, 0, 0, 50);
            band.labelBackground = band.fill;
            band.labelColour = Qt::black;
            if (j > 0 && static_cast<long long>(storedBeats[j - 1].time) < t) {
                const long long previous = storedBeats[j - 1].time;
                band.label = HeartRateLabel(std::lround(3599.2801439712052 / static_cast<double>(t - previous)));
                band.labelPosition = QPointF(band.rect.center().x(), top + std::max(0.12 * (bottom - top), 10.0));
            } else {
                band.label.clear();
                band.labelPosition = QPointF();
            }
            u = v;
        }
    });
}

QList<QwtKeyMarkerSpec> MainWindow::BuildKeySpecs(int width, int unused, double pixelsPerSample) const
{
    QList<QwtKeyMarkerSpec> keys;
    FillKeySpecs(width, unused, pixelsPerSample, keys);
    return keys;
}

void MainWindow::FillKeySpecs(int width, int, double pixelsPerSample, QList<QwtKeyMarkerSpec>& keys) const
{
    keys.clear();
    const std::vector<char>& markers = m_live.markers();
    const std::size_t n = markers.size();
    if (pixelsPerSample <= 0 || width <= 0 || n == 0)
        return;
    const long long start = VisibleStart(n, width, pixelsPerSample);
    signed char lastKey = 0;
    double lastX = -1000;
    for (long long i = 0; start + i < static_cast<long long>(n); ++i) {
        const signed char k = static_cast<signed char>(markers[start + i]);
        if (k <= 0)
            continue;
        const double x = i * pixelsPerSample;
        if (x > width)
            break;
        if (k != lastKey || x - 20 > lastX) {
            keys.append({x, QString(QLatin1Char(static_cast<char>(k)))});
            lastKey = k;
            lastX = x;
        }
    }
}

void MainWindow::UpdateMainQwtPlot(int width, int height, double pixelsPerSample, int rowHeight, double rowOverlap,
                                   bool trackCursor)
{
    if (!m_mainPlot)
        return;
    // The records live from tick to tick so that each tick refills their storage.
    QList<QwtKeyMarkerSpec>& keys = m_plot.keys;
    FillKeySpecs(width, height, pixelsPerSample, keys);

    // The plot keeps the last tick's curves until it is handed new ones;
    // filling the other set leaves it unshared, so its polygons are refilled
    // in place instead of being copied or allocated anew every tick.
    m_plot.curves.swap(m_plot.curvesSpare);
    QList<QwtSignalCurveSpec>& curves = m_plot.curves;
    qsizetype used = 0;
    // Camera series grow on the device thread.
    m_live.readSeries([&] {
        int top = 20;
        const std::size_t blocks = std::min({m_blocks.actions().size(), m_blocks.series().size(), m_blocks.pens().size()});
        for (std::size_t i = 0; i < blocks; ++i) {
            QAction* action = m_blocks.actions()[i];
            if (!action || !action->isChecked() || m_faceMonitor->IsFaceEmotionStatusAction(action))
                continue;
            if (used == curves.size())
                curves.append(QwtSignalCurveSpec());
            QwtSignalCurveSpec& curve = curves[used++];
            if (!(curve.pen == m_blocks.pens()[i]))
                curve.pen = m_blocks.pens()[i];
            curve.levelLineY = -1;
            if (m_plot.keptColumns.size() < static_cast<std::size_t>(used))
                m_plot.keptColumns.resize(static_cast<std::size_t>(used));
            SeriesColumns& kept = m_plot.keptColumns[static_cast<std::size_t>(used - 1)];
            kept.block = i;
            const int bottom = top + rowHeight + static_cast<int>(rowHeight * rowOverlap);
            const ZeroRunSeries* zeros = m_live.cameraRowBehind(m_blocks.series()[i]);
            if (zeros && zeros->onlyZeros()) {
                // A camera row without data is drawn from its length; nothing is kept for it.
                kept.series = nullptr;
                kept.drawnWidth = width;
                kept.drawnPixelsPerSample = pixelsPerSample;
                kept.top = top;
                kept.bottom = bottom;
                kept.level = m_controlLevel;
                curve.points.clear();
                m_plot.FillZeroGraphPolygon(zeros->size(), width, pixelsPerSample, top, bottom, curve.levelLineY,
                                            m_controlLevel, curve.points);
            } else if (m_blocks.series()[i]) {
                FillFloatGraphPolygonKept(*m_blocks.series()[i], kept, width, pixelsPerSample, top, bottom,
                                          curve.levelLineY, m_controlLevel, curve.points);
            } else {
                kept.series = nullptr;
                curve.points.clear();
            }
            top += rowHeight;
        }
    });
    curves.resize(used);

    QList<QwtBandRectSpec>& bands = m_plot.bands;
    if (ui->actionBVP->isChecked() && ui->actionDraw_IBI->isChecked()) {
        const int bottom = m_blocks.VisibleBlockCount() == 1 ? height : rowHeight + static_cast<int>(rowHeight * rowOverlap) + 20;
        FillIbiBandSpecs(width, 0, bottom, pixelsPerSample, bands);
    } else {
        bands.clear();
    }

    bool showCursor = false;
    double cursorX = 0;
    if (trackCursor) {
        const QPoint local = m_mainPlot->mapFromGlobal(QCursor::pos());
        if (local.x() >= 0 && local.x() <= width) {
            showCursor = true;
            cursorX = local.x();
            // The next tick's notes and amplitude follow the cursor from here.
            m_cursorX = local.x();
            long long sample = VisibleStart(m_live.display()[0].size(), width, pixelsPerSample);
            if (cursorX > 0)
                sample = static_cast<long long>(sample + cursorX / pixelsPerSample);
            if (m_review) {
                const long long count = static_cast<long long>(m_live.display()[0].size());
                const long long last = count < 2 ? 0 : count - 1;
                m_currentSampleIndex = static_cast<uint64_t>(std::clamp<long long>(sample, 0, last));
                m_replay.setCursorTime(ReviewTimeAt(static_cast<int>(m_currentSampleIndex)));
            } else {
                m_currentSampleIndex = static_cast<uint64_t>(std::max<long long>(sample, 0));
            }
        }
    }
    m_mainPlot->UpdatePlot(width, height, curves, bands, keys, showCursor, showCursor ? cursorX : 0, pixelsPerSample);
}

void MainWindow::UpdateHrvQwtPlot(double pixelsPerSample)
{
    if (!m_hrvPlot)
        return;
    const int w = m_hrvPlot->width();
    const int h = m_hrvPlot->height();
    const std::vector<float>& bvp = m_live.display()[0];
    if (w <= 0 || h <= 0 || bvp.empty()) {
        m_hrvPlot->UpdatePlot(std::max(w, 1), std::max(h, 1), {}, {}, {}, lineThickness);
        return;
    }
    const long long start = VisibleStart(bvp.size(), w, pixelsPerSample);

    QList<QwtBandRectSpec>& bands = m_plot.hrvBands;
    QPolygonF& hrPoints = m_plot.hrvHrPoints;
    QPolygonF& p1Points = m_plot.hrvP1Points;
    qsizetype used = 0;
    const auto band = [&](const QRectF& rect, const QColor& fill) {
        if (used == bands.size())
            bands.append(QwtBandRectSpec());
        QwtBandRectSpec& spec = bands[used++];
        spec.rect = rect;
        spec.fill = fill;
    };
    hrPoints.clear();
    p1Points.clear();
    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        if (!storedBeats.empty()) {
            const std::size_t first = FirstBeatFrom(storedBeats, start);
            float hrMin = storedBeats.front().hr, hrMax = hrMin;
            float p1Min = storedBeats.front().p1_inverse, p1Max = p1Min;
            for (std::size_t j = first; j < storedBeats.size(); ++j) {
                const float hr = storedBeats[j].hr;
                const float p1 = storedBeats[j].p1_inverse;
                hrMin = std::min(hrMin, hr);
                hrMax = std::max(hrMax, hr);
                p1Min = std::min(p1Min, p1);
                p1Max = std::max(p1Max, p1);
            }
            const double hrScale = hrMax == hrMin ? 0 : (h - 20) / (static_cast<double>(hrMax) - hrMin);
            const double p1Scale = p1Max == p1Min ? 0 : (h - 20) / (static_cast<double>(p1Max) - p1Min);
            const bool hrFlat = hrMax == hrMin || hrScale == 0;
            const bool p1Flat = p1Max == p1Min || p1Scale == 0;

            int previousX = 0;
            for (std::size_t j = first; j < storedBeats.size(); ++j) {
                const HRVGraphPacket& beat = storedBeats[j];
                const int x = static_cast<int>((static_cast<long long>(beat.time) - start) * pixelsPerSample);
                if (x < 0)
                    continue;
                const float vlf = beat.vlf_power_epoch, lf = beat.lf_power_epoch, hf = beat.hf_power_epoch;
                const float sum = vlf + lf + hf;
                float hfShare = 0, lfShare = 0, vlfShare = 0;
                if (sum > 0) {
                    hfShare = hf * 100 / sum;
                    lfShare = lf * 100 / sum;
                    vlfShare = vlf * 100 / sum;
                }
                if (x > previousX) {
                    const float hHf = std::round(hfShare * h / 100.0f);
                    const float hLf = std::round(lfShare * h / 100.0f);
                    const float hVlf = std::round(vlfShare * h / 100.0f);
                    band(QRectF(previousX, 0, x - previousX, hHf), QColor(255, 0, 0, 50));
                    band(QRectF(previousX, hHf, x - previousX, hLf), QColor(0, 255, 0, 50));
                    band(QRectF(previousX, hHf + hLf, x - previousX, hVlf), QColor(0, 0, 255, 50));
                }
                hrPoints.append(QPointF(x, hrFlat ? h / 2 : (h - 10) - static_cast<int>((beat.hr - hrMin) * hrScale)));
                p1Points.append(
                    QPointF(x, p1Flat ? h / 2 : (h - 10) - static_cast<int>((beat.p1_inverse - p1Min) * p1Scale)));
                previousX = x;
                // One point past the right edge keeps the lines running to it.
                if (x > w)
                    break;
            }
        }
    });
    bands.resize(used);
    m_hrvPlot->UpdatePlot(w, h, bands, hrPoints, p1Points, lineThickness);
}
