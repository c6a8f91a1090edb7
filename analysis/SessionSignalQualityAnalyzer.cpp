#include "analysis/SessionSignalQualityAnalyzer.h"

QMap<QString, SignalQualityMetrics> SessionSignalQualityAnalyzer::Analyze(const SessionAnalysisInput&)
{
    return {};
}
