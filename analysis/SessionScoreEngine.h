#pragma once

#include "analysis/SessionAnalysisInput.h"
#include "analysis/SessionDeepAnalysisResult.h"

// Five component scores of 0 to 100, their weighted total, the total adjusted
// for confidence and a label.
class SessionScoreEngine
{
public:
    static void Apply(const SessionAnalysisInput& input, SessionDeepAnalysisResult& result);
};
