/*
 * Reduces recorded data to SHA-256 hex strings, so that two recordings can be compared by one
 * value. One function hashes a session's pulse rows as SQLite returns them, the other a file's raw
 * bytes. Both answer with an empty array on failure, so two failed digests compare as equal unless
 * the caller checks for that.
 */
#include "tests/support/RecordingDigest.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace TestSupport {

QByteArray pulseRowsDigest(const QString& databasePath, int sessionId)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    QByteArray digest;
    // The order by id makes the digest repeatable. SELECT * takes in every column, so an added
    // column changes it.
    if (sqlite3_prepare_v2(db, "SELECT * FROM pulse WHERE sessionID=?1 ORDER BY id", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_bind_int(statement, 1, sessionId) == SQLITE_OK) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const char type = static_cast<char>(sqlite3_column_type(statement, c));
                // The type goes in first, so integer 1 and real 1.0 differ, and a NULL still
                // leaves its mark.
                hash.addData(QByteArrayView(&type, 1));
                if (type == SQLITE_INTEGER) {
                    const std::int64_t value = sqlite3_column_int64(statement, c);
                    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof(value)));
                } else if (type == SQLITE_FLOAT) {
                    const double value = sqlite3_column_double(statement, c);
                    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof(value)));
                } else if (type != SQLITE_NULL) {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
                    hash.addData(QByteArrayView(bytes, sqlite3_column_bytes(statement, c)));
                }
            }
        }
        // An error midway leaves the digest empty instead of covering only some rows. A session
        // without rows still gets a digest, that of empty input.
        if (rc == SQLITE_DONE)
            digest = hash.result().toHex();
    }
    // The statement goes first, since sqlite3_close refuses while one is open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return digest;
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

}
