#pragma once

#include "common/CameraInfo.h"
#include "common/RawPackage.h"

// Receives the sensor's packets on the producing thread. Implementations must
// return well within a frame period (1/60 s): the next frame is read only after.
class PackageNotify
{
public:
    virtual ~PackageNotify() = default;
    // A model-1 packet or a replayed sample; camera is null from the device engine.
    virtual void NewPackage(RawPackage& package, CameraInfo* camera) = 0;
    // A model-2 packet.
    virtual void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) = 0;
    // The replayed data file has no more samples; repeats after every further read.
    virtual void EndOfPresavedData() = 0;
};
