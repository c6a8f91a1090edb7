#pragma once

#include "mainwindow/live/DerivedHrvTraces.h"
#include "mainwindow/plots/OverviewSummary.h"
#include "mainwindow/live/ZeroRunSeries.h"
#include "recording/HRVGraphPacket.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DetectorLog;

// What the review of a recorded session shows from the session database and
// the session's two files, with the derived traces and the replay's copies,
// exactly as the window would build them itself.
struct ReviewData
{
    std::vector<HRVGraphPacket> beats;
    std::array<std::vector<float>, 12> display;
    std::vector<char> markers;
    std::array<ZeroRunSeries, 20> camera;
    // The format byte of the first raw record; -1 when the raw file has none.
    int firstFormat = -1;
    DerivedHrvTraces derived;

    std::array<std::vector<float>, 12> sourceDisplay;
    std::array<std::vector<float>, DerivedHrvTraces::Count> sourceDerived;
    std::vector<char> sourceMarkers;
    std::vector<HRVGraphPacket> sourceBeats;
    // The overview strip's summary of display[0], made off the GUI thread.
    OverviewSummary overview;

    // The raw file sessionsFolder + id into display, markers and firstFormat,
    // then the camera file sessionsFolder + "cam" + id into camera; a missing
    // raw file leaves the camera file unread. keepGoing is asked between
    // blocks of records; false stops the read there.
    static void readSessionFiles(const std::wstring& sessionsFolder, int sessionId, ReviewData& data,
                                 const std::function<bool()>& keepGoing = {});
};

// Reads a session's ReviewData on threads of its own, so a session of a
// million beats never holds the GUI thread. The owner (the GUI thread) starts
// it, may cancel it, and joins it in the destructor; data() is the owner's
// once finished() is true.
class ReviewLoader
{
public:
    ReviewLoader(const DetectorLog& database, std::wstring sessionsFolder, int sessionId);
    ~ReviewLoader();
    ReviewLoader(const ReviewLoader&) = delete;
    ReviewLoader& operator=(const ReviewLoader&) = delete;

    // The reads stop at their next check; the data is then incomplete.
    void cancel() { m_cancelled.store(true); }
    bool cancelled() const { return m_cancelled.load(); }
    bool finished() const;
    // True when finished within timeout.
    bool waitFor(std::chrono::milliseconds timeout) const;
    ReviewData& data() { return m_data; }

private:
    void run(const DetectorLog& database, const std::wstring& sessionsFolder, int sessionId);

    ReviewData m_data;
    std::atomic<bool> m_cancelled{false};
    // Guards m_finished.
    mutable std::mutex m_finishedMutex;
    mutable std::condition_variable m_finishedChanged;
    bool m_finished = false;
    std::thread m_thread;
};
