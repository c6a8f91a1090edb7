#pragma once

#include "recording/HRVGraphPacket.h"

#include <QString>

#include <functional>
#include <vector>

namespace Training {

// The least p1 at which a beat of sensorModel counts as a good reading; the
// live heart-rate gate and the beat export judge beats by this one rule.
int qualityThreshold(const QString& sensorModel);

// The per-beat CSV of a reviewed session: one row per stored beat, in stored
// order, with its position on the 60-per-second sample grid, the interval to
// the previous row and a verdict on whether that interval can be used. No
// row is dropped. UTF-8, "\n" line ends, numbers with a point whatever the
// interface language.
namespace BeatExport {

// text in double quotes, each double quote inside doubled.
QString csvText(const QString& text);

// Writes the CSV to path in one step: the old file stays as it was unless the
// whole new one was written. canSession is the clinic's right to open the
// session; nothing is written when it refuses, when sessionId is not above 0
// or when there are no beats.
bool save(const QString& path, int sessionId, const std::vector<HRVGraphPacket>& beats, const QString& sensorModel,
          const std::function<bool(int sessionId)>& canSession);

}

}
