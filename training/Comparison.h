#pragma once

#include <QList>
#include <QString>

namespace Training {

// One session of a patient's progress report, as the comparison sections see it.
struct ComparisonSession
{
    int sessionId = 0;
    QString text;
    bool valid = false;
};

namespace Comparison {
// "Comparable training phases": an HTML fragment read from the training records in sessionsDir; never fails.
QString html(const QString& sessionsDir, const QList<ComparisonSession>& sessions);
}

namespace TaskComparison {
// "Attention practice over time": an HTML fragment over the same records; never fails.
QString html(const QString& sessionsDir, const QList<ComparisonSession>& sessions);
}

}
