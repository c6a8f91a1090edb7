#pragma once

#include <QJsonObject>
#include <QString>

namespace Training {

// The paced-breathing plan of one recording. A copy is frozen at the start of
// a recording and stored in its training record; templates, review and the
// comparison reports read stored plans back through read().
struct Plan
{
    bool enabled = false;
    int baselineSeconds = 120;
    int trainingSeconds = 600;
    int recoverySeconds = 120;
    int recoveryHoldSeconds = 10;
    double breathsPerMinute = 6.0;
    double inhaleFraction = 0.4;
    double holdAfterInhaleSeconds = 0;
    double holdAfterExhaleSeconds = 0;
    double startHrBpm = 90;
    double targetHrBpm = 70;
    // language code -> phase key -> instruction text
    QJsonObject instructions;

    // Fills target from a stored plan object as it goes: on false target may
    // hold part of the object, so callers read into a fresh plan and drop it.
    static bool read(const QJsonObject& object, Plan& target);
    // The stored form: exactly twelve keys, nothing rounded or clamped.
    QJsonObject json() const;
    bool valid() const;

    // Plan time in milliseconds at which each phase starts, and the plan's end.
    qint64 trainingStartMs() const;
    qint64 recoveryStartMs() const;
    qint64 totalMs() const;

    bool operator==(const Plan& other) const = default;
};

// "idle" before 0, then "baseline", "training", "recovery", and "completed"
// from the end of the plan on.
QString phaseAt(const Plan& plan, qint64 planMs);
// 0..100 along the way from the start to the target heart rate (the target
// may lie below the start); -1 for an invalid plan or a heart rate that is not
// a positive finite number. The target counts as reached at 100.
double targetProgress(const Plan& plan, double hr);

}
