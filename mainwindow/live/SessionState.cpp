/*
 * Setters funnel through one function that flips a bit in the atomic flag word, derives the mode
 * before and after, and signals only a difference. Busy bits live in a separate plain byte and
 * signal nothing. Access checks combine both atomics with the store's rights.
 */
#include "mainwindow/live/SessionState.h"

#include "clinic/store/Store.h"

SessionState::SessionState(QObject* parent) : QObject(parent)
{
}

SessionState::Mode SessionState::modeOf(std::uint8_t flags)
{
    // Review outranks the other bits: flags 6 (review and paused) give Review, while 2 alone falls
    // through to Idle.
    if (flags & ReviewBit)
        return Mode::Review;
    if (flags & RecordingBit)
        return (flags & PausedBit) ? Mode::Paused : Mode::Recording;
    return Mode::Idle;
}

bool SessionState::set(std::uint8_t bit, bool on)
{
    // The fetch returns the old flags, so both modes come from this very change without a second
    // load.
    const std::uint8_t before = on ? m_flags.fetch_or(bit) : m_flags.fetch_and(static_cast<std::uint8_t>(~bit));
    const std::uint8_t after = on ? (before | bit) : (before & static_cast<std::uint8_t>(~bit));
    const Mode now = modeOf(after);
    if (now != modeOf(before))
        emit modeChanged(now);
    return (before & bit) != 0;
}

void SessionState::setBusy(Busy what, bool on)
{
    const auto bit = static_cast<std::uint8_t>(what);
    m_busy = on ? (m_busy | bit) : (m_busy & static_cast<std::uint8_t>(~bit));
}

SessionState::BusyScope::BusyScope(SessionState& state, Busy what) : m_state(state), m_what(what), m_was(state.busy(what))
{
    m_state.setBusy(m_what, true);
}

SessionState::BusyScope::~BusyScope()
{
    // An inner scope of the same kind leaves the bit set for the outer one.
    m_state.setBusy(m_what, m_was);
}

bool SessionState::mayUseReviewed(int sessionId) const
{
    // The test above 0 rejects the initial -1, which would otherwise match itself; the rights are
    // queried last.
    return reviewing() && sessionId > 0 && sessionId == this->sessionId() && userMaySee(sessionId);
}

bool SessionState::userMaySee(int sessionId)
{
    return Clinic::canSession(sessionId, true);
}
