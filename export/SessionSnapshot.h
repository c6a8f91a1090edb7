#pragma once

#include "recording/HRVGraphPacket.h"

#include <array>
#include <vector>

// The session data an export works on: a private copy the main window takes
// at once under its session HRV and display mutexes (in that order), so
// nothing after the copy holds a lock. The series may differ in length;
// the sample count is the length of the BVP series.
struct SessionSnapshot
{
    enum DisplaySeries { Bvp, Gsr, Temp, Resp, Resp2, Bpheg, Pres, Pres2, Pres3, Res1, Res2, Co2, DisplaySeriesCount };
    static constexpr int CameraSeriesCount = 20; // one per CameraInfo field
    static constexpr int FaceSeriesCount = 23;   // in the order of the face columns

    std::vector<char> events; // the event-marker key of each sample, 0 for none
    std::vector<HRVGraphPacket> beats;
    std::array<std::vector<float>, DisplaySeriesCount> display;
    std::array<std::vector<float>, CameraSeriesCount> camera;
    std::array<std::vector<float>, FaceSeriesCount> face;

    size_t sampleCount() const { return display[Bvp].size(); }
};
