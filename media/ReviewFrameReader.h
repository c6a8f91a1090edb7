#pragma once

#include <QString>
#include <QVideoFrame>
#include <QtGlobal>

#include <functional>

// One exact decode of a review video. A valid frame holds an ARGB32 image
// turned upright by the track's display matrix; its start time is the
// presentation time of the decoded frame and its end time that of the next
// frame (or the video's duration after the last), both in microseconds. An
// invalid frame carries the reason in error.
struct ReviewFrame
{
    QVideoFrame frame;
    QString error;
};

// The frame shown at positionMs into the video at path: the last frame that
// starts at or before it (a position past the end gives the last frame).
// Decodes from the key frame before a window of 2 s before the position, and
// from the start of the file only when that window holds no frame. Safe on
// any thread; cancelled is asked before the file is opened, before every
// frame and before the image is made, and a true answer ends the decode
// without a frame.
ReviewFrame ReadMacReviewFrame(const QString& path, qint64 positionMs, const std::function<bool()>& cancelled);
