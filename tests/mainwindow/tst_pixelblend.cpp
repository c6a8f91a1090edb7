/*
 * Checks BlendPremultipliedRow byte for byte against a plain reference that blends one pixel at a
 * time. One long row covers the value combinations, then short rows at shifted starts cover the
 * edges. The random values come from a fixed seed, so a failure repeats.
 */
#include "mainwindow/plots/PixelBlend.h"

#include <QtTest>

#include <cstdint>
#include <vector>

namespace {

QRgb Over(QRgb s, QRgb d)
{
    // Integer division drops the fraction: with source alpha 128 and red 64 over red 100, keep is
    // 127, 100 * 127 / 255 gives 49, and the result is 113.
    const uint keep = 255 - qAlpha(s);
    return qRgba(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255, qBlue(s) + qBlue(d) * keep / 255,
                 qAlpha(s) + qAlpha(d) * keep / 255);
}

}

class TstPixelBlend : public QObject
{
    Q_OBJECT

private slots:
    // Every alpha against every channel value, then random rows of every
    // length up to a few blocks, premultiplied or not (a sum past 255 keeps
    // its low byte): the same bytes as one pixel at a time.
    void rowsBlendAsSinglePixels()
    {
        std::vector<QRgb> from, to, expected;
        for (uint a = 0; a < 256; ++a) {
            for (uint v = 0; v < 256; ++v) {
                // Scaling by a / 255 keeps each source channel at or below its alpha.
                from.push_back(qRgba(v * a / 255, (255 - v) * a / 255, a / 2, a));
                to.push_back(qRgba(v, 255 - v, (v * 7) & 0xff, 255 - a));
            }
        }
        std::uint32_t seed = 7;
        const auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return seed;
        };
        for (int i = 0; i < 200000; ++i) {
            from.push_back(next());
            to.push_back(next());
        }
        for (std::size_t i = 0; i < from.size(); ++i)
            expected.push_back(Over(from[i], to[i]));
        BlendPremultipliedRow(from.data(), to.data(), static_cast<int>(from.size()));
        QVERIFY(to == expected);

        for (int length = 0; length < 13; ++length) {
            for (int offset = 0; offset < 3; ++offset) {
                std::vector<QRgb> s(32), d(32);
                for (int k = 0; k < 32; ++k) {
                    s[k] = next();
                    d[k] = next();
                }
                std::vector<QRgb> want = d;
                for (int k = 0; k < length; ++k)
                    want[offset + k] = Over(s[offset + k], d[offset + k]);
                BlendPremultipliedRow(s.data() + offset, d.data() + offset, length);
                // The whole 32-pixel buffer is compared, so a write before the offset or past the
                // length fails too, including at length 0.
                QVERIFY2(d == want, qPrintable(QStringLiteral("length %1 at %2").arg(length).arg(offset)));
            }
        }
    }
};

QTEST_MAIN(TstPixelBlend)
#include "tst_pixelblend.moc"
