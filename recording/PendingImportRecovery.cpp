#include "recording/DetectorLog.h"

#include <QDir>
#include <QString>

// Start-up settlement of session imports that a crash interrupted. A journal
// ".ov-import-<uuid>.journal" in the folder marks an import whose files may
// have been moved into place without the database rows being committed.
//
// Settling a journal (checking the session row, deleting the moved files whose
// digests still match, deleting the journal under "BEGIN IMMEDIATE") is done
// by the package import code. Until that is present a journal keeps the
// object not ready, so neither a recording nor an import can take a session id
// whose leftover files are still on disk.
bool DetectorLog::RecoverPendingImports(const std::wstring& folder)
{
    m_ready = false;
    const QDir dir(QString::fromStdWString(folder));
    const QStringList journals = dir.entryList({QStringLiteral(".ov-import-*.journal")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    if (journals.isEmpty()) {
        m_ready = true;
        return true;
    }
    return false;
}
