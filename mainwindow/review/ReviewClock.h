#pragma once

#include <QtGlobal>

#include <functional>

// The replay's wall clock: milliseconds since it was last restarted, read
// from a source of milliseconds that tests can step by hand.
class ReviewClock
{
public:
    using Source = std::function<qint64()>;
    // The steady clock when source is empty.
    explicit ReviewClock(Source source = {});

    void restart();
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // 0 while not started.
    qint64 elapsed() const;

private:
    Source m_now;
    qint64 m_start = 0;
    bool m_valid = false;
};
