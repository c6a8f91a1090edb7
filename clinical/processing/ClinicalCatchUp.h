#pragma once

#include <QString>

#include <vector>

// Legacy sessions that lack their clinical session or one of its outcome,
// metric-summary or signal-quality-summary rows, in ascending id. Reads on a
// connection of its own that is closed before returning; false (and an empty
// list) when the database cannot be read.
bool SessionsLackingClinicalRows(const QString& databasePath, std::vector<int>& ids);

// The catch-up of clinical processing: selects the sessions above and, only
// when there are any, runs one processor over them in that order. Returns how
// many runs succeeded.
int RunClinicalCatchUp(const QString& databasePath, const QString& workingFolder);
