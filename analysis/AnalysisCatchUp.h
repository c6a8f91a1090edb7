#pragma once

#include <QString>

#include <functional>
#include <vector>

// Sessions whose post-session task ended (a crash, a kill) between their
// clinical processing and their deep analysis: they have a clinical session
// but no analysis run, finished or failed. Ascending id; false (and an empty
// list) when the database cannot be read.
bool SessionsLackingAnalysis(const QString& databasePath, std::vector<int>& ids);

// Runs the deep analysis of each of those sessions in order, asking keepGoing
// (when set) before each one. Meant for a worker thread: it may take a while.
// Returns how many analyses were written.
int RunAnalysisCatchUp(const QString& databasePath, const QString& workingFolder,
                       const std::function<bool()>& keepGoing = {});
