#pragma once

#include "analysis/SessionAnalysisInput.h"

#include <QMap>
#include <QString>

// Start, middle and end level of one signal and the change between them.
struct SignalTrendMetrics
{
    QString name;
    double baseline_avg = 0;
    double middle_avg = 0;
    double end_avg = 0;
    double delta_abs = 0;
    double delta_pct = 0;
    double slope = 0;
    double stddev = 0;
    QString label;           // "stable", "up" or "down"; empty without data
    bool has_data = false;   // at least two values, not all equal
};

class SessionSignalTrendAnalyzer
{
public:
    // One record for each of the analysed signals the session has.
    static QMap<QString, SignalTrendMetrics> Analyze(const SessionAnalysisInput& input);
};
