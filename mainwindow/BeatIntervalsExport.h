#pragma once

#include <QString>

#include <functional>

class DetectorLog;
class QWidget;

// The reviewed session's beat intervals as a CSV file, for the training
// studio's exports and the review toolbar's button. GUI thread only.
class BeatIntervalsExport
{
public:
    struct Hooks
    {
        std::function<bool()> reviewing;
        std::function<int()> currentSession;
        // The review holds beats to export.
        std::function<bool()> hasBeats;
    };
    BeatIntervalsExport(DetectorLog& database, Hooks hooks);

    // The studio's report and beat exports reach the reviewed session only
    // through this check: the session must be the one under review and the
    // signed-in user must be allowed to open it.
    bool canUse(int sessionId) const;
    bool save(int sessionId, const QString& path) const;
    // The review toolbar's export. Outside review, without the right or
    // without beats it does nothing; the dialog may stay open a while, so the
    // review and the right are asked again before the file is written.
    void exportFromReview(QWidget* parent) const;

private:
    DetectorLog& m_database;
    Hooks m_hooks;
};
