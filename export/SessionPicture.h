#pragma once

#include "export/CsvColumns.h"
#include "export/SessionSnapshot.h"

#include <QImage>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QPainter;
class QRectF;

// The session drawn as one picture, one pixel column per sample: a 110 px band
// per chosen channel, in the byte order of the graph names, and below them the
// HRV band with the power shares of every beat and the heart-rate line.
namespace SessionPicture {

using GraphMap = std::map<std::string, std::vector<float>>;

// One pixel per sample makes an hour of a few channels hundreds of millions
// of pixels; beyond this the picture is refused rather than half allocated.
constexpr qint64 MaxPixels = qint64(1) << 28;
// The PNG library refuses a wider or taller picture, and only once all of it
// has been drawn and handed over.
constexpr int MaxSide = 1000000;

// The chosen signal and camera series under their graph names.
GraphMap graphMap(CsvColumns::ColumnMap& columns, bool newerDevice, const SessionSnapshot& snapshot);

void PrepareGraph(const std::vector<float>& series, int top, int bottom, QPolygonF& points);
void PrepareHRV(int top, int bottom, const std::vector<HRVGraphPacket>& beats, QPainter& painter);
void PrepareHR(int top, int bottom, int width, const std::vector<HRVGraphPacket>& beats, QPolygonF& points);

QSize pictureSize(const GraphMap& graphs, int width);

struct Drawing
{
    QList<QPen> pens; // band i takes pens[i % size]; the base pen when empty
    std::function<void(QPainter&, const QRectF&)> background;
    // Called at most every 500 ms with 0 to 49; may run the event loop.
    std::function<void(int percent)> progress;
};

// TooLong: wider or taller than MaxSide; TooLarge: more than MaxPixels.
enum class Result { Drawn, NoSamples, TooLong, TooLarge, NoMemory };

Result draw(const GraphMap& graphs, const std::vector<HRVGraphPacket>& beats, int width,
            const Drawing& drawing, QImage& picture);

// Saves through a temporary file beside path; the old file is replaced only
// once the new one is complete.
bool save(const QImage& picture, const QString& path, QString* error);

}
