#pragma once

#include "analysis/SessionDeepAnalysisResult.h"

// Sets the session against the customer's earlier analysed sessions (newest first).
class SessionComparisonEngine
{
public:
    static void Apply(const QList<HistoricalSessionSnapshot>& history, SessionDeepAnalysisResult& result);
};
