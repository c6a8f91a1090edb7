#include "analysis/SessionConclusionTextBuilder.h"

void SessionConclusionTextBuilder::Build(SessionDeepAnalysisResult&)
{
}
