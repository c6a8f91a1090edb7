#pragma once

#include "analysis/SessionAnalysisInput.h"
#include "analysis/SessionDeepAnalysisResult.h"

// Turns channel quality, signal trends and a few series into the session's
// quality, confidence, physiology and outcome members.
class SessionCrossSignalInterpreter
{
public:
    static void Interpret(const SessionAnalysisInput& input, const QMap<QString, SignalQualityMetrics>& quality,
                          const QMap<QString, SignalTrendMetrics>& trends, SessionDeepAnalysisResult& result);
};
