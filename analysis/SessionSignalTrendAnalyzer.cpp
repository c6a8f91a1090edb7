#include "analysis/SessionSignalTrendAnalyzer.h"

QMap<QString, SignalTrendMetrics> SessionSignalTrendAnalyzer::Analyze(const SessionAnalysisInput&)
{
    return {};
}
