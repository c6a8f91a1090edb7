#pragma once

#include <chrono>

// The work that follows a finished recording, as the window drives it: the
// program's start-up owns it and hands it to the window, which starts its
// tasks, waits for them behind its busy dialog and, before it is destroyed,
// for every one of them. GUI thread only.
class PostSessionWork
{
public:
    virtual ~PostSessionWork() = default;

    // The catch-up of sessions an earlier run left unprocessed.
    virtual void RunCatchUp() = 0;
    // One task per finished recording: its clinical rows, then its deep analysis.
    virtual void Start(int sessionId) = 0;
    // The clinical processing of a finished recording as one task.
    virtual void StartProcessing(int legacySessionId) = 0;
    // Whether a task was started and not yet waited for.
    virtual bool Pending() const = 0;
    // Waits at most `bound` for the tasks; true once every one has ended,
    // and they are then forgotten.
    virtual bool WaitFor(std::chrono::milliseconds bound) = 0;
    // Closing: the analysis catch-up stops before its next session.
    virtual void SetClosing() = 0;
    // Waits for every task, the last one first.
    virtual void Finish() = 0;
};
