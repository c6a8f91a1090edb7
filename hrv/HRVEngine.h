#pragma once

#include "common/HRVNotifier.h"
#include "common/IBIHRVPackage.h"
#include "hrv/GrowingHRV.h"

#include <atomic>
#include <chrono>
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
// A row the database does not take is kept, in order, and never dropped: while
// another connection holds the database busy the worker goes on announcing
// beats, keeps the new rows behind the unwritten ones and tries the oldest
// again at least every 100 ms. Any other failure (disk full, I/O error) sets
// WriteFailed and stops the writes until the owner asks for RetryUnwritten.
//
// Owners call, per session: Clear, SetSessionID(id), AddBVPValue..., StopSession;
// at exit StopAndWait. The control calls block until every queued sample has
// been analysed and announced and every row is stored (or WriteFailed is set),
// so with the database locked by another program they wait for the lock.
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
    // Empties the beat lists and the queue and resets the detector. Rows still
    // unwritten after WriteFailed are dropped here and WriteFailed cleared: the
    // owner calls Clear at the next session start, once it has told the user.
    void Clear();
    // Waits for the queue but not for a busy database: the worker tries the
    // unwritten rows once more as it stops, and what stays is counted by
    // UnwrittenRows (RetryUnwritten may still store it).
    void StopAndWait();

    // Samples queued and not yet taken by the HRV thread (diagnostics).
    std::size_t GetQueueDepth();

    // GUI thread; the first two never wait.
    // A row could not be stored for a reason other than a busy database
    // (sticky until Clear or a successful RetryUnwritten).
    bool WriteFailed() const;
    // Rows computed but not yet stored.
    std::size_t UnwrittenRows() const;
    // Called only after StopSession: tries once to store the pending rows in
    // order (busy counts as not yet); true when none remain; clears
    // WriteFailed on success.
    bool RetryUnwritten();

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
    // A pulse row as InserHRVPackage takes it.
    struct Row
    {
        int sessionId;
        int time;
        int hrRaw;
        int interval;
        IBIHRVPackage record;
    };
    enum class Wait { ForRows, QueueOnly };

    static void CalculateData(HRVEngine* engine);
    void Run();
    void Process(uint16_t sample);
    // Stops accepting and waits until the queue is empty and the worker idle,
    // and with ForRows until no row is unwritten unless WriteFailed is set.
    void Drain(std::unique_lock<std::mutex>& lock, Wait wait = Wait::ForRows);
    // Writes unwritten rows oldest first until one is refused; true when none
    // remain. Called with m_rowsMutex held.
    bool WriteRows();
    // The worker's own try, unless WriteFailed stopped the writes.
    void RetryRows();
    // The worker retries on its own while rows wait and no failure stopped it.
    bool RetryDue() const { return m_unwritten.load() > 0 && !m_writeFailed.load(); }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    DetectorLog* m_database;
    // Guards m_queue, m_accepting and m_busy. Lock order: m_mutex before
    // m_rowsMutex (only Clear holds both); the worker releases m_mutex before
    // it writes rows, so producers never wait for the disk.
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<uint16_t> m_queue;
    bool m_accepting = false;
    // The worker holds a sample or is writing rows.
    bool m_busy = false;
    std::atomic<int> m_sessionId{-1};
    // Guards m_rows and every write of them, from the worker or RetryUnwritten;
    // held while rows are written, never over a wait for a lock.
    std::mutex m_rowsMutex;
    std::deque<Row> m_rows;
    // Mirrors of m_rows' state, read without a lock by the GUI thread and by
    // the drain; changed only under m_rowsMutex (by the worker only while
    // m_busy, so a drain sees the change when m_busy clears).
    std::atomic<std::size_t> m_unwritten{0};
    std::atomic<bool> m_writeFailed{false};
    // Worker-owned: when the oldest unwritten row was last tried.
    std::chrono::steady_clock::time_point m_lastTry;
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
