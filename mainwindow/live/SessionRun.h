#pragma once

#include "clinic/store/Store.h"
#include "common/Clock.h"

#include <atomic>
#include <cstdint>

class SessionState;

// One recording's run as the window times it: when it started, when the
// source last delivered a packet and the HRV engine a beat, whether a replay
// played to its end, and the rights check the running recording repeats.
// The device thread calls packetSeen, takeStamp and endOfSource, the HRV
// thread beatSeen; everything else runs on the GUI thread. Ticks are on the
// given monotonic clock; a tick of 0 means "never".
class SessionRun
{
public:
    // A source that has sent nothing for this long has stopped, and a
    // recording without a beat for this long shows the amplitude warning.
    static constexpr std::int64_t StallMs = 2000;

    explicit SessionRun(const SessionState& state, Clock& ticks = Clock::System());

    // GUI thread: the recording starts now; its elapsed time counts from here
    // and its rights are read afresh.
    void start();
    // The recording's wall-clock start (UTC milliseconds), taken once its
    // row exists; the side files and the studio are stamped with it.
    std::int64_t stampStartTime();
    std::int64_t startTime() const { return m_startTime; }
    // Milliseconds since the last start(), 0 before the first; clearTicks
    // leaves it counting.
    std::int64_t elapsedMs() const;
    // True once per window: the first start reconnects the data-server link.
    bool takeFirstStart();

    // Device thread, for every packet delivered (also while paused): the
    // start asks whether the source lives.
    void packetSeen() { m_lastPacketTick.store(tick()); }
    // Device thread: the running number of an accepted packet, from 0.
    std::uint64_t takeStamp() { return m_packetCount.fetch_add(1); }
    long long packetCount() const { return static_cast<long long>(m_packetCount.load()); }
    void restartPacketCount() { m_packetCount.store(0); }
    // HRV thread, once per beat.
    void beatSeen() { m_lastBeatTick.store(tick()); }
    // Device thread: the replay file has no more data. Only a replay inside a
    // recording ends the recording.
    void endOfSource(bool recording);
    bool sourceEnded() const { return m_sourceEnded.load(); }
    bool replayEnded() const { return m_replayEnded.load(); }
    void clearReplayEnded() { m_replayEnded.store(false); }

    // The replay has played to its end, or the source that delivered packets
    // has sent none for StallMs.
    bool sourceStopped() const;
    // The recording has run StallMs without a beat since its start or its
    // last beat.
    bool beatOverdue() const;
    // The recording's start and last beat are forgotten.
    void clearTicks();

    // Only a definite refusal counts: a database that could not be read is
    // asked again later. Reads at most once a second.
    bool rightRefused();
    void resetRight() { m_right.reset(); }

private:
    std::uint64_t tick() const { return static_cast<std::uint64_t>(m_ticks.NowMs()) + 1; }
    bool stalledSince(std::uint64_t since) const { return since != 0 && tick() - since >= StallMs; }

    const SessionState& m_state;
    Clock& m_ticks;
    Clinic::RecordingRight m_right;
    std::atomic<std::uint64_t> m_packetCount{0};
    std::atomic<std::uint64_t> m_lastPacketTick{0};
    std::atomic<std::uint64_t> m_lastBeatTick{0};
    std::atomic<bool> m_sourceEnded{false};
    std::atomic<bool> m_replayEnded{false};
    // GUI thread only.
    std::uint64_t m_startTick = 0;
    std::uint64_t m_elapsedFrom = 0;
    std::int64_t m_startTime = 0;
    bool m_firstStart = true;
};
