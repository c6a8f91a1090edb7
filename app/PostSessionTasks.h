#pragma once

#include "mainwindow/PostSessionWork.h"
#include "mainwindow/SessionEndProcessor.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

// The work that follows a finished recording: its clinical rows, then its
// deep analysis, one task per recording on a thread of its own, and the
// catch-up of sessions an earlier run left unprocessed. The tasks are
// started and waited for on the GUI thread; the window waits for every task
// before it is destroyed.
class PostSessionTasks : public PostSessionWork
{
public:
    // Builds the clinical processor of each batch; when empty, nothing is processed.
    explicit PostSessionTasks(SessionEndProcessorFactory factory);

    // The clinical and analysis tables of the workspace database; a failure
    // is logged and the tasks run anyway.
    static void EnsureSchemas();
    // The clinical processing the program runs: the clinical rows of the session.
    static SessionEndProcessorFactory ClinicalProcessing();

    // The schemas, the clinical catch-up, then on a task of its own the
    // analysis catch-up.
    void RunCatchUp() override;
    void Start(int sessionId) override;
    void StartProcessing(int legacySessionId) override;
    bool Pending() const override { return !m_pending.empty(); }
    bool WaitFor(std::chrono::milliseconds bound) override;
    void SetClosing() override;
    void Finish() override;

private:
    SessionEndProcessorFactory m_factory;
    std::vector<std::future<void>> m_pending;
    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);
};
