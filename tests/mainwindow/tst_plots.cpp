#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "mainwindow/plots/GraphsScene.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "tests/support/FakeDeviceThread.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <thread>

namespace {

// A grid line of the finest level: (200, 200, 255) at alpha 60 over white.
const QColor kFineGrid(242, 242, 255);

// What the event loop is given to deliver a queued replot or a resize.
constexpr int kEventBoundMs = 10000;

QImage render(QCustomPlot& plot)
{
    return plot.toPixmap(plot.width(), plot.height(), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 1)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: %3 against %4").arg(x).arg(y).arg(describe(a.pixel(x, y)), describe(b.pixel(x, y)));
        }
    }
    return QString();
}

// A shown 400 x 300 plot with one band drawn, at 100..150 x 70..170.
bool showWithBand(MainQwtPlot& plot)
{
    plot.resize(400, 300);
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot))
        return false;
    QwtBandRectSpec band;
    band.rect = QRectF(100, 70, 50, 100);
    band.fill = QColor(0, 255, 0, 50);
    plot.UpdatePlot(plot.width(), plot.height(), {}, {band}, {}, false, 0, 1.0);
    return plot.CanvasImage().size() == QSize(400, 300) && near(plot.CanvasImage().pixel(125, 100), QColor(205, 255, 205));
}

IBIHRVPackage beatAt(uint32_t stamp, uint16_t p1 = 400)
{
    IBIHRVPackage beat;
    std::memset(&beat, 0, sizeof beat);
    beat.time = stamp;
    beat.p1 = p1;
    beat.hr = 60;
    return beat;
}

void reportBeat(MainWindow& window, IBIHRVPackage beat)
{
    std::thread([&window, &beat] { window.NewHRV(60, static_cast<int>(beat.time), beat); }).join();
}

// The row polygon exactly as the display drew it before the tick kept any
// column summaries: the reference the kept summaries are checked against.
struct MainColumn
{
    int x;
    float first, last, lowest, highest;
};

bool MainSummariseColumn(const float* v, long long n, MainColumn& c)
{
    // NaN fails every comparison, so these keep the finite extremes; four
    // lanes keep the comparisons independent.
    float lo[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
    float hi[4] = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
    long long i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int j = 0; j < 4; ++j) {
            const float x = v[i + j];
            lo[j] = x < lo[j] ? x : lo[j];
            hi[j] = x > hi[j] ? x : hi[j];
        }
    }
    for (; i < n; ++i) {
        lo[0] = v[i] < lo[0] ? v[i] : lo[0];
        hi[0] = v[i] > hi[0] ? v[i] : hi[0];
    }
    for (int j = 1; j < 4; ++j) {
        lo[0] = lo[j] < lo[0] ? lo[j] : lo[0];
        hi[0] = hi[j] > hi[0] ? hi[j] : hi[0];
    }
    if (std::isfinite(lo[0]) && std::isfinite(hi[0])) {
        c.lowest = lo[0];
        c.highest = hi[0];
    } else {
        // Infinities take no part; rare enough to sort out one by one.
        bool any = false;
        for (long long k = 0; k < n; ++k) {
            if (!std::isfinite(v[k]))
                continue;
            c.lowest = any ? std::min(c.lowest, v[k]) : v[k];
            c.highest = any ? std::max(c.highest, v[k]) : v[k];
            any = true;
        }
        if (!any)
            return false;
    }
    long long f = 0;
    while (!std::isfinite(v[f]))
        ++f;
    long long l = n - 1;
    while (!std::isfinite(v[l]))
        --l;
    c.first = v[f];
    c.last = v[l];
    return true;
}

void MainPolygon(const std::vector<float>& series, int width, double pixelsPerSample, bool smooth, int scroll, int top,
                 int bottom, int& levelLineY, int level, QPolygonF& points)
{
    levelLineY = -1;
    points.clear();
    if (pixelsPerSample <= 0 || width <= 0 || series.empty())
        return;
    const std::size_t n = series.size();
    const long long start = PlotFrame::VisibleWindowStart(n, width, pixelsPerSample, smooth, scroll);
    const long long end = std::min<long long>(static_cast<long long>(start + width / pixelsPerSample),
                                              static_cast<long long>(n));
    if (end <= start)
        return;

    // One pass over the samples gathers each column's values; the row's
    // range is known only at its end.
    thread_local std::vector<MainColumn> columns;
    columns.clear();
    const float* values = series.data() + start;
    const long long count = end - start;
    // Down to two samples a column every sample is drawn, as it comes.
    if (pixelsPerSample >= 0.5) {
        float lo = 0, hi = 0;
        bool any = false;
        for (long long k = 0; k < count; ++k) {
            const float v = values[k];
            if (!std::isfinite(v))
                continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
        if (!any)
            return;
        const double scale = hi == lo ? 1.0 : (bottom - top) / (static_cast<double>(hi) - lo);
        points.reserve(static_cast<int>(count));
        for (long long k = 0; k < count; ++k) {
            const float v = values[k];
            if (std::isfinite(v))
                points.append(QPointF(static_cast<int>(k * pixelsPerSample), bottom - static_cast<int>((v - lo) * scale)));
        }
        if (level > 0)
            levelLineY = bottom - static_cast<int>((level - lo) * scale);
        return;
    } else {
        long long k = 0;
        while (k < count) {
            const int x = static_cast<int>(k * pixelsPerSample);
            // The column's samples are those whose position truncates to x.
            long long next = std::max(k + 1, static_cast<long long>((x + 1) / pixelsPerSample));
            while (next > k + 1 && static_cast<int>((next - 1) * pixelsPerSample) > x)
                --next;
            while (next < count && static_cast<int>(next * pixelsPerSample) == x)
                ++next;
            next = std::min(next, count);
            MainColumn c;
            if (MainSummariseColumn(values + k, next - k, c)) {
                c.x = x;
                columns.push_back(c);
            }
            k = next;
        }
    }
    if (columns.empty())
        return;
    float lo = columns.front().lowest, hi = columns.front().highest;
    for (const MainColumn& c : columns) {
        lo = std::min(lo, c.lowest);
        hi = std::max(hi, c.highest);
    }
    const double scale = hi == lo ? 1.0 : (bottom - top) / (static_cast<double>(hi) - lo);
    const auto yOf = [&](float v) { return static_cast<double>(bottom - static_cast<int>((v - lo) * scale)); };
    // Written in place; the polygon keeps its storage from tick to tick.
    points.resize(static_cast<qsizetype>(4 * columns.size()));
    QPointF* out = points.data();
    qsizetype used = 0;
    const auto add = [&](double x, double y) {
        if (used > 0 && out[used - 1].y() == y) {
            if (out[used - 1].x() == x)
                return;
            // The middle of a level run paints nothing its ends do not.
            if (used > 1 && out[used - 2].y() == y) {
                out[used - 1].setX(x);
                return;
            }
        }
        out[used++] = QPointF(x, y);
    };
    for (const MainColumn& c : columns) {
        // Within a column only the span matters, not the order the extremes
        // came in: the path visits first the one the last sample is not at.
        const double x = c.x;
        const double first = yOf(c.first), last = yOf(c.last);
        const double down = yOf(c.lowest), up = yOf(c.highest);
        add(x, first);
        if (first == up || last == down) {
            add(x, up);
            add(x, down);
        } else {
            add(x, down);
            add(x, up);
        }
        add(x, last);
    }
    points.resize(used);
    if (level > 0)
        levelLineY = bottom - static_cast<int>((level - lo) * scale);
}

// Sample g of a test row: a slow wave with noise, runs of NaN, single
// infinities and single-sample peaks.
float testSample(long long g, float offset)
{
    if ((g / 300) % 11 == 4)
        return std::numeric_limits<float>::quiet_NaN();
    if (g % 1009 == 0)
        return std::numeric_limits<float>::infinity();
    if (g % 1013 == 0)
        return -std::numeric_limits<float>::infinity();
    if (g % 2003 == 0)
        return 400;
    const uint32_t h = static_cast<uint32_t>(g) * 2654435761u;
    return offset + 50 * std::sin(static_cast<float>(g) * 0.013f) + static_cast<float>(h >> 26);
}

// Packets straight into the listener, from another thread as the device's.
void feedPackets(MainWindow& window, int count, long long& n)
{
    std::thread([&] {
        for (int i = 0; i < count; ++i, ++n) {
            NewRawPackage p;
            std::memset(&p, 0, sizeof p);
            p.bvp = static_cast<uint16_t>(2000 + testSample(n, 0) * 10);
            p.gsr = static_cast<uint16_t>(3000 + n % 37);
            p.temp = static_cast<uint16_t>(3300 + n % 7);
            p.resp = static_cast<uint16_t>(2000 + 500 * std::sin(n * 0.02));
            p.co2 = static_cast<uint16_t>(400 + (n / 100) % 20);
            window.NewNewRawPackage(p, nullptr);
        }
    }).join();
}

void sendPackets(MainWindow& window, int count)
{
    TestSupport::FakeDeviceThread device(window);
    device.start(static_cast<uint64_t>(count), true, 0);
    QVERIFY(device.wait());
}

}

class TstPlots : public QObject
{
    Q_OBJECT
private slots:
    void visibleWindow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("pixelsPerSample");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("start");
        QTest::newRow("page 300, 1000 samples") << 1000 << 300 << 1.0 << false << -1 << 899;
        QTest::newRow("page 300, 250 samples") << 250 << 300 << 1.0 << false << -1 << 0;
        QTest::newRow("page 300, 600 samples") << 600 << 300 << 1.0 << false << -1 << 599;
        QTest::newRow("zoom 0.5 smooth") << 1000 << 800 << 2.0 << true << -1 << 600;
        QTest::newRow("zoom 0.5 paged") << 1000 << 800 << 2.0 << false << -1 << 799;
        QTest::newRow("zoom 2 smooth") << 1000 << 800 << 0.5 << true << -1 << 0;
        QTest::newRow("zoom 2 paged") << 1000 << 800 << 0.5 << false << -1 << 0;
        QTest::newRow("held at 42") << 1000 << 300 << 1.0 << false << 42 << 42;
        QTest::newRow("canvas under a sample") << 10 << 1 << 0.1 << false << -1 << 9;
    }
    void visibleWindow()
    {
        QFETCH(int, n);
        QFETCH(int, width);
        QFETCH(double, pixelsPerSample);
        QFETCH(bool, smooth);
        QFETCH(int, scroll);
        QFETCH(int, start);
        QCOMPARE(PlotFrame::VisibleWindowStart(static_cast<std::size_t>(n), width, pixelsPerSample, smooth, scroll),
                 static_cast<long long>(start));
    }

    void bandOnWhiteIsTranslucentGreen()
    {
        MainQwtPlot plot;
        plot.resize(400, 300);
        QwtBandRectSpec band;
        band.rect = QRectF(100, 70, 50, 100);
        band.fill = QColor(0, 255, 0, 50);
        plot.UpdatePlot(400, 300, {}, {band}, {}, false, 0, 1.0);
        const QImage image = render(plot);
        QVERIFY2(near(image.pixel(125, 100), QColor(205, 255, 205)), qPrintable(describe(image.pixel(125, 100))));
        // Outside the band and off the grid lines the canvas stays white.
        QVERIFY2(near(image.pixel(200, 100), Qt::white, 0), qPrintable(describe(image.pixel(200, 100))));
    }

    void gridLinesFollowTheSessionTime()
    {
        MainQwtPlot plot;
        plot.resize(400, 300);
        plot.UpdatePlot(400, 300, {}, {}, {}, false, 0, 1.0);
        QImage image = render(plot);
        // One second is 60 samples, 60 pixels at one pixel per sample.
        for (int at : {60, 120, 180, 240, 300, 360})
            QVERIFY2(near(image.pixel(at, 100), kFineGrid), qPrintable(QString::number(at) + describe(image.pixel(at, 100))));
        for (int at : {60, 120, 180, 240})
            QVERIFY2(near(image.pixel(100, at), kFineGrid), qPrintable(QString::number(at) + describe(image.pixel(100, at))));
        for (int at : {30, 59, 61, 90, 119})
            QVERIFY2(near(image.pixel(at, 100), Qt::white, 0), qPrintable(QString::number(at)));

        // At 0.05 pixels per sample the 1 s level is skipped and 10 s lines,
        // 30 pixels apart, are the finest, drawn one pixel wide in the 10 s
        // level's colour: alpha 125.
        plot.UpdatePlot(400, 300, {}, {}, {}, false, 0, 0.05);
        image = render(plot);
        QCOMPARE(plot.GridScale(), 0.05);
        for (int at : {30, 60, 90})
            QVERIFY2(near(image.pixel(at, 100), QColor(228, 228, 255)),
                     qPrintable(QString::number(at) + describe(image.pixel(at, 100))));
        QVERIFY(near(image.pixel(31, 100), Qt::white, 0));
        QVERIFY(near(image.pixel(45, 100), Qt::white, 0));
    }

    // The window empties its plots at Stop with a queued replot and gives
    // the band image back before that replot runs; the bands still leave
    // the canvas.
    void queuedClearRemovesTheBands()
    {
        MainQwtPlot plot;
        QVERIFY(showWithBand(plot));
        int replots = 0;
        connect(&plot, &QCustomPlot::afterReplot, this, [&] { ++replots; });
        plot.UpdatePlot(plot.width(), plot.height(), {}, {}, {}, false, 0, 1.0, QCustomPlot::rpQueuedReplot);
        plot.ReleaseBandImage();
        QCOMPARE(replots, 0);
        QTRY_VERIFY_WITH_TIMEOUT(replots > 0, kEventBoundMs);
        QVERIFY2(near(plot.CanvasImage().pixel(125, 100), Qt::white, 0),
                 qPrintable(describe(plot.CanvasImage().pixel(125, 100))));
        QCOMPARE(plot.CanvasImage(), plot.RedrawnCanvasImage());
    }

    // A resize replots at once, at one canvas pixel per unit of the new
    // size, as the next tick draws: nothing is stretched in between.
    void resizeDrawsAtTheNewSize()
    {
        MainQwtPlot plot;
        QVERIFY(showWithBand(plot));
        plot.resize(400, 200);
        QTRY_COMPARE_WITH_TIMEOUT(plot.CanvasImage().size(), QSize(400, 200), kEventBoundMs);
        const QImage image = plot.CanvasImage();
        for (int y : {80, 140, 165})
            QVERIFY2(near(image.pixel(125, y), QColor(205, 255, 205)), qPrintable(QString::number(y) + describe(image.pixel(125, y))));
        for (int y : {50, 175})
            QVERIFY2(near(image.pixel(125, y), Qt::white, 0), qPrintable(QString::number(y) + describe(image.pixel(125, y))));
    }

    void graphSceneDrawsTheSameGrid()
    {
        GraphsScene scene;
        scene.setSceneRect(0, 0, 400, 300);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        }
        QVERIFY2(near(image.pixel(60, 100), kFineGrid), qPrintable(describe(image.pixel(60, 100))));
        QVERIFY(near(image.pixel(90, 100), Qt::white, 0));
        scene.scale = 2.0f;
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        }
        QVERIFY(near(image.pixel(120, 100), kFineGrid));
        QVERIFY(near(image.pixel(60, 100), Qt::white, 0));
    }

    void nanOnlySeriesDrawsNothing()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        const std::vector<float> nan(500, std::numeric_limits<float>::quiet_NaN());
        int level = 0;
        const QPolygonF points = window->BuildFloatGraphPolygon(nan, 400, 1.0, 20, 120, level, 5);
        QVERIFY(points.isEmpty());
        QCOMPARE(level, -1);

        MainQwtPlot empty;
        empty.resize(400, 300);
        empty.UpdatePlot(400, 300, {}, {}, {}, false, 0, 1.0);
        MainQwtPlot withCurve;
        withCurve.resize(400, 300);
        withCurve.UpdatePlot(400, 300, {QwtSignalCurveSpec{points, QPen(Qt::red, 3), -1}}, {}, {}, false, 0, 1.0);
        QCOMPARE(render(withCurve), render(empty));
    }

    void curvePointsStayWithinTheirRow()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        // At most each column's first, lowest, highest and last sample.
        std::vector<float> ramp(10000);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = std::sin(i * 0.01f) * 100;
        int level = 0;
        const QPolygonF points = window->BuildFloatGraphPolygon(ramp, 400, 0.1, 20, 173, level, -1);
        QVERIFY(points.size() <= 4 * 400);
        QVERIFY(points.size() >= 400);
        for (const QPointF& p : points) {
            QVERIFY(p.y() >= 20 && p.y() <= 173);
            QVERIFY(p.x() >= 0 && p.x() <= 400);
        }
        // A constant series lies on the bottom of its row.
        const std::vector<float> flat(300, 7.0f);
        const QPolygonF line = window->BuildFloatGraphPolygon(flat, 400, 1.0, 122, 275, level, -1);
        QVERIFY(!line.isEmpty());
        for (const QPointF& p : line)
            QCOMPARE(p.y(), 275.0);
        QCOMPARE(line.last().x(), 299.0);

        // A curve drawn from the records shows in its pen's colour.
        MainQwtPlot plot;
        plot.resize(400, 300);
        plot.UpdatePlot(400, 300, {QwtSignalCurveSpec{line, QPen(Qt::red, 1), -1}}, {}, {}, false, 0, 1.0);
        const QImage image = render(plot);
        QString column;
        for (int y = 270; y < 280; ++y)
            column += QString::number(y) + describe(image.pixel(150, y)) + QLatin1Char(' ');
        QVERIFY2(near(image.pixel(150, 275), Qt::red), qPrintable(column));
    }

    // Many samples share a pixel column at the coarser zooms; the curve keeps
    // few of them but paints exactly the pixels every sample would, so a
    // one-sample peak is never lost.
    void decimatedCurvePaintsEverySample_data()
    {
        QTest::addColumn<double>("pixelsPerSample");
        QTest::addColumn<QString>("kind");
        for (double pps : {0.75, 0.1, 0.037}) {
            for (const char* kind : {"noise", "gaps", "flat"})
                QTest::addRow("%g px/sample, %s", pps, kind) << pps << QString::fromLatin1(kind);
        }
    }
    void decimatedCurvePaintsEverySample()
    {
        QFETCH(double, pixelsPerSample);
        QFETCH(QString, kind);
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        const int width = 400, top = 20, bottom = 260;
        // Shorter than the canvas: the window starts at the first sample.
        const int n = static_cast<int>((width - 1) / pixelsPerSample);
        std::vector<float> series(static_cast<std::size_t>(n));
        uint32_t seed = 12345;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            series[static_cast<std::size_t>(i)] = 50 * std::sin(i * 0.02f) + static_cast<float>(seed >> 24) / 32;
        }
        const float nan = std::numeric_limits<float>::quiet_NaN();
        if (kind == QLatin1String("gaps")) {
            for (int i = n / 5; i < n / 5 + n / 10; ++i)
                series[static_cast<std::size_t>(i)] = nan;
            for (int i = 0; i < n; i += 7)
                series[static_cast<std::size_t>(i)] = nan;
            // Infinities take no part either.
            series[static_cast<std::size_t>(n / 3)] = std::numeric_limits<float>::infinity();
            series[static_cast<std::size_t>(n / 2)] = -std::numeric_limits<float>::infinity();
        } else if (kind == QLatin1String("flat")) {
            std::fill(series.begin(), series.end(), 3.0f);
        }
        // Single-sample peaks either way.
        if (kind != QLatin1String("flat")) {
            series[static_cast<std::size_t>(n / 4)] = 400;
            series[static_cast<std::size_t>(3 * n / 4)] = -400;
        }

        int level = 0;
        const QPolygonF points = window->BuildFloatGraphPolygon(series, width, pixelsPerSample, top, bottom, level, -1);

        // Every finite sample as its own point, on the same scale.
        float lo = 0, hi = 0;
        bool any = false;
        for (float v : series) {
            if (!std::isfinite(v))
                continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
        const double scale = hi == lo ? 1.0 : (bottom - top) / (static_cast<double>(hi) - lo);
        QPolygonF every;
        std::map<int, std::pair<double, double>> spans;
        for (int k = 0; k < n; ++k) {
            const float v = series[static_cast<std::size_t>(k)];
            if (!std::isfinite(v))
                continue;
            const QPointF p(static_cast<int>(k * pixelsPerSample), bottom - static_cast<int>((v - lo) * scale));
            every.append(p);
            auto [it, fresh] = spans.try_emplace(static_cast<int>(p.x()), p.y(), p.y());
            it->second = {std::min(it->second.first, p.y()), std::max(it->second.second, p.y())};
        }
        QVERIFY(points.size() <= every.size());
        QVERIFY(points.size() <= 4 * static_cast<qsizetype>(spans.size()));

        // Each column keeps its highest and its lowest sample.
        std::map<int, std::pair<double, double>> kept;
        for (const QPointF& p : points) {
            auto [it, fresh] = kept.try_emplace(static_cast<int>(p.x()), p.y(), p.y());
            it->second = {std::min(it->second.first, p.y()), std::max(it->second.second, p.y())};
        }
        for (const auto& [x, span] : spans) {
            // A level run keeps only its ends; its middle columns lie on it.
            const auto at = kept.find(x);
            if (at == kept.end()) {
                QCOMPARE(span.first, span.second);
                continue;
            }
            QCOMPARE(at->second, span);
        }

        if (pixelsPerSample >= 0.5) {
            // Two samples a column or fewer: every sample, as before.
            QCOMPARE(points, every);
            return;
        }
        for (const QPen& pen : {QPen(Qt::red, 1), QPen(Qt::blue, 2)}) {
            MainQwtPlot decimated, full;
            decimated.resize(width, 300);
            full.resize(width, 300);
            decimated.UpdatePlot(width, 300, {QwtSignalCurveSpec{points, pen, -1}}, {}, {}, false, 0, pixelsPerSample);
            full.UpdatePlot(width, 300, {QwtSignalCurveSpec{every, pen, -1}}, {}, {}, false, 0, pixelsPerSample);
            const QImage image = render(decimated);
            const QImage reference = render(full);
            if (pen.width() > 1) {
                QVERIFY2(image == reference, qPrintable(firstDifference(image, reference)));
                continue;
            }
            // The thinnest line's rasteriser may end a turn one pixel
            // earlier or later depending on the path around it; each column
            // spans the same rows within that pixel.
            for (int x = 0; x < width; ++x) {
                int a0 = 1000, a1 = -1, b0 = 1000, b1 = -1;
                for (int y = 0; y < 300; ++y) {
                    if (image.pixel(x, y) == pen.color().rgb())
                        a0 = std::min(a0, y), a1 = std::max(a1, y);
                    if (reference.pixel(x, y) == pen.color().rgb())
                        b0 = std::min(b0, y), b1 = std::max(b1, y);
                }
                if (b1 < 0)
                    continue;
                QVERIFY2(a1 >= 0 && std::abs(a0 - b0) <= 1 && std::abs(a1 - b1) <= 1,
                         qPrintable(QStringLiteral("column %1: rows %2-%3 against %4-%5").arg(x).arg(a0).arg(a1).arg(b0).arg(b1)));
            }
        }
    }

    // The tick keeps each series' complete pixel columns and summarises only
    // the new ones; whatever happens to the series, it must draw exactly
    // what summarising every visible sample afresh draws. Steps: p/s paged
    // or smooth scrolling, z<px per sample>, x<width>, a<n>[*<times>]
    // appends (compared after each), c clears, t<n> cuts samples off the
    // front, w swaps in other values of the same length, r writes the last
    // sample again. Every change but an append and r is announced.
    void keptColumnsDrawWhatAFreshFillDraws_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("paged, page turns") << "p z0.1 a37*250";
        QTest::newRow("smooth") << "s z0.1 a5000 a3*60";
        QTest::newRow("zoom changes") << "p z0.1 a6000 a7*20 z0.037 a7*20 z0.25 a7*20 z0.1 a7*20 z1 a7*5 z0.1 a7*10";
        QTest::newRow("width changes") << "p z0.1 a3000 a5*10 x300 a5*10 x400 a5*10";
        QTest::newRow("clears") << "p z0.1 a3000 a5*10 c a5*10 a2500 a5*10 c a1";
        QTest::newRow("front trims") << "p z0.1 a5000 a5*10 t1000 a5*10 t3 a5*10 s t2 a5*10";
        QTest::newRow("swapped series") << "p z0.1 a3000 a5*10 w a5*10 s w a5*3";
        QTest::newRow("last sample rewritten") << "p z0.1 a3000 r a5 r a1 r s r a2 r";
        QTest::newRow("short series") << "p z0.1 a1*30 z0.037 a1*30";
    }
    void keptColumnsDrawWhatAFreshFillDraws()
    {
        QFETCH(QString, steps);
        WindowFixture fixture;
        QVERIFY2(fixture.clinic().ready, qPrintable(fixture.clinic().error));
        auto window = fixture.makeWindow();
        QAction* smooth = window->findChild<QAction*>(QStringLiteral("actionSmoothScrolliing"));
        QVERIFY(smooth);
        // A merged sample ends any scrolling back: the window follows the end.
        long long sent = 0;
        feedPackets(*window, 1, sent);
        window->timer_overflow();
        QCOMPARE(window->parts().view.scrollPosition(), -1);
        std::vector<float> series, other;
        SeriesColumns kept;
        long long g = 0;
        float offset = 0;
        double pixelsPerSample = 0.1;
        int width = 400;
        // Refilled like the tick's own polygons, over what the last step left.
        QPolygonF keptPoints;
        const auto compare = [&](const QString& step) {
            // The tick hands no signal level to a curve: the kept fill draws none.
            int keptLevel = -1, freshLevel = 0;
            window->parts().plot.FillFloatGraphPolygonKept(series, kept, width, pixelsPerSample, 20, 173, keptPoints);
            const QPolygonF freshPoints =
                window->BuildFloatGraphPolygon(series, width, pixelsPerSample, 20, 173, freshLevel, -1);
            QVERIFY2(keptPoints == freshPoints,
                     qPrintable(QStringLiteral("after %1 at %2 samples").arg(step).arg(series.size())));
            QCOMPARE(keptLevel, freshLevel);
            int mainLevel = 0;
            QPolygonF mainPoints;
            MainPolygon(series, width, pixelsPerSample, smooth->isChecked(), window->parts().view.scrollPosition(), 20, 173,
                        mainLevel, -1, mainPoints);
            QString where;
            for (qsizetype i = 0; i < std::min(keptPoints.size(), mainPoints.size()) && where.isEmpty(); ++i) {
                if (keptPoints[i] != mainPoints[i])
                    where = QStringLiteral("point %1: %2,%3 against %4,%5").arg(i).arg(keptPoints[i].x()).arg(keptPoints[i].y()).arg(mainPoints[i].x()).arg(mainPoints[i].y());
            }
            QVERIFY2(keptPoints == mainPoints, qPrintable(QStringLiteral("after %1 at %5: not as before, %2 of %3 points, %4").arg(step).arg(keptPoints.size()).arg(mainPoints.size()).arg(where).arg(series.size())));
            QCOMPARE(keptLevel, mainLevel);
        };
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            const QChar op = step.at(0);
            const QStringList args = step.mid(1).split(QLatin1Char('*'));
            if (op == QLatin1Char('p') || op == QLatin1Char('s')) {
                smooth->setChecked(op == QLatin1Char('s'));
            } else if (op == QLatin1Char('z')) {
                pixelsPerSample = args[0].toDouble();
            } else if (op == QLatin1Char('x')) {
                width = args[0].toInt();
            } else if (op == QLatin1Char('a')) {
                const int times = args.size() > 1 ? args[1].toInt() : 1;
                for (int t = 0; t < times; ++t) {
                    for (int k = 0; k < args[0].toInt(); ++k)
                        series.push_back(testSample(g++, offset));
                    compare(step);
                }
                continue;
            } else if (op == QLatin1Char('c')) {
                series.clear();
                window->SeriesChanged();
            } else if (op == QLatin1Char('t')) {
                series.erase(series.begin(), series.begin() + args[0].toInt());
                window->SeriesChanged();
            } else if (op == QLatin1Char('w')) {
                offset += 70;
                other.clear();
                for (std::size_t k = 0; k < series.size(); ++k)
                    other.push_back(testSample(g - static_cast<long long>(series.size() - k), offset));
                series.swap(other);
                window->SeriesChanged();
            } else if (op == QLatin1Char('r')) {
                series.back() = series.back() == 500 ? -500 : 500;
            }
            compare(step);
        }
    }

    // The same through the window's own ticks: every shown row, after
    // appends, page turns, zoom changes, the idle history's trim and a
    // replay cutting the series back.
    void tickCurvesMatchAFreshFill_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("smooth appends") << "s z10 a20000 a3*20";
        QTest::newRow("paged, page turns") << "p z10 a20000 a700*12";
        QTest::newRow("zoom changes") << "p z10 a20000 a3*3 z27 a3*3 z1 a3*3 z10 a3*3";
        QTest::newRow("idle trim") << "p z10 a21500 a40*5 a200";
        QTest::newRow("replay cut") << "p z10 a20000 a3*3 k15000 k15500 k12000 k20000";
    }
    void tickCurvesMatchAFreshFill()
    {
        QFETCH(QString, steps);
        WindowFixture fixture;
        QVERIFY2(fixture.clinic().ready, qPrintable(fixture.clinic().error));
        auto window = fixture.makeWindow();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QAction* smooth = window->findChild<QAction*>(QStringLiteral("actionSmoothScrolliing"));
        QDoubleSpinBox* zoom = window->findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"));
        QVERIFY(smooth && zoom);
        window->FillBlocks(true);
        long long n = 0;
        bool captured = false;
        const auto tick = [&](const QString& step) {
            window->timer_overflow();
            for (std::size_t i = 0; i < window->BlockCount(); ++i)
                window->BlockAction(i)->setChecked(true);
            window->timer_overflow();
            const QList<QwtSignalCurveSpec>& curves = window->parts().plot.Curves();
            if (window->DisplaySampleCount() > 0)
                QVERIFY(curves.size() > 20);
            for (qsizetype c = 0; c < curves.size(); ++c) {
                int level = 0;
                const QPolygonF fresh = window->parts().view.freshCurvePolygon(static_cast<std::size_t>(c), level);
                QVERIFY2(curves[c].points == fresh, qPrintable(QStringLiteral("curve %1 after %2").arg(c).arg(step)));
                QCOMPARE(curves[c].levelLineY, level);
            }
        };
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            const QChar op = step.at(0);
            const QStringList args = step.mid(1).split(QLatin1Char('*'));
            if (op == QLatin1Char('p') || op == QLatin1Char('s')) {
                smooth->setChecked(op == QLatin1Char('s'));
                continue;
            }
            if (op == QLatin1Char('z')) {
                zoom->setValue(args[0].toDouble());
            } else if (op == QLatin1Char('a')) {
                const int times = args.size() > 1 ? args[1].toInt() : 1;
                for (int t = 1; t < times; ++t) {
                    feedPackets(*window, args[0].toInt(), n);
                    tick(step);
                }
                feedPackets(*window, args[0].toInt(), n);
            } else if (op == QLatin1Char('k')) {
                if (!captured)
                    window->CaptureReviewReplaySourceData();
                captured = true;
                window->ApplyReviewReplaySample(args[0].toULong());
            }
            tick(step);
        }
    }

    // The plot keeps its canvas picture between ticks and draws again only
    // what changed; after every tick it equals the same picture drawn from
    // nothing. Every block shown, beats coming, through zoom changes, a
    // resize, page turns and a seek. Steps: s/p smooth or paged scrolling,
    // zN zoom, aN[*T] N samples (T ticks of them), b beats from here on,
    // r a resize, kN a seek of the replay to sample N (no beats after it).
    void canvasMatchesAFullRedraw_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("smooth zoom 10") << "s z10 a20000 a3*30 b a3*40 r a3*20 z1 a3*30 k15000 a3*20";
        QTest::newRow("smooth zoom 1") << "s z1 a3000 a3*30 b a3*40 r a3*20 z10 a20000 a3*20 k1500 a3*20";
        QTest::newRow("paged zoom 10") << "p z10 a20000 a60*30 b a60*30 r a60*20 z1 a3*30 k15000 a3*20";
        QTest::newRow("paged zoom 1") << "p z1 a3000 b a3*40 a100*20 r a3*20 z10 a3*20 k1500 a3*20";
    }
    void canvasMatchesAFullRedraw()
    {
        QFETCH(QString, steps);
        WindowFixture fixture;
        QVERIFY2(fixture.clinic().ready, qPrintable(fixture.clinic().error));
        auto window = fixture.makeWindow();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QAction* smooth = window->findChild<QAction*>(QStringLiteral("actionSmoothScrolliing"));
        QDoubleSpinBox* zoom = window->findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"));
        QVERIFY(smooth && zoom);
        window->findChild<QAction*>(QStringLiteral("actionDraw_IBI"))->setChecked(true);
        window->FillBlocks(true);
        long long n = 0;
        long long nextBeat = 0;
        bool beats = false;
        bool captured = false;
        int checked = 0;
        const auto tick = [&](const QString& step) {
            if (beats) {
                for (; nextBeat < n; nextBeat += 47 + nextBeat % 13)
                    reportBeat(*window, beatAt(static_cast<uint32_t>(nextBeat), static_cast<uint16_t>(300 + nextBeat % 200)));
            }
            for (std::size_t i = 0; i < window->BlockCount(); ++i)
                window->BlockAction(i)->setChecked(true);
            window->timer_overflow();
            const QImage kept = window->MainPlot()->CanvasImage();
            QVERIFY2(!kept.isNull(), qPrintable(step));
            QVERIFY2(kept == window->MainPlot()->RedrawnCanvasImage(), qPrintable(QStringLiteral("after %1").arg(step)));
            ++checked;
        };
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            const QChar op = step.at(0);
            const QStringList args = step.mid(1).split(QLatin1Char('*'));
            if (op == QLatin1Char('p') || op == QLatin1Char('s')) {
                smooth->setChecked(op == QLatin1Char('s'));
                continue;
            }
            if (op == QLatin1Char('b')) {
                beats = true;
                nextBeat = std::max<long long>(0, n - 2000);
            } else if (op == QLatin1Char('z')) {
                zoom->setValue(args[0].toDouble());
            } else if (op == QLatin1Char('r')) {
                window->resize(1000, 700);
                QCoreApplication::processEvents();
            } else if (op == QLatin1Char('a')) {
                const int times = args.size() > 1 ? args[1].toInt() : 1;
                for (int t = 1; t < times; ++t) {
                    feedPackets(*window, args[0].toInt(), n);
                    tick(step);
                }
                feedPackets(*window, args[0].toInt(), n);
            } else if (op == QLatin1Char('k')) {
                if (!captured)
                    window->CaptureReviewReplaySourceData();
                captured = true;
                window->ApplyReviewReplaySample(args[0].toULong());
                // Beats stay in time order: none after the seek.
                beats = false;
            }
            tick(step);
        }
        QVERIFY(checked > 100);
        QVERIFY(window->parts().plot.Curves().size() > 20);
    }

    // The widget shows the buffer the replots keep, into which only what
    // changed is copied again; it must show what drawing everything anew
    // gives, however the markers over the picture moved.
    void paintedPlotMatchesAFullDraw_data()
    {
        QTest::addColumn<QString>("steps");
        // c: curves move, k: key lines and labels move, m: cursor moves,
        // h: cursor hidden, l: level lines move, b: bands move, n: no key,
        // r: canvas resized, s: a still tick, e: exported at another size
        // first.
        QTest::newRow("keys scroll under still curves") << "k k k s k n s k";
        QTest::newRow("cursor moves and hides") << "m m c m h s m h";
        QTest::newRow("level lines and bands") << "l b l c b s l";
        QTest::newRow("everything, then a resize") << "c k m l b r c k m s h n";
        QTest::newRow("exports between ticks") << "c e c k e m s e b";
    }
    void paintedPlotMatchesAFullDraw()
    {
        QFETCH(QString, steps);
        MainQwtPlot plot;
        plot.resize(600, 400);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        int width = 600, height = 400;
        int shift = 0, keyShift = 0, level = 60, bandShift = 0;
        double cursorX = 100;
        bool cursor = false, keys = true;
        const auto curves = [&] {
            QList<QwtSignalCurveSpec> list;
            for (int row = 0; row < 4; ++row) {
                QPolygonF points;
                for (int x = 0; x < width; x += 3)
                    points << QPointF(x, 40 + row * 80 + 30 * std::sin((x + shift * (row + 1)) * 0.05));
                QPen pen(QColor::fromHsv(row * 80, 255, 200), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
                list << QwtSignalCurveSpec{points, pen, row == 1 ? level + row * 80 : -1};
            }
            return list;
        };
        const auto bands = [&] {
            QList<QwtBandRectSpec> list;
            for (int i = 0; i < 8; ++i) {
                QwtBandRectSpec band;
                band.rect = QRectF(i * 70 + bandShift, 0, 70, 120);
                band.fill = i % 2 ? QColor(255, 0, 0, 50) : QColor(0, 255, 0, 50);
                band.label = QString::number(60 + i);
                band.labelBackground = band.fill;
                band.labelColour = Qt::black;
                band.labelPosition = QPointF(band.rect.center().x(), 20);
                list << band;
            }
            return list;
        };
        const auto markers = [&] {
            QList<QwtKeyMarkerSpec> list;
            if (keys) {
                for (int i = 0; i < 5; ++i)
                    list << QwtKeyMarkerSpec{50.0 + i * 110 - keyShift, QString(QLatin1Char(char('A' + i)))};
            }
            return list;
        };
        int checked = 0;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("c"))
                shift += 7;
            else if (step == QLatin1String("k"))
                keyShift += 13, keys = true;
            else if (step == QLatin1String("n"))
                keys = false;
            else if (step == QLatin1String("m"))
                cursor = true, cursorX += 37;
            else if (step == QLatin1String("h"))
                cursor = false;
            else if (step == QLatin1String("l"))
                level += 9;
            else if (step == QLatin1String("b"))
                bandShift -= 11;
            else if (step == QLatin1String("r")) {
                width = 500, height = 350;
                plot.resize(width, height);
                QCoreApplication::processEvents();
            } else if (step == QLatin1String("e")) {
                shift += 5;
                QVERIFY(!plot.toPixmap(300, 200, 1.0).isNull());
            }
            plot.UpdatePlot(width, height, curves(), bands(), markers(), cursor, cursorX, 1.0);
            const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = render(plot);
            QCOMPARE(shown.size(), drawn.size());
            QVERIFY2(shown == drawn, qPrintable(QStringLiteral("after step %1 (%2)").arg(checked).arg(step)));
            ++checked;
        }
    }

    void beatBandsCarryTheHeartRate()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        sendPackets(*window, 600);
        QTRY_VERIFY(window->DisplaySampleCount() >= 600);
        reportBeat(*window, beatAt(100));
        reportBeat(*window, beatAt(160));
        reportBeat(*window, beatAt(250));
        const QList<QwtBandRectSpec> bands = window->BuildIbiBandSpecs(600, 0, 100, 1.0);
        QCOMPARE(bands.size(), 3);
        QCOMPARE(bands[0].rect, QRectF(0, 0, 100, 100));
        QCOMPARE(bands[0].fill, QColor(0, 255, 0, 50));
        QVERIFY(bands[0].label.isEmpty());
        QCOMPARE(bands[1].rect, QRectF(100, 0, 60, 100));
        QCOMPARE(bands[1].fill, QColor(255, 0, 0, 50));
        QCOMPARE(bands[1].label, QStringLiteral("60"));
        QCOMPARE(bands[1].labelPosition, QPointF(130, 12));
        QCOMPARE(bands[2].label, QStringLiteral("40"));
    }

    void oneReplotPerTick()
    {
        WindowFixture fixture;
        auto window = fixture.makeWindow();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        sendPackets(*window, 300);
        QTRY_VERIFY(window->DisplaySampleCount() >= 300);
        window->findChild<QAction*>(QStringLiteral("actionHRV"))->setChecked(true);
        window->on_actionHRV_triggered();
        int mainReplots = 0;
        int hrvReplots = 0;
        connect(window->MainPlot(), &QCustomPlot::afterReplot, this, [&] { ++mainReplots; });
        connect(window->HrvPlot(), &QCustomPlot::afterReplot, this, [&] { ++hrvReplots; });
        window->timer_overflow();
        QCOMPARE(mainReplots, 1);
        QCOMPARE(hrvReplots, 1);
        QVERIFY(window->HrvPlot()->isVisible());
        // The plot took the designer view's place.
        QVERIFY(window->findChild<QGraphicsView*>(QStringLiteral("mainGraphics"))->isHidden());
        QVERIFY(window->MainPlot()->width() > 0);
    }
};

QTEST_MAIN(TstPlots)
#include "tst_plots.moc"
