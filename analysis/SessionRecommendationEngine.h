#pragma once

#include "analysis/SessionDeepAnalysisResult.h"

// Next-step advice from quality, breathing, outcome and progression. The
// texts are stored in English and translated by exact match where shown.
class SessionRecommendationEngine
{
public:
    static void Apply(SessionDeepAnalysisResult& result);
};
