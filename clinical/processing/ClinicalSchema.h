#pragma once

#include <QString>

// Creates or upgrades the clinical tables of the workspace database and copies
// legacy customers and sessions that have no clinical rows yet, all in one
// transaction. Safe to call on every start: a complete database is left as it
// is. workspaceFolder is where the recorded session files of migrated sessions
// are looked for. On false, *error (when given) holds the reason and nothing
// of the call remains in the database.
bool EnsureClinicalDatabaseReady(const QString& databasePath, const QString& workspaceFolder,
                                 QString* error);
