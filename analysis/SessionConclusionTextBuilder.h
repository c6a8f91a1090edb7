#pragma once

#include "analysis/SessionDeepAnalysisResult.h"

// The five English texts of the session interpretation. The patient records
// translate them by exact match, so every sentence is fixed word for word.
class SessionConclusionTextBuilder
{
public:
    static void Build(SessionDeepAnalysisResult& result);
};
