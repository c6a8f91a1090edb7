#pragma once

#include "recording/BaseActivator.h"
#include "recording/GraphPacket.h"
#include "recording/HRVGraphPacket.h"
#include "common/IBIHRVPackage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <QString>
#include <string>
#include <vector>

class QJsonObject;

// The session database object over the legacy tables of the workspace
// database: one operation per statement, every value bound as a parameter.
// One connection serves the GUI thread and the HRV thread.
// A customer name (or other stored text) as it may be shown or logged: control
// and text-direction characters become U+FFFD, so a name taken from an
// imported package cannot reorder or forge the text around it.
std::wstring VisibleText(const std::wstring& text);
QString VisibleText(const QString& text);

class DetectorLog
{
public:
    // The most beats of one session that are imported or read whole: an
    // import refuses a recording with more, a read stops there.
    static constexpr std::uint32_t kMaxSessionBeats = 1000000;
    // An import's progress, called on the thread the import runs on with the
    // bytes handled so far and in all; false cancels the import, which then
    // undoes what it did.
    using ImportProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

    // Opens (creating when missing) the database, creates the legacy tables
    // and settles pending imports; the outcome of that decides IsReady().
    explicit DetectorLog(const std::wstring& dbPath);
    ~DetectorLog();
    DetectorLog(const DetectorLog&) = delete;
    DetectorLog& operator=(const DetectorLog&) = delete;

    // Creates the legacy tables and indexes that are missing. False when a
    // statement fails; TablesError() then holds SQLite's reason for the first.
    bool CreateTables();
    const std::string& TablesError() const { return m_tablesError; }

    bool SetOption(const std::wstring& name, int value);
    bool GetOption(const std::wstring& name, int& value);

    bool GetCustomers(std::vector<int>& ids, std::vector<std::wstring>& names, std::vector<std::wstring>& notes);
    bool GetCustomerName(int id, std::wstring& name, std::wstring& note);
    bool AddCustomer(const std::wstring& name, const std::wstring& note);
    bool UpdateCustomer(int id, const std::wstring& name, const std::wstring& note);
    bool RemoveCustomer(int id);
    // First customer in table order whose name is exactly name; -1 when none.
    int FindCustomer(const std::wstring& name);

    bool GetQuestions(std::vector<int>& ids, std::vector<std::wstring>& texts, std::vector<bool>& badflags,
                      std::vector<std::wstring>& colors, std::vector<std::wstring>& types,
                      std::vector<int>& sns, std::vector<int>& timernexts);
    bool GetQuestionName(int id, std::wstring& text, bool& badflag, std::wstring& color, std::wstring& type,
                         int& sn, int& timernext);
    bool AddQuestion(const std::wstring& text, bool badflag, const std::wstring& color, const std::wstring& type,
                     int sn, int timernext);
    bool UpdateQuestion(int id, const std::wstring& text, bool badflag, const std::wstring& color,
                        const std::wstring& type, int sn, int timernext);
    // Takes the question out of every set; deletes it unless a recorded
    // session asked it, in which case it only leaves GetQuestions' list.
    bool RemoveQuestion(int id);

    bool GetQuestionsSet(std::vector<int>& ids, std::vector<std::wstring>& names);
    bool AddQuestionsSet(const std::wstring& name);
    bool RemoveQuestionsSet(int id);
    bool GetQuestionsForSet(int setId, std::vector<int>& questionIds, std::vector<int>& levels);
    bool AddQuestionToSet(int setId, int questionId, int level);
    bool SwapQuestionsInSet(int setId, int first, int second);
    bool RemoveQuestionFromSet(int setId, int questionId);

    bool GetSession(int sessionId, int& customerId, int& startTime);
    // The customer's sessions, newest start first.
    bool GetCustomerSessions(int customerId, std::vector<int>& ids, std::vector<int>& startTimes);
    // The sessions whose start time (seconds since 1970) is startTime.
    bool GetSessionsStartedAt(int startTime, std::vector<int>& ids);
    // The new session's id; -1 while not ready, 0 when the insert failed.
    int StartNewSession(int customerId);
    bool SetSessionTime(int sessionId, int time);
    bool RemoveSession(int sessionId);

    // How one pulse row insert ended. Busy: another connection holds the
    // database (or a table) locked, so the same row may be tried again later.
    enum class PulseWrite { Stored, Busy, Failed };
    // One pulse row per beat; called on the HRV thread. A single attempt that
    // never waits for a lock: a wait would hold the connection, which the GUI
    // thread shares, and stall the beats behind it.
    bool InserHRVPackage(int sessionId, int time, int hrRaw, int interval, const IBIHRVPackage& beat);
    // The same insert, telling a busy database apart from every other failure
    // (disk full, I/O error, constraint).
    PulseWrite TryInserHRVPackage(int sessionId, int time, int hrRaw, int interval, const IBIHRVPackage& beat);
    bool InsertImportedHRVPackage(int sessionId, const HRVGraphPacket& beat);
    // The session's first kMaxSessionBeats beats by time.
    bool GetHRVPackages(int sessionId, std::vector<HRVGraphPacket>& beats);
    // The same beats read on connections of its own, so a long read never
    // holds the one the GUI thread and the HRV thread share; a long table is
    // read in parts on threads of its own. keepGoing is asked now and then,
    // from one of those threads at a time; false stops the read, which then
    // answers false.
    bool ReadSessionBeats(int sessionId, std::vector<HRVGraphPacket>& beats,
                          const std::function<bool()>& keepGoing) const;
    bool GetRawPackages(int sessionId, std::vector<int>& times, std::vector<GraphPacket>& packets);

    bool InsertSessionQuestion(int sessionId, int time, int question, int timetoask, int timesincelastanswer);
    bool InsertSessionAnswer(int sessionId, int time, int question, bool answer, int timetoanswer);

    // Writes the session as the package folder "session-<id>-<uuid>.orvsession"
    // inside destination (an existing folder, UTF-8): all of it or nothing, and
    // nothing a package import would refuse. The database is read on a
    // connection of its own, so beats a recording writes on this one are never
    // part of the export's transaction. outputPath, when given, is emptied and
    // on success receives the package path (UTF-8).
    bool Export(int sessionId, const std::wstring& sessionsFolder, const std::string& destination,
                std::string* outputPath = nullptr);
    // Imports a package's "recording.orv", or a recording file that lies alone
    // (UTF-8 path), as a new session with its files under sessionsFolder and
    // the export folder beside the database. All or nothing: an import journal
    // in sessionsFolder lets the next start undo one that a crash cut short.
    // newId, when given, is -1 unless the import succeeds. Refused while not ready.
    // May run on a thread of its own while nothing else uses this object.
    bool Import(const std::wstring& sessionsFolder, const std::string& recordingPath, int* newId = nullptr,
                const ImportProgress& progress = {});

    // Settles the import journals left in folder (a path ending in "/") and
    // stores the outcome as the ready flag.
    bool RecoverPendingImports(const std::wstring& folder);

    // Puts the database file into write-ahead-log mode, which the file keeps:
    // a commit then blocks no reader and syncs once. False when the file stays
    // in another mode (another connection holds it, or the folder is read-only).
    bool EnableWriteAheadLog();

    bool IsReady() const { return m_ready.load(); }
    const std::wstring& DatabasePath() const { return m_dbPath; }
    BaseActivator& Activator() { return m_activator; }

private:
    // A pulse insert of rows beats, prepared once per import and run for
    // every group of beats: the statement's start and its AUTOINCREMENT
    // bookkeeping are paid once per group.
    static constexpr int kImportRowsPerInsert = 32;
    bool PrepareImportedBeats(Sqlite::Statement& insert, int rows);
    bool InsertImportedBeats(Sqlite::Statement& insert, int sessionId, const HRVGraphPacket* beats, int rows);
    // The snapshot's questions as new rows, and the session's asked and answered rows pointing at them.
    bool RestoreQuestions(const QJsonObject& snapshot, int sessionId);

    BaseActivator m_activator;
    std::wstring m_dbPath;
    // Set by the start-up recovery; cleared by an import that cannot undo its moves.
    std::atomic<bool> m_ready{true};
    std::string m_tablesError;
    // The beat insert, prepared at the first beat and kept: a recording runs
    // it once a beat for hours. Each run is still its own transaction,
    // committed (and synced) before the call returns. Declared after the
    // connection, so it is finalized first.
    std::mutex m_pulseInsertMutex;
    Sqlite::Statement m_pulseInsert;
};
