#include "analysis/SessionRecommendationEngine.h"

void SessionRecommendationEngine::Apply(SessionDeepAnalysisResult&)
{
}
