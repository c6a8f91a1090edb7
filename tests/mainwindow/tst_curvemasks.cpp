#include "mainwindow/plots/CurveMasks.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

QPen ThinPen(const QwtSignalCurveSpec& curve)
{
    QPen pen = curve.pen;
    pen.setCosmetic(true);
    pen.setWidth(0);
    return pen;
}

// What the picture shows when the curves are drawn one after the other
// straight onto it, clipped to the area.
QImage Painted(const QImage& base, const QRect& area, const QList<QwtSignalCurveSpec>& curves)
{
    QImage image = base.copy();
    QPainter painter(&image);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QwtSignalCurveSpec& curve : curves) {
        painter.setPen(ThinPen(curve));
        painter.drawPolyline(curve.points.constData(), static_cast<int>(curve.points.size()));
    }
    return image;
}

QRect Bounds(const QPolygonF& points)
{
    return points.boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3);
}

// Columns as the display draws them: at each x a run between two values,
// entered and left at others.
QPolygonF Columns(int width, int middle, int reach, int seed, double step = 1.0)
{
    QPolygonF points;
    for (int i = 0; i * step < width; ++i) {
        const double x = i * step;
        const int a = middle + static_cast<int>(reach * std::sin(i * 0.07 + seed));
        const int b = middle + static_cast<int>(reach * std::cos(i * 0.31 + seed) / 2);
        points << QPointF(x, a) << QPointF(x, std::min(a, b) - seed % 3) << QPointF(x, std::max(a, b) + 1)
               << QPointF(x, b);
    }
    return points;
}

}

class TstCurveMasks : public QObject
{
    Q_OBJECT

private slots:
    // Stamped masks give the pixels the painter gives the curves drawn in
    // order: rows that overlap (the later curve wins), curves that run off
    // the picture, an area that cuts through them, points between pixels.
    void stampsWhatThePainterDraws_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("area");
        const QRect all(0, 0, 400, 200);
        QTest::newRow("overlapping rows") << "overlap" << all;
        QTest::newRow("area cuts the rows") << "overlap" << QRect(0, 37, 400, 51);
        QTest::newRow("off the picture") << "outside" << all;
        QTest::newRow("points between pixels") << "fractions" << all;
        QTest::newRow("dense columns, area cut") << "fractions" << QRect(0, 80, 400, 9);
    }
    void stampsWhatThePainterDraws()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, area);
        QImage base(400, 200, QImage::Format_RGB32);
        for (int y = 0; y < base.height(); ++y) {
            for (int x = 0; x < base.width(); ++x)
                base.setPixel(x, y, qRgb(255 - y % 17, 250, 240 + x % 13));
        }
        QList<QwtSignalCurveSpec> curves;
        const QColor colours[] = {Qt::red, QColor(0, 120, 0), Qt::blue, QColor::fromHsvF(0.13, 0.77, 0.61)};
        for (int i = 0; i < 4; ++i) {
            QPolygonF points;
            if (kind == QLatin1String("overlap"))
                points = Columns(400, 40 + i * 30, 35, i);
            else if (kind == QLatin1String("outside"))
                points = Columns(460, i % 2 ? -5 : 195, 40, i).translated(-30, 0);
            else
                points = Columns(400, 50 + i * 25, 30, i, 0.37).translated(0.25 * i, 0.5);
            curves << QwtSignalCurveSpec{points, QPen(colours[i], 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), -1};
        }
        std::vector<QRect> boxes;
        for (const QwtSignalCurveSpec& curve : curves)
            boxes.push_back(Bounds(curve.points));

        CurveMasks masks;
        masks.Resize(boxes.size());
        QImage stamped = base.copy();
        masks.Stamp(stamped, area, curves, boxes, &ThinPen);
        const QImage expected = Painted(base, area, curves);
        QVERIFY(expected != base);
        QVERIFY(stamped == expected);

        // Again with one curve changed and its mask dropped: the others'
        // masks are kept and still give the same pixels.
        curves[2].points = Columns(400, 100, 20, 9);
        boxes[2] = Bounds(curves[2].points);
        masks.Drop(2);
        // A pen changed alone is caught by the masks themselves.
        curves[1].pen.setColor(Qt::magenta);
        QImage again = base.copy();
        masks.Stamp(again, area, curves, boxes, &ThinPen);
        QVERIFY(again == Painted(base, area, curves));
    }

    void plainPens_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<bool>("plain");
        QPen thin(Qt::red);
        thin.setWidth(0);
        thin.setCosmetic(true);
        QTest::newRow("thin opaque") << thin << true;
        QPen wide = thin;
        wide.setWidth(2);
        QTest::newRow("two pixels") << wide << false;
        QPen clear = thin;
        clear.setColor(QColor(255, 0, 0, 128));
        QTest::newRow("translucent") << clear << false;
        QPen dashed = thin;
        dashed.setStyle(Qt::DashLine);
        QTest::newRow("dashed") << dashed << false;
        QPen scaled = thin;
        scaled.setWidth(1);
        scaled.setCosmetic(false);
        QTest::newRow("one unit, scaled") << scaled << false;
    }
    void plainPens()
    {
        QFETCH(QPen, pen);
        QFETCH(bool, plain);
        QCOMPARE(CurveMasks::Plain(pen), plain);
    }
};

QTEST_MAIN(TstCurveMasks)
#include "tst_curvemasks.moc"
