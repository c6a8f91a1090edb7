#pragma once

#include <QString>

// Rules on names inside a workspace that more than one part must agree on:
// the backup and restore, the package import and its start-up recovery.
namespace WorkspaceNames {

// Text that shows as what it is when it becomes a file name or a line of a
// listing or log: no control character (C0, DEL, C1), no format character
// (direction marks, embeddings, overrides, isolates, zero-width ones) and no
// line or paragraph separator.
bool isPlainText(const QString& text);

// A name the program keeps for its own work files and folders (staging
// folders, journals, temporary copies): it begins with ".ov-" in any letter
// case. Such a name is never part of a backup and never restored, since the
// start-up recovery acts on what it finds under it.
bool isWorkName(const QString& component);

// A work name of the session package import (its staging folder, journal or
// the journal's temporary file), in any letter case, as the start-up recovery
// finds them.
bool isImportWorkName(const QString& component);
// An import journal: an import work name ending in ".journal", in any letter case.
bool isImportJournalName(const QString& component);

}
