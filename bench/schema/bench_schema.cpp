// Start-up cost of the schema steps on a large legacy workspace database:
// the first run migrates every customer and session, later runs find nothing
// to do. Prints one line per figure: name, value, unit.

#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalSchema.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include <sqlite3.h>

namespace {

bool makeLegacyDatabase(const QString& path, int customers, int sessionsPerCustomer)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    bool ok = sqlite3_exec(db,
                           "CREATE TABLE customer ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "'name' varchar(255) NOT NULL, 'note' varchar(500));"
                           "CREATE TABLE sessions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "'userID' INTEGER, 'time' INTEGER);"
                           "BEGIN;",
                           nullptr, nullptr, nullptr)
        == SQLITE_OK;
    sqlite3_stmt* customer = nullptr;
    sqlite3_stmt* session = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO customer (name) VALUES (?1);", -1, &customer, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "INSERT INTO sessions (userID, time) VALUES (?1, ?2);", -1, &session, nullptr) == SQLITE_OK;
    for (int c = 1; ok && c <= customers; ++c) {
        const QByteArray name = "Customer " + QByteArray::number(c);
        sqlite3_bind_text(customer, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(customer) == SQLITE_DONE;
        sqlite3_reset(customer);
    }
    // Sessions of all customers interleaved, as a busy practice records them.
    for (int s = 0; ok && s < customers * sessionsPerCustomer; ++s) {
        sqlite3_bind_int(session, 1, 1 + s % customers);
        sqlite3_bind_int64(session, 2, 1600000000LL + 600LL * s);
        ok = sqlite3_step(session) == SQLITE_DONE;
        sqlite3_reset(session);
    }
    sqlite3_finalize(customer);
    sqlite3_finalize(session);
    ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s, %.1f, %s\n", name, value, unit);
}

}

int main()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Orvane.db"));
    const int customers = 200;
    const int perCustomer = 100;
    if (!makeLegacyDatabase(db, customers, perCustomer)) {
        std::fprintf(stderr, "could not build the legacy database\n");
        return 1;
    }
    print("legacy_sessions", customers * perCustomer, "rows");

    QString error;
    QElapsedTimer t;
    t.start();
    if (!EnsureClinicalDatabaseReady(db, dir.path(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    print("clinical_schema_first_run", t.nsecsElapsed() / 1e6, "ms");

    t.restart();
    EnsureClinicalDatabaseReady(db, dir.path(), &error);
    print("clinical_schema_recheck", t.nsecsElapsed() / 1e6, "ms");

    t.restart();
    if (!SessionPostAnalysisSchemaManager::EnsureSchema(db, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    print("analysis_schema_first_run", t.nsecsElapsed() / 1e6, "ms");

    t.restart();
    SessionPostAnalysisSchemaManager::EnsureSchema(db, &error);
    print("analysis_schema_recheck", t.nsecsElapsed() / 1e6, "ms");
    return 0;
}
