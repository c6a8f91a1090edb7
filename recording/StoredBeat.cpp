/*
 * Builds a stored beat by copying the scalar fields by name, moving the HRV values as one raw
 * block, and adding a derived inverse of p1.
 */
#include "recording/StoredBeat.h"

#include <cstring>

float P1Inverse(uint16_t p1)
{
    return p1 == 0 ? 0.0f : static_cast<float>(20.0 / static_cast<double>(p1));
}

HRVGraphPacket MakeStoredBeat(int hrRaw, int beatStamp, const IBIHRVPackage& beat)
{
    HRVGraphPacket record;
    // Bytes that no line below sets keep this zero.
    std::memset(&record, 0, sizeof record);
    record.time = static_cast<int32_t>(beat.time);
    record.iterval = beatStamp;
    record.fake = beat.fake != 0 ? 1 : 0;
    record.t1 = beat.t1;
    record.t2 = beat.t2;
    record.t3 = beat.t3;
    record.t4 = beat.t4;
    record.s = beat.s;
    record.p1 = beat.p1;
    record.v = beat.v;
    record.p2 = beat.p2;
    record.hr = beat.hr;
    // For example, -1 is stored as 65535 and 65616 as 80.
    record.hr_raw = static_cast<uint16_t>(static_cast<unsigned>(hrRaw) & 0xffffu);
    record.spo2 = beat.spo2;
    // The 32 HRV values have the same order and width in both records.
    constexpr std::size_t hrvBytes = offsetof(IBIHRVPackage, epoch_time) - offsetof(IBIHRVPackage, mean_rr_epoch);
    // The memcpy below relies on these offsets, so a value added to or removed from the block of
    // only one record stops the build here.
    static_assert(hrvBytes == 128);
    static_assert(offsetof(HRVGraphPacket, reserved2) - offsetof(HRVGraphPacket, mean_rr_epoch) == hrvBytes);
    std::memcpy(reinterpret_cast<char*>(&record) + offsetof(HRVGraphPacket, mean_rr_epoch),
                reinterpret_cast<const char*>(&beat) + offsetof(IBIHRVPackage, mean_rr_epoch), hrvBytes);
    record.p1_inverse = P1Inverse(beat.p1);
    return record;
}
