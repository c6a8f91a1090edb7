#pragma once

#include "training/Summary.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Workshops: timed steps a trainer prepares and runs during a recording, the
// file form they are kept in (editor files, the settings draft and the copy
// stored with every run) and the heart-rate observations of each step visit.
// A workshop file is outside input: read() checks every rule and refuses the
// whole file when one breaks. GUI thread only.
namespace Training {

struct WorkshopStep
{
    qint32 seconds = 60;
    QJsonObject titles;
    QJsonObject instructions;
    QString media;
    QString role = QStringLiteral("custom");

    QJsonObject json() const;
};

struct Workshop
{
    static constexpr int maxSteps = 200;
    static constexpr int maxName = 120;
    static constexpr int maxTitle = 120;
    static constexpr int maxInstructions = 4000;
    static constexpr int maxMedia = 4096;
    static constexpr int maxStepSeconds = 28800;

    QString name;
    QList<WorkshopStep> steps;

    // True when every rule of the file form holds; only then are name and
    // steps replaced, together.
    static bool read(const QJsonObject& object, Workshop& target);
    QJsonObject json() const;

    static const QStringList& languages();
    static const QStringList& roles();
};

struct WorkshopVisit
{
    qint32 step_index = 0;
    qint32 excluded_hr_samples = 0;
    qint64 started_run_ms = 0;
    qint64 ended_run_ms = -1;
    qint64 active_ms = 0;
    Summary statistics;

    QJsonObject json() const;
};

// The observations of one run, on the run's clock (0 at the start, running
// through pauses). The runner opens visits and pauses them through the fields.
struct WorkshopObservations
{
    QList<WorkshopVisit> visits;
    bool paused = false;
    qint32 current = -1;
    qint64 accountedUntilMs = 0;
    qint64 lastFreshMs = -1;
    double lastHr = 0;

    void accept(qint64 runMs, double hr, bool eligible);
    void endVisit(qint64 runMs);
    // Active time and the held heart rate of the open visit up to runMs (the
    // caller checks that runMs is not behind and moves accountedUntilMs).
    void account(qint64 runMs);
    QJsonArray json() const;

    // The consistency check of a stored visit against its run's elapsed time.
    static bool validVisit(const QJsonObject& visit, qint64 runElapsedMs);
};

}
