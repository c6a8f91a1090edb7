#pragma once

#include <QString>

namespace TestSupport {

// The statements that create the eleven legacy tables of the workspace
// database (customer, sessions, pulse, ...), written the way the recorder
// writes them; for building legacy databases with the sqlite3 tool.
QString legacyTablesSql();

// Creates the legacy tables in dbPath through the sqlite3 tool; true when the
// customer and sessions tables exist afterwards.
bool createLegacyTables(const QString& dbPath);

}
