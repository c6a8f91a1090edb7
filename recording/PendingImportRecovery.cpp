#include "recording/DetectorLog.h"

#include "common/DurableFile.h"
#include "common/WorkspaceNames.h"
#include "recording/PackageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace PackageFiles;

// Start-up settlement of session imports that a crash interrupted. A journal
// ".ov-import-<uuid>.journal" names an import whose files may have been moved
// into place; its session row tells whether the import committed. Without the
// row, the files it lists are deleted, but only while they still hold what the
// import put there.
bool DetectorLog::RecoverPendingImports(const std::wstring& folderPath)
{
    m_ready = false;
    QString folder = QString::fromStdWString(folderPath);
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    // The export folder is the one beside this database, wherever the journal lies.
    const QString exportFolder = QFileInfo(QString::fromStdWString(m_dbPath)).absolutePath() + QStringLiteral("/export");

    // Names in any letter case, by the same rule the workspace restore refuses them.
    static const QRegularExpression stagingName(QStringLiteral("^\\.ov-import-[^.]{6}$"), QRegularExpression::CaseInsensitiveOption);
    QStringList journals;
    bool foreign = false;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!WorkspaceNames::isImportWorkName(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st;
        if (!DurableFile::lstatPath(path, &st))
            continue;
        if (WorkspaceNames::isImportJournalName(name)) {
            // A link or anything else that is no plain file is never followed
            // nor removed on a journal's behalf; it keeps the object not ready.
            if (S_ISREG(st.st_mode))
                journals << path;
            else if (!S_ISDIR(st.st_mode))
                foreign = true;
        } else if (S_ISDIR(st.st_mode) && stagingName.match(name).hasMatch()) {
            // Staging of an import that ended before its journal existed or
            // was killed before it could clean up.
            removeTree(path);
        } else if (S_ISREG(st.st_mode) && name.endsWith(QLatin1String(".journal.part"), Qt::CaseInsensitive)) {
            DurableFile::unlinkPath(path);
        }
    }
    if (foreign)
        return false;
    if (journals.isEmpty()) {
        m_ready = true;
        return true;
    }

    if (!m_activator.ExecQuery(L"BEGIN IMMEDIATE"))
        return false;
    auto fail = [this]() {
        m_activator.ExecQuery(L"ROLLBACK");
        return false;
    };
    for (const QString& path : journals) {
        QByteArray text;
        QJsonObject journal;
        if (!DurableFile::readWhole(path, kManifestLimit, text) || !parseObject(text, journal, true))
            return fail();
        const QJsonValue version = journal.value(QStringLiteral("version"));
        const int sessionId = positiveId(journal.value(QStringLiteral("session_id")));
        if (!version.isDouble() || version.toDouble() != 1.0
            || journal.value(QStringLiteral("kind")).toString() != QLatin1String(kJournalKind) || sessionId < 1)
            return fail();
        bool ok = true;
        const QJsonArray rows = queryRows(m_activator.Database(), QStringLiteral("SELECT id FROM sessions WHERE id=?1;"), sessionId, ok);
        if (!ok)
            return fail();
        if (rows.isEmpty()) {
            const QJsonValue files = journal.value(QStringLiteral("files"));
            if (!files.isArray() || files.toArray().size() > kMaxMembers)
                return fail();
            QStringList doomed;
            for (const QJsonValue& value : files.toArray()) {
                const QJsonObject entry = value.toObject();
                const QString name = entry.value(QStringLiteral("name")).toString();
                const QString target = name == QLatin1String("raw") ? folder + QLatin1Char('/') + QString::number(sessionId)
                                                                    : artifactTarget(name, sessionId, folder, exportFolder);
                if (target.isEmpty() || DurableFile::isSymLink(target))
                    return fail();
                if (!DurableFile::present(target))
                    continue;
                // A file that no longer holds what the import put there is the user's now.
                if (digest(target) != entry.value(QStringLiteral("sha256")).toString().toLatin1())
                    return fail();
                doomed << target;
            }
            for (const QString& target : doomed) {
                if (!DurableFile::unlinkPath(target))
                    return fail();
            }
        }
        if (!DurableFile::unlinkPath(path))
            return fail();
    }
    DurableFile::syncDirectory(folder);
    if (!m_activator.ExecQuery(L"COMMIT"))
        return fail();
    m_ready = true;
    return true;
}
