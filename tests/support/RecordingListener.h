#pragma once

#include "common/PackageNotify.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace TestSupport {

// One packet as a listener received it.
struct Delivered
{
    bool newer = false; // came through NewNewRawPackage, in fresh
    RawPackage raw{};
    NewRawPackage fresh{};
    bool cameraWasNull = true;

    uint16_t bvp() const { return newer ? fresh.bvp : raw.bvp; }
};

// Records what a producer hands over, on the producer's thread; the test reads
// copies from its own.
class RecordingListener : public PackageNotify
{
public:
    void NewPackage(RawPackage& package, CameraInfo* camera) override;
    void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) override;
    void EndOfPresavedData() override;

    size_t count();
    int endCount();
    std::vector<Delivered> taken();
    // The bvp of every packet, of either record.
    std::vector<uint16_t> bvps();

private:
    // Guards the two below.
    std::mutex m_mutex;
    std::vector<Delivered> m_packets;
    int m_ends = 0;
};

}
