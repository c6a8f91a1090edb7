#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class TrainingStudio;

// The studio's two exports: the training report as PDF and the stored beats
// as CSV. The main window binds them to the studio's buttons and passes its
// own checks in: whether the user may use the reviewed session, and the
// writing of the reviewed session's beats. GUI thread only.
namespace StudioExports {

// The record a report shows: the reviewed one while reviewing, else the
// recording's own (a copy, so later changes cannot reach a report being made).
QJsonObject reportRecord(const TrainingStudio& studio);

// Renders the selected record and writes the PDF to path; false, with path as
// it was and no temporary file left, when there is no record, canUseSession
// refuses the reviewed session or the file cannot be printed or saved.
bool saveReport(const TrainingStudio& studio, const QString& path,
                const std::function<bool(int sessionId)>& canUseSession);
// "Export plan report (PDF)": asks for the file and tells the user the outcome.
void exportReport(TrainingStudio& studio, const std::function<bool(int sessionId)>& canUseSession);

// "Export beat data (CSV)": asks for the file, shows what the intervals are
// and calls exportBeats with the reviewed session; warns when it fails.
void exportBeatData(TrainingStudio& studio,
                    const std::function<bool(int sessionId, const QString& path)>& exportBeats);

}
