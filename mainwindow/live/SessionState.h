#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>

// The training window's mode (idle, recording, paused, review) and the
// session it records or reviews, with the one rule for using a reviewed
// session. The GUI thread changes it; the engine threads read the flags
// without a lock. The three flags share one atomic word, so a reader sees a
// mode the GUI thread actually set, never half of a change.
//
// "Paused" as a flag means the listeners take no packets: a recording the
// user paused, every review, and an idle window while a dialog that must not
// see live data is open. Only a paused recording is the Paused mode.
class SessionState : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Idle, Recording, Paused, Review };
    Q_ENUM(Mode)

    explicit SessionState(QObject* parent = nullptr);

    // Any thread.
    Mode mode() const { return modeOf(m_flags.load()); }
    bool recording() const { return (m_flags.load() & RecordingBit) != 0; }
    bool paused() const { return (m_flags.load() & PausedBit) != 0; }
    bool reviewing() const { return (m_flags.load() & ReviewBit) != 0; }
    // Above 0 while a session is recorded or reviewed.
    int sessionId() const { return m_sessionId.load(); }

    // GUI thread; each announces a change of the mode.
    void setRecording(bool on) { set(RecordingBit, on); }
    void setReviewing(bool on) { set(ReviewBit, on); }
    // The flag as it was, so a dialog can put it back.
    bool setPaused(bool on) { return set(PausedBit, on); }
    void setSessionId(int id) { m_sessionId.store(id); }

    // A reviewed session may be used (its data shown, replayed, exported)
    // while it is the session under review and the signed-in user may open it.
    // GUI thread: the rights are read from the workspace database.
    bool mayUseReviewed(int sessionId) const;
    // The same for the session under review now.
    bool mayUseReviewed() const { return mayUseReviewed(sessionId()); }
    // The signed-in user may open the recorded session, review or not.
    static bool userMaySee(int sessionId);

    // GUI thread. A start, a stop, or another long operation (an export, the
    // review's read, a dialog that owns the window) is under way: none of
    // them may begin another, nor may the window close meanwhile.
    enum class Busy : std::uint8_t { Starting = 1, Stopping = 2, Operation = 4 };
    Q_ENUM(Busy)
    bool busy() const { return m_busy != 0; }
    bool busy(Busy what) const { return (m_busy & static_cast<std::uint8_t>(what)) != 0; }
    void setBusy(Busy what, bool on);
    // Holds a busy state for a scope, then gives back the one it had, so
    // operations may nest.
    class BusyScope
    {
    public:
        BusyScope(SessionState& state, Busy what);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        SessionState& m_state;
        Busy m_what;
        bool m_was;
    };

    // GUI thread. The toolbars were laid out for a mode while the block
    // table was still empty; the display tick lays them out again once the
    // table is built.
    void setLayoutPending(bool pending, bool review)
    {
        m_layoutPending = pending;
        m_pendingReview = review;
    }
    bool layoutPending() const { return m_layoutPending; }
    bool pendingReview() const { return m_pendingReview; }

signals:
    void modeChanged(SessionState::Mode mode);

private:
    enum : std::uint8_t { RecordingBit = 1, PausedBit = 2, ReviewBit = 4 };
    static Mode modeOf(std::uint8_t flags);
    bool set(std::uint8_t bit, bool on);

    std::atomic<std::uint8_t> m_flags{0};
    std::atomic<int> m_sessionId{-1};
    std::uint8_t m_busy = 0;
    bool m_layoutPending = false;
    bool m_pendingReview = true;
};
