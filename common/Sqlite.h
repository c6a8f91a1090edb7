#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The one way the program talks to SQLite. A Connection, Statement or
// Transaction releases what it holds when it goes out of scope: the handle is
// closed, the statement finalized, an uncommitted transaction rolled back.
// Operations return false on failure and give SQLite's own message (the text
// of sqlite3_errmsg) through error(), or *error where a call takes one; they
// never throw. Statements of a connection opened with SQLITE_OPEN_FULLMUTEX
// may run on several threads, each Statement on one thread at a time; open,
// exec and error() of a Connection belong to one thread.
namespace Sqlite {

class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // flags as for sqlite3_open_v2. A failed open leaves no handle behind;
    // resultCode() then tells why (SQLITE_BUSY, SQLITE_CANTOPEN, ...).
    bool open(const QString& path, int flags, QString* error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // How long a statement waits for another connection's lock before it
    // fails with "database is locked"; 0 (the default) fails at once.
    bool setBusyTimeout(int milliseconds);
    // Runs one or more statements without parameters.
    bool exec(const QString& sql, QString* error = nullptr);

    // The message of the last failed open, exec or setBusyTimeout; a
    // statement keeps the message of its own failures.
    QString error() const;
    int resultCode() const { return m_code; }
    // For the rare call the layer does not wrap; null while closed.
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    int m_code = 0;
    QString m_error;
};

enum class Step { Row, Done, Error };

class Statement
{
public:
    Statement() = default;
    // Takes over a statement prepared elsewhere; it is finalized here.
    explicit Statement(sqlite3_stmt* adopted) : m_stmt(adopted) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares the first statement of sql, finalizing any earlier one.
    bool prepare(Connection& db, const QString& sql, QString* error = nullptr);
    bool isPrepared() const { return m_stmt != nullptr; }

    // Parameters count from 1; texts and blobs are copied at once.
    bool bindNull(int index);
    bool bindInt(int index, int value);
    bool bindInt64(int index, std::int64_t value);
    bool bindDouble(int index, double value);
    bool bindText(int index, const QString& value);
    bool bindBlob(int index, const QByteArray& value);

    Step step();
    // Back to the first step; bound values stay.
    bool reset();

    int columnCount() const;
    bool isNull(int column) const;
    int columnInt(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    QByteArray columnBlob(int column) const;
    // The value as SQLite's own UTF-8 text, without a copy; valid until the
    // next step, reset or finalize.
    std::string_view columnUtf8(int column) const;

    QString error() const { return m_error; }
    // The result code of the last failure (SQLITE_BUSY, SQLITE_CONSTRAINT, ...).
    int resultCode() const { return m_code; }

    void finalize();
    sqlite3_stmt* handle() const { return m_stmt; }
    // Hands the statement to the caller, who must finalize it.
    sqlite3_stmt* release();

private:
    bool check(int rc);

    sqlite3_stmt* m_stmt = nullptr;
    int m_code = 0;
    QString m_error;
};

class Transaction
{
public:
    enum class Mode { Deferred, Immediate };

    explicit Transaction(Connection& db) : m_db(db) {}
    // Rolls back unless committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Immediate takes the write lock at once, so a busy database fails here
    // and not halfway through the work.
    bool begin(Mode mode = Mode::Deferred, QString* error = nullptr);
    bool commit(QString* error = nullptr);
    bool rollback(QString* error = nullptr);
    bool isActive() const { return m_active; }

private:
    Connection& m_db;
    bool m_active = false;
};

}
