#include "mainwindow/plots/BackgroundGrid.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

// The main plot blends the grid straight into its pixels; a graphics scene
// and printing paint it. Both follow one rule, so the pictures must agree.
class TestBackgroundGrid : public QObject
{
    Q_OBJECT

    // Where two lines cross the second blend is rounded by the painter and
    // truncated by the blend: one level apart at most. A line a pixel off
    // is a whole level's alpha apart.
    static bool same(QRgb a, QRgb b)
    {
        return qAlpha(a) == qAlpha(b) && std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
            && std::abs(qBlue(a) - qBlue(b)) <= 1;
    }

private slots:
    void blendedGridIsThePaintedGrid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("pixelsPerSample");
        // 60,000 samples a thousand seconds: the grid's base at each zoom.
        for (double pps : {0.01, 0.05, 0.1, 0.5, 1.0, 3.0, 10.0, 0.0437}) {
            for (const QSize& size : {QSize(1830, 412), QSize(97, 61), QSize(1, 1)}) {
                const QByteArray name = QByteArray::number(pps) + " at " + QByteArray::number(size.width()) + "x"
                    + QByteArray::number(size.height());
                QTest::newRow(name.constData()) << size << pps;
            }
        }
    }
    void blendedGridIsThePaintedGrid()
    {
        QFETCH(QSize, size);
        QFETCH(double, pixelsPerSample);
        const double base = pixelsPerSample * 60000.0;
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage painted(size, format);
            painted.fill(Qt::white);
            {
                QPainter painter(&painted);
                DrawBackgroundGrid(&painter, QRectF(QPointF(0, 0), QSizeF(size)), base, false);
            }
            QImage blended(size, format);
            blended.fill(Qt::white);
            BlendBackgroundGrid(blended, base);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (!same(painted.pixel(x, y), blended.pixel(x, y)))
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 (format %3): painted %4, blended %5")
                                             .arg(x)
                                             .arg(y)
                                             .arg(int(format))
                                             .arg(painted.pixel(x, y), 8, 16)
                                             .arg(blended.pixel(x, y), 8, 16)));
                }
            }
        }
    }
};

QTEST_MAIN(TestBackgroundGrid)
#include "tst_backgroundgrid.moc"
