/*
 * Saves a session's recordings under a name the user picks, as a muxed MP4 or as a copy of the
 * audio. The interactive function offers the kinds its sources allow, asks for the file name, and
 * then either copies the audio or hands over to the mux function. That one builds the MP4 in a
 * scratch folder and copies it to the destination only when it is complete. Permission is asked
 * for again after each menu, dialog or wait, since events run meanwhile and the answer can change.
 */
#include "mainwindow/ExportSessionMedia.h"

#include "media/MediaExportFiles.h"
#include "media/SessionMediaMux.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cmath>

namespace {

constexpr qint64 kExportLimitMs = 600000;

// Every text of the export belongs to the session audio's translation context.
QString text(const char* source)
{
    return QCoreApplication::translate("TrainingSessionAudio", source);
}

}

bool ExportMacSessionMedia(const QString& videoPath, qint64 videoOffsetMs, const QString& audioPath, qint64 audioOffsetMs,
                           const QString& destination, const std::function<bool()>& stillAllowed, QWidget* parent)
{
    if (videoPath.isEmpty() && audioPath.isEmpty())
        return false;
    // An empty callback counts as permission.
    const bool allowed = !stillAllowed || stillAllowed();
    // Offsets out of range are refused, not clamped, and both are checked even when one of the
    // paths is empty.
    if (!allowed || videoOffsetMs < 0 || videoOffsetMs > SessionMediaMux::kMaxOffsetMs || audioOffsetMs < 0
        || audioOffsetMs > SessionMediaMux::kMaxOffsetMs)
        return false;
    // Whoever calls, a recorded file is never the one written over.
    if (MediaExport::isSameFile(destination, videoPath) || MediaExport::isSameFile(destination, audioPath))
        return false;

    // QTemporaryDir replaces the X's with a unique ending and removes the folder on every return
    // below, along with any partial MP4. Being beside the destination, it also shows early whether
    // that folder can be written to.
    QTemporaryDir scratch(QFileInfo(destination).absolutePath() + QStringLiteral("/.session-export-XXXXXX"));
    if (!scratch.isValid()) {
        qWarning("Session media export: no scratch folder beside %s", qPrintable(destination));
        return false;
    }
    const QString output = scratch.filePath(QStringLiteral("session.mp4"));
    SessionMediaMux mux;
    if (!mux.start(videoPath, videoOffsetMs, audioPath, audioOffsetMs, output)) {
        qWarning("Session media export: %s", qPrintable(mux.error()));
        return false;
    }

    QProgressDialog progress(text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Exporting recording...")), text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Cancel")), 0, 100, parent);
    progress.setObjectName(QStringLiteral("sessionMediaExportProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    // Shows the dialog at once instead of after Qt's default delay.
    progress.setMinimumDuration(0);
    // With auto close and auto reset left on, reaching 100 would reset and hide the dialog while
    // the mux may still be finishing.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    QElapsedTimer clock;
    clock.start();
    bool cancelled = false;
    // Handling events here is what lets a click on Cancel arrive, as this loop holds the GUI
    // thread. Cancelling does not leave the loop: it goes on until the mux reports done, and may
    // call cancel() again on each pass.
    while (!mux.done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Progress comes as a fraction: 0.456 shows as 46.
        progress.setValue(int(std::lround(mux.progress() * 100.0)));
        if (progress.wasCanceled() || (stillAllowed && !stillAllowed()) || clock.elapsed() > kExportLimitMs) {
            cancelled = true;
            mux.cancel();
        }
        QThread::msleep(10);
    }
    // Closing the dialog counts as its cancel, so it is asked first.
    cancelled = cancelled || progress.wasCanceled();
    progress.close();
    // Both are tested because the mux can complete just as the user cancels; the cancel wins.
    if (!mux.completed() || cancelled) {
        qWarning("Session media export stopped: %s", qPrintable(mux.error().isEmpty() ? QStringLiteral("cancelled") : mux.error()));
        return false;
    }
    // The mux may have finished after the loop last asked, and the next step is the first to touch
    // the destination.
    if (stillAllowed && !stillAllowed())
        return false;
    if (!MediaExport::copyThroughSaveFile(output, destination, stillAllowed)) {
        qWarning("Session media export: the copy to %s failed", qPrintable(destination));
        return false;
    }
    return true;
}

void ExportSessionMediaInteractively(QWidget* window, QWidget* button, const SessionMediaSources& sources,
                                     const std::function<bool()>& stillAllowed)
{
    const auto allowed = [&] { return !stillAllowed || stillAllowed(); };
    if (!allowed())
        return;
    // The kind travels through the menu as the action's integer data and is cast back once an
    // action is chosen.
    enum Kind { WithAudio, VideoOnly, AudioOnly };
    QMenu menu(window);
    menu.setObjectName(QStringLiteral("sessionMediaExportMenu"));
    const bool hasVideo = !sources.videoPath.isEmpty();
    const bool hasAudio = !sources.audioPath.isEmpty();
    if (hasVideo && hasAudio)
        menu.addAction(text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Video with audio (MP4)")))->setData(WithAudio);
    if (hasVideo)
        menu.addAction(text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Video only (MP4)")))->setData(VideoOnly);
    if (hasAudio)
        menu.addAction(text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Audio only (WAV)")))->setData(AudioOnly);
    // With neither recording present there is nothing to offer.
    if (menu.isEmpty())
        return;
    // Opens at the button's lower left corner, or at the global origin when there is no button.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QPoint();
    QAction* chosen = menu.exec(at);
    // A menu closed without a choice gives null.
    if (!chosen || !allowed())
        return;
    const Kind kind = Kind(chosen->data().toInt());

    const bool wav = kind == AudioOnly;
    const QString destination = QFileDialog::getSaveFileName(
        window, text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Export recording")),
        QStringLiteral("session_%1.%2").arg(sources.sessionId).arg(wav ? QStringLiteral("wav") : QStringLiteral("mp4")),
        wav ? text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "WAV audio (*.wav)")) : text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "MP4 video (*.mp4)")));
    if (destination.isEmpty() || !allowed())
        return;
    // The mux function makes the same check but only returns false. Testing here gives the user
    // the reason, and also covers the audio copy, which never goes through that function.
    if (MediaExport::isSameFile(destination, sources.videoPath) || MediaExport::isSameFile(destination, sources.audioPath)) {
        QMessageBox::warning(window, text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Export recording")),
                             text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Choose a different file name to preserve the original recording.")));
        return;
    }
    bool ok = false;
    // Audio alone needs no mux, so it is copied directly and shows no progress dialog. For video,
    // a negative offset such as -250 is raised to 0, because the mux function refuses negative
    // ones; an empty audio path leaves the sound out.
    if (wav)
        ok = MediaExport::copyThroughSaveFile(sources.audioPath, destination, stillAllowed);
    else
        ok = ExportMacSessionMedia(sources.videoPath, std::max<qint64>(0, sources.videoOffsetMs),
                                   kind == WithAudio ? sources.audioPath : QString(), sources.audioOffsetMs, destination,
                                   stillAllowed, window);
    if (!ok)
        QMessageBox::warning(window, text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "Export recording")),
                             text(QT_TRANSLATE_NOOP("TrainingSessionAudio", "The recording could not be exported. The original files were preserved.")));
}
