#pragma once

#include "hrv/BeatDetector.h"

#include <cstdint>

// The inner steps of the process's detector (the one behind the free
// AddBVPValue and ClearBVP), open to the tests so that the acceptance rules
// can be checked on hand-made turning-point lists.
namespace BeatDetectorInternal {

constexpr int kReadingsCapacity = BeatDetector::kReadingsCapacity;

bool AddPreValue(uint16_t value, uint32_t stamp);
void ExtractReadings();
void AddValue(uint16_t value, uint32_t stamp);
bool ExtractAmplitudeAndInterval();
bool FindStart(uint32_t* restartStamp);
bool ExtractInterval(IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp);
void UpdatePulse(int start, int peak, int end, IBIHRVPackage* record);
int FindMax(int from, int to);
int FindMin(int from, int to);
int FindLocalMin(int from, int to);
int CountIntervalWindow(int from, uint32_t limit, int last);
bool IsWaveGood(int min, int max, int nextMin);
void TruncReadings(int n);
int cmpfunc(const void* a, const void* b);
void ClearePreRedings();
void CleareRedings();

// State access for tests.
uint32_t PacketNumber();
int ReadingCount();
uint16_t Reading(int index);
uint32_t ReadStamp(int index);
bool IsReady();
void SetReady(bool value);
int32_t LastAmplitude();
uint32_t LastInterval();
void SetReference(int32_t amplitude, uint32_t interval);

}
