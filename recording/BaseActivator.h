#pragma once

#include "common/Sqlite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One result row: every value as text, NULL as an empty text.
using SqlRow = std::vector<std::wstring>;
using SqlRows = std::vector<SqlRow>;

// One SQLite connection, shared by the GUI thread and the HRV thread. The
// connection is opened in serialized mode, so the library orders the calls of
// both threads; this class adds no lock. A busy or locked database is retried
// on the calling thread (100 ms apart) because other components keep their
// own connections to the same file.
class BaseActivator
{
public:
    // shared false: a connection that one thread keeps to itself, whose
    // calls then take no lock.
    explicit BaseActivator(const std::wstring& path, bool shared = true);
    ~BaseActivator();
    BaseActivator(const BaseActivator&) = delete;
    BaseActivator& operator=(const BaseActivator&) = delete;

    // Null without a connection or when the text does not prepare. The caller
    // binds its parameters and hands the statement to exactly one of the
    // execution operations below, which finalize it.
    sqlite3_stmt* PrepareQuery(const std::wstring& sql);
    // One step; true when it answered OK, ROW or DONE.
    bool ExecPreparedQuery(sqlite3_stmt* statement);
    bool ExecQuery(const std::wstring& sql);
    // Reads up to maxRows + 1 rows into rows (emptied first); a NULL in the
    // first column ends the read. On a failure mid-read the rows so far stay.
    bool ExecPreparedQueryAndReadData(sqlite3_stmt* statement, SqlRows& rows, int maxRows);

    // The same three operations over a statement of the SQLite layer; the
    // statement stays with the caller, who may bind it before running it.
    bool Prepare(const std::wstring& sql, Sqlite::Statement& statement);
    bool Exec(Sqlite::Statement& statement);
    bool ExecAndReadData(Sqlite::Statement& statement, SqlRows& rows, int maxRows);
    // Runs the statement and hands each row (at most limit rows, with the same
    // stop at a NULL first column) to visit instead of keeping them.
    bool ExecAndVisit(Sqlite::Statement& statement, std::int64_t limit, const std::function<void(const SqlRow&)>& visit);
    // The same read handing visit the statement at each row, so the caller
    // takes the values in their stored types; false from visit stops the
    // read, which then answers false.
    bool ExecAndStep(Sqlite::Statement& statement, std::int64_t limit,
                     const std::function<bool(const Sqlite::Statement&)>& visit);

    // The raw handle for operations that run their own statements (package
    // export and import); null when opening failed.
    sqlite3* Connection() const { return m_db.handle(); }
    Sqlite::Connection& Database() { return m_db; }
    // Gives back the cache pages the connection holds unused (a recording's
    // beat rows leave it full); later reads fill it again as needed.
    void ReleaseCache();

private:
    Sqlite::Connection m_db;
};

// Texts cross the database as UTF-8 (wide string to UTF-16 to UTF-8).
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const char* text, int bytes);
// Binds text as UTF-8 to parameter index (1-based); the library copies it.
bool BindWText(sqlite3_stmt* statement, int index, const std::wstring& text);
