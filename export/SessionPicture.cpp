/*
 * Draws a session as a stack of strips in one image and saves it as a PNG. graphMap() picks the
 * chosen series, pictureSize() derives the height from their number, and draw() checks the limits,
 * allocates the image and paints one strip per series, then a last one with the HRV power bands
 * under the heart rate curve. The Prepare functions turn data into pixel coordinates, with one
 * pixel across per sample.
 */
#include "export/SessionPicture.h"

#include "common/DurableFile.h"
#include "common/WinShims.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <new>

namespace SessionPicture {

namespace {

// One selectable graph: where its data lies in the snapshot and what it is called.
struct GraphRow
{
    const char* key;
    // Both the label drawn in the strip and the key in the GraphMap, so two rows with the same
    // name would overwrite each other.
    const char* name;
    bool camera;
    // An index into snapshot.camera when camera is set, into snapshot.display otherwise.
    int series;
    bool newerDeviceOnly;
};

const GraphRow graphTable[] = {
    {"bvp", "BVP", false, SessionSnapshot::Bvp, false},
    {"gsr", "GSR", false, SessionSnapshot::Gsr, false},
    {"resp", "RESP", false, SessionSnapshot::Resp, false},
    {"resp2", "RESP2", false, SessionSnapshot::Resp2, false},
    {"temp", "TEMP", false, SessionSnapshot::Temp, false},
    {"bpheg", "BPHEG", false, SessionSnapshot::Bpheg, false},
    {"pres", "PRES", false, SessionSnapshot::Pres, false},
    {"co2", "CO2", false, SessionSnapshot::Co2, false},
    {"pres2", "PRES2", false, SessionSnapshot::Pres2, true},
    {"pres3", "PRES3", false, SessionSnapshot::Pres3, true},
    {"res", "RES", false, SessionSnapshot::Res1, true},
    {"res2", "RES2", false, SessionSnapshot::Res2, true},
    {"yaw", "yaw", true, 0, false},
    {"pitch", "pitch", true, 1, false},
    {"roll", "roll", true, 2, false},
    {"hr_cam", "HR cam", true, 3, false},
    {"brow_raised_left", "Left brow raised", true, 4, false},
    {"brow_raised_right", "Right brow raised", true, 5, false},
    {"brow_lowered_left", "Left brow lowered", true, 6, false},
    {"brow_lowered_right", "Right brow lowered", true, 7, false},
    {"smile", "Smile", true, 8, false},
    {"kiss", "Kiss", true, 9, false},
    {"mouth_open", "Mouth open", true, 10, false},
    {"eyes_closed_left", "Left eye closed", true, 11, false},
    {"eyes_closed_right", "Right eye closed", true, 12, false},
    {"eyes_turn_left", "Left eyes turn", true, 13, false},
    {"eyes_turn_right", "Right eye turn", true, 14, false},
    {"eyes_up", "Eyes up", true, 15, false},
    {"eyes_down", "Eyes down", true, 16, false},
    {"tongue_out", "Tongue out", true, 17, false},
    {"puff_right", "Puff right", true, 18, false},
    {"puff_left", "Puff left", true, 19, false},
};

QPen basePen()
{
    return QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}

GraphMap graphMap(CsvColumns::ColumnMap& columns, bool newerDevice, const SessionSnapshot& snapshot)
{
    GraphMap graphs;
    for (const GraphRow& row : graphTable) {
        if (row.newerDeviceOnly && !newerDevice)
            continue;
        if (columns[row.key])
            graphs[row.name] = row.camera ? snapshot.camera[row.series] : snapshot.display[row.series];
    }
    return graphs;
}

// Scales the series to its own range, lowest value at bottom and highest at top, and appends to
// points. With 2, 4, 6 between top 5 and bottom 105 the scale is 25 and the heights are 105, 55
// and 5.
void PrepareGraph(const std::vector<float>& series, int top, int bottom, QPolygonF& points)
{
    bool any = false;
    float lowest = 0, highest = 0;
    for (float v : series) {
        if (!std::isfinite(v))
            continue;
        // The first finite value sets both limits; starting from the zeros would stretch the range
        // of a series that stays far from 0.
        if (!any || v < lowest)
            lowest = v;
        if (!any || v > highest)
            highest = v;
        any = true;
    }
    if (!any)
        return;
    const float range = highest - lowest;
    // A flat series has no range to divide by; its offsets are all 0, so it lies on the bottom
    // whatever the scale.
    const double scale = range != 0 ? double(bottom - top) / range : 1.0;
    points.reserve(points.size() + qsizetype(series.size()));
    for (size_t j = 0; j < series.size(); ++j) {
        const float v = series[j];
        // A skipped value leaves no point, and the line runs straight between its neighbours. The
        // rest keep their own sample position, because x is the index.
        if (!std::isfinite(v))
            continue;
        const float offset = v - lowest;
        points.append(QPointF(double(j), bottom - int32_t(std::trunc(offset * scale))));
    }
}

// Paints one column per beat, reaching from the previous beat to this one and split from the top
// into HF, LF and VLF by their share of the total power.
void PrepareHRV(int top, int bottom, const std::vector<HRVGraphPacket>& beats, QPainter& painter)
{
    const QBrush red(QColor(255, 0, 0, 50));
    const QBrush green(QColor(0, 255, 0, 50));
    const QBrush blue(QColor(0, 0, 255, 50));
    const int h = bottom - top;
    int32_t previous = 0;
    for (const HRVGraphPacket& beat : beats) {
        const int32_t time = beat.time;
        const float total = beat.vlf_power_epoch + beat.lf_power_epoch + beat.hf_power_epoch;
        float hf = 0, lf = 0, vlf = 0;
        // Without any power the shares stay 0, which also avoids a division by zero.
        if (total > 0) {
            hf = beat.hf_power_epoch * 100 / total;
            lf = beat.lf_power_epoch * 100 / total;
            vlf = beat.vlf_power_epoch * 100 / total;
        }
        // With h = 110 and powers of 50, 30 and 20, the bands are 55, 33 and 22 pixels high. They
        // are rounded one by one, so their sum can differ slightly from h.
        const int h1 = int(std::round(double(hf * float(h)) / 100.0));
        const int h2 = int(std::round(double(lf * float(h)) / 100.0));
        const int h3 = int(std::round(double(vlf * float(h)) / 100.0));
        const double x = previous;
        // Subtracted as doubles, so distant times can't overflow the integer.
        const double width = double(time) - double(previous);
        painter.setBrush(red);
        painter.drawRoundedRect(QRectF(x, top, width, h1), 4, 4, Qt::AbsoluteSize);
        painter.setBrush(green);
        painter.drawRoundedRect(QRectF(x, top + h1, width, h2), 4, 4, Qt::AbsoluteSize);
        painter.setBrush(blue);
        painter.drawRoundedRect(QRectF(x, top + h1 + h2, width, h3), 4, 4, Qt::AbsoluteSize);
        previous = time;
    }
    // Otherwise the last translucent blue would fill shapes drawn later with this painter.
    painter.setBrush(Qt::NoBrush);
}

// Appends a smooth curve through the heart rates, scaled between their lowest and highest value.
// Fewer than two beats add no points.
void PrepareHR(int top, int bottom, int width, const std::vector<HRVGraphPacket>& beats, QPolygonF& points)
{
    if (beats.size() < 2)
        return;
    int minHr = beats.front().hr, maxHr = beats.front().hr;
    for (const HRVGraphPacket& beat : beats) {
        minHr = std::min<int>(minHr, beat.hr);
        maxHr = std::max<int>(maxHr, beat.hr);
    }
    // The base lies 10 pixels above bottom and the highest rate reaches top. From 5 to 115 the
    // span is 100 and the base 105; with rates from 60 to 80 the scale is 5, and a rate of 70 is
    // drawn at 55.
    const int span = bottom - top - 10;
    // A session at one steady rate draws a flat line on the base.
    const double scale = maxHr != minHr ? double(span) / double(maxHr - minHr) : 0.0;
    const int base = bottom - 10;
    for (size_t j = 0; j + 1 < beats.size(); ++j) {
        const int32_t m = beats[j].time;
        const int32_t o = beats[j + 1].time;
        // Leaves out pairs that end before the picture, begin beyond its width or run backwards in
        // time, so the length o - m below is not negative.
        if (o < 0 || m > width || o < m)
            continue;
        const int w0 = int(std::round((beats[j].hr - minHr) * scale));
        const int w1 = int(std::round((beats[j + 1].hr - minHr) * scale));
        if (o == m) { // two beats on one sample: no curve between them
            if (m >= 0)
                points.append(QPointF(m, base - w1));
            continue;
        }
        // A cubic from w0 to w1 that is level at both beats, so neighbouring pieces join without a
        // kink. From 0 to 50 over 10 samples, c3 is -0.1 and c2 is 1.5; halfway, at s = 5, the
        // height is -12.5 + 37.5 = 25.
        const float a = float(w0 - w1);
        const float b = float(o - m);
        const float c3 = float(2.0 * a / (double(b) * b * b));
        const float c2 = float(-3.0 * a / (double(b) * b));
        for (int32_t s = 0; s <= o - m; ++s) {
            // A piece that starts left of the picture is drawn from its edge on.
            if (int64_t(m) + s < 0)
                continue;
            const float fs = float(s);
            const int height = int(std::trunc(((c3 * fs + c2) * fs) * fs + float(w0)));
            points.append(QPointF(double(m) + s, base - height));
        }
    }
}

QSize pictureSize(const GraphMap& graphs, int width)
{
    // Each strip is 110 pixels high, with one more for the beats: three graphs give 440.
    return QSize(width, 110 * (int(graphs.size()) + 1));
}

Result draw(const GraphMap& graphs, const std::vector<HRVGraphPacket>& beats, int width,
            const Drawing& drawing, QImage& picture)
{
    const QSize size = pictureSize(graphs, width);
    if (width <= 0)
        return Result::NoSamples;
    // The limits are tested before the allocation, and the area in 64 bits, so a long session is
    // refused without overflow.
    if (size.width() > MaxSide || size.height() > MaxSide)
        return Result::TooLong;
    if (qint64(size.width()) * size.height() > MaxPixels)
        return Result::TooLarge;
    try {
        picture = QImage(size, QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
        // Both ways an allocation can fail, an exception or a null image, end in the same NoMemory
        // result.
        picture = QImage();
    }
    if (picture.isNull())
        return Result::NoMemory;

    uint32_t stamp = GetTickCount();
    QPainter painter(&picture);
    const QRectF whole(0, 0, size.width(), size.height());
    painter.fillRect(whole, Qt::white);
    // Painted before the graphs, so they lie on top of it.
    if (drawing.background)
        drawing.background(painter, whole);

    const int n = int(graphs.size());
    painter.setPen(basePen());
    QPolygonF points;
    int i = 0;
    for (const auto& [name, series] : graphs) {
        // The second graph spans 115 to 215, its dividing line is at 220, and the next strip
        // starts at 225.
        const int top = 5 + 110 * i;
        points.clear();
        // The pens are reused in turn: with three of them, the fourth graph gets the first again.
        painter.setPen(drawing.pens.isEmpty() ? basePen() : drawing.pens[i % drawing.pens.size()]);
        PrepareGraph(series, top, top + 100, points);
        painter.drawText(QPointF(2, top + 5), QString::fromStdString(name));
        painter.drawPolyline(points);
        painter.setPen(basePen());
        painter.drawLine(QPointF(0, top + 105), QPointF(size.width(), top + 105));
        if (drawing.progress && uint32_t(GetTickCount() - stamp) > 500) {
            // The graphs account for less than half of the scale: the third of three reports 50 *
            // 2 / 4 = 25.
            drawing.progress(int(50 * i / (n + 1)));
            stamp = GetTickCount();
        }
        ++i;
    }

    const int hrvTop = 5 + 110 * n;
    painter.setPen(basePen());
    PrepareHRV(hrvTop, hrvTop + 110, beats, painter);
    points.clear();
    // Drawn after the bands, so the curve stays visible over them.
    PrepareHR(hrvTop, hrvTop + 110, size.width(), beats, points);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    painter.end();
    return Result::Drawn;
}

bool save(const QImage& picture, const QString& path, QString* error)
{
    // Encoded in memory first, so a failed encoder leaves the file at path untouched and the
    // replacement starts from complete bytes.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        if (error)
            *error = QStringLiteral("the PNG encoder failed");
        return false;
    }
    return DurableFile::replaceWith(path, png, error);
}

}
