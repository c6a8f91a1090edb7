#pragma once

#include "analysis/SessionAnalysisInput.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// Statistics, artefact ratios and a quality score of one raw channel.
struct SignalQualityMetrics
{
    QString channel;
    int32_t sample_count = 0;
    int32_t valid_count = 0;
    int32_t missing_count = 0;
    double missing_ratio = 1.0;
    double flatline_ratio = 0;
    double outlier_ratio = 0;
    double jump_ratio = 0;
    double min_value = 0;
    double max_value = 0;
    double mean = 0;
    double median = 0;
    double stddev = 0;
    double start_mean = 0;
    double end_mean = 0;
    double drift = 0;
    double quality_score = 0;
    QStringList flags;
};

class SessionSignalQualityAnalyzer
{
public:
    // One record per raw channel of the input, keyed by channel name.
    static QMap<QString, SignalQualityMetrics> Analyze(const SessionAnalysisInput& input);
};
