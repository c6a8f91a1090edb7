/*
 * Runs the work after a recording on std::async threads and keeps their futures in m_pending,
 * where WaitFor and Finish find them. Each task gets copies of the factory, paths and flag it
 * needs, so it never reaches back into this object. The shared closing flag is handed to both
 * catch-ups as their test for going on; the tasks for a single session do not look at it and run
 * to their end.
 */
#include "app/PostSessionTasks.h"

#include "analysis/AnalysisCatchUp.h"
#include "analysis/SessionDeepAnalysisEngine.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalCatchUp.h"
#include "clinical/processing/ClinicalProcessor.h"
#include "clinical/processing/ClinicalSchema.h"
#include "common/WorkingDir.h"
#include "common/RecordingMemory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <chrono>

namespace {

void LogUnhandled(const std::wstring& workingFolder, int sessionId)
{
    ClinicalProcessor::AppendLog(QString::fromStdWString(workingFolder),
                                 QStringLiteral("Unhandled exception in processSessionEndClinicalSafe for legacy session ")
                                     + QString::number(sessionId));
}

// Fits ClinicalProcessor to the interface the factory returns, so the tasks can run another
// processor without knowing its type. The processor is a member and lives exactly as long as this
// adapter.
class ClinicalSessionEnd : public SessionEndProcessor
{
public:
    ClinicalSessionEnd(const std::wstring& databasePath, const std::wstring& workingFolder)
        : m_processor(databasePath, workingFolder)
    {
    }
    bool ProcessSessionEndSafe(int legacySessionId) override { return m_processor.ProcessSessionEndSafe(legacySessionId); }

private:
    ClinicalProcessor m_processor;
};

}

SessionEndProcessorFactory PostSessionTasks::ClinicalProcessing()
{
    return [](const std::wstring& databasePath, const std::wstring& workingFolder) {
        return std::make_unique<ClinicalSessionEnd>(databasePath, workingFolder);
    };
}

PostSessionTasks::PostSessionTasks(SessionEndProcessorFactory factory) : m_factory(std::move(factory)) {}

void PostSessionTasks::EnsureSchemas()
{
    const QString folder = GetWorkingDirPath();
    const QString dbPath = folder + QStringLiteral("Orvane.db");
    QString error;
    EnsureClinicalDatabaseReady(dbPath, folder, &error);
    // Both steps share this string, so text left by the clinical step must not turn up in the log
    // line of the analysis step.
    error.clear();
    if (!SessionPostAnalysisSchemaManager::EnsureSchema(dbPath, &error)) {
        QFile log(folder + QStringLiteral("post_session_analysis.log"));
        // Append mode keeps the lines of earlier starts.
        if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            log.write((QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QStringLiteral(" Startup schema ensure failed: ")
                       + error + QLatin1Char('\n')).toUtf8());
        }
    }
}

void PostSessionTasks::RunCatchUp()
{
    EnsureSchemas();
    const QString folder = GetWorkingDirPath();
    const QString dbPath = QDir::toNativeSeparators(folder + QStringLiteral("Orvane.db"));
    // The schemas are ensured even without a factory, but neither catch-up runs then.
    if (!m_factory)
        return;
    const std::shared_ptr<std::atomic<bool>> closing = m_closing;
    std::unique_ptr<SessionEndProcessor> processor;
    bool made = false;
    ::RunClinicalCatchUp(
        dbPath,
        [&](int id) {
            // The processor is built for the first session that needs one and reused for the
            // others, so a run with nothing to catch up builds none. The separate flag matters
            // when the factory returns null: it is not asked again, and each session simply yields
            // false.
            if (!made) {
                made = true;
                processor = m_factory(dbPath.toStdWString(), QDir::toNativeSeparators(folder).toStdWString());
            }
            return processor && processor->ProcessSessionEndSafe(id);
        },
        [closing] { return !closing->load(); });
    // A session whose post-session task was cut short after its clinical rows
    // never got its analysis; that runs here, after the clinical catch-up, on
    // a thread of its own like every post-session analysis.
    m_pending.push_back(std::async(std::launch::async, [dbPath, folder, closing] {
        try {
            RunAnalysisCatchUp(dbPath, QDir::toNativeSeparators(folder), [closing] { return !closing->load(); });
        } catch (...) {
        }
    }));
}

// Queues the clinical step and then the deep analysis of one session as a single task, which keeps
// the two in order on the same thread. Paths are worked out here, before the thread starts, and
// copied into it.
void PostSessionTasks::Start(int sessionId)
{
    const QString folder = GetWorkingDirPath();
    const std::wstring dbPath = QDir::toNativeSeparators(folder + QStringLiteral("Orvane.db")).toStdWString();
    const std::wstring workingFolder = QDir::toNativeSeparators(folder).toStdWString();
    const SessionEndProcessorFactory factory = m_factory;
    m_pending.push_back(std::async(std::launch::async, [factory, dbPath, workingFolder, sessionId] {
        try {
            // The processor's connection stays open until the analysis returned.
            std::unique_ptr<SessionEndProcessor> seam;
            std::unique_ptr<ClinicalProcessor> processor;
            // With a factory, its processor does the clinical step, and a null one only skips that
            // step. Without a factory, ClinicalProcessor is used directly. The analysis follows in
            // each case unless an exception ends the task.
            if (factory) {
                seam = factory(dbPath, workingFolder);
                if (seam)
                    seam->ProcessSessionEndSafe(sessionId);
            } else {
                processor = std::make_unique<ClinicalProcessor>(dbPath, workingFolder);
                processor->ProcessSessionEndSafe(sessionId);
            }
            {
                // This inner block ends the engine's life before the memory is released below;
                // with the engine still alive, its samples would not yet be free to give back.
                SessionDeepAnalysisEngine analysis(QString::fromStdWString(dbPath),
                                                   QString::fromStdWString(workingFolder));
                QString error;
                analysis.AnalyzeSession(sessionId, error);
            }
            // The analysis held the whole session's samples in this thread's
            // arena; the window's trim at Stop ran before they were freed.
            RecordingMemory::ReleaseFreedMemory();
        } catch (...) {
            LogUnhandled(workingFolder, sessionId);
        }
    }));
}

// Does the clinical step alone, without the analysis that Start adds, and queues nothing when
// there is no factory.
void PostSessionTasks::StartProcessing(int legacySessionId)
{
    const SessionEndProcessorFactory factory = m_factory;
    if (!factory)
        return;
    const QString folder = GetWorkingDirPath();
    const std::wstring dbPath = QDir::toNativeSeparators(folder + QStringLiteral("Orvane.db")).toStdWString();
    const std::wstring workingFolder = QDir::toNativeSeparators(folder).toStdWString();
    m_pending.push_back(std::async(std::launch::async, [factory, dbPath, workingFolder, legacySessionId] {
        // A failing task must not take the program with it.
        try {
            if (std::unique_ptr<SessionEndProcessor> processor = factory(dbPath, workingFolder))
                processor->ProcessSessionEndSafe(legacySessionId);
        } catch (...) {
        }
    }));
}

// Applies the bound to each task in turn, not to the whole list: three tasks and a bound of 50 ms
// can take almost 150 ms. The first task that is not ready ends the call with false and leaves the
// list untouched, so the caller can simply ask again. A bound of zero only polls.
bool PostSessionTasks::WaitFor(std::chrono::milliseconds bound)
{
    for (std::future<void>& task : m_pending) {
        if (task.valid() && task.wait_for(bound) != std::future_status::ready)
            return false;
    }
    m_pending.clear();
    return true;
}

// Raises the flag and returns at once; the waiting is left to WaitFor or Finish.
void PostSessionTasks::SetClosing()
{
    m_closing->store(true);
}

// Waits without a time limit, newest task first, and drops each future once its task has ended, so
// Pending() is false afterwards. The flag goes up before the first wait, or a long catch-up would
// be waited for in full.
void PostSessionTasks::Finish()
{
    m_closing->store(true);
    while (!m_pending.empty()) {
        // Waiting on a future that has no shared state is undefined behaviour.
        if (m_pending.back().valid())
            m_pending.back().wait();
        m_pending.pop_back();
    }
}
