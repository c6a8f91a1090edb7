#pragma once

#include "hrv/FrequencyDomain.h"
#include "common/IBIHRVPackage.h"
#include "hrv/TimeDomain.h"

// Copies the time- and frequency-domain results into the per-beat record:
// powers scaled by 5000, shares and ratios with their 1e-6 guards, all
// narrowed to float. A value that is not finite is stored as 0, so the row
// and the live feed never carry NaN.
void StoreHRVValues(IBIHRVPackage& record,
                    const TimeDomain& timeTotal, const TimeDomain& timeEpoch,
                    const FrequencyDomain& frequencyTotal, const FrequencyDomain& frequencyEpoch);
