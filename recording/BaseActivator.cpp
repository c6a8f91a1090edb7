#include "recording/BaseActivator.h"

#include <QString>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kOpenAttempts = 11;
constexpr int kAttempts = 10;
constexpr auto kRetryWait = std::chrono::milliseconds(100);

bool IsBusy(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsGood(int rc)
{
    return rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE;
}

int StepWithRetries(sqlite3_stmt* statement)
{
    int rc = sqlite3_step(statement);
    for (int attempt = 1; IsBusy(rc) && attempt < kAttempts; ++attempt) {
        std::this_thread::sleep_for(kRetryWait);
        rc = sqlite3_step(statement);
    }
    return rc;
}

SqlRow ReadRow(sqlite3_stmt* statement, int columns)
{
    SqlRow row;
    row.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.push_back(text ? FromUtf8(text, sqlite3_column_bytes(statement, c)) : std::wstring());
    }
    return row;
}

bool FirstColumnIsNull(sqlite3_stmt* statement)
{
    return sqlite3_column_type(statement, 0) == SQLITE_NULL;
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

BaseActivator::BaseActivator(const std::wstring& path)
{
    const std::string file = ToUtf8(path);
    // FULLMUTEX: the connection is shared between threads whatever the
    // library's compiled-in default is.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0) {
            sqlite3_close(m_db);
            m_db = nullptr;
            std::this_thread::sleep_for(kRetryWait);
        }
        rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY)
            break;
    }
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

BaseActivator::~BaseActivator()
{
    // close_v2 so that a statement still held elsewhere cannot keep a dangling handle.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3_stmt* BaseActivator::PrepareQuery(const std::wstring& sql)
{
    if (!m_db)
        return nullptr;
    const std::string text = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr);
    for (int attempt = 1; IsBusy(rc) && attempt < kAttempts; ++attempt) {
        sqlite3_finalize(statement);
        statement = nullptr;
        std::this_thread::sleep_for(kRetryWait);
        rc = sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr);
    }
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

bool BaseActivator::ExecPreparedQuery(sqlite3_stmt* statement)
{
    if (!statement)
        return false;
    const int rc = StepWithRetries(statement);
    sqlite3_finalize(statement);
    return IsGood(rc);
}

bool BaseActivator::ExecQuery(const std::wstring& sql)
{
    return ExecPreparedQuery(PrepareQuery(sql));
}

bool BaseActivator::ExecPreparedQueryAndReadData(sqlite3_stmt* statement, SqlRows& rows, int maxRows)
{
    if (!statement)
        return false;
    int rc = StepWithRetries(statement);
    if (!IsGood(rc)) {
        sqlite3_finalize(statement);
        return false;
    }
    rows.clear();
    const int columns = sqlite3_column_count(statement);
    if (maxRows < 1 || columns == 0 || rc != SQLITE_ROW || FirstColumnIsNull(statement)) {
        sqlite3_finalize(statement);
        return true;
    }
    for (;;) {
        rows.push_back(ReadRow(statement, columns));
        const size_t index = rows.size() - 1;
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW || index >= static_cast<size_t>(maxRows))
            break;
        if (FirstColumnIsNull(statement)) {
            sqlite3_finalize(statement);
            return true;
        }
    }
    sqlite3_finalize(statement);
    return IsGood(rc);
}
