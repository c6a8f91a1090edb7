#include "mainwindow/BeatIntervalsExport.h"

#include "common/OffGuiThread.h"
#include "mainwindow/RuntimeTargets.h"
#include "mainwindow/live/SessionState.h"
#include "recording/DetectorLog.h"
#include "training/BeatExport.h"
#include "training/Record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

namespace {

// The sensor model comes from the session's own training record; a record
// that is missing, too large, not JSON or of another session gives none and
// every interval is marked as of an unknown sensor.
QString SensorModel(int sessionId)
{
    QByteArray text;
    if (!Training::readRecordText(QDir(RuntimeExportDirPath()).filePath(Training::recordFileName(sessionId)),
                                  Training::maxRecordBytes, text))
        return {};
    const QJsonObject record = QJsonDocument::fromJson(text).object();
    if (record.value(QLatin1String("session_id")).toInt(0) != sessionId)
        return {};
    return record.value(QLatin1String("hr_input_model")).toString();
}

}

BeatIntervalsExport::BeatIntervalsExport(DetectorLog& database, const SessionState& state,
                                         std::function<bool()> hasBeats)
    : m_database(database), m_state(state), m_hasBeats(std::move(hasBeats))
{
}

bool BeatIntervalsExport::canUse(int sessionId) const
{
    return m_state.mayUseReviewed(sessionId);
}

bool BeatIntervalsExport::save(int sessionId, const QString& path) const
{
    if (!canUse(sessionId))
        return false;
    // The session's beats as stored: a review replay cuts the window's own
    // list down to the cursor, and the export must hold every beat.
    std::vector<HRVGraphPacket> beats;
    if (!m_database.GetHRVPackages(sessionId, beats))
        return false;
    const QString model = runOffGuiThread([sessionId] { return SensorModel(sessionId); });
    return Training::BeatExport::save(path, sessionId, beats, model,
                                      [](int id) { return SessionState::userMaySee(id); });
}

void BeatIntervalsExport::exportFromReview(QWidget* parent) const
{
    if (!m_state.mayUseReviewed() || !m_hasBeats())
        return;
    const int sessionId = m_state.sessionId();
    const QString title = QCoreApplication::translate("MainWindow", "Export beat intervals");
    const QString path =
        QFileDialog::getSaveFileName(parent, title, QStringLiteral("session-%1-beats.csv").arg(sessionId),
                                     QCoreApplication::translate("MainWindow", "CSV files (*.csv)"));
    if (path.isEmpty() || !canUse(sessionId))
        return;
    if (!save(sessionId, path))
        QMessageBox::warning(parent, title, QCoreApplication::translate("MainWindow", "Could not save the CSV file."));
}
