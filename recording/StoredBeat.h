#pragma once

#include "common/IBIHRVPackage.h"
#include "recording/HRVGraphPacket.h"

#include <cstdint>

// The stored beat record made from what the HRV engine reports. The live
// window and the database read both go by these, so a beat shows the same
// live, in the review and in every export.

// 20 / p1, 0 when p1 is 0.
float P1Inverse(uint16_t p1);

// The beat stamp goes to `iterval`, the raw heart rate keeps its low 16 bits,
// the fake flag becomes 0 or 1 and the reserved bytes stay zero.
HRVGraphPacket MakeStoredBeat(int hrRaw, int beatStamp, const IBIHRVPackage& beat);
