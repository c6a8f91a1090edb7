#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Copies a whole workspace into a backup folder "Vantrel-<UTC time>-<uuid>.ovbackup"
// and turns such a folder into a new workspace "Vantrel-restored-<uuid>". The
// database is copied through SQLite's online backup, every other file is
// copied and checked against its SHA-256, and the folder appears under its
// final name only when all of it is there: a failure, a cancel or a crash
// leaves no folder under a final name. Neither call touches the workspace in
// use beyond reading it. Both run on the calling thread; progress is called
// after every step of the database copy (pages) and every chunk of a file copy
// (bytes of that file) and stops the operation when it returns false.
// Failures return an empty path with the reason, translated, in error (which
// stays empty when the temporary folder could not be made or renamed).
class WorkspaceBackup
{
public:
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

    static QString create(const QString& workspace, const QString& destination, const Progress& progress, QString& error);
    // Only what a backup holds is restored: a manifest entry naming a file
    // that no backup contains (work folders, journals, locks, the helper's
    // runtime, the database's side files) is refused with the rest.
    static QString restore(const QString& backup, const QString& parent, const Progress& progress, QString& error);
};
