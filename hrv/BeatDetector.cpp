#include "hrv/BeatDetector.h"
#include "hrv/BeatDetectorInternal.h"

#include <cstdlib>
#include <cstring>

namespace {

using BeatDetectorInternal::kReadingsCapacity;

// Pre-reading stage: raw samples since the last extraction.
uint32_t packetNumber = 0;
uint16_t values[3];
uint32_t timeStamps[3];
unsigned char position = 0;
unsigned char ibiTrend = 0;  // 0 unknown, 1 rising, 2 falling

// Turning points, oldest first; entry 0 starts the current wave once locked.
uint16_t readings[kReadingsCapacity];
uint32_t readStamps[kReadingsCapacity];
unsigned char readPos = 0;

int32_t lastAmplitude = 0;
uint32_t lastInterval = 0;
bool ready = false;

constexpr unsigned char kTrendUnknown = 0;
constexpr unsigned char kTrendRising = 1;
constexpr unsigned char kTrendFalling = 2;

// One sample is 1000/60 ms; the result is kept in 16 bits like the record.
uint16_t StampsToMs(uint32_t samples)
{
    return static_cast<uint16_t>(static_cast<int64_t>(samples * 16.666666666666668));
}

int StartMinimum()
{
    return readings[1] < readings[0] ? 1 : 0;
}

}

namespace BeatDetectorInternal {

bool AddPreValue(uint16_t value, uint32_t stamp)
{
    values[position] = value;
    timeStamps[position] = stamp;
    ++position;
    return position >= 3;
}

void ExtractReadings()
{
    for (int k = 1; k < position; ++k) {
        const uint16_t cur = values[k - 1];
        const uint16_t next = values[k];
        const uint32_t stamp = timeStamps[k - 1];
        if (ibiTrend == kTrendFalling) {
            if (cur < next) {
                ibiTrend = kTrendRising;
                AddValue(cur, stamp);
            }
        } else if (ibiTrend == kTrendRising) {
            if (cur > next) {
                ibiTrend = kTrendFalling;
                AddValue(cur, stamp);
            }
        } else {
            AddValue(cur, stamp);
            if (cur > next)
                ibiTrend = kTrendFalling;
            else if (cur < next)
                ibiTrend = kTrendRising;
        }
    }
    values[0] = values[position - 1];
    timeStamps[0] = timeStamps[position - 1];
    position = 1;
}

void AddValue(uint16_t value, uint32_t stamp)
{
    readings[readPos] = value;
    readStamps[readPos] = stamp;
    // The 100th entry empties the list rather than overflowing it.
    readPos = static_cast<unsigned char>((readPos + 1) % kReadingsCapacity);
    if (readPos < 5)
        return;
    // Fold a small bump on the falling limb (the dicrotic notch) into the descent.
    for (int i = 0; i < readPos - 4; ++i) {
        const uint16_t* r = readings;
        const int rise = r[i + 1] - r[i];
        const int bump = r[i + 3] - r[i + 2];
        if (rise >= 61 && bump >= 1 && bump <= 59 && r[i + 3] < r[i + 1] && r[i + 4] < r[i + 2]) {
            const int tail = readPos - (i + 4);
            std::memmove(readings + i + 2, readings + i + 4, tail * sizeof(readings[0]));
            std::memmove(readStamps + i + 2, readStamps + i + 4, tail * sizeof(readStamps[0]));
            readPos = static_cast<unsigned char>(readPos - 2);
        }
    }
}

int cmpfunc(const void* a, const void* b)
{
    return *static_cast<const int16_t*>(b) - *static_cast<const int16_t*>(a);
}

bool ExtractAmplitudeAndInterval()
{
    lastAmplitude = 0;
    lastInterval = 0;
    const int count = readPos;
    const int start = StartMinimum();
    if (count - 2 - start <= 0)
        return false;

    int16_t amplitudes[kReadingsCapacity];
    int16_t intervals[kReadingsCapacity];
    int n = 0;
    for (int i = start; i < count - 2; ++i) {
        // A fall reads as a large unsigned rise, a long span as a negative interval.
        const uint16_t a = static_cast<uint16_t>(readings[i + 1] - readings[i]);
        const int16_t d = static_cast<int16_t>(static_cast<uint16_t>(readStamps[i + 2] - readStamps[i]));
        if (a >= 61 && a <= 2999 && readings[i] != 0 && d >= 26 && d <= 79) {
            amplitudes[n] = static_cast<int16_t>(a);
            intervals[n] = d;
            ++n;
        }
    }
    if (n < 3 || readStamps[count - 1] - readStamps[0] < 180)
        return false;

    std::qsort(amplitudes, n, sizeof(amplitudes[0]), cmpfunc);
    std::qsort(intervals, n, sizeof(intervals[0]), cmpfunc);
    // Mean of the middle third and more: the k largest and k smallest are dropped.
    const int k = n / 3;
    unsigned amplitudeSum = 0;
    unsigned intervalSum = 0;
    for (int j = k; j < n - k; ++j) {
        amplitudeSum += static_cast<unsigned>(amplitudes[j]);
        intervalSum += static_cast<unsigned>(intervals[j]);
    }
    const unsigned middle = static_cast<unsigned>(n - 2 * k);
    lastAmplitude = static_cast<int32_t>(amplitudeSum / middle);
    lastInterval = intervalSum / middle;
    return true;
}

int CountIntervalWindow(int from, uint32_t limit, int last)
{
    for (int i = from; i <= last; ++i) {
        if (readStamps[i] - readStamps[from] > limit)
            return i;
    }
    return last;
}

int FindMax(int from, int to)
{
    if (from > to)
        return from;
    const double fall = lastAmplitude / 2.5;
    int best = from;
    for (int i = from + 1; i <= to; ++i) {
        if (readings[i] > readings[best])
            best = i;
        else if (readings[best] - readings[i] > fall)
            break;
    }
    return best;
}

int FindMin(int from, int to)
{
    if (from > to)
        return from;
    const double rise = lastAmplitude / 2.5;
    int best = from;
    for (int i = from + 1; i <= to; ++i) {
        if (readings[i] <= readings[best])
            best = i;
        else if (readings[i] - readings[best] > rise)
            break;
    }
    return best;
}

int FindLocalMin(int from, int to)
{
    for (int k = from; k < to - 1; ++k) {
        if (readings[k] < readings[k + 1])
            return k;
    }
    return -1;
}

bool IsWaveGood(int min, int max, int nextMin)
{
    const int16_t amplitude = static_cast<int16_t>(static_cast<uint16_t>(readings[max] - readings[min]));
    const int16_t interval = static_cast<int16_t>(static_cast<uint16_t>(readStamps[nextMin] - readStamps[min]));
    return lastAmplitude / 2 <= amplitude && amplitude <= 2 * lastAmplitude
        && interval >= 25 && interval <= 80
        && 0.65 * lastInterval <= interval && interval <= 1.75 * lastInterval;
}

void TruncReadings(int n)
{
    if (n <= 0)
        return;
    const int rest = readPos - n;
    std::memmove(readings, readings + n, rest * sizeof(readings[0]));
    std::memmove(readStamps, readStamps + n, rest * sizeof(readStamps[0]));
    readPos = static_cast<unsigned char>(rest);
}

bool FindStart(uint32_t* restartStamp)
{
    const int count = readPos;
    int cur = StartMinimum();
    int good = 0;
    int firstGood = -1;
    bool runOpen = false;
    bool previousBad = false;
    while (cur < count - 1) {
        const int w1 = CountIntervalWindow(cur, 1000, count - 1);
        const int peak = FindMax(cur, w1);
        const int w2 = CountIntervalWindow(peak, 1000, count - 1);
        const int trough = FindMin(peak, w2);
        if (IsWaveGood(cur, peak, trough)) {
            ++good;
            if (!runOpen) {
                runOpen = true;
                firstGood = cur;
            }
            previousBad = false;
        } else {
            // One odd wave inside a run is tolerated, two in a row are not.
            if (previousBad) {
                good = 0;
                runOpen = false;
            }
            previousBad = true;
        }
        if (trough == cur || good == 2)
            break;
        cur = trough;
    }

    if (firstGood > 0 || good >= 2) {
        if (restartStamp)
            *restartStamp = readStamps[firstGood];
        TruncReadings(firstGood);
    } else {
        if (restartStamp)
            *restartStamp = readStamps[count - 1];
        TruncReadings(count - 1);
    }
    return good == 2;
}

void UpdatePulse(int start, int peak, int end, IBIHRVPackage* record)
{
    const uint16_t s = readings[start];
    record->s = s;
    record->p1 = static_cast<uint16_t>(readings[peak] - s);
    record->t1 = StampsToMs(readStamps[end] - readStamps[start]);
    record->t2 = StampsToMs(readStamps[peak] - readStamps[start]);
    record->t3 = 0;
    record->t4 = 0;
    record->v = 0;
    record->p2 = 0;

    const int k = FindLocalMin(peak, end);
    if (k == -1 || k <= peak || readings[k] <= s)
        return;
    record->v = static_cast<uint16_t>(readings[k] - s);
    record->t3 = StampsToMs(readStamps[k] - readStamps[start]);

    const int m = FindMax(k, end);
    if (readings[m] > s) {
        record->p2 = static_cast<uint16_t>(readings[m] - s);
        record->t4 = StampsToMs(readStamps[m] - readStamps[start]);
    }
}

bool ExtractInterval(IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    if (!ready) {
        if (!ExtractAmplitudeAndInterval())
            return false;
        ready = FindStart(restartStamp);
        if (!ready)
            return false;
    }

    const int count = readPos;
    const int w = CountIntervalWindow(0, lastInterval, count - 1);
    const int peak = FindMax(0, w);
    const int w2 = CountIntervalWindow(peak, lastInterval, count - 1);
    const int trough = FindMin(peak, w2);
    if (trough == 0 || trough == peak)
        return false;
    // A trough is final only once 30 samples of later turning points exist.
    if (readStamps[count - 1] - readStamps[trough] < 30)
        return false;

    if (IsWaveGood(0, peak, trough)) {
        if (beatStamp)
            *beatStamp = readStamps[trough];
        UpdatePulse(0, peak, trough, record);
        record->fake = 0;
        lastAmplitude = readings[peak] - readings[0];
        lastInterval = readStamps[trough] - readStamps[0];
        TruncReadings(trough);
        return true;
    }

    TruncReadings(trough);
    if (restartStamp)
        *restartStamp = readStamps[0];
    ready = false;
    return false;
}

void ClearePreRedings()
{
    ibiTrend = kTrendUnknown;
    position = 0;
    ready = false;
}

void CleareRedings()
{
    ready = false;
    readPos = 0;
    lastAmplitude = 0;
    lastInterval = 0;
}

uint32_t PacketNumber() { return packetNumber; }
int ReadingCount() { return readPos; }
uint16_t Reading(int index) { return readings[index]; }
uint32_t ReadStamp(int index) { return readStamps[index]; }
bool IsReady() { return ready; }
void SetReady(bool value) { ready = value; }
int32_t LastAmplitude() { return lastAmplitude; }
uint32_t LastInterval() { return lastInterval; }

void SetReference(int32_t amplitude, uint32_t interval)
{
    lastAmplitude = amplitude;
    lastInterval = interval;
}

}

bool AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    using namespace BeatDetectorInternal;
    const uint32_t stamp = packetNumber++;
    if (!record)
        return false;
    // Every second sample from the third on: each neighbouring pair is compared once.
    if (!AddPreValue(value, stamp))
        return false;
    std::memset(record, 0, sizeof(*record));
    ExtractReadings();
    record->epoch_time = 120;
    record->fake = 0;
    return ExtractInterval(record, beatStamp, restartStamp);
}

void ClearBVP()
{
    packetNumber = 0;
    BeatDetectorInternal::ClearePreRedings();
    BeatDetectorInternal::CleareRedings();
}
