/*
 * Gives the analysis steps their database connections, with one common lock wait, and the
 * timestamp text for their rows.
 */
#include "analysis/AnalysisDatabase.h"

#include "common/Sqlite.h"

#include <QDateTime>

namespace AnalysisDatabase {

bool Open(Sqlite::Connection& db, const QString& path, int flags)
{
    if (!db.open(path, flags))
        return false;
    db.setBusyTimeout(kBusyTimeoutMs);
    return true;
}

QString NowUtc()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

}
