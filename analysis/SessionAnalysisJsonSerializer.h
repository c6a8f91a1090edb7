#pragma once

#include "analysis/SessionAnalysisInput.h"
#include "analysis/SessionDeepAnalysisResult.h"

#include <QString>

// The session's summary document: compact JSON, keys sorted, numbers in the
// shortest form that reads back the same, non-finite numbers as null.
class SessionAnalysisJsonSerializer
{
public:
    static QString Serialize(const SessionAnalysisInput& input, const SessionDeepAnalysisResult& result);
};
