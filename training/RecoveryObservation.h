#pragma once

#include "training/Plan.h"

#include <QJsonObject>

namespace Training {

// Whether the client held the heart-rate target long enough during recovery:
// at-target eligible beats no more than 3000 ms apart form a run, any other
// beat ends it, and the first run that lasts the plan's recovery hold
// confirms the observation for good.
struct RecoveryObservation
{
    static constexpr qint64 maxGapMs = 3000;

    // plan times; -1 when there is no current run
    qint64 lastHitMs = -1;
    qint64 runStartMs = -1;
    // from the start of recovery; -1 while not confirmed
    qint64 confirmationMs = -1;
    qint64 firstSustainedMs = -1;

    void accept(const Plan& plan, qint64 planMs, double hr, bool eligible);
    bool confirmed() const { return confirmationMs >= 0; }
    // The "recovery_observation" group.
    QJsonObject json(const Plan& plan) const;
    // Whether a stored group is consistent with the plan it was recorded under.
    static bool valid(const QJsonObject& stored, const Plan& plan);

    bool operator==(const RecoveryObservation& other) const = default;
};

}
