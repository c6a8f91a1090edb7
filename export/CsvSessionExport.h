#pragma once

#include "export/CsvColumns.h"
#include "export/SessionSnapshot.h"

#include <QList>
#include <QString>

#include <functional>

// Writes one session snapshot as "<base> hrv.csv", "<base> signals.csv" and
// "<base> all.csv" through a CsvExportTransaction: the three files in the
// folder are replaced together, or none of them is.
class CsvSessionExport
{
public:
    enum class Result {
        Finished, // the three files hold the new export
        NotSaved, // a write, the transaction or its commit failed; the old files stay
        GaveUp,   // keepGoing said no; the old files stay
    };

    struct Request
    {
        QString root;     // the working folder: the transaction keeps its journal there
        QString folder;   // ends with a separator
        QString baseName;
        int startSeconds = 0; // session start, seconds since 1970 UTC
        CsvColumns::ColumnMap columns;
        bool newerDevice = false;
    };

    // progress is called at most every 501 ms with the share of samples
    // written so far (0 to 99); it may run the event loop. keepGoing is asked
    // after each progress call, after the last row and during the commit.
    static Result run(Request request, const SessionSnapshot& snapshot,
                      const std::function<void(int percent)>& progress,
                      const std::function<bool()>& keepGoing);

    // hrv, signals, all: the order the transaction's devices take them.
    static QList<QString> destinations(const QString& folder, const QString& baseName);
};
