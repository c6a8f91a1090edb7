#pragma once

#include <QtGlobal>

#include <vector>

// One point of a review time map: review milliseconds and the sample index
// recorded at that moment; a map is ascending in both.
struct ReviewTimePoint
{
    qint64 ms = 0;
    int sample = 0;
};

namespace ReviewTimeMap {

// The review time of a sample: 60 samples a second rounded up to whole
// milliseconds without points, else interpolated between the points.
qint64 TimeAt(const std::vector<ReviewTimePoint>& points, int sample);
// The sample at a review time, the inverse of TimeAt.
int SampleAt(const std::vector<ReviewTimePoint>& points, qint64 ms);

}
