#include "Comparison.h"

#include <QCoreApplication>

namespace Training {

// The sections only state what they cover until the comparison rules read the records.
QString Comparison::html(const QString& sessionsDir, const QList<ComparisonSession>& sessions)
{
    Q_UNUSED(sessionsDir);
    Q_UNUSED(sessions);
    return QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("TrainingComparison", "Comparable training phases").toHtmlEscaped());
}

QString TaskComparison::html(const QString& sessionsDir, const QList<ComparisonSession>& sessions)
{
    Q_UNUSED(sessionsDir);
    Q_UNUSED(sessions);
    return QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("TrainingComparison", "Attention practice over time").toHtmlEscaped());
}

}
