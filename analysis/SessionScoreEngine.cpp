#include "analysis/SessionScoreEngine.h"

void SessionScoreEngine::Apply(const SessionAnalysisInput&, SessionDeepAnalysisResult&)
{
}
