#pragma once

#include "common/HRVNotifier.h"
#include "common/IBIHRVPackage.h"
#include "hrv/GrowingHRV.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class DetectorLog;

// One entry of the session's beat list.
struct Interval
{
    uint32_t stamp; // samples since the session start
    uint8_t fake;   // 1 for a fake beat or a restart marker
};

// Turns a session's pulse samples into beats and HRV values on the HRV
// thread. Each beat is written as a pulse row and announced to the listener
// one beat late, together with the fake beats that fill a detection gap.
//
// Owners call, per session: Clear, SetSessionID(id), AddBVPValue..., StopSession;
// at exit StopAndWait. The control calls block until every queued sample has
// been analysed, written and announced.
class HRVEngine
{
public:
    explicit HRVEngine(DetectorLog* database);
    ~HRVEngine();
    HRVEngine(const HRVEngine&) = delete;
    HRVEngine& operator=(const HRVEngine&) = delete;

    // Device thread. Dropped unless a session is active.
    void AddBVPValue(unsigned short value);
    void SetSessionID(int sessionId);
    // Returns the session id that was active (-1 for none).
    int StopSession();
    // Empties the beat lists and the queue and resets the detector.
    void Clear();
    void StopAndWait();

    // Samples queued and not yet taken by the HRV thread (diagnostics).
    std::size_t GetQueueDepth();

    // Set once by the owner before the first session; called on the HRV thread.
    std::atomic<HRVNotifier*> listener{nullptr};

protected:
    // The beat-list steps of the HRV thread, open to tests through a subclass;
    // call them only while the worker is idle.
    void AddSkippedToIntervals(unsigned restartStamp);
    void ReleaseFakes(unsigned beatStamp);
    void AddInterval(IBIHRVPackage& record, unsigned beatStamp);
    const std::vector<Interval>& Beats() const { return m_beats; }

private:
    static void CalculateData(HRVEngine* engine);
    void Run();
    void Process(uint16_t sample);
    // Stops accepting and waits until the queue is empty and the worker idle.
    void Drain(std::unique_lock<std::mutex>& lock);

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    DetectorLog* m_database;
    // Guards m_queue, m_accepting and m_busy.
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<uint16_t> m_queue;
    bool m_accepting = false;
    bool m_busy = false;
    std::atomic<int> m_sessionId{-1};
    // Worker-owned; touched by Clear only after draining, while the worker waits.
    std::vector<Interval> m_beats;
    // The session's RR list and the maths carried over it from beat to beat.
    GrowingHRV m_maths;
    std::size_t m_reported = 0;
};

// t + 1 when the fraction x - t is at least 0.5 (t = x truncated toward zero).
int roundUsual(double x);
// t + 1 when the fraction x - t is at least 0.6.
int roundHR(double x);
