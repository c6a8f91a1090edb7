/*
 * Times one recording by storing the start, the last packet and the last beat as ticks, which the
 * stall checks compare with the current tick. Flags set by endOfSource record the end of a replay.
 */
#include "mainwindow/live/SessionRun.h"

#include "mainwindow/live/SessionState.h"

#include <QDateTime>

SessionRun::SessionRun(const SessionState& state, Clock& ticks) : m_state(state), m_ticks(ticks), m_right(ticks)
{
}

void SessionRun::start()
{
    m_startTick = tick();
    m_elapsedFrom = m_startTick;
    m_right.reset();
}

std::int64_t SessionRun::stampStartTime()
{
    m_startTime = QDateTime::currentMSecsSinceEpoch();
    return m_startTime;
}

std::int64_t SessionRun::elapsedMs() const
{
    return m_elapsedFrom == 0 ? 0 : static_cast<std::int64_t>(tick() - m_elapsedFrom);
}

bool SessionRun::takeFirstStart()
{
    const bool first = m_firstStart;
    m_firstStart = false;
    return first;
}

void SessionRun::endOfSource(bool recording)
{
    m_sourceEnded.store(true);
    if (recording)
        m_replayEnded.store(true);
}

bool SessionRun::sourceStopped() const
{
    // A source that has never sent a packet has tick 0 and does not count as stalled.
    return m_sourceEnded.load() || stalledSince(m_lastPacketTick.load());
}

bool SessionRun::beatOverdue() const
{
    const std::uint64_t lastBeat = m_lastBeatTick.load();
    // Before the first beat the start tick is used: started at 1000, the beat is overdue from 3000
    // on. After clearTicks both are 0 and the answer is false.
    return stalledSince(lastBeat != 0 ? lastBeat : m_startTick);
}

void SessionRun::clearTicks()
{
    m_lastBeatTick.store(0);
    m_startTick = 0;
}

bool SessionRun::rightRefused()
{
    return m_right.check(m_state.sessionId()) == Clinic::Access::Refused;
}
