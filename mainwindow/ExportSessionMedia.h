#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// Muxes the session video (from videoOffsetMs on the session's time axis) and
// the conversation (from audioOffsetMs) into one MP4 at destination, with a
// modal progress dialog whose Cancel stops it. Either path may be empty, not
// both. stillAllowed is asked on every pass and before the save: a no, a
// cancel, a source that is the destination or more than 10 minutes end the
// export with false and destination as it was. True once destination holds
// the finished MP4. GUI thread; processes events while it runs.
bool ExportMacSessionMedia(const QString& videoPath, qint64 videoOffsetMs, const QString& audioPath, qint64 audioOffsetMs,
                           const QString& destination, const std::function<bool()>& stillAllowed, QWidget* parent);

// What the review has to export, taken when the user asks.
struct SessionMediaSources
{
    int sessionId = 0;
    QString videoPath;
    qint64 videoOffsetMs = 0;
    QString audioPath;
    qint64 audioOffsetMs = 0;
};

// The "Export recording" button's work: the choice of what to export (menu at
// the button), the file name, the protection of the recorded files, the
// export itself and its failure message. stillAllowed is asked before every
// step.
void ExportSessionMediaInteractively(QWidget* window, QWidget* button, const SessionMediaSources& sources,
                                     const std::function<bool()>& stillAllowed);
