#pragma once

#include "common/IBIHRVPackage.h"

#include <cstdint>

// Beat detection in the 60 Hz blood-volume-pulse stream. One detector per
// process: the state is file-static, fed only from the HRV thread and reset
// by ClearBVP while that thread is idle. Stamps count samples since ClearBVP.

// Takes one sample. Returns true when a pulse wave ended: *beatStamp is then
// the stamp of the minimum that closes it and *record holds its shape.
// *restartStamp is written when the detector locks on the beat sequence
// during the call (the start of the first good wave), and on some false
// results that callers ignore. With a null record the sample is only counted.
bool AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp);

// Forgets everything, including the sample counter.
void ClearBVP();
