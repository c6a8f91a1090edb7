#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "recording/DetectorLog.h"
#include "training/BeatExport.h"
#include "training/Record.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

// The studio's report and beat exports reach the reviewed session only
// through this check: the session must be the one under review and the
// signed-in user must be allowed to open it.
bool MainWindow::StudioCanUseSession(int sessionId) const
{
    return m_review && sessionId == m_currentSessionId && Clinic::canSession(sessionId, true);
}

// The sensor model comes from the session's own training record; a record
// that is missing, too large, not JSON or of another session gives none and
// every interval is marked as of an unknown sensor.
QString MainWindow::StudioSensorModel(int sessionId) const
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

bool MainWindow::ExportStudioBeats(int sessionId, const QString& path)
{
    if (!StudioCanUseSession(sessionId))
        return false;
    // The session's beats as stored: a review replay cuts the window's own
    // list down to the cursor, and the export must hold every beat.
    std::vector<HRVGraphPacket> beats;
    if (!m_database.GetHRVPackages(sessionId, beats))
        return false;
    return Training::BeatExport::save(path, sessionId, beats, StudioSensorModel(sessionId),
                                      [](int id) { return Clinic::canSession(id, true); });
}

// The review toolbar's beat export. Outside review, without the right or
// without beats it does nothing; the dialog may stay open a while, so the
// review and the right are asked again before the file is written.
void MainWindow::ExportBeatIntervals()
{
    if (!m_review || !Clinic::canSession(m_currentSessionId, true) || m_replay.sources().beats.empty())
        return;
    const int sessionId = m_currentSessionId;
    const QString title = tr("Export beat intervals");
    const QString path = QFileDialog::getSaveFileName(this, title, QStringLiteral("session-%1-beats.csv").arg(sessionId),
                                                      tr("CSV files (*.csv)"));
    if (path.isEmpty() || !m_review || m_currentSessionId != sessionId || !Clinic::canSession(sessionId, true))
        return;
    if (!ExportStudioBeats(sessionId, path))
        QMessageBox::warning(this, title, tr("Could not save the CSV file."));
}
