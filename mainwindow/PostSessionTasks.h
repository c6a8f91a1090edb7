#pragma once

#include "mainwindow/SessionEndProcessor.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class QWidget;

// The work that follows a finished recording: its clinical rows, then its
// deep analysis, one task per recording on a thread of its own, and the
// catch-up of sessions an earlier run left unprocessed. The tasks are
// started and waited for on the GUI thread; the window waits for every task
// before it is destroyed.
class PostSessionTasks
{
public:
    // Builds the clinical processor of each batch; when empty, nothing is processed.
    explicit PostSessionTasks(SessionEndProcessorFactory factory);

    // The clinical and analysis tables of the workspace database; a failure
    // is logged and the tasks run anyway.
    static void EnsureSchemas();

    // The clinical catch-up, then on a task of its own the analysis catch-up.
    void RunCatchUp();
    // One task per finished recording: its clinical rows, then its deep analysis.
    void Start(int sessionId);
    // The clinical processing of a finished recording as one task.
    void StartProcessing(int legacySessionId);
    // Waits behind a busy dialog over `parent`; false when the user
    // cancelled, with every task kept.
    bool Wait(QWidget* parent);
    // Closing: the analysis catch-up stops before its next session.
    void SetClosing();
    // Waits for every task, the last one first.
    void Finish();

private:
    SessionEndProcessorFactory m_factory;
    std::vector<std::future<void>> m_pending;
    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);
};
