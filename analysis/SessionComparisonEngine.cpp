#include "analysis/SessionComparisonEngine.h"

void SessionComparisonEngine::Apply(const QList<HistoricalSessionSnapshot>& history, SessionDeepAnalysisResult& result)
{
    result.history = history;
    result.history_count = int32_t(history.size());
}
