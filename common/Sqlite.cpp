/*
 * Wraps SQLite handles in owning objects and turns result codes into bools with a kept message. A
 * Connection is opened first; a Statement is prepared on it, bound, stepped until Done and reset
 * before it runs again; a Transaction brackets such work with BEGIN and COMMIT. Connection and
 * Statement each keep their own code and message, while Transaction keeps just its active flag and
 * runs its SQL through the Connection's exec. It holds that Connection by reference, so the
 * Connection object must outlive it.
 */
#include "common/Sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace Sqlite {

namespace {

// Copies the text, so the caller may free SQLite's buffer afterwards; a null or empty message
// still gives a readable one.
QString messageText(const char* message)
{
    return (message && *message) ? QString::fromUtf8(message) : QStringLiteral("unknown sqlite error");
}

void give(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}

Connection::~Connection()
{
    close();
}

// The source is left with a null handle, so its destructor closes nothing.
Connection::Connection(Connection&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_code(other.m_code)
    , m_error(std::move(other.m_error))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    // Without this test a self-assignment would close the handle it is about to keep.
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_code = other.m_code;
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool Connection::open(const QString& path, int flags, QString* error)
{
    close();
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    m_code = sqlite3_open_v2(file.constData(), &db, flags, nullptr);
    if (m_code == SQLITE_OK) {
        m_db = db;
        m_error.clear();
        return true;
    }
    // Without memory SQLite gives no handle, only the code.
    m_error = messageText(db ? sqlite3_errmsg(db) : sqlite3_errstr(m_code));
    // SQLite can hand out a handle even when the open fails, and it must be closed; the message is
    // read first because it belongs to that handle. Closing null does nothing.
    sqlite3_close(db);
    give(error, m_error);
    return false;
}

void Connection::close()
{
    // close_v2: a statement that outlives its connection keeps it alive until
    // finalized instead of leaving a dangling handle.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Connection::setBusyTimeout(int milliseconds)
{
    if (!m_db)
        return false;
    m_code = sqlite3_busy_timeout(m_db, milliseconds);
    if (m_code != SQLITE_OK)
        m_error = messageText(sqlite3_errmsg(m_db));
    return m_code == SQLITE_OK;
}

bool Connection::exec(const QString& sql, QString* error)
{
    if (!m_db) {
        m_code = SQLITE_MISUSE;
        m_error = QStringLiteral("database is not open");
        give(error, m_error);
        return false;
    }
    const QByteArray text = sql.toUtf8();
    char* message = nullptr;
    // Stops at the first statement that fails; those before it keep their effect unless an
    // enclosing transaction is rolled back.
    m_code = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &message);
    if (m_code != SQLITE_OK) {
        m_error = messageText(message);
        give(error, m_error);
    }
    sqlite3_free(message);
    return m_code == SQLITE_OK;
}

QString Connection::error() const
{
    return m_error;
}

Statement::~Statement()
{
    finalize();
}

Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_code(other.m_code)
    , m_error(std::move(other.m_error))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_code = other.m_code;
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool Statement::prepare(Connection& db, const QString& sql, QString* error)
{
    finalize();
    if (!db.handle()) {
        m_code = SQLITE_MISUSE;
        m_error = QStringLiteral("database is not open");
        give(error, m_error);
        return false;
    }
    const QByteArray text = sql.toUtf8();
    m_code = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    if (m_code != SQLITE_OK) {
        m_error = messageText(sqlite3_errmsg(db.handle()));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        give(error, m_error);
        return false;
    }
    // Text without a statement (blank, only a comment) prepares to nothing.
    if (!m_stmt) {
        m_code = SQLITE_MISUSE;
        m_error = QStringLiteral("no statement in the text");
        give(error, m_error);
        return false;
    }
    return true;
}

// Success leaves m_code and m_error alone, so a later good bind does not erase an earlier failure.
// The message comes from the connection SQLite itself links to the statement, so no Connection
// reference is kept; without a statement there is just the generic text for the code.
bool Statement::check(int rc)
{
    if (rc == SQLITE_OK)
        return true;
    m_code = rc;
    m_error = messageText(m_stmt ? sqlite3_errmsg(sqlite3_db_handle(m_stmt)) : sqlite3_errstr(rc));
    return false;
}

bool Statement::bindNull(int index)
{
    return check(sqlite3_bind_null(m_stmt, index));
}

bool Statement::bindInt(int index, int value)
{
    return check(sqlite3_bind_int(m_stmt, index, value));
}

bool Statement::bindInt64(int index, std::int64_t value)
{
    return check(sqlite3_bind_int64(m_stmt, index, static_cast<sqlite3_int64>(value)));
}

bool Statement::bindDouble(int index, double value)
{
    return check(sqlite3_bind_double(m_stmt, index, value));
}

bool Statement::bindText(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // utf8 is gone when this returns, so SQLITE_TRANSIENT makes SQLite take its own copy.
    return check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

bool Statement::bindBlob(int index, const QByteArray& value)
{
    // A null pointer would bind NULL; an empty blob stays a blob.
    static const char empty = 0;
    const char* data = value.isEmpty() ? &empty : value.constData();
    return check(sqlite3_bind_blob(m_stmt, index, data, int(value.size()), SQLITE_TRANSIENT));
}

Step Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    // Row and Done are nonzero codes too; sent through check() they would be recorded as failures.
    if (rc == SQLITE_ROW)
        return Step::Row;
    if (rc == SQLITE_DONE)
        return Step::Done;
    check(rc);
    return Step::Error;
}

// sqlite3_reset returns the failure of the last step again, so false here can mean that the
// earlier run failed, not the reset.
bool Statement::reset()
{
    return check(sqlite3_reset(m_stmt));
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

// Ask before reading the value: a column call that converts it leaves the type undefined.
bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int Statement::columnInt(int column) const
{
    return sqlite3_column_int(m_stmt, column);
}

std::int64_t Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString Statement::columnText(int column) const
{
    const std::string_view text = columnUtf8(column);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QByteArray Statement::columnBlob(int column) const
{
    const void* data = sqlite3_column_blob(m_stmt, column);
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    // SQLite gives a null pointer for an empty blob as well as for NULL; both come back empty
    // here, and isNull() tells them apart.
    return data ? QByteArray(static_cast<const char*>(data), bytes) : QByteArray();
}

std::string_view Statement::columnUtf8(int column) const
{
    // Text first, bytes second: the conversion to text may change the size.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return {};
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

void Statement::finalize()
{
    // The result of sqlite3_finalize is dropped, as it repeats the failure of the last step.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

sqlite3_stmt* Statement::release()
{
    // Clearing m_stmt keeps the destructor from finalizing what the caller now owns.
    return std::exchange(m_stmt, nullptr);
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::begin(Mode mode, QString* error)
{
    if (m_active) {
        give(error, QStringLiteral("transaction already begun"));
        return false;
    }
    // Active only if BEGIN succeeded, so a failed begin leaves nothing for the destructor to roll
    // back.
    m_active = m_db.exec(mode == Mode::Immediate ? QStringLiteral("BEGIN IMMEDIATE;") : QStringLiteral("BEGIN;"),
                         error);
    return m_active;
}

bool Transaction::commit(QString* error)
{
    if (!m_active) {
        give(error, QStringLiteral("no transaction is active"));
        return false;
    }
    // A failed COMMIT (a busy reader, a deferred constraint) leaves the
    // transaction open; the destructor then rolls it back.
    if (!m_db.exec(QStringLiteral("COMMIT;"), error))
        return false;
    m_active = false;
    return true;
}

bool Transaction::rollback(QString* error)
{
    if (!m_active)
        return true;
    // Cleared first, so a failed ROLLBACK is not tried again by the destructor.
    m_active = false;
    // Some errors (a full disk, an interrupt) make SQLite roll back on its own.
    if (!m_db.handle() || sqlite3_get_autocommit(m_db.handle()))
        return true;
    return m_db.exec(QStringLiteral("ROLLBACK;"), error);
}

}
