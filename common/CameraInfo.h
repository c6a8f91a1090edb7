#pragma once

#include <cstddef>

// Face metrics of the current camera frame, stored beside every raw sample.
// Only the size and one record per packet matter to the recording side.
#pragma pack(push, 1)
struct CameraInfo
{
    float values[20];
};
#pragma pack(pop)

static_assert(sizeof(CameraInfo) == 80, "CameraInfo is written to the camera file as 80 bytes");
