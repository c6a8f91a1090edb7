/*
 * Turns a stream of pulse-wave samples into one record per accepted beat. AddBVPValue numbers the
 * samples, and those numbers are the time axis; ExtractReadings reduces the samples to turning
 * points, which AddValue stores in m_readings and m_readStamps. ExtractInterval first estimates a
 * typical amplitude and interval and searches for two good waves; from then on it cuts one beat at
 * a time off the front of the list, and an ill-fitting wave sends it back to the search. The free
 * functions at the end share one detector, so ClearBVP belongs before an unrelated stream.
 */
#include "hrv/BeatDetector.h"
#include "hrv/BeatDetectorInternal.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kTrendUnknown = 0;
constexpr unsigned char kTrendRising = 1;
constexpr unsigned char kTrendFalling = 2;

// One sample is 1000/60 ms; the result is kept in 16 bits like the record.
uint16_t StampsToMs(uint32_t samples)
{
    // Fractions are cut off: 50 samples give 833 ms. Spans up to 3932 samples fit in the 16 bits;
    // longer ones wrap.
    return static_cast<uint16_t>(static_cast<int64_t>(samples * 16.666666666666668));
}

}

namespace BeatDetectorInternal {

int cmpfunc(const void* a, const void* b)
{
    // Sorts in descending order. Both operands widen to int, so the difference cannot overflow.
    return *static_cast<const int16_t*>(b) - *static_cast<const int16_t*>(a);
}

}

int BeatDetector::StartMinimum() const
{
    // A first reading above the second is a peak, so the first wave starts at index 1.
    return m_readings[1] < m_readings[0] ? 1 : 0;
}

bool BeatDetector::AddPreValue(uint16_t value, uint32_t stamp)
{
    m_values[m_position] = value;
    m_timeStamps[m_position] = stamp;
    ++m_position;
    // ExtractReadings leaves one sample behind, so after the first three samples two new ones
    // complete a batch.
    return m_position >= 3;
}

void BeatDetector::ExtractReadings()
{
    // The reading stored is the last sample before the direction changes. Equal neighbours keep
    // the trend, so a plateau is stamped at its end: rising through 5, 7, 7, 4 stores the second
    // 7.
    for (int k = 1; k < m_position; ++k) {
        const uint16_t cur = m_values[k - 1];
        const uint16_t next = m_values[k];
        const uint32_t stamp = m_timeStamps[k - 1];
        if (m_ibiTrend == kTrendFalling) {
            if (cur < next) {
                m_ibiTrend = kTrendRising;
                AddValue(cur, stamp);
            }
        } else if (m_ibiTrend == kTrendRising) {
            if (cur > next) {
                m_ibiTrend = kTrendFalling;
                AddValue(cur, stamp);
            }
        } else {
            // Until two neighbours differ there is no direction, and the samples are stored as
            // they come. The first entry is therefore where the stream began, not necessarily a
            // turning point.
            AddValue(cur, stamp);
            if (cur > next)
                m_ibiTrend = kTrendFalling;
            else if (cur < next)
                m_ibiTrend = kTrendRising;
        }
    }
    // The last sample opens the next batch, so the pair that straddles two batches is compared as
    // well.
    m_values[0] = m_values[m_position - 1];
    m_timeStamps[0] = m_timeStamps[m_position - 1];
    m_position = 1;
}

void BeatDetector::AddValue(uint16_t value, uint32_t stamp)
{
    m_readings[m_readPos] = value;
    m_readStamps[m_readPos] = stamp;
    // The 100th entry empties the list rather than overflowing it.
    m_readPos = static_cast<unsigned char>((m_readPos + 1) % kReadingsCapacity);
    // The pattern below spans five readings, r[i] to r[i + 4].
    if (m_readPos < 5)
        return;
    // Fold a small bump on the falling limb (the dicrotic notch) into the descent.
    for (int i = 0; i < m_readPos - 4; ++i) {
        const uint16_t* r = m_readings;
        const int rise = r[i + 1] - r[i];
        const int bump = r[i + 3] - r[i + 2];
        // Readings 100, 400, 250, 280, 90 match: a rise of 300, a bump of 30, then a lower low.
        // Dropping 250 and 280 leaves 100, 400, 90, so lows and peaks still alternate. A bump of
        // 60 or more stays in the list for UpdatePulse to measure.
        if (rise >= 61 && bump >= 1 && bump <= 59 && r[i + 3] < r[i + 1] && r[i + 4] < r[i + 2]) {
            const int tail = m_readPos - (i + 4);
            std::memmove(m_readings + i + 2, m_readings + i + 4, tail * sizeof(m_readings[0]));
            std::memmove(m_readStamps + i + 2, m_readStamps + i + 4, tail * sizeof(m_readStamps[0]));
            m_readPos = static_cast<unsigned char>(m_readPos - 2);
        }
    }
}

bool BeatDetector::ExtractAmplitudeAndInterval()
{
    // Cleared first, so a failed estimate leaves both references at 0.
    m_lastAmplitude = 0;
    m_lastInterval = 0;
    const int count = m_readPos;
    const int start = StartMinimum();
    if (count - 2 - start <= 0)
        return false;

    int16_t amplitudes[kReadingsCapacity];
    int16_t intervals[kReadingsCapacity];
    int n = 0;
    for (int i = start; i < count - 2; ++i) {
        // A fall reads as a large unsigned rise, a long span as a negative interval.
        const uint16_t a = static_cast<uint16_t>(m_readings[i + 1] - m_readings[i]);
        const int16_t d = static_cast<int16_t>(static_cast<uint16_t>(m_readStamps[i + 2] - m_readStamps[i]));
        // The loop visits peaks as well as lows. At a peak the difference wraps, a fall of 100
        // reading as 65436, and the upper bound rejects it. The interval bounds of 26 and 79
        // samples are 433 and 1316 ms.
        if (a >= 61 && a <= 2999 && m_readings[i] != 0 && d >= 26 && d <= 79) {
            amplitudes[n] = static_cast<int16_t>(a);
            intervals[n] = d;
            ++n;
        }
    }
    // The estimate needs three usable waves and 180 samples, or 3 s, between the oldest and newest
    // reading.
    if (n < 3 || m_readStamps[count - 1] - m_readStamps[0] < 180)
        return false;

    std::qsort(amplitudes, n, sizeof(amplitudes[0]), BeatDetectorInternal::cmpfunc);
    std::qsort(intervals, n, sizeof(intervals[0]), BeatDetectorInternal::cmpfunc);
    // Mean of the middle third and more: the k largest and k smallest are dropped.
    const int k = n / 3;
    unsigned amplitudeSum = 0;
    unsigned intervalSum = 0;
    for (int j = k; j < n - k; ++j) {
        amplitudeSum += static_cast<unsigned>(amplitudes[j]);
        intervalSum += static_cast<unsigned>(intervals[j]);
    }
    // With n = 7, k is 2 and entries 2 to 4 are averaged; n = 3 leaves just the median. Since n is
    // at least 3 here, the divisor is at least 1.
    const unsigned middle = static_cast<unsigned>(n - 2 * k);
    m_lastAmplitude = static_cast<int32_t>(amplitudeSum / middle);
    m_lastInterval = intervalSum / middle;
    return true;
}

// Returns the first index more than limit samples after from, so the window includes one reading
// beyond the limit; without such a reading it returns last.
int BeatDetector::CountIntervalWindow(int from, uint32_t limit, int last)
{
    for (int i = from; i <= last; ++i) {
        if (m_readStamps[i] - m_readStamps[from] > limit)
            return i;
    }
    return last;
}

int BeatDetector::FindMax(int from, int to)
{
    if (from > to)
        return from;
    // A drop of more than 40% of the reference amplitude below the best peak ends the search, so a
    // later, higher beat is not taken instead. At an amplitude of 300 that is a drop of more than
    // 120.
    const double fall = m_lastAmplitude / 2.5;
    int best = from;
    for (int i = from + 1; i <= to; ++i) {
        if (m_readings[i] > m_readings[best])
            best = i;
        else if (m_readings[best] - m_readings[i] > fall)
            break;
    }
    return best;
}

int BeatDetector::FindMin(int from, int to)
{
    if (from > to)
        return from;
    const double rise = m_lastAmplitude / 2.5;
    int best = from;
    for (int i = from + 1; i <= to; ++i) {
        // Of equal lows the latest wins, while FindMax keeps the earliest of equal highs.
        if (m_readings[i] <= m_readings[best])
            best = i;
        else if (m_readings[i] - m_readings[best] > rise)
            break;
    }
    return best;
}

int BeatDetector::FindLocalMin(int from, int to)
{
    // Stops short of the pair ending at to, so the rise it finds lies wholly before the wave's
    // end. A steady descent gives -1.
    for (int k = from; k < to - 1; ++k) {
        if (m_readings[k] < m_readings[k + 1])
            return k;
    }
    return -1;
}

bool BeatDetector::IsWaveGood(int min, int max, int nextMin)
{
    const int16_t amplitude = static_cast<int16_t>(static_cast<uint16_t>(m_readings[max] - m_readings[min]));
    const int16_t interval = static_cast<int16_t>(static_cast<uint16_t>(m_readStamps[nextMin] - m_readStamps[min]));
    // With references of 300 and 50 samples, an amplitude of 150 to 600 and an interval of 33 to
    // 80 samples pass. The absolute bounds still hold when the reference itself is extreme.
    return m_lastAmplitude / 2 <= amplitude && amplitude <= 2 * m_lastAmplitude
        && interval >= 25 && interval <= 80
        && 0.65 * m_lastInterval <= interval && interval <= 1.75 * m_lastInterval;
}

void BeatDetector::TruncReadings(int n)
{
    if (n <= 0)
        return;
    // n must not exceed m_readPos, because a negative rest would turn into a huge size in memmove.
    const int rest = m_readPos - n;
    std::memmove(m_readings, m_readings + n, rest * sizeof(m_readings[0]));
    std::memmove(m_readStamps, m_readStamps + n, rest * sizeof(m_readStamps[0]));
    m_readPos = static_cast<unsigned char>(rest);
}

// Walks from low to low, judging each wave against the references, which must be set beforehand.
// It succeeds at the second good wave and trims the list so that reading 0 is the low where the
// run began. restartStamp is written on failure too.
bool BeatDetector::FindStart(uint32_t* restartStamp)
{
    const int count = m_readPos;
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
        // A trough equal to cur means no progress, and the loop would never end.
        if (trough == cur || good == 2)
            break;
        cur = trough;
    }

    // The list is kept from firstGood on when there is something to cut before it or two waves
    // were good. Otherwise just the newest reading remains to build on.
    if (firstGood > 0 || good >= 2) {
        if (restartStamp)
            *restartStamp = m_readStamps[firstGood];
        TruncReadings(firstGood);
    } else {
        if (restartStamp)
            *restartStamp = m_readStamps[count - 1];
        TruncReadings(count - 1);
    }
    return good == 2;
}

// For readings 100, 400, 250, 320, 90 at samples 0, 12, 20, 26, 54: s = 100, p1 = 300, t1 = 900,
// t2 = 200, v = 150, t3 = 333, p2 = 220, t4 = 433. Heights are relative to the starting low, times
// are in ms from it.
void BeatDetector::UpdatePulse(int start, int peak, int end, IBIHRVPackage* record)
{
    const uint16_t s = m_readings[start];
    record->s = s;
    record->p1 = static_cast<uint16_t>(m_readings[peak] - s);
    record->t1 = StampsToMs(m_readStamps[end] - m_readStamps[start]);
    record->t2 = StampsToMs(m_readStamps[peak] - m_readStamps[start]);
    record->t3 = 0;
    record->t4 = 0;
    record->v = 0;
    record->p2 = 0;

    const int k = FindLocalMin(peak, end);
    // Without a notch above the starting level the second wave's fields stay 0.
    if (k == -1 || k <= peak || m_readings[k] <= s)
        return;
    record->v = static_cast<uint16_t>(m_readings[k] - s);
    record->t3 = StampsToMs(m_readStamps[k] - m_readStamps[start]);

    const int m = FindMax(k, end);
    if (m_readings[m] > s) {
        record->p2 = static_cast<uint16_t>(m_readings[m] - s);
        record->t4 = StampsToMs(m_readStamps[m] - m_readStamps[start]);
    }
}

bool BeatDetector::ExtractInterval(IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    if (!m_ready) {
        if (!ExtractAmplitudeAndInterval())
            return false;
        // FindStart judges waves by the references just estimated, so the order matters. While
        // m_ready holds, reading 0 is the low that starts the next beat.
        m_ready = FindStart(restartStamp);
        if (!m_ready)
            return false;
    }

    const int count = m_readPos;
    const int w = CountIntervalWindow(0, m_lastInterval, count - 1);
    const int peak = FindMax(0, w);
    const int w2 = CountIntervalWindow(peak, m_lastInterval, count - 1);
    const int trough = FindMin(peak, w2);
    // The wave has no peak or no descent yet; the list stays as it is until more turning points
    // arrive.
    if (trough == 0 || trough == peak)
        return false;
    // A trough is final only once 30 samples of later turning points exist.
    if (m_readStamps[count - 1] - m_readStamps[trough] < 30)
        return false;

    if (IsWaveGood(0, peak, trough)) {
        if (beatStamp)
            *beatStamp = m_readStamps[trough];
        UpdatePulse(0, peak, trough, record);
        record->fake = 0;
        // The accepted wave becomes the new reference, so the limits follow gradual changes. This
        // has to happen before TruncReadings shifts the indices.
        m_lastAmplitude = m_readings[peak] - m_readings[0];
        m_lastInterval = m_readStamps[trough] - m_readStamps[0];
        // The trough stays as reading 0, since it ends this beat and starts the next.
        TruncReadings(trough);
        return true;
    }

    // Cut first, so that reading 0 is the trough whose stamp is reported as the restart.
    TruncReadings(trough);
    if (restartStamp)
        *restartStamp = m_readStamps[0];
    m_ready = false;
    return false;
}

// Leaves the stored turning points and the references alone.
void BeatDetector::ClearePreRedings()
{
    m_ibiTrend = kTrendUnknown;
    m_position = 0;
    m_ready = false;
}

void BeatDetector::CleareRedings()
{
    m_ready = false;
    m_readPos = 0;
    m_lastAmplitude = 0;
    m_lastInterval = 0;
}


// Replaces the references used by the searches and IsWaveGood; the next estimate or accepted beat
// overwrites them.
void BeatDetector::SetReference(int32_t amplitude, uint32_t interval)
{
    m_lastAmplitude = amplitude;
    m_lastInterval = interval;
}

bool BeatDetector::AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    // Counted before the null check, so a call without a record still advances time although its
    // value is dropped.
    const uint32_t stamp = m_packetNumber++;
    if (!record)
        return false;
    // Every second sample from the third on: each neighbouring pair is compared once.
    if (!AddPreValue(value, stamp))
        return false;
    // The record is wiped whenever a batch completes, even if no beat follows; its contents count
    // only when the call returns true.
    std::memset(record, 0, sizeof(*record));
    ExtractReadings();
    record->epoch_time = 120;
    record->fake = 0;
    return ExtractInterval(record, beatStamp, restartStamp);
}

void BeatDetector::ClearBVP()
{
    // Numbering restarts at 0, so the old readings must go too: their later stamps would make the
    // unsigned differences wrap.
    m_packetNumber = 0;
    ClearePreRedings();
    CleareRedings();
}

namespace {

// Opens the inner steps to the wrappers in BeatDetectorInternal.
class ProcessDetector : public BeatDetector
{
public:
    using BeatDetector::AddPreValue;
    using BeatDetector::ExtractReadings;
    using BeatDetector::AddValue;
    using BeatDetector::ExtractAmplitudeAndInterval;
    using BeatDetector::FindStart;
    using BeatDetector::ExtractInterval;
    using BeatDetector::UpdatePulse;
    using BeatDetector::FindMax;
    using BeatDetector::FindMin;
    using BeatDetector::FindLocalMin;
    using BeatDetector::CountIntervalWindow;
    using BeatDetector::IsWaveGood;
    using BeatDetector::TruncReadings;
    using BeatDetector::ClearePreRedings;
    using BeatDetector::CleareRedings;
    using BeatDetector::PacketNumber;
    using BeatDetector::ReadingCount;
    using BeatDetector::Reading;
    using BeatDetector::ReadStamp;
    using BeatDetector::IsReady;
    using BeatDetector::SetReady;
    using BeatDetector::LastAmplitude;
    using BeatDetector::LastInterval;
    using BeatDetector::SetReference;
};

// Constant-initialised, so it is ready before any other static's constructor runs.
constinit ProcessDetector processDetector;

}

namespace BeatDetectorInternal {

// These wrappers act on the same detector as the global AddBVPValue, so a step called here changes
// the state that the running stream continues from.
bool AddPreValue(uint16_t value, uint32_t stamp) { return processDetector.AddPreValue(value, stamp); }
void ExtractReadings() { processDetector.ExtractReadings(); }
void AddValue(uint16_t value, uint32_t stamp) { processDetector.AddValue(value, stamp); }
bool ExtractAmplitudeAndInterval() { return processDetector.ExtractAmplitudeAndInterval(); }
bool FindStart(uint32_t* restartStamp) { return processDetector.FindStart(restartStamp); }

bool ExtractInterval(IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    return processDetector.ExtractInterval(record, beatStamp, restartStamp);
}

void UpdatePulse(int start, int peak, int end, IBIHRVPackage* record) { processDetector.UpdatePulse(start, peak, end, record); }
int FindMax(int from, int to) { return processDetector.FindMax(from, to); }
int FindMin(int from, int to) { return processDetector.FindMin(from, to); }
int FindLocalMin(int from, int to) { return processDetector.FindLocalMin(from, to); }
int CountIntervalWindow(int from, uint32_t limit, int last) { return processDetector.CountIntervalWindow(from, limit, last); }
bool IsWaveGood(int min, int max, int nextMin) { return processDetector.IsWaveGood(min, max, nextMin); }
void TruncReadings(int n) { processDetector.TruncReadings(n); }
void ClearePreRedings() { processDetector.ClearePreRedings(); }
void CleareRedings() { processDetector.CleareRedings(); }

uint32_t PacketNumber() { return processDetector.PacketNumber(); }
int ReadingCount() { return processDetector.ReadingCount(); }
uint16_t Reading(int index) { return processDetector.Reading(index); }
uint32_t ReadStamp(int index) { return processDetector.ReadStamp(index); }
bool IsReady() { return processDetector.IsReady(); }
void SetReady(bool value) { processDetector.SetReady(value); }
int32_t LastAmplitude() { return processDetector.LastAmplitude(); }
uint32_t LastInterval() { return processDetector.LastInterval(); }
void SetReference(int32_t amplitude, uint32_t interval) { processDetector.SetReference(amplitude, interval); }

}

bool AddBVPValue(uint16_t value, IBIHRVPackage* record, uint32_t* beatStamp, uint32_t* restartStamp)
{
    return processDetector.AddBVPValue(value, record, beatStamp, restartStamp);
}

void ClearBVP()
{
    processDetector.ClearBVP();
}
