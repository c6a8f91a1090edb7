#pragma once

#include <QString>

#include <functional>
#include <vector>

// Legacy sessions that lack their clinical session or one of its outcome,
// metric-summary or signal-quality-summary rows, in ascending id. Reads on a
// connection of its own that is closed before returning; false (and an empty
// list) when the database cannot be read.
bool SessionsLackingClinicalRows(const QString& databasePath, std::vector<int>& ids);

// The catch-up of clinical processing: selects the sessions above and hands
// each to process in that order, asking keepGoing (when set) before each one,
// so a closing window stops it between two sessions. Returns how many runs
// succeeded.
int RunClinicalCatchUp(const QString& databasePath, const std::function<bool(int)>& process,
                       const std::function<bool()>& keepGoing = {});
// The same with one processor of this folder, made only when there is a
// session to process.
int RunClinicalCatchUp(const QString& databasePath, const QString& workingFolder,
                       const std::function<bool()>& keepGoing = {});
