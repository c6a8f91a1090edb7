#pragma once

#include "mainwindow/live/DerivedHrvTraces.h"
#include "mainwindow/review/ReviewClock.h"
#include "mainwindow/review/ReviewTimeMap.h"
#include "recording/HRVGraphPacket.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

// The review replay without its widgets: the reviewed session in full (the
// replay sources), the review time map, and the cursor that a wall clock
// moves at the chosen speed and direction. The window cuts the series it
// shows to what advance() returns, under its own locks. GUI thread only.
class ReviewReplay
{
public:
    // The steady clock when `clock` is empty.
    explicit ReviewReplay(ReviewClock::Source clock = {}) : m_clock(std::move(clock)) {}

    // The reviewed session as loaded; during a replay the window's series
    // hold only a prefix of these.
    struct Sources
    {
        std::array<std::vector<float>, 12> display;
        std::array<std::vector<float>, DerivedHrvTraces::Count> derived;
        std::vector<char> markers;
        std::array<std::vector<float>, 23> face;
        std::vector<HRVGraphPacket> beats;
    };
    Sources& sources() { return m_sources; }
    const Sources& sources() const { return m_sources; }
    std::size_t sampleCount() const { return m_sources.display[0].size(); }
    bool empty() const { return m_sources.display[0].empty(); }
    // The beats shown with the first `sampleCount` samples: up to the first
    // one after them, compared as signed stamps.
    std::size_t beatsUpTo(unsigned long sampleCount) const;

    // The review timeline (points of the recording clock file) and its end.
    // Without one the studio's time map holds, and without that 60 samples a second.
    void setTimeline(std::vector<ReviewTimePoint> points, qint64 finalMs);
    void setStudioTimeMap(std::vector<ReviewTimePoint> points) { m_studioTimeMap = std::move(points); }
    qint64 timeAt(int sample) const;
    int sampleAt(qint64 ms) const;
    // Where a forward replay stops: the timeline's end, or the last sample's time.
    qint64 endTime() const;

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    double speed() const { return m_speed; }
    int direction() const { return m_direction; }
    qint64 cursorTime() const { return m_cursorTime; }

    // Runs from the cursor in `direction` (-1 backward, else forward).
    void setDirection(int direction) { m_direction = direction < 0 ? -1 : 1; }
    void start();
    void setPaused(bool paused) { m_paused = paused; }
    void setSpeed(double speed) { m_speed = speed; }
    // The clock counts again from the cursor, as after a pause or a new speed.
    void rebase();
    // The cursor alone, or the cursor and the time the clock counts from.
    void setCursorTime(qint64 ms) { m_cursorTime = ms; }
    void placeCursor(qint64 ms) { m_cursorTime = m_baseTime = ms; }
    // The cursor at a sample's time, the clock counting from there.
    void seek(int sample);
    void stop(bool resetCursor);
    // A newly loaded review: cursor at 0, normal speed, forward.
    void reset();

    struct Step
    {
        qint64 time = 0;
        // The sample at the cursor, within the sources.
        long long sample = 0;
        qint64 endTime = 0;
        // The cursor reached the end it was running to.
        bool ended = false;
    };
    // The running replay's position now; the cursor moves there.
    Step advance();

private:
    Sources m_sources;
    ReviewClock m_clock;
    std::vector<ReviewTimePoint> m_timeline;
    qint64 m_timelineFinalMs = -1;
    std::vector<ReviewTimePoint> m_studioTimeMap;
    bool m_running = false;
    bool m_paused = false;
    qint64 m_baseTime = 0;
    qint64 m_cursorTime = 0;
    double m_speed = 1.0;
    int m_direction = 1;
};
