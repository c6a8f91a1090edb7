#pragma once

#include "training/Plan.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace Training {

// Heart-rate statistics of one plan phase (or one workshop step visit): the
// eligible beats counted in it and the time a fresh heart rate was held.
struct Summary
{
    qint64 sampleCount = 0;
    double hrSum = 0;
    double minHr = 0;
    double maxHr = 0;
    qint64 coverageMs = 0;
    qint64 timeAtTargetMs = 0;
    double weightedHrSum = 0;

    // Counts one eligible beat.
    void count(double hr);
    // The "phase_statistics" member form: the three totals always, the
    // time-weighted mean with coverage, mean/min/max with counted beats.
    QJsonObject json() const;

    bool operator==(const Summary& other) const = default;
};

// Phase key -> statistics; only "baseline", "training" and "recovery" occur.
using PhaseStatistics = QMap<QString, Summary>;

// Credits the plan-time span [fromMs, toMs) held at hr to the phases it
// spans, cut at 0 and at the end of the plan. Nothing for an invalid plan or
// a heart rate outside 20..250 bpm.
void accrue(const Plan& plan, PhaseStatistics& stats, qint64 fromMs, qint64 toMs, double hr);
// Counts an eligible beat into the phase of its plan time; beats before the
// plan or after its end are not counted.
void countBeat(const Plan& plan, PhaseStatistics& stats, qint64 planMs, double hr);
// The "phase_statistics" group.
QJsonObject phaseStatisticsJson(const PhaseStatistics& stats);

}
