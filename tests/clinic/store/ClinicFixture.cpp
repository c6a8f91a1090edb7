/*
 * Builds an empty workspace file for the tests in three steps: log tables, clinical tables,
 * post-analysis tables, stopping at the first failure.
 */
#include "ClinicFixture.h"

#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalSchema.h"
#include "recording/DetectorLog.h"

#include <QDir>
#include <QFileInfo>

namespace ClinicFixture {

bool makeWorkspaceDatabase(const QString& path, QString* error)
{
    {
        // The block closes the log before the schema steps use the file.
        DetectorLog legacy(QDir::toNativeSeparators(path).toStdWString());
    }
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("no database file");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    return EnsureClinicalDatabaseReady(path, folder, error) && SessionPostAnalysisSchemaManager::EnsureSchema(path, error);
}

}
