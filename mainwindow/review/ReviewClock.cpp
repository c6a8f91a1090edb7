/*
 * Elapsed milliseconds are the source's current reading less the one taken at the restart, held at
 * 0 should the source step back.
 */
#include "mainwindow/review/ReviewClock.h"

#include "common/Clock.h"

#include <algorithm>

ReviewClock::ReviewClock(Source source) : m_now(std::move(source))
{
    if (!m_now)
        m_now = [] { return static_cast<qint64>(Clock::System().NowMs()); };
}

void ReviewClock::restart()
{
    m_start = m_now();
    m_valid = true;
}

qint64 ReviewClock::elapsed() const
{
    return m_valid ? std::max<qint64>(0, m_now() - m_start) : 0;
}
