#include "hrv/HRVEngine.h"

#include "hrv/BeatDetector.h"
#include "hrv/DomainCalculator.h"
#include "hrv/FrequencyDomain.h"
#include "hrv/HRVValues.h"
#include "hrv/TimeDomain.h"
#include "recording/DetectorLog.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kEpochSeconds = 120.0;
// How often the oldest unwritten row is tried while the database is busy.
constexpr auto kRetryInterval = std::chrono::milliseconds(100);
constexpr double kSamplesPerSecond = 60.0;
// 60 * 60 samples per minute, scaled as the sensor's clock runs.
constexpr double kHeartRateScale = 3599.2801439712052;

// Rounding of a value that may not fit: such a value has no meaning as a
// stamp or a rate, and a cast of it would be undefined.
int RoundWith(double x, double threshold)
{
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<int>::max() - 1.0)
        return 0;
    const double t = std::trunc(x);
    return static_cast<int>(x - t >= threshold ? t + 1 : t);
}

}

int roundUsual(double x)
{
    return RoundWith(x, 0.5);
}

int roundHR(double x)
{
    return RoundWith(x, 0.6);
}

HRVEngine::HRVEngine(DetectorLog* database)
    : m_database(database)
{
    m_thread = std::thread(&HRVEngine::CalculateData, this);
}

HRVEngine::~HRVEngine()
{
    StopAndWait();
}

void HRVEngine::CalculateData(HRVEngine* engine)
{
    engine->Run();
}

void HRVEngine::AddBVPValue(unsigned short value)
{
    if (m_stop)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_accepting)
        return;
    m_queue.push_back(value);
    m_condition.notify_one();
}

void HRVEngine::Drain(std::unique_lock<std::mutex>& lock, Wait wait)
{
    m_accepting = false;
    m_condition.notify_all();
    m_condition.wait(lock, [this, wait] {
        return m_queue.empty() && !m_busy && (wait == Wait::QueueOnly || m_unwritten.load() == 0 || m_writeFailed.load());
    });
}

void HRVEngine::SetSessionID(int sessionId)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Drain(lock);
        m_sessionId = -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sessionId = sessionId;
        m_accepting = sessionId >= 1 && !m_stop;
    }
    m_condition.notify_all();
}

int HRVEngine::StopSession()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Drain(lock);
    return m_sessionId.exchange(-1);
}

void HRVEngine::Clear()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Drain(lock);
    m_sessionId = -1;
    m_reported = 0;
    m_beats.clear();
    m_maths.Clear();
    m_queue.clear();
    {
        // Only rows WriteFailed has reported can be left after the drain.
        std::lock_guard<std::mutex> rows(m_rowsMutex);
        m_rows.clear();
        m_unwritten = 0;
        m_writeFailed = false;
    }
    // The detector's state is only used by the worker, which now waits.
    ClearBVP();
}

void HRVEngine::StopAndWait()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A lock another program never lets go must not keep the program
        // from ending; the worker tries the rows once more on its way out.
        Drain(lock, Wait::QueueOnly);
        m_sessionId = -1;
        m_stop = true;
    }
    m_condition.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::size_t HRVEngine::GetQueueDepth()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}

bool HRVEngine::WriteFailed() const
{
    return m_writeFailed.load();
}

std::size_t HRVEngine::UnwrittenRows() const
{
    return m_unwritten.load();
}

bool HRVEngine::RetryUnwritten()
{
    bool done;
    {
        std::lock_guard<std::mutex> rows(m_rowsMutex);
        const bool failed = m_writeFailed.exchange(false);
        done = WriteRows();
        // A busy database is no new failure, but it does not clear an old one.
        if (!done && failed)
            m_writeFailed = true;
    }
    // A drain on another thread may be waiting for these rows.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_condition.notify_all();
    return done;
}

bool HRVEngine::WriteRows()
{
    while (!m_rows.empty()) {
        const Row& row = m_rows.front();
        switch (m_database->TryInserHRVPackage(row.sessionId, row.time, row.hrRaw, row.interval, row.record)) {
        case DetectorLog::PulseWrite::Stored:
            m_rows.pop_front();
            m_unwritten = m_rows.size();
            break;
        case DetectorLog::PulseWrite::Busy:
            return false;
        case DetectorLog::PulseWrite::Failed:
            m_writeFailed = true;
            return false;
        }
    }
    return true;
}

void HRVEngine::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_sessionId >= 1 && !m_queue.empty()) {
            const uint16_t sample = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            Process(sample);
            // A steady stream of samples must not put the retries off.
            if (RetryDue() && std::chrono::steady_clock::now() - m_lastTry >= kRetryInterval)
                RetryRows();
            lock.lock();
            m_busy = false;
            m_condition.notify_all();
        } else if (RetryDue()) {
            const auto due = m_lastTry + kRetryInterval;
            if (std::chrono::steady_clock::now() < due) {
                // A sample, a stop or a state change ends the wait early.
                m_condition.wait_until(lock, due);
                continue;
            }
            m_busy = true;
            lock.unlock();
            RetryRows();
            lock.lock();
            m_busy = false;
            m_condition.notify_all();
        } else {
            m_condition.wait(lock);
        }
    }
    lock.unlock();
    RetryRows();
}

void HRVEngine::RetryRows()
{
    std::lock_guard<std::mutex> rows(m_rowsMutex);
    m_lastTry = std::chrono::steady_clock::now();
    if (!m_writeFailed)
        WriteRows();
}

void HRVEngine::Process(uint16_t sample)
{
    IBIHRVPackage record;
    std::memset(&record, 0, sizeof(record));
    uint32_t beatStamp = 0;
    uint32_t restartStamp = 0;
    if (!::AddBVPValue(sample, &record, &beatStamp, &restartStamp))
        return;
    AddSkippedToIntervals(restartStamp);
    ReleaseFakes(beatStamp);
    record.time = beatStamp;
    record.fake = 0;
    AddInterval(record, beatStamp);
}

void HRVEngine::AddSkippedToIntervals(unsigned restartStamp)
{
    if (restartStamp == 0)
        return;
    if (!m_beats.empty() && m_beats.back().fake)
        m_beats.back().stamp = restartStamp;
    else
        m_beats.push_back(Interval{restartStamp, 1});
}

void HRVEngine::ReleaseFakes(unsigned beatStamp)
{
    const std::size_t n = m_beats.size();
    if (n < 2 || !m_beats.back().fake)
        return;
    const int64_t beat = beatStamp;
    const int64_t restart = m_beats[n - 1].stamp;
    const int64_t previous = m_beats[n - 2].stamp;

    int64_t reference;
    if (n == 2)
        reference = roundUsual(static_cast<double>(beat - restart));
    else
        reference = roundUsual(static_cast<double>((previous - m_beats[n - 3].stamp) + (beat - restart)) / 2.0);
    const int64_t gap = restart - previous;
    // Neither can happen with the detector's stamps; guard the division and the loop.
    if (reference <= 0 || gap < 0)
        return;

    const int count = roundHR(static_cast<double>(gap) / static_cast<double>(reference));
    if (count < 2) {
        const uint32_t halfNewInterval = static_cast<uint32_t>(beat - restart) / 2;
        if (gap < halfNewInterval) {
            m_beats[n - 2].stamp = static_cast<uint32_t>(restart);
            m_beats.pop_back();
        }
        return;
    }
    const int64_t step = roundUsual(static_cast<double>(gap) / count);
    if (step <= 0)
        return;
    const int64_t minimumDistance = static_cast<int64_t>(1.5 * static_cast<double>(step));
    int64_t last = previous + step;
    m_beats[n - 1].stamp = static_cast<uint32_t>(last);
    while (restart - last >= minimumDistance) {
        last += step;
        m_beats.push_back(Interval{static_cast<uint32_t>(last), 1});
    }
    m_beats.push_back(Interval{static_cast<uint32_t>(restart), 1});
}

void HRVEngine::AddInterval(IBIHRVPackage& record, unsigned beatStamp)
{
    m_beats.push_back(Interval{beatStamp, static_cast<uint8_t>(record.fake != 0 ? 1 : 0)});
    const std::size_t n = m_beats.size();
    if (n < 2) {
        m_reported = 0;
        return;
    }

    // Kept across the entries of this call: a result the maths leave
    // uncomputed (too few intervals) keeps the previous entry's value.
    TimeDomain timeTotal;
    TimeDomain timeEpoch;
    FrequencyDomain frequencyTotal;
    FrequencyDomain frequencyEpoch;
    const int64_t newest = static_cast<int64_t>(m_beats[n - 1].stamp) - m_beats[n - 2].stamp;
    const int hr = newest > 0 ? roundHR(kHeartRateScale / static_cast<double>(newest)) : 0;
    const int sessionId = m_sessionId.load();

    for (std::size_t i = m_reported; i + 1 < n; ++i) {
        const uint32_t stamp = m_beats[i].stamp;
        const int64_t samples = i == 0 ? static_cast<int64_t>(stamp) : static_cast<int64_t>(stamp) - m_beats[i - 1].stamp;
        m_maths.Append(static_cast<double>(samples) / kSamplesPerSecond);
        m_maths.Calculate(timeTotal, timeEpoch, kEpochSeconds);
        m_maths.Calculate(frequencyTotal, frequencyEpoch, kEpochSeconds);

        record.hr = static_cast<uint16_t>(hr);
        record.fake = m_beats[i].fake;
        StoreHRVValues(record, timeTotal, timeEpoch, frequencyTotal, frequencyEpoch);
        record.time = stamp;
        const int hrRaw = samples > 0 ? static_cast<int>(std::trunc(3600.0 / static_cast<double>(samples))) : 0;

        if (m_database) {
            // Behind any unwritten rows, so the table keeps the beats' order.
            std::lock_guard<std::mutex> rows(m_rowsMutex);
            m_rows.push_back(Row{sessionId, static_cast<int>(stamp), hrRaw, static_cast<int>(stamp), record});
            m_unwritten = m_rows.size();
            if (!m_writeFailed) {
                m_lastTry = std::chrono::steady_clock::now();
                WriteRows();
            }
        }
        if (HRVNotifier* notifier = listener.load())
            notifier->NewHRV(hrRaw, static_cast<int>(stamp), record);
    }
    m_reported = n - 1;
}
