#pragma once

#include <QString>

#include <functional>

class DetectorLog;
class QWidget;
class SessionState;

// The reviewed session's beat intervals as a CSV file, for the training
// studio's exports and the review toolbar's button. GUI thread only.
class BeatIntervalsExport
{
public:
    // hasBeats: the review holds beats to export.
    BeatIntervalsExport(DetectorLog& database, const SessionState& state, std::function<bool()> hasBeats);

    // The studio's report and beat exports reach the reviewed session only
    // through this check: the state's rule for using a reviewed session.
    bool canUse(int sessionId) const;
    bool save(int sessionId, const QString& path) const;
    // The review toolbar's export. Outside review, without the right or
    // without beats it does nothing; the dialog may stay open a while, so the
    // review and the right are asked again before the file is written.
    void exportFromReview(QWidget* parent) const;

private:
    DetectorLog& m_database;
    const SessionState& m_state;
    std::function<bool()> m_hasBeats;
};
