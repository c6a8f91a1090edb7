/*
 * Turns elapsed clock time into a position in the reviewed session: the base time plus the signed,
 * speed-scaled elapsed time gives the cursor time, and a time map gives the sample there. A
 * timeline with points goes before the studio map in both directions of the lookup. While the
 * replay runs, a new speed or direction needs rebase() or seek() too, or the time already played
 * counts under the new setting.
 */
#include "mainwindow/review/ReviewReplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::size_t ReviewReplay::beatsUpTo(unsigned long sampleCount) const
{
    const auto limit = static_cast<int32_t>(sampleCount);
    std::size_t beats = 0;
    while (beats < m_sources.beats.size() && static_cast<int32_t>(m_sources.beats[beats].time) <= limit)
        ++beats;
    return beats;
}

void ReviewReplay::setTimeline(std::vector<ReviewTimePoint> points, qint64 finalMs)
{
    m_timeline = std::move(points);
    m_timelineFinalMs = finalMs;
}

qint64 ReviewReplay::timeAt(int sample) const
{
    return ReviewTimeMap::TimeAt(!m_timeline.empty() ? m_timeline : m_studioTimeMap, sample);
}

int ReviewReplay::sampleAt(qint64 ms) const
{
    return ReviewTimeMap::SampleAt(!m_timeline.empty() ? m_timeline : m_studioTimeMap, ms);
}

qint64 ReviewReplay::endTime() const
{
    const long long last = static_cast<long long>(sampleCount()) - 1;
    return !m_timeline.empty() ? std::max<qint64>(m_timelineFinalMs, 0) : timeAt(static_cast<int>(last));
}

void ReviewReplay::start()
{
    rebase();
    m_running = true;
    m_paused = false;
}

void ReviewReplay::rebase()
{
    m_baseTime = m_cursorTime;
    m_clock.restart();
}

void ReviewReplay::seek(int sample)
{
    m_cursorTime = m_baseTime = timeAt(sample);
    m_clock.restart();
}

void ReviewReplay::stop(bool resetCursor)
{
    m_running = false;
    m_paused = false;
    m_clock.invalidate();
    if (resetCursor)
        m_cursorTime = 0;
}

void ReviewReplay::reset()
{
    m_cursorTime = 0;
    m_speed = 1.0;
    m_direction = 1;
}

ReviewReplay::Step ReviewReplay::advance()
{
    // Needs at least one sample: with none, last is -1 and the sample clamp's bounds cross.
    const long long last = static_cast<long long>(sampleCount()) - 1;
    Step step;
    step.endTime = endTime();
    const qint64 e = std::max<qint64>(m_clock.elapsed(), 0);
    const double moved = std::trunc(static_cast<double>(m_direction) * static_cast<double>(e) * m_speed);
    // With base 2000, 500 ms elapsed, speed 2 and direction -1, the cursor lands at 1000.
    const qint64 t = std::clamp<qint64>(m_baseTime + static_cast<qint64>(moved), 0, step.endTime);
    m_cursorTime = t;
    step.time = t;
    step.sample = std::clamp<long long>(sampleAt(t), 0, last);
    step.ended = (m_direction > 0 && m_cursorTime >= step.endTime) || (m_direction < 0 && m_cursorTime == 0);
    return step;
}
