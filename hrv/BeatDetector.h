#pragma once

#include "common/IBIHRVPackage.h"

#include <cstdint>

// Beat detection in the 60 Hz blood-volume-pulse stream. Each detector owns
// its state, so several streams can be followed side by side; one detector is
// fed from one thread at a time. Stamps count samples since ClearBVP.
class BeatDetector
{
public:
    // Turning points held; the one that would fill the list empties it instead.
    static constexpr int kReadingsCapacity = 100;

    // As the free AddBVPValue and ClearBVP below, on this detector's state.
    bool AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp);
    void ClearBVP();

protected:
    // The inner steps, open to the tests through a subclass (BeatDetectorInternal).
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
    void ClearePreRedings();
    void CleareRedings();

    uint32_t PacketNumber() const { return m_packetNumber; }
    int ReadingCount() const { return m_readPos; }
    uint16_t Reading(int index) const { return m_readings[index]; }
    uint32_t ReadStamp(int index) const { return m_readStamps[index]; }
    bool IsReady() const { return m_ready; }
    void SetReady(bool value) { m_ready = value; }
    int32_t LastAmplitude() const { return m_lastAmplitude; }
    uint32_t LastInterval() const { return m_lastInterval; }
    void SetReference(int32_t amplitude, uint32_t interval);

private:
    int StartMinimum() const;

    // Pre-reading stage: raw samples since the last extraction.
    uint32_t m_packetNumber = 0;
    uint16_t m_values[3] = {};
    uint32_t m_timeStamps[3] = {};
    unsigned char m_position = 0;
    unsigned char m_ibiTrend = 0;  // 0 unknown, 1 rising, 2 falling

    // Turning points, oldest first; entry 0 starts the current wave once locked.
    uint16_t m_readings[kReadingsCapacity] = {};
    uint32_t m_readStamps[kReadingsCapacity] = {};
    unsigned char m_readPos = 0;

    int32_t m_lastAmplitude = 0;
    uint32_t m_lastInterval = 0;
    bool m_ready = false;
};

// The free functions below work on one detector that belongs to the process:
// fed only from the HRV thread and reset by ClearBVP while that thread is idle.

// Takes one sample. Returns true when a pulse wave ended: *beatStamp is then
// the stamp of the minimum that closes it and *record holds its shape.
// *restartStamp is written when the detector locks on the beat sequence
// during the call (the start of the first good wave), and on some false
// results that callers ignore. With a null record the sample is only counted.
bool AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp);

// Forgets everything, including the sample counter.
void ClearBVP();
