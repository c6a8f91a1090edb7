/*
 * Runs SQL on one SQLite connection and waits out the locks of other connections. Preparing and
 * the first step of a statement are repeated while the answer is busy or locked; the later steps
 * of a read are not. The reading calls are layers: ExecAndReadData collects rows through
 * ExecAndVisit, which turns each into text on top of ExecAndStep, where the stepping, the row
 * limit and the stop at a NULL first column live. The calls on a raw sqlite3_stmt adopt it into a
 * local Statement and then take the same path.
 */
#include "recording/BaseActivator.h"

#include <QString>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

// Eleven tries have ten waits between them, so a busy file holds up the constructor for about a
// second; the ten tries of kAttempts wait 900 ms at most.
constexpr int kOpenAttempts = 11;
constexpr int kAttempts = 10;
constexpr auto kRetryWait = std::chrono::milliseconds(100);

bool IsBusy(int rc)
{
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsBusy(const Sqlite::Statement& statement)
{
    return IsBusy(statement.resultCode());
}

Sqlite::Step StepWithRetries(Sqlite::Statement& statement)
{
    Sqlite::Step step = statement.step();
    for (int attempt = 1; step == Sqlite::Step::Error && IsBusy(statement) && attempt < kAttempts; ++attempt) {
        std::this_thread::sleep_for(kRetryWait);
        step = statement.step();
    }
    return step;
}

SqlRow ReadRow(const Sqlite::Statement& statement, int columns)
{
    SqlRow row;
    row.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const std::string_view text = statement.columnUtf8(c);
        row.push_back(FromUtf8(text.data(), static_cast<int>(text.size())));
    }
    return row;
}

}

std::string ToUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::wstring FromUtf8(const char* text, int bytes)
{
    if (!text || bytes <= 0)
        return std::wstring();
    // Plain ASCII is by far the common case (every number); skip Qt for it.
    std::wstring out;
    out.reserve(static_cast<size_t>(bytes));
    for (int i = 0; i < bytes; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // From 0x80 on a byte belongs to a longer sequence, so the characters gathered so far are
        // dropped and the whole text is decoded again from its start.
        if (c >= 0x80)
            return QString::fromUtf8(text, bytes).toStdWString();
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

bool BindWText(sqlite3_stmt* statement, int index, const std::wstring& text)
{
    const std::string utf8 = ToUtf8(text);
    return sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

BaseActivator::BaseActivator(const std::wstring& path, bool shared)
{
    const QString file = QString::fromStdWString(path);
    // FULLMUTEX: the connection is shared between threads whatever the
    // library's compiled-in default is.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (shared ? SQLITE_OPEN_FULLMUTEX : SQLITE_OPEN_NOMUTEX);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kRetryWait);
        // Only a busy file is worth another try; any other failure ends the loop at once, and
        // callers learn of it through Connection().
        if (m_db.open(file, flags) || (m_db.resultCode() & 0xff) != SQLITE_BUSY)
            break;
    }
}

BaseActivator::~BaseActivator() = default;

bool BaseActivator::Prepare(const std::wstring& sql, Sqlite::Statement& statement)
{
    if (!m_db.isOpen())
        return false;
    const QString text = QString::fromStdWString(sql);
    bool prepared = statement.prepare(m_db, text);
    for (int attempt = 1; !prepared && IsBusy(statement) && attempt < kAttempts; ++attempt) {
        std::this_thread::sleep_for(kRetryWait);
        prepared = statement.prepare(m_db, text);
    }
    return prepared;
}

bool BaseActivator::Exec(Sqlite::Statement& statement)
{
    return statement.isPrepared() && StepWithRetries(statement) != Sqlite::Step::Error;
}

bool BaseActivator::ExecAndReadData(Sqlite::Statement& statement, SqlRows& rows, int maxRows)
{
    SqlRows read;
    // Asking for one row more than maxRows lets a caller tell a full result from a cut one. The
    // sum is made in 64 bits, so the largest int does not overflow. With maxRows below 1 the
    // statement still runs, but rows ends up empty.
    const bool ok = ExecAndVisit(statement, maxRows < 1 ? 0 : std::int64_t(maxRows) + 1, [&read](const SqlRow& row) {
        read.push_back(row);
    });
    // A statement that failed at its first step leaves rows as they were.
    if (ok || !read.empty())
        rows = std::move(read);
    return ok;
}

bool BaseActivator::ExecAndVisit(Sqlite::Statement& statement, std::int64_t limit, const std::function<void(const SqlRow&)>& visit)
{
    return ExecAndStep(statement, limit, [&visit](const Sqlite::Statement& row) {
        visit(ReadRow(row, row.columnCount()));
        return true;
    });
}

bool BaseActivator::ExecAndStep(Sqlite::Statement& statement, std::int64_t limit,
                                const std::function<bool(const Sqlite::Statement&)>& visit)
{
    if (!statement.isPrepared())
        return false;
    Sqlite::Step step = StepWithRetries(statement);
    if (step == Sqlite::Step::Error)
        return false;
    const int columns = statement.columnCount();
    // The first step has already run the statement, so an INSERT or a query without rows is a
    // success that never calls visit.
    if (limit < 1 || columns == 0 || step != Sqlite::Step::Row || statement.isNull(0))
        return true;
    for (std::int64_t count = 1;; ++count) {
        if (!visit(statement))
            return false;
        step = statement.step();
        // The step comes before the limit test: with limit 2 the statement is stepped once more
        // after the second row, and an error in that step still fails the read.
        if (step != Sqlite::Step::Row || count >= limit)
            break;
        if (statement.isNull(0))
            return true;
    }
    return step != Sqlite::Step::Error;
}

sqlite3_stmt* BaseActivator::PrepareQuery(const std::wstring& sql)
{
    Sqlite::Statement statement;
    return Prepare(sql, statement) ? statement.release() : nullptr;
}

bool BaseActivator::ExecPreparedQuery(sqlite3_stmt* statement)
{
    Sqlite::Statement adopted(statement);
    return Exec(adopted);
}

void BaseActivator::ReleaseCache()
{
    if (sqlite3* db = m_db.handle())
        sqlite3_db_release_memory(db);
}

bool BaseActivator::ExecQuery(const std::wstring& sql)
{
    return ExecPreparedQuery(PrepareQuery(sql));
}

bool BaseActivator::ExecPreparedQueryAndReadData(sqlite3_stmt* statement, SqlRows& rows, int maxRows)
{
    Sqlite::Statement adopted(statement);
    return ExecAndReadData(adopted, rows, maxRows);
}
