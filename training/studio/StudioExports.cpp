/*
 * Turns the studio's session into files the user chooses. exportReport asks for a path and leaves
 * the rendering to saveReport, which can also be called without any dialog of its own; both get
 * their data from reportRecord. exportBeatData handles the dialogs for the CSV and leaves the
 * writing to the callback it is given. Failures to write come back as false and are shown as a
 * warning by the two export functions.
 */
#include "training/studio/StudioExports.h"

#include "export/ReportPdf.h"
#include "training/StudioSession.h"
#include "training/TrainingReport.h"
#include "training/studio/TrainingStudio.h"
#include "ui/LanguageManager.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace StudioExports {

QJsonObject reportRecord(const TrainingStudio& studio)
{
    const Training::StudioSession& session = studio.session();
    return session.reviewing() ? session.reviewRecord() : session.liveRecord();
}

bool saveReport(const TrainingStudio& studio, const QString& path,
                const std::function<bool(int sessionId)>& canUseSession)
{
    const QJsonObject record = reportRecord(studio);
    // Nothing to report; path has not been touched yet.
    if (record.isEmpty())
        return false;
    // Both values are taken before rendering and captured by copy, so the check concerns the
    // session whose record is being printed, even if the studio has moved on by then.
    const bool reviewing = studio.session().reviewing();
    const int sessionId = studio.session().sessionId();
    // Asked again right before the file replaces the old one: the report may
    // take a while to print.
    const auto allowed = [reviewing, sessionId, canUseSession] {
        // The check applies to reviewed sessions only: a live recording passes, and so does a
        // review when no callback was given.
        return !reviewing || !canUseSession || canUseSession(sessionId);
    };
    // Without a language manager the report is in English.
    const QString language =
        LanguageManager::instance() ? LanguageManager::instance()->currentLanguage() : QStringLiteral("en");
    const QString html =
        Training::TrainingReport::document(record, language, studio.layoutDirection() == Qt::RightToLeft);
    ReportPdf::Page page;
    page.marginMm = 12;
    return ReportPdf::write(html, path, QStringLiteral(".training-report-XXXXXX.pdf"), allowed, page);
}

void exportReport(TrainingStudio& studio, const std::function<bool(int sessionId)>& canUseSession)
{
    const QJsonObject record = reportRecord(studio);
    // Tested before the file dialog, so the user is not asked for a name when there is nothing to
    // write. A review that gave its own error shows that text instead of the general one.
    if (record.isEmpty()) {
        const QString refused = studio.session().reviewing() ? studio.session().reviewError() : QString();
        QMessageBox::information(&studio, QCoreApplication::translate("TrainingStudio", "Training studio"),
                                 !refused.isEmpty() ? refused
                                                    : QCoreApplication::translate("TrainingStudio", "No structured training data for this session."));
        return;
    }
    // Used just for the suggested name; a record without an id gives training_session_0.pdf.
    const int sessionId = record.value(QLatin1String("session_id")).toInt(0);
    QString path = QFileDialog::getSaveFileName(
        &studio, QCoreApplication::translate("TrainingStudio", "Export plan report (PDF)"),
        QStringLiteral("training_session_%1.pdf").arg(sessionId), QCoreApplication::translate("TrainingStudio", "PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // saveReport fetches the record again, so the file holds the state after the dialog closed,
    // not the copy tested above.
    if (!saveReport(studio, path, canUseSession))
        QMessageBox::warning(&studio, QCoreApplication::translate("TrainingStudio", "Training studio"),
                             QCoreApplication::translate("TrainingStudio", "Training data could not be saved. The original recording is preserved."));
}

void exportBeatData(TrainingStudio& studio,
                    const std::function<bool(int sessionId, const QString& path)>& exportBeats)
{
    const Training::StudioSession& session = studio.session();
    // Copied before the dialogs open, so the suggested name and the export concern the same
    // session even if the studio changes meanwhile.
    const int sessionId = session.sessionId();
    // Beats are exported for a reviewed session with a positive id; otherwise the call ends
    // without a message.
    if (!session.reviewing() || sessionId <= 0 || !exportBeats)
        return;
    const QString title = QCoreApplication::translate("TrainingStudio", "Export beat data (CSV)");
    QString path = QFileDialog::getSaveFileName(&studio, title, QStringLiteral("session_%1_beats.csv").arg(sessionId),
                                                QCoreApplication::translate("TrainingStudio", "CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Shown once a path is chosen and before anything is written, so cancelling the file dialog
    // skips it.
    QMessageBox::information(
        &studio, title,
        QCoreApplication::translate(
            "TrainingStudio",
            "Intervals are derived from recorded sample positions on the legacy 60 Hz grid. They are not "
            "device-clock timestamps or artifact-corrected NN intervals. Raw native fields are unscaled. All rows "
            "and exclusions are retained; verified import into external analysis software is not yet available."),
        QMessageBox::Ok);
    // The name beats becomes beats.csv, while beats.CSV is kept as it is. The question below is
    // asked for a completed name only, and any answer but Yes ends the export with the existing
    // file left alone.
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".csv");
        // The file dialog asked about the name as chosen, not about this one.
        if (QFileInfo::exists(path)
            && QMessageBox::question(&studio, title,
                                     QCoreApplication::translate("TrainingStudio", "The file already exists. Replace it?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
    }
    // The callback does the writing and must return false on failure, as that is what brings up
    // the warning.
    if (!exportBeats(sessionId, path))
        QMessageBox::warning(&studio, title,
                             QCoreApplication::translate("TrainingStudio", "The beat export could not be saved. Check that this session has recorded HR data and the destination is writable."));
}

}
