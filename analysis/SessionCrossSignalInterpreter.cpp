#include "analysis/SessionCrossSignalInterpreter.h"

void SessionCrossSignalInterpreter::Interpret(const SessionAnalysisInput&, const QMap<QString, SignalQualityMetrics>& quality,
                                              const QMap<QString, SignalTrendMetrics>& trends,
                                              SessionDeepAnalysisResult& result)
{
    result.signal_quality = quality;
    result.signal_trends = trends;
}
